// The panel's window, offscreen: where it opens, how big it gets, and what closes it. The moment
// a dismissal happened is read from a clock the test sets.
#include "menubar/panel_popover.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

bool waitFor(const std::function<bool()>& condition) {
    for (int turn = 0; turn < 200 && !condition(); ++turn) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return condition();
}

// Takes Escape for the widget it watches, or only notes that it passed, as `takes` says.
class EscapeCatcher final : public QObject {
public:
    explicit EscapeCatcher(bool takes) : takes_(takes) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && takes_) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool takes_;
};

class PanelPopoverTest : public testing::Test {
protected:
    PanelPopoverTest()
        : popover_(
              [this] {
                  auto content = std::make_unique<QWidget>();
                  content->setFixedSize(290, 400);
                  // As the usage panel's view is, for its rounded corners.
                  content->setAttribute(Qt::WA_TranslucentBackground);
                  content_ = content.get();
                  return PopoverContent{std::move(content), [this] { ++aboutShown_; }};
              },
              [this] { return now_; }) {}

    [[nodiscard]] QRect area() const {
        return QGuiApplication::primaryScreen()->availableGeometry();
    }

    // What a click on another window, or on the item where its host takes the activation, does
    // to the open panel.
    void activateAnotherWindow() {
        elsewhere_.show();
        elsewhere_.activateWindow();
        ASSERT_TRUE(waitFor([&] { return !popover_.isShown(); }));
    }

    QWidget elsewhere_;
    std::chrono::steady_clock::time_point now_{};
    QWidget* content_ = nullptr;
    int aboutShown_ = 0;
    PanelPopover popover_;
};

TEST_F(PanelPopoverTest, OpensUnderTheAnchorAtThePanelsOwnSize) {
    popover_.show(QRect(500, 0, 100, 24));
    ASSERT_TRUE(popover_.isShown());
    EXPECT_EQ(popover_.window().geometry(), QRect(404, 28, 290, 400));
    EXPECT_EQ(popover_.window().windowTitle(), "Codex Usage");
    EXPECT_EQ(popover_.window().windowType(), Qt::Tool);
}

// A panel taller than the screen (a large scale on a small screen) scrolls instead of hiding
// its last commands below the screen's edge.
TEST_F(PanelPopoverTest, NeverGrowsPastTheScreen) {
    popover_.show(QRect(500, 0, 100, 24));
    content_->setFixedSize(290, 3000);
    ASSERT_TRUE(waitFor([&] { return popover_.window().height() < 3000; }));
    const QRect geometry = popover_.window().geometry();
    EXPECT_TRUE(area().contains(geometry));
    // Below the item, down to the screen's margin, rather than over the item.
    EXPECT_EQ(geometry.top(), 28);
    EXPECT_EQ(geometry.bottom(), area().bottom() - 6);
    EXPECT_GT(geometry.width(), 290);

    // The About card is wider than the panel; the window follows and stays on screen.
    content_->setFixedSize(300, 520);
    ASSERT_TRUE(waitFor([&] { return popover_.window().width() == 300; }));
    popover_.close();
    popover_.show(QRect(area().right() - 10, 0, 10, 24));
    EXPECT_LE(popover_.window().geometry().right(), area().right() - 6);
}

// The scroll bar stands beside the card, on the card's backdrop rather than on the window's clear
// pixels (black without a compositing manager), and so do the card's rounded corners beside it,
// although the card is translucent; a panel that fits has the card alone.
TEST_F(PanelPopoverTest, TheScrollBarStandsOnTheCardsBackdrop) {
    const auto alphaAt = [this](int x, int y) {
        const QImage picture = popover_.window().grab().toImage();
        return picture.pixelColor(x < 0 ? picture.width() + x : x, y).alpha();
    };
    popover_.show(QRect(500, 0, 100, 24));
    EXPECT_EQ(popover_.window().width(), 290);
    EXPECT_EQ(alphaAt(-1, 300), 0) << "the content paints nothing there";

    content_->setFixedSize(290, 3000);
    ASSERT_TRUE(waitFor([&] { return popover_.window().width() > 290; }));
    EXPECT_EQ(alphaAt(-1, 300), 255) << "beside the card";
    EXPECT_EQ(alphaAt(289, 300), 255) << "at the card's edge";
    const QImage picture = popover_.window().grab().toImage();
    EXPECT_LT(picture.pixelColor(picture.width() - 1, 300).lightness(), 64)
        << "the card's dark gradient";
}

TEST_F(PanelPopoverTest, ClosesOnEscape) {
    popover_.show(QRect(500, 0, 100, 24));
    ASSERT_TRUE(waitFor([&] { return popover_.window().isActiveWindow(); }));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&popover_.window(), &escape);
    EXPECT_FALSE(popover_.isShown());
}

// As when the user clicks anywhere else, also where the app cannot see the click (a Wayland
// window beside the app's XWayland ones).
TEST_F(PanelPopoverTest, ClosesWhenAnotherWindowIsActivated) {
    popover_.show(QRect(500, 0, 100, 24));
    ASSERT_TRUE(waitFor([&] { return popover_.window().isActiveWindow(); }));
    QWidget other;
    other.show();
    other.activateWindow();
    EXPECT_TRUE(waitFor([&] { return !popover_.isShown(); }));
}

// The click on the item that took the activation away closed the panel; the same click, which
// reaches the item a moment later, must not open it again.
TEST_F(PanelPopoverTest, TellsWhenItClosedItselfAMomentAgo) {
    popover_.show(QRect(500, 0, 100, 24));
    ASSERT_TRUE(waitFor([&] { return popover_.window().isActiveWindow(); }));
    activateAnotherWindow();

    now_ += 299ms;
    EXPECT_TRUE(popover_.takeRecentDismissal());
    EXPECT_FALSE(popover_.takeRecentDismissal()) << "once for each closing";
}

