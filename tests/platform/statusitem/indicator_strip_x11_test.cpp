// The strip on a real X server, whose screen Qt scales by 2: it sits below the bands that the
// desktop's panels keep, whether the window manager reports the work area they leave or, as
// awesome, reports none and leaves the panels' struts to be read; and it gets the width its title
// takes from a window manager that loses a resize as it places the new window.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/statusitem/indicator_strip.h"
#include "private_session_bus.h"
#include "stand_in_window_manager.h"

namespace tallyfin {
namespace {

StyledTitle titleOf(const QString& text) {
    const QColor orange(0xFF, 0x9F, 0x0A);
    StyledTitle styled{{}, orange, {QStringLiteral("73"), orange}};
    for (const QChar character : text) {
        styled.runs.push_back({QString(character), orange});
    }
    return styled;
}

// A panel of the desktop, as another client on the same X server: awesome's wibar is an
// override-redirect window that no window manager maps, and it keeps its band with a strut.
class DesktopPanels {
public:
    DesktopPanels() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    DesktopPanels(const DesktopPanels&) = delete;
    DesktopPanels& operator=(const DesktopPanels&) = delete;
    // Gone before the next strip looks.
    ~DesktopPanels() {
        for (const xcb_window_t panel : panels_) {
            xcb_destroy_window(connection_, panel);
        }
        xcb_delete_property(connection_, root_, atom("_NET_WORKAREA"));
        roundTrip();
        xcb_disconnect(connection_);
    }

    // A panel of `height` screen pixels at the top (or the bottom) of the 1280 x 800 screen that
    // keeps its band with the strut named `strut` (whose values are given in full).
    void addPanel(bool atTop, int height, const char* strut, const std::vector<uint32_t>& values,
                  bool shown) {
        const xcb_window_t panel = xcb_generate_id(connection_);
        panels_.push_back(panel);
        const uint32_t overrideRedirect = 1;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, panel, root_, 0,
                          static_cast<int16_t>(atTop ? 0 : 800 - height), 1280,
                          static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel, atom(strut),
                            XCB_ATOM_CARDINAL, 32, static_cast<uint32_t>(values.size()),
                            values.data());
        if (shown) {
            xcb_map_window(connection_, panel);
        }
        roundTrip();
    }

    // The work area the window manager reports, in screen pixels, once Qt has read it.
    void reportWorkArea(const std::array<uint32_t, 4>& area) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_WORKAREA"),
                            XCB_ATOM_CARDINAL, 32, 4, area.data());
        roundTrip();
    }

private:
    xcb_atom_t atom(const char* name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection_,
                xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // What this client asked has reached the server before the strip asks it anything.
    void roundTrip() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::vector<xcb_window_t> panels_;
};

