// The panel's own controls on the card's dark colour, offscreen: what each state looks like and
// which keys press them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <cstdlib>
#include <functional>

#include "panels/panel_button.h"
#include "panels/panel_switch.h"
#include "platform/style/palette.h"
#include "wcag_contrast.h"

namespace tallyfin {
namespace {

// The dark card colour behind every control here. The resting button must be brighter than it, and
// the switch's off track is composited over it before comparing.
const QColor cardColour(0x14, 0x1A, 0x28);

// Pumps the event loop in slices of at most 10 ms until the condition holds, giving up after 200
// turns. It returns the condition's final value, so a caller can assert on it rather than on the
// loop.
bool waitFor(const std::function<bool()>& condition) {
    for (int turn = 0; turn < 200 && !condition(); ++turn) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return condition();
}

// One control on a plain card-coloured window, shown and active, so that it can hold the focus.
class OnCard {
public:
    // Reparents the control into the window, so the window owns it and deletes it. The tests
    // therefore create controls with new and never delete them.
    explicit OnCard(QWidget* control) : control_(control) {
        // With autofill the window paints its Window colour, which is set to the card colour next,
        // behind the control.
        window_.setAutoFillBackground(true);
        QPalette palette = window_.palette();
        palette.setColor(QPalette::Window, cardColour);
        window_.setPalette(palette);
        auto* layout = new QHBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        control->setParent(&window_);
        layout->addWidget(control);
        window_.show();
        window_.activateWindow();
        // Activation is asynchronous on the platform. Recording whether it happened lets each test
        // assert it before checking anything that needs the focus.
        active_ = waitFor([this] { return window_.isActiveWindow(); });
        // Qt hands a window's first control the focus as it activates; the controls here get it
        // only when a test gives it.
        window_.setFocus();
    }

    [[nodiscard]] bool active() const { return active_; }
    // Grabs only the control, so pixel positions in the tests are in the control's own
    // coordinates.
    [[nodiscard]] QImage picture() const { return control_->grab().toImage(); }

private:
    // The window is a member and is destroyed with this object, taking the parented control with
    // it.
    QWidget window_;
    QWidget* control_;
    bool active_ = false;
};

// Sends an enter event directly at the widget's centre, so no real pointer has to move. Local and
// window positions are the same point, and the global position is mapped from it.
void hover(QWidget& widget) {
    const QPointF centre = QRectF(widget.rect()).center();
    QEnterEvent enter(centre, centre, widget.mapToGlobal(centre));
    QApplication::sendEvent(&widget, &enter);
}

// Press then release, both with no modifiers and delivered synchronously, so a control that acts
// on release sees a whole key press.
void press(QWidget& widget, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &up);
}

// Equal but for the rounding of blending.
bool near(const QColor& pixel, const QColor& expected) {
    // Each colour channel may differ by at most 2. Alpha is not compared.
    return std::abs(pixel.red() - expected.red()) <= 2 &&
           std::abs(pixel.green() - expected.green()) <= 2 &&
           std::abs(pixel.blue() - expected.blue()) <= 2;
}

bool isFocusRing(const QColor& pixel) {
    return near(pixel, Palette::focusRing());
}

TEST(PanelButtonTest, EachStateHasItsOwnLook) {
    auto* button = new PanelButton("Refresh Now");
    OnCard card(button);
    ASSERT_TRUE(card.active());
    // Inside the body, left of the text; and the band around the body where the ring goes.
    const QPoint body(PanelButton::focusMargin + 3, button->height() / 2);
    const QPoint ring(1, button->height() / 2);
    const auto fill = [&] { return relativeLuminance(card.picture().pixelColor(body)); };

    // The pointer of the offscreen screen may rest on the button as it shows.
    QEvent leave(QEvent::Leave);
    // Sends a Leave event first, so the resting reading is not taken in a hovered state.
    QApplication::sendEvent(button, &leave);
    const double resting = fill();
    EXPECT_FALSE(isFocusRing(card.picture().pixelColor(ring)));
    hover(*button);
    const double hovered = fill();
    // setDown shows the pressed look without a click, and it is undone before the next state is
    // read.
    button->setDown(true);
    const double pressed = fill();
    button->setDown(false);
    button->setEnabled(false);
    const double disabled = fill();
    button->setEnabled(true);
    // Gives the focus with a keyboard reason, as a Tab press would, before reading the ring band.
    button->setFocus(Qt::TabFocusReason);
    const QColor focusedRing = card.picture().pixelColor(ring);

    EXPECT_GT(hovered, resting);
    EXPECT_LT(pressed, resting);
    EXPECT_LT(disabled, resting);
    // The resting body must be lighter than the card, so the button stands out even when idle.
    EXPECT_GT(resting, relativeLuminance(cardColour));
    EXPECT_TRUE(isFocusRing(focusedRing)) << focusedRing.name().toStdString();
}

TEST(PanelSwitchTest, KnobAndTrackShowTheState) {
    auto* toggle = new PanelSwitch("Launch at Login");
    OnCard card(toggle);
    ASSERT_TRUE(card.active());
    // track() is in the switch's own coordinates. Half the track's height in from either end gives
    // a point near each end of the track, and ring is 2 px above its top edge.
    const QRectF track = toggle->track();
    const int y = static_cast<int>(track.center().y());
    const QPoint leading(static_cast<int>(track.left() + track.height() / 2), y);
    const QPoint trailing(static_cast<int>(track.right() - track.height() / 2), y);
    const QPoint ring(static_cast<int>(track.center().x()), static_cast<int>(track.top()) - 2);
    const QColor knob = Palette::switchKnob();

    const QImage off = card.picture();
    EXPECT_TRUE(near(off.pixelColor(leading), knob));
    // over() composites the off-track colour on the card colour, so a translucent track can be
    // compared with a rendered pixel.
    EXPECT_TRUE(near(off.pixelColor(trailing), over(Palette::switchTrackOff(), cardColour)));
    EXPECT_FALSE(isFocusRing(off.pixelColor(ring)));

    toggle->setChecked(true);
    toggle->setFocus(Qt::TabFocusReason);
    const QImage on = card.picture();
    // Once checked, the on-track colour fills the leading end and the knob colour shows at the
    // trailing end, the reverse of the off picture.
    EXPECT_TRUE(near(on.pixelColor(leading), Palette::switchTrackOn()));
    EXPECT_TRUE(near(on.pixelColor(trailing), knob));
    EXPECT_TRUE(isFocusRing(on.pixelColor(ring)));
}

TEST(PanelControlsTest, SpaceEnterAndReturnPressThemOtherKeysDoNot) {
    const struct {
        const char* name;
        int key;
        int presses;
    } cases[] = {
        {"Space", Qt::Key_Space, 1},   {"Return", Qt::Key_Return, 1}, {"Enter", Qt::Key_Enter, 1},
        {"Escape", Qt::Key_Escape, 0}, {"Tab", Qt::Key_Tab, 0},       {"A", Qt::Key_A, 0},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        // Fresh controls for each key, so the switch always starts unchecked and one accepted
        // press turns it on.
        PanelButton button("Quit");
        PanelSwitch toggle("Launch at Login");
        int clicks = 0;
        QObject::connect(&button, &PanelButton::clicked, [&clicks] { ++clicks; });
        press(button, sample.key);
        press(toggle, sample.key);
        EXPECT_EQ(clicks, sample.presses);
        // The switch is checked exactly when the key is one that presses, so Escape, Tab and A
        // leave it off.
        EXPECT_EQ(toggle.isChecked(), sample.presses == 1);
    }
}

}  // namespace
}  // namespace tallyfin
