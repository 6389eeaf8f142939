#include "platform/statusitem/indicator_strip.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include "platform/statusitem/indicator_strip_x11.h"
#include "platform/statusitem/status_menu_qmenu.h"
#include "platform/style/control_look.h"
#include "platform/style/palette.h"

namespace tallyfin {
namespace {

constexpr int horizontalPadding = 10;
constexpr int verticalPadding = 4;
constexpr int screenMargin = 6;
// A pill: the outline helper keeps the radius within half the height.
constexpr qreal pillRadius = 1000;

}  // namespace

// Not a tool window: Qt makes a tool window transient for the app, and awesome takes every
// transient window for a dialog, whatever type it claims, and frames dialogs with a title bar.
IndicatorStrip::IndicatorStrip()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      outline_(*this, pillRadius),
      placeKeeper_(new WindowPlaceKeeper(*this, WindowPlaceKeeper::Measure::client)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt shows tooltips only in an active window unless told otherwise, and the strip never
    // becomes active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Its tooltip shows long before the panel, which would otherwise be the first to darken them.
    useDarkToolTips();
    setFont(statusTitleFont());
}

IndicatorStrip::~IndicatorStrip() {
    delete contextMenu_;
}

void IndicatorStrip::setTitle(const StyledTitle& title) {
    if (title == title_) {
        return;
    }
    // The pulse recolours the title many times a second; the strip's size and place change only
    // with its text, and finding the place asks the X server about every window.
    const bool textChanged = title.plainText() != title_.plainText();
    title_ = title;
    const QString text = title_.plainText();
    setWindowTitle(text);
    // Screen readers read the figures under the item's name. The pulse recolours the title many
    // times a second; they hear only of new figures.
    if (accessibleDescription() != text) {
        setAccessibleDescription(text);
    }
    if (textChanged || !placed_) {
        placeOnPrimaryScreen();
    }
    update();
    if (!isVisible()) {
        makeDesktopPanel(*this);
        show();
    }
    reserveTopBand(*this, frameGeometry().adjusted(0, 0, 0, screenMargin));
}

void IndicatorStrip::setToolTip(const QString& text) {
    toolTip_ = text;
    QWidget::setToolTip(panelShown_ ? QString() : text);
}

void IndicatorStrip::setAccessibleLabel(const QString& text) {
    setAccessibleName(text);
}

void IndicatorStrip::setClickHandler(ClickHandler handler) {
    clickHandler_ = std::move(handler);
}

void IndicatorStrip::setMenu(const StatusMenu& menu) {
    menu_ = menu;
}

void IndicatorStrip::setMenuHandler(StatusMenuHandler handler) {
    menuHandler_ = std::move(handler);
}

void IndicatorStrip::setPanelShown(bool shown) {
    panelShown_ = shown;
    if (shown) {
        QToolTip::hideText();
    }
    QWidget::setToolTip(shown ? QString() : toolTip_);
}

// A second start of the app asks for the strip; one that a window manager hid comes back.
void IndicatorStrip::reveal() {
    if (title_.runs.empty()) {
        return;
    }
    if (isMinimized()) {
        showNormal();
    }
    // Unmapped by another client, it is still shown as far as Qt knows, but nowhere on screen.
    if (isVisible() && windowHandle() != nullptr && !windowHandle()->isExposed()) {
        hide();
    }
    if (!isVisible()) {
        show();
    }
    raise();
}

QRect IndicatorStrip::anchorRect() const {
    const QRect pill = pillRect();
    return {mapToGlobal(pill.topLeft()), pill.size()};
}

QRect IndicatorStrip::pillRect() const {
    const QSize wanted = sizeHint();
    const int width = std::min(wanted.width(), this->width());
    const int height = std::min(wanted.height(), this->height());
    return {this->width() - width, (this->height() - height) / 2, width, height};
}

QSize IndicatorStrip::sizeHint() const {
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(title_.plainText());
    return {textWidth + 2 * horizontalPadding, metrics.height() + 2 * verticalPadding};
}

void IndicatorStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = pillRect();
    // A band that a window manager stretched the window into is the strip's own, dark as the
    // pill, rather than pixels nobody drew.
    if (area != rect()) {
        painter.fillRect(rect(), Palette::stripFill());
    }
    const QRectF pill = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = pill.height() / 2;
    painter.setPen(Palette::stripOutline());
    painter.setBrush(Palette::stripFill());
    painter.drawRoundedRect(pill, radius, radius);

    // The title is the product's fixed format, read left to right in every language.
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    int x = area.left() + horizontalPadding;
    for (const auto& run : title_.runs) {
        painter.setPen(run.color);
        painter.drawText(x, baseline, run.text);
        x += metrics.horizontalAdvance(run.text);
    }
}

void IndicatorStrip::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A press that closed the open panel never reaches the strip, so only a full click on the strip
// toggles; otherwise the release would open the panel again at once.
void IndicatorStrip::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && clickHandler_) {
        clickHandler_(anchorRect());
    }
}

void IndicatorStrip::contextMenuEvent(QContextMenuEvent* event) {
    popUpStatusMenu(
        contextMenu_, this, menu_,
        [this](int command) {
            if (menuHandler_) {
                menuHandler_(command);
            }
        },
        event->globalPos());
}

// A window manager's close button asks to close the window; the strip is the app's only presence
// on such a desktop and shows itself again. Qt's quit closes every window first and gives up if
// one refuses, so the close itself is never refused: after Quit the loop ends before the strip
// comes back.
void IndicatorStrip::closeEvent(QCloseEvent* event) {
    event->accept();
    QMetaObject::invokeMethod(
        this, [this] { reveal(); }, Qt::QueuedConnection);
}

// Minimized, it would be nowhere: no task bar lists it.
void IndicatorStrip::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QMetaObject::invokeMethod(
            this, [this] { reveal(); }, Qt::QueuedConnection);
    }
}

void IndicatorStrip::placeOnPrimaryScreen() {
    // A window manager that gave the strip a size of its own (i3's dock area) keeps it there.
    // Asked again, as the pulse recolours the title many times a second, i3 leaves the window as
    // it was without a word, and Qt would draw the pill for the size it asked for. One that only
    // moved it (awesome places a new window off the others) still hears of a wider title.
    if (placed_ && isVisible() && placeKeeper_->sizedByWindowManager()) {
        return;
    }
    const QSize size = sizeHint();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        resize(size);
        return;
    }
    const QRect area = freeArea(*screen, *this);
    // Once the band is reserved, the work area starts below the strip; the strip stays where it
    // was placed before.
    const bool belowOwnBand = reservedFrom_ && area.top() >= y() + height();
    const int top = belowOwnBand ? *reservedFrom_ : area.top();
    reservedFrom_ = top;
    // Trays sit at the end of a panel where reading ends: on the left in a right-to-left language.
    const int left = isRightToLeft() ? area.left() + screenMargin
                                     : area.right() - screenMargin - size.width() + 1;
    const QRect place(QPoint(left, top + screenMargin), size);
    if (place != placed_) {
        placeKeeper_->place(place);
        placed_ = place;
    }
}

}  // namespace tallyfin
