// A pointer and a keyboard for a headless Wayland compositor, driven line by line from standard
// input, as a person at the machine would use them. Headless compositors have no input devices,
// so this client adds its own: a wlroots virtual pointer (sway) or KWin's fake input device
// (keys too). It answers each line with "ok" or with what went wrong.
//   move X Y          the pointer to X Y (layout coordinates)
//   click BUTTON N    N clicks of left or right where the pointer is; 0 only moves
//   key CODE          a press and release of the evdev key CODE (Escape and Tab on sway)
// Build: wayland-scanner client-header and private-code of KWin's fake-input.xml, then
//   cc wayland_input.c fake-input-protocol.c -lwayland-client
#define _GNU_SOURCE
#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

// wlroots' virtual pointer and virtual keyboard protocols ship with no Debian package; their
// version 1 requests, in the protocols' order, are all this client needs of them.
static const struct wl_interface zwlr_virtual_pointer_v1_interface;
// create_virtual_pointer's signature "?on" takes a seat that may be null and a new pointer. This
// list gives the interface for each of those two arguments in order.
static const struct wl_interface* manager_create_types[] = {&wl_seat_interface,
                                                            &zwlr_virtual_pointer_v1_interface};
// A request's opcode is its index here, so create_virtual_pointer is 0 and destroy is 1. main
// marshals opcode 0.
static const struct wl_message manager_requests[] = {
    {"create_virtual_pointer", "?on", manager_create_types},
    {"destroy", "", NULL},
};
// The name, protocol version 1, then 2 requests and no events.
static const struct wl_interface zwlr_virtual_pointer_manager_v1_interface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, manager_requests, 0, NULL};
// Five NULLs cover the longest signature below, motion_absolute's five arguments. None of these
// arguments is an object, so every pointer and keyboard request shares this list.
static const struct wl_interface* no_types[] = {NULL, NULL, NULL, NULL, NULL};
// The order fixes the opcodes that the enum below names: motion_absolute is 1, button 2 and frame
// 4.
static const struct wl_message pointer_requests[] = {
    {"motion", "uff", no_types},          {"motion_absolute", "uuuuu", no_types},
    {"button", "uuu", no_types},          {"axis", "uuf", no_types},
    {"frame", "", no_types},              {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types},        {"axis_discrete", "uufi", no_types},
    {"destroy", "", no_types},
};
static const struct wl_interface zwlr_virtual_pointer_v1_interface = {
    "zwlr_virtual_pointer_v1", 1, 9, pointer_requests, 0, NULL};
enum { pointer_motion_absolute = 1, pointer_button = 2, pointer_frame = 4 };

// Declared ahead so that the keyboard manager's types can point at it.
static const struct wl_interface zwp_virtual_keyboard_v1_interface;
static const struct wl_interface* keyboard_manager_create_types[] = {
    &wl_seat_interface, &zwp_virtual_keyboard_v1_interface};
// Unlike the pointer manager's seat, this seat is not nullable ("on").
static const struct wl_message keyboard_manager_requests[] = {
    {"create_virtual_keyboard", "on", keyboard_manager_create_types},
};
static const struct wl_interface zwp_virtual_keyboard_manager_v1_interface = {
    "zwp_virtual_keyboard_manager_v1", 1, 1, keyboard_manager_requests, 0, NULL};
// keymap takes a format, a file descriptor ("h") and a size. key takes a time, a key code and a
// state. That makes keymap opcode 0 and key opcode 1.
static const struct wl_message keyboard_requests[] = {
    {"keymap", "uhu", no_types},
    {"key", "uuu", no_types},
    {"modifiers", "uuuu", no_types},
    {"destroy", "", no_types},
};
static const struct wl_interface zwp_virtual_keyboard_v1_interface = {
    "zwp_virtual_keyboard_v1", 1, 4, keyboard_requests, 0, NULL};
