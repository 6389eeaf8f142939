// The desktop's scale as the app reads it from a real X server of the test's own, where the test
// plays the XSETTINGS manager (as xfsettingsd and gsd-xsettings do) and writes the resources (as
// xrdb does).
#include "platform/desktop/x11_desktop_scale.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "environment_override.h"
#include "private_x_server.h"
#include "xsettings_property.h"

namespace tallyfin {
namespace {

// Deleter that disconnects an xcb connection when its unique_ptr releases it.
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// Interns the name, creating the atom if the server lacks it. xcb allocates the reply with malloc,
// so it is released with std::free, and a failed request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const std::string& name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A client of the test's server that can own the XSETTINGS selection and write the screen's
// resources. Its window, and with it the selection, goes when it disconnects.
class XClient {
public:
    // Takes the root of the first screen the server lists; the selection used below,
    // _XSETTINGS_S0, belongs to screen 0.
    explicit XClient(const std::string& display)
        : connection_(xcb_connect(display.c_str(), nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    }

    // xcb_connect returns a connection object even when it fails, so failure shows only as its
    // error state.
    [[nodiscard]] bool connected() const {
        return xcb_connection_has_error(connection_.get()) == 0;
    }

    // Publishes `property` under the type `type` ("_XSETTINGS_SETTINGS" as managers do).
    void manageSettings(const std::string& property,
                        const std::string& type = "_XSETTINGS_SETTINGS") {
        // A 1x1 input-only window both carries the settings property and owns the selection, so a
        // reader finds the owner and reads the property from it.
        xcb_connection_t* connection = connection_.get();
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // The property's name is always _XSETTINGS_SETTINGS, while its type comes from `type`;
        // that lets a test publish one of a wrong type. Format 8 makes the length a count of
        // bytes.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                            atom(connection, "_XSETTINGS_SETTINGS"), atom(connection, type), 8,
                            static_cast<std::uint32_t>(property.size()), property.data());
        xcb_set_selection_owner(connection, window, atom(connection, "_XSETTINGS_S0"),
                                XCB_CURRENT_TIME);
        // Without this round trip, the reader's own connection could look before these requests
        // have reached the server.
        sync();
    }

    void writeResources(const std::string& resources) {
        // Replaces RESOURCE_MANAGER on the root window with one STRING of `name:\tvalue` lines.
        xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, root_,
                            XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(resources.size()), resources.data());
        sync();
    }

private:
    // A round trip: the server has handled every request before the reader's come.
    void sync() {
        // Waiting for any reply means the server has handled every earlier request on this
        // connection.
        std::free(xcb_get_input_focus_reply(connection_.get(),
                                            xcb_get_input_focus(connection_.get()), nullptr));
    }

    // Destroying the connection disconnects, which takes the window and its selection with it.
    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    xcb_window_t root_ = XCB_NONE;
};

// Xfce's form: a window scaling factor of 2 with no DPI setting, next to an unrelated theme name.
const std::string xfceWindowScaling2x =
    XSettingsProperty().text("Net/ThemeName", "Xfce").integer("Gdk/WindowScalingFactor", 2).bytes();
// GNOME's form: XSETTINGS DPI values are in 1024ths of a dot per inch, so these stand for 96 and
// 192 DPI, doubling the font resolution along with the window scale.
const std::string gnomeScaling2x = XSettingsProperty()
                                       .integer("Gdk/WindowScalingFactor", 2)
                                       .integer("Gdk/UnscaledDPI", 96 * 1024)
                                       .integer("Xft/DPI", 192 * 1024)
                                       .bytes();

class X11DesktopScale : public testing::Test {
protected:
    // Each test gets its own X server and a client on it, or is skipped when Xvfb is absent.
    void SetUp() override {
        if (!PrivateXServer::available()) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
        }
        ASSERT_TRUE(server_.start());
        client_ = std::make_unique<XClient>(server_.display());
        ASSERT_TRUE(client_->connected());
        // The scale the user may have chosen in the test's own environment is none here.
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR",
                                 "QT_DEVICE_PIXEL_RATIO", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI"}) {
            // Clearing these keeps a scale set in the developer's shell from deciding whether
            // followX11DesktopScale writes QT_SCALE_FACTOR.
            environment_.set(name, std::nullopt);
        }
    }

    [[nodiscard]] const char* display() const { return server_.display().c_str(); }

    // Reads QT_SCALE_FACTOR straight from the process environment, telling an unset variable
    // (nullopt) apart from any value.
    static std::optional<std::string> scaleVariable() {
        const char* value = std::getenv("QT_SCALE_FACTOR");
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }

    PrivateXServer server_;
    std::unique_ptr<XClient> client_;
    EnvironmentOverride environment_;
};

