/*
 * Reports a mouse click outside a given window while that window is shown, by one of two routes
 * chosen at construction. Under Xwayland, a transparent full-screen ClickCatcher with a hole over
 * the window takes the press. On plain X11, the watch selects XInput raw button presses on every
 * root window and compares the pointer with the window's frame. The window's Show and Hide events
 * turn either route on and off. With no X connection, or no XInput extension, nothing is watched.
 */
#include "platform/desktop/outside_click_watch.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/desktop/transient_window.h"
#include "platform/desktop/xcb_access.h"
#include "platform/desktop/xwayland.h"

namespace tallyfin {
namespace {

// Scroll wheels report presses of buttons 4 and up; scrolling elsewhere is no click.
constexpr std::uint32_t lastClickButton = 3;

void selectRawButtonPresses(xcb_connection_t* connection, bool on) {
    // xcb_input_xi_select_events reads the mask words straight after the header. A mask_len of 1
    // means one 32-bit word, and a zero word deselects.
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                on ? std::uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS} : 0u};
    // Selecting on every screen's root delivers presses from anywhere on the display, whichever
    // window they land in.
    for (xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
         screens.rem > 0; xcb_screen_next(&screens)) {
        xcb_input_xi_select_events(connection, screens.data->root, 1, &selection.head);
    }
    // The flush sends the selection now instead of waiting for the next request.
    xcb_flush(connection);
}

// Transparent, above every managed window and never active; a press on it is a click outside.
// Xwayland always runs beside a compositor, so the window's translucency is real. Its buffer is
// as large as the screen, and given back once it is hidden.
class ClickCatcher final : public TransientWindow {
public:
    explicit ClickCatcher(std::function<void()> pressed)
        : TransientWindow(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                          Qt::WindowDoesNotAcceptFocus),
          pressed_(std::move(pressed)) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { pressed_(); }

private:
    std::function<void()> pressed_;
};

}  // namespace

OutsideClickWatch::OutsideClickWatch(QWidget& window, std::function<void()> clickedOutside)
    : QObject(&window), window_(window), clickedOutside_(std::move(clickedOutside)) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    if (runsOnXwayland()) {
        catcher_ = std::make_unique<ClickCatcher>([this] {
            // The catcher is hidden before the handler runs, so one press ends the cover. A later
            // Hide of the window hides it again, which does no harm.
            catcher_->hide();
            clickedOutside_();
        });
        window_.installEventFilter(this);
        return;
    }
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
    if (input == nullptr || input->present == 0) {
        return;
    }
    inputOpcode_ = input->major_opcode;
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

OutsideClickWatch::~OutsideClickWatch() {
    // Only the raw-event route sets inputOpcode_ and installs the native filter, so only it has a
    // selection and a filter to undo.
    if (inputOpcode_ != 0 && !catcher_) {
        listen(false);
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool OutsideClickWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
            if (catcher_) {
                coverScreen();
            } else {
                listen(true);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // Only a shown catcher follows the window, so the hole stays where the window now is.
            if (catcher_ && catcher_->isVisible()) {
                coverScreen();
            }
            break;
        case QEvent::Hide:
            if (catcher_) {
                catcher_->hide();
            } else {
                listen(false);
            }
            break;
        default:
            break;
    }
    return false;
}

// Clicks on the window itself fall through the hole to it.
void OutsideClickWatch::coverScreen() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->virtualGeometry();
    catcher_->setGeometry(area);
    // The mask uses the catcher's own coordinates, so the frame is shifted by the desktop's
    // top-left corner. With the area at (-1920,0) and the frame at (100,50), the hole lands at
    // (2020,50).
    catcher_->setMask(QRegion(QRect(QPoint(), area.size())) -
                      QRegion(window_.frameGeometry().translated(-area.topLeft())));
    catcher_->show();
}

// Qt sees every event after this filter, which never swallows one.
bool OutsideClickWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!listening_ || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks events sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7F) != XCB_GE_GENERIC) {
        return false;
    }
    const auto* raw = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event);
    // Generic events of other extensions, other XInput event types and wheel buttons above 3 are
    // passed on.
    if (raw->extension != inputOpcode_ || raw->event_type != XCB_INPUT_RAW_BUTTON_PRESS ||
        raw->detail > lastClickButton) {
        return false;
    }
    // Raw events name no window, so the pointer position when the event is handled decides whether
    // the press was outside.
    if (!window_.frameGeometry().contains(QCursor::pos())) {
        // The handler is queued to run after dispatch. Checking listening_ again drops the press
        // if the window was hidden in between.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (listening_) {
                    clickedOutside_();
                }
            },
            Qt::QueuedConnection);
    }
    return false;
}

void OutsideClickWatch::listen(bool on) {
    if (on == listening_) {
        return;
    }
    // listening_ changes only when there is a connection to select on, so a failed attempt is
    // tried again at the next Show or Hide.
    if (xcb_connection_t* connection = x11Connection()) {
        selectRawButtonPresses(connection, on);
        listening_ = on;
    }
}

}  // namespace tallyfin