// A click elsewhere closed it; a click on the item that follows quickly is another click.
TEST_F(PanelPopoverTest, ADismissalWithThePointerElsewhereWasAnotherClick) {
    QCursor::setPos(300, 500);
    popover_.show(QRect(500, 0, 100, 24));
    ASSERT_TRUE(waitFor([&] { return popover_.window().isActiveWindow(); }));
    activateAnotherWindow();
    QCursor::setPos(540, 10);
    now_ += 50ms;
    EXPECT_FALSE(popover_.takeRecentDismissal());
}

TEST_F(PanelPopoverTest, ForgetsADismissalAfterAMoment) {
    popover_.show(QRect(500, 0, 100, 24));
    ASSERT_TRUE(waitFor([&] { return popover_.window().isActiveWindow(); }));
    activateAnotherWindow();
    now_ += 300ms;
    EXPECT_FALSE(popover_.takeRecentDismissal());
}

// A click on the item right after Escape is the user opening the panel again, also where the app
// sees the pointer only over its own windows and so finds it where it was as Escape closed it.
TEST_F(PanelPopoverTest, EscapeIsNoDismissal) {
    popover_.show(QRect(500, 0, 100, 24));
    ASSERT_TRUE(waitFor([&] { return popover_.window().isActiveWindow(); }));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&popover_.window(), &escape);
    ASSERT_FALSE(popover_.isShown());
    QApplication::processEvents();
    now_ += 10ms;
    EXPECT_FALSE(popover_.takeRecentDismissal());
}

// Closing it from the item is no dismissal, although the window loses its activation.
TEST_F(PanelPopoverTest, ClosingItIsNoDismissal) {
    popover_.show(QRect(500, 0, 100, 24));
    ASSERT_TRUE(waitFor([&] { return popover_.window().isActiveWindow(); }));
    popover_.close();
    QApplication::processEvents();
    EXPECT_FALSE(popover_.isShown());
    EXPECT_FALSE(popover_.takeRecentDismissal());
}

// Escape reaches the window from the focused content through the scroll area; content that
// takes it for itself (the About card closing) keeps the window open.
TEST_F(PanelPopoverTest, EscapeFromTheContentClosesTheWindowUnlessTheContentTakesIt) {
    for (const bool contentTakesIt : {true, false}) {
        SCOPED_TRACE(contentTakesIt);
        popover_.show(QRect(500, 0, 100, 24));
        ASSERT_TRUE(waitFor([&] { return popover_.window().isActiveWindow(); }));
        content_->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), content_);
        EscapeCatcher catcher(contentTakesIt);
        content_->installEventFilter(&catcher);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(content_, &escape);
        EXPECT_EQ(popover_.isShown(), contentTakesIt);
        content_->removeEventFilter(&catcher);
    }
}

// Screen readers announce the window with its title as it opens; the About card renames it.
TEST_F(PanelPopoverTest, IsAWindowNamedByItsTitleToScreenReaders) {
    popover_.show(QRect(500, 0, 100, 24));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&popover_.window());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Codex Usage");
    popover_.window().setWindowTitle("About Tallyfin");
    EXPECT_EQ(window->text(QAccessible::Name), "About Tallyfin");
    EXPECT_EQ(popover_.window().findChild<QScrollArea*>()->focusPolicy(), Qt::NoFocus);
}

TEST_F(PanelPopoverTest, ShowsTheAboutCardOnRequest) {
    popover_.showAbout(QRect(500, 0, 100, 24));
    EXPECT_TRUE(popover_.isShown());
    EXPECT_EQ(aboutShown_, 1);
}

}  // namespace
}  // namespace tallyfin

namespace tallyfin {
namespace {

struct Placement {
    QRect anchor;
    QRect geometry;
    bool shown;

    friend bool operator==(const Placement&, const Placement&) = default;
};

class RecordingPlacer final : public WindowPlacer {
public:
    explicit RecordingPlacer(std::vector<Placement>& placements) : placements_(placements) {}
    void place(QWidget& window, QRect anchor, QRect geometry) override {
        placements_.push_back({anchor, geometry, window.isVisible()});
    }

private:
    std::vector<Placement>& placements_;
};

// A compositor that ignores the place a window asks for hears where the panel goes as it shows,
// and again each time the panel changes its size while shown.
TEST(PanelPopoverPlacerTest, HearsThePlaceAsThePanelShowsAndResizes) {
    std::vector<Placement> placements;
    QWidget* content = nullptr;
    PanelPopover popover(
        [&content] {
            auto widget = std::make_unique<QWidget>();
            widget->setFixedSize(290, 400);
            content = widget.get();
            return PopoverContent{std::move(widget), [] {}};
        },
        [] { return std::chrono::steady_clock::time_point{}; },
        std::make_unique<RecordingPlacer>(placements));
    const QRect anchor(500, 0, 100, 24);
    popover.show(anchor);
    ASSERT_FALSE(placements.empty());
    EXPECT_EQ(placements.back(), (Placement{anchor, QRect(404, 28, 290, 400), true}));
    const std::size_t afterShowing = placements.size();

    content->setFixedSize(290, 300);
    ASSERT_TRUE(waitFor([&] { return placements.size() > afterShowing; }));
    EXPECT_EQ(placements.back(), (Placement{anchor, QRect(404, 28, 290, 300), true}));

    popover.close();
    const std::size_t whileShown = placements.size();
    content->setFixedSize(290, 350);
    QApplication::processEvents();
    EXPECT_EQ(placements.size(), whileShown) << "a hidden panel is placed when it shows again";
}

}  // namespace
}  // namespace tallyfin