// Both sources at once: the manager's three numbers reach xsettings unchanged. Xft.dpi comes from
// the resources as plain dots per inch, and the other resource lines are skipped.
TEST_F(X11DesktopScale, ReadsTheManagersSettingsAndTheResources) {
    client_->manageSettings(gnomeScaling2x);
    client_->writeResources("Xft.antialias:\t1\nXft.dpi:\t192\nXcursor.size:\t48\n");

    const std::optional<X11ScaleSources> sources = readX11ScaleSources(display());

    ASSERT_TRUE(sources.has_value());
    // The fields are, in order: window scale, Xft/DPI, unscaled DPI, as gnomeScaling2x sets them.
    EXPECT_EQ(sources->xsettings, (XSettingsScale{2, 192 * 1024, 96 * 1024}));
    EXPECT_EQ(sources->resourceDpi, 192);
}

// With no selection owner, the sources are still read; xsettings is nullopt and the resource DPI
// counts alone.
TEST_F(X11DesktopScale, WithoutAManagerOnlyTheResourcesCount) {
    client_->writeResources("Xft.dpi:\t144\n");

    const std::optional<X11ScaleSources> sources = readX11ScaleSources(display());

    ASSERT_TRUE(sources.has_value());
    EXPECT_EQ(sources->xsettings, std::nullopt);
    EXPECT_EQ(sources->resourceDpi, 144);
}

// A property that can't be decoded leaves xsettings at nullopt, while the sources as a whole are
// still returned.
TEST_F(X11DesktopScale, SettingsThatCannotBeReadCountAsNone) {
    struct Case {
        const char* what;
        std::string property;
        std::string type;
    };
    const Case cases[] = {
        {"cut short", gnomeScaling2x.substr(0, gnomeScaling2x.size() - 2), "_XSETTINGS_SETTINGS"},
        {"of another type", gnomeScaling2x, "STRING"},
        {"empty", "", "_XSETTINGS_SETTINGS"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case gets a fresh client. It disconnects when it leaves scope at the end of the
        // turn, its selection goes, and the next case publishes on a server with no owner.
        XClient manager(server_.display());
        manager.manageSettings(each.property, each.type);
        const std::optional<X11ScaleSources> sources = readX11ScaleSources(display());
        ASSERT_TRUE(sources.has_value());
        EXPECT_EQ(sources->xsettings, std::nullopt);
    }
}

// A display that can't be reached gives no sources at all, not empty ones.
TEST_F(X11DesktopScale, NoServerNoSources) {
    EXPECT_EQ(readX11ScaleSources("/nonexistent/tallyfin-test-display:0"), std::nullopt);
}

// A window scale of 2 from Xfce ends up as QT_SCALE_FACTOR "2".
TEST_F(X11DesktopScale, XfcesWindowScalingBecomesQtsScaleFactor) {
    client_->manageSettings(xfceWindowScaling2x);

    followX11DesktopScale(display());

    EXPECT_EQ(scaleVariable(), "2");
}

// With GNOME's doubled Xft/DPI present, QT_SCALE_FACTOR is left unset.
TEST_F(X11DesktopScale, GnomesScalingIsLeftToQtWhichReadsItsFontResolution) {
    client_->manageSettings(gnomeScaling2x);

    followX11DesktopScale(display());

    EXPECT_EQ(scaleVariable(), std::nullopt);
}

// A scale the user set through QT_SCREEN_SCALE_FACTORS keeps QT_SCALE_FACTOR from being written,
// even though the manager publishes 2.
TEST_F(X11DesktopScale, AScaleTheUserChoseStays) {
    client_->manageSettings(xfceWindowScaling2x);
    environment_.set("QT_SCREEN_SCALE_FACTORS", "1.5");

    followX11DesktopScale(display());

    EXPECT_EQ(scaleVariable(), std::nullopt);
}

}  // namespace
}  // namespace tallyfin