enum { keyboard_keymap = 0, keyboard_key = 1 };
// The keys a check presses; the compositor resolves the includes. XKB's key codes are evdev's
// plus 8.
static const char keymap[] =
    "xkb_keymap {\n"
    "xkb_keycodes \"checks\" { minimum = 8; maximum = 255; <ESC> = 9; <TAB> = 23; };\n"
    "xkb_types \"checks\" { include \"complete\" };\n"
    "xkb_compat \"checks\" { include \"complete\" };\n"
    "xkb_symbols \"checks\" { key <ESC> { [ Escape ] }; key <TAB> { [ Tab ] }; };\n"
    "};\n";

// Filled in by the registry listener during main's two roundtrips. fake is set when the compositor
// offers KWin's fake input, and the wlroots managers when it offers those. width and height come
// from the current mode of an output, and width stays 0 until then.
struct input {
    struct wl_proxy* wlr_manager;
    struct wl_proxy* wlr_pointer;
    struct wl_proxy* keyboard_manager;
    struct wl_proxy* keyboard;
    struct org_kde_kwin_fake_input* fake;
    struct wl_seat* seat;
    int32_t width, height;
};

// Milliseconds of the monotonic clock, cut to 32 bits to fit the protocols' uint time arguments.
static uint32_t now_ms(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Every slot of the listener is filled, so the events this client ignores get empty handlers.
static void output_geometry(void* data, struct wl_output* output, int32_t x, int32_t y,
                            int32_t pw, int32_t ph, int32_t subpixel, const char* make,
                            const char* model, int32_t transform) {}
// Only the mode flagged current gives the size that absolute motion is measured against.
static void output_mode(void* data, struct wl_output* output, uint32_t flags, int32_t width,
                        int32_t height, int32_t refresh) {
    struct input* input = data;
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        input->width = width;
        input->height = height;
    }
}
static void output_done(void* data, struct wl_output* output) {}
static void output_scale(void* data, struct wl_output* output, int32_t factor) {}
static const struct wl_output_listener output_listener = {
    .geometry = output_geometry, .mode = output_mode, .done = output_done, .scale = output_scale};

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    struct input* input = data;
    if (strcmp(interface, "zwlr_virtual_pointer_manager_v1") == 0) {
        input->wlr_manager =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    } else if (strcmp(interface, "zwp_virtual_keyboard_manager_v1") == 0) {
        input->keyboard_manager =
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    } else if (strcmp(interface, "org_kde_kwin_fake_input") == 0) {
        // Bound at the version offered, but at most 4.
        input->fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface,
                                       version < 4 ? version : 4);
    } else if (strcmp(interface, "wl_seat") == 0 && input->seat == NULL) {
        input->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, "wl_output") == 0 && input->width == 0) {
        struct wl_output* output = wl_registry_bind(registry, name, &wl_output_interface, 2);
        wl_output_add_listener(output, &output_listener, input);
    }
}
static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {}
static const struct wl_registry_listener registry_listener = {global, global_remove};

// KWin takes absolute coordinates as fixed-point numbers. The wlroots pointer takes x and y
// together with the extent they are measured in, which here is the output's size, so X and Y are
// output pixels.
static void move(struct input* input, int x, int y) {
    if (input->fake != NULL) {
        org_kde_kwin_fake_input_pointer_motion_absolute(input->fake, wl_fixed_from_int(x),
                                                        wl_fixed_from_int(y));
        return;
    }
    wl_proxy_marshal_flags(input->wlr_pointer, pointer_motion_absolute, NULL, 1, 0, now_ms(),
                           (uint32_t)x, (uint32_t)y, (uint32_t)input->width,
                           (uint32_t)input->height);
    // A frame ends each wlroots event group, so the motion is handled as one event.
    wl_proxy_marshal_flags(input->wlr_pointer, pointer_frame, NULL, 1, 0);
}

// A state of 1 presses the button and 0 releases it, as run() passes them.
static void press(struct input* input, uint32_t button, uint32_t state) {
    if (input->fake != NULL) {
        org_kde_kwin_fake_input_button(input->fake, button, state);
        return;
    }
    wl_proxy_marshal_flags(input->wlr_pointer, pointer_button, NULL, 1, 0, now_ms(), button,
                           state);
    wl_proxy_marshal_flags(input->wlr_pointer, pointer_frame, NULL, 1, 0);
}