TEST(IndicatorStripOnX11, SitsBelowTheBandsThatTheDesktopsPanelsKeep) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
    }
    const std::vector<uint32_t> none(12, 0);
    // Screen pixels; the strip's places are Qt's, half as many. The strip keeps a margin of a few
    // of its own pixels from the top of the free area.
    const struct {
        const char* what;
        bool atTop;
        const char* strut;
        std::vector<uint32_t> values;
        bool shown;
        std::optional<std::array<uint32_t, 4>> workArea;
        int freeTop;
    } cases[] = {
        {"awesome's wibar: a partial strut, no work area",
         true,
         "_NET_WM_STRUT_PARTIAL",
         {0, 0, 42, 0, 0, 0, 0, 0, 0, 1279, 0, 0},
         true,
         std::nullopt,
         21},
        {"a panel with the older strut, no work area",
         true,
         "_NET_WM_STRUT",
         {0, 0, 42, 0},
         true,
         std::nullopt,
         21},
        {"a hidden panel, no work area",
         true,
         "_NET_WM_STRUT_PARTIAL",
         {0, 0, 42, 0, 0, 0, 0, 0, 0, 1279, 0, 0},
         false,
         std::nullopt,
         0},
        {"a panel at the bottom, no work area",
         false,
         "_NET_WM_STRUT_PARTIAL",
         {0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 1279},
         true,
         std::nullopt,
         0},
        {"a panel along the top of another screen's span, no work area",
         true,
         "_NET_WM_STRUT_PARTIAL",
         {0, 0, 42, 0, 0, 0, 0, 0, 1280, 2559, 0, 0},
         true,
         std::nullopt,
         0},
        {"the work area the window manager reports",
         true,
         "_NET_WM_STRUT_PARTIAL",
         {0, 0, 42, 0, 0, 0, 0, 0, 0, 1279, 0, 0},
         true,
         std::array<uint32_t, 4>{0, 100, 1280, 700},
         50},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.what);
        DesktopPanels desktop;
        desktop.addPanel(sample.atTop, 42, sample.strut, sample.values, sample.shown);
        if (sample.workArea) {
            desktop.reportWorkArea(*sample.workArea);
            ASSERT_TRUE(waitFor(
                [] { return QGuiApplication::primaryScreen()->availableGeometry().top() == 50; }));
        }
        IndicatorStrip strip;
        strip.setTitle(titleOf(QStringLiteral("Codex H73%/D15%/W56%")));
        // The strip reserves its own band, which it does not sit below as the figures change.
        strip.setTitle(titleOf(QStringLiteral("Codex H72%/D15%/W56%")));
        const auto placed = [&] {
            const int top = strip.frameGeometry().top();
            return strip.isVisible() && top >= sample.freeTop && top < sample.freeTop + 12;
        };
        EXPECT_TRUE(waitFor(placed)) << "top at " << strip.frameGeometry().top();
    }
}

// The strip's window as the X server has it, in the screen's pixels.
QRect serverGeometry(const QWidget& window) {
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(
            connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window.winId())),
            nullptr),
        &std::free);
    return geometry ? QRect(geometry->x, geometry->y, geometry->width, geometry->height) : QRect();
}

// The strip shows its placeholder title and asks to be wider as the figures come, before the
// window manager has taken it on. awesome then places it off the other windows at the size it had
// when it asked to be mapped and drops the resize; Qt hears of the move but, the size being the
// one it heard last, of no resize, and would keep drawing for the wider window that the X server
// never made. The strip asks again for its place and its width.
TEST(IndicatorStripOnX11, MovedAtAnOlderWidthAsItIsMappedItAsksForItsWidthAgain) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
    }
    StandInWindowManager manager;
    ASSERT_TRUE(manager.isManaging());
    manager.displace(0, 40, false);
    manager.refuseResizesWhileTakingOn();
    IndicatorStrip strip;
    strip.setTitle(titleOf(QStringLiteral("Codex H--%/D--%/W--%")));
    const int placeholderWidth = strip.sizeHint().width();
    strip.setTitle(titleOf(QStringLiteral("Codex H100%/D100%/W100%")));
    const QSize wanted = strip.sizeHint();
    ASSERT_GT(wanted.width(), placeholderWidth);
    // The screen is 640 x 400 of Qt's pixels; the strip keeps a margin of 6 from its top right.
    const QRect place(QPoint(640 - 6 - wanted.width(), 6), wanted);
    const QRect onServer(place.topLeft() * 2, place.size() * 2);
    const bool settled = waitFor([&] {
        manager.pump();
        return serverGeometry(strip) == onServer && strip.geometry() == place;
    });
    EXPECT_TRUE(settled) << "on the server " << serverGeometry(strip).x() << ","
                         << serverGeometry(strip).y() << " " << serverGeometry(strip).width() << "x"
                         << serverGeometry(strip).height() << ", Qt's " << strip.width() << " wide";
    // The request refused as the window was taken on, and one request again: the strip does not
    // fight the window manager.
    QCoreApplication::processEvents();
    manager.pump();
    QCoreApplication::processEvents();
    EXPECT_EQ(manager.movesAskedSinceMapped(static_cast<xcb_window_t>(strip.winId())), 2);
}

}  // namespace
}  // namespace tallyfin
