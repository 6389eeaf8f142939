// The rounded outline of a frameless window on a real X server at a scale of 2: without a
// compositing manager the window's X shape holds the outline in the screen's pixels, a
// compositing manager that comes takes it away and one that goes brings it back, and a window
// that gave back its native window is shaped again when shown.
#include "platform/desktop/rounded_window_outline.h"

#include <gtest/gtest.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/desktop/rounded_outline_rows.h"
#include "platform/desktop/transient_window.h"
#include "private_session_bus.h"

namespace tallyfin {
namespace {

constexpr qreal radius = 12;

xcb_connection_t* appConnection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t nativeWindow(QWidget& window) {
    return static_cast<xcb_window_t>(window.winId());
}

bool isShaped(xcb_window_t window) {
    const std::unique_ptr<xcb_shape_query_extents_reply_t, decltype(&std::free)> reply(
        xcb_shape_query_extents_reply(appConnection(),
                                      xcb_shape_query_extents(appConnection(), window), nullptr),
        &std::free);
    return reply && reply->bounding_shaped != 0;
}

std::vector<QRect> shapeOf(xcb_window_t window) {
    const std::unique_ptr<xcb_shape_get_rectangles_reply_t, decltype(&std::free)> reply(
        xcb_shape_get_rectangles_reply(
            appConnection(),
            xcb_shape_get_rectangles(appConnection(), window, XCB_SHAPE_SK_BOUNDING), nullptr),
        &std::free);
    std::vector<QRect> rows;
    if (!reply) {
        return rows;
    }
    const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int index = 0; index < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++index) {
        rows.emplace_back(rectangles[index].x, rectangles[index].y, rectangles[index].width,
                          rectangles[index].height);
    }
    return rows;
}

// A compositing manager as far as other clients can tell: the owner of _NET_WM_CM_S0, for as
// long as its connection lasts.
class StandInCompositor {
public:
    StandInCompositor() : connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const char name[] = "_NET_WM_CM_S0";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(connection_,
                                  xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr),
            &std::free);
        xcb_set_selection_owner(connection_, window, atom->atom, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }
    StandInCompositor(const StandInCompositor&) = delete;
    StandInCompositor& operator=(const StandInCompositor&) = delete;
    ~StandInCompositor() { xcb_disconnect(connection_); }

private:
    xcb_connection_t* connection_;
};

class RoundedWindowOutlineOnX11 : public testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "Xvfb or dbus-daemon is not installed (scripts/setup.sh installs them)";
        }
        window_.setAttribute(Qt::WA_TranslucentBackground);
        window_.resize(100, 60);
        outline_ = new RoundedWindowOutline(window_, radius);
    }

    // The window's outline in the screen's pixels, at the test's scale of 2.
    [[nodiscard]] std::vector<QRect> screenOutline() const {
        return roundedOutlineRows(QSizeF(window_.size()) * 2, radius * 2);
    }

    TransientWindow window_{Qt::FramelessWindowHint | Qt::Tool};
    RoundedWindowOutline* outline_ = nullptr;
};

TEST_F(RoundedWindowOutlineOnX11, WithoutACompositorTheShapeIsCutInTheScreensPixels) {
    ASSERT_FALSE(outline_->isCompositing());
    ASSERT_DOUBLE_EQ(window_.devicePixelRatioF(), 2);

    window_.show();

    EXPECT_EQ(shapeOf(nativeWindow(window_)), screenOutline());
    window_.resize(150, 80);
    EXPECT_EQ(shapeOf(nativeWindow(window_)), screenOutline());
}

TEST_F(RoundedWindowOutlineOnX11, FollowsACompositorAsItComesAndGoes) {
    window_.show();
    const xcb_window_t shown = nativeWindow(window_);
    ASSERT_TRUE(isShaped(shown));

    auto compositor = std::make_unique<StandInCompositor>();
    ASSERT_TRUE(waitFor([&] { return outline_->isCompositing(); }));
    EXPECT_TRUE(waitFor([&] { return !isShaped(shown); }));

    compositor.reset();
    ASSERT_TRUE(waitFor([&] { return !outline_->isCompositing(); }));
    EXPECT_TRUE(waitFor([&] { return isShaped(shown); }));
    EXPECT_EQ(shapeOf(shown), screenOutline());
}

TEST_F(RoundedWindowOutlineOnX11, AWindowShownAgainIsShapedAgain) {
    window_.show();
    window_.hide();
    ASSERT_TRUE(waitFor([&] { return !window_.testAttribute(Qt::WA_WState_Created); }));

    window_.show();

    EXPECT_EQ(shapeOf(nativeWindow(window_)), screenOutline());
}

}  // namespace
}  // namespace tallyfin