// Each step reaches the compositor before the next, with a pause a hand would make.
static void settle(struct wl_display* display, long ms) {
    wl_display_roundtrip(display);
    // Splits milliseconds into a timespec: 1,050 ms becomes 1 s and 50,000,000 ns.
    struct timespec pause = {ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&pause, NULL);
}

// Returns NULL when the line was carried out, or else the text to answer with. Commands are tried
// in the order move, click, key.
static const char* run(struct wl_display* display, struct input* input, const char* line) {
    int x, y, count;
    unsigned code;
    // The %15s below leaves room in these 16 bytes for the terminating NUL.
    char button[16];
    if (sscanf(line, "move %d %d", &x, &y) == 2) {
        move(input, x, y);
        settle(display, 50);
        return NULL;
    }
    if (sscanf(line, "click %15s %d", button, &count) == 2) {
        // Any button word other than right means the left button.
        const uint32_t code = strcmp(button, "right") == 0 ? BTN_RIGHT : BTN_LEFT;
        // A count of 0 or less sends no press.
        for (int i = 0; i < count; i++) {
            press(input, code, 1);
            settle(display, 30);
            press(input, code, 0);
            settle(display, 60);
        }
        return NULL;
    }
    // On the wlroots path the code goes to the virtual keyboard. Its keymap defines only Escape
    // (evdev 1, XKB 9) and Tab (evdev 15, XKB 23).
    if (sscanf(line, "key %u", &code) == 1) {
        const uint32_t pressed_then_released[] = {1, 0};
        for (int i = 0; i < 2; i++) {
            const uint32_t state = pressed_then_released[i];
            if (input->fake != NULL) {
                org_kde_kwin_fake_input_keyboard_key(input->fake, code, state);
            } else {
                wl_proxy_marshal_flags(input->keyboard, keyboard_key, NULL, 1, 0, now_ms(), code,
                                       state);
            }
            settle(display, 30);
        }
        return NULL;
    }
    return "unknown command";
}

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        puts("no Wayland display");
        return 1;
    }
    // Zeroed, so the registry listener starts with no seat and a width of 0.
    struct input input = {0};
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &input);
    // The first roundtrip delivers the globals and binds them. The second delivers the events of
    // the objects just bound, among them the output's mode.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    // KWin's fake input is used whenever it is offered. It first asks the compositor for
    // permission, giving a name and a reason.
    if (input.fake != NULL) {
        org_kde_kwin_fake_input_authenticate(input.fake, "Tallyfin desktop check",
                                             "clicks and keys of a test run");
    } else if (input.wlr_manager != NULL && input.keyboard_manager != NULL && input.width > 0) {
        input.wlr_pointer =
            wl_proxy_marshal_flags(input.wlr_manager, 0, &zwlr_virtual_pointer_v1_interface, 1,
                                   0, input.seat, NULL);
        input.keyboard = wl_proxy_marshal_flags(
            input.keyboard_manager, 0, &zwp_virtual_keyboard_v1_interface, 1, 0, input.seat, NULL);
        // The keymap reaches the compositor through a memory file. sizeof counts the string's
        // terminating NUL, and that same size is announced in the keymap request.
        const int fd = memfd_create("keymap", MFD_CLOEXEC);
        if (fd < 0 || write(fd, keymap, sizeof keymap) != (ssize_t)sizeof keymap) {
            puts("no memory for the keymap");
            return 1;
        }
        wl_proxy_marshal_flags(input.keyboard, keyboard_keymap, NULL, 1, 0,
                               WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, (uint32_t)sizeof keymap);
        close(fd);
    } else {
        puts("the compositor offers neither a virtual pointer nor fake input");
        return 1;
    }
    // Waits until the compositor has handled the setup before answering ok.
    wl_display_roundtrip(display);
    puts("ok");
    fflush(stdout);
    char line[128];
    // Reading stops at end of input. A line longer than 127 characters arrives in pieces, and each
    // piece is run as a command.
    while (fgets(line, sizeof line, stdin) != NULL) {
        const char* error = run(display, &input, line);
        // A protocol error does not show in run()'s result, so the display is checked after each
        // command and the client stops on one.
        if (wl_display_get_error(display) != 0) {
            puts("the compositor closed the connection");
            return 1;
        }
        puts(error != NULL ? error : "ok");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
