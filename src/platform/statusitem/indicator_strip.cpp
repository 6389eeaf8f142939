#include "platform/statusitem/indicator_strip.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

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

IndicatorStrip::IndicatorStrip()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      outline_(*this, pillRadius) {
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
    title_ = title;
    const QString text = title_.plainText();
    setWindowTitle(text);
    // Screen readers read the figures under the item's name. The pulse recolours the title many
    // times a second; they hear only of new figures.
    if (accessibleDescription() != text) {
        setAccessibleDescription(text);
    }
    placeOnPrimaryScreen();
    update();
    if (!isVisible()) {
        makeDesktopPanel(*this);
        show();
    }
    reserveTopBand(*this, frameGeometry().adjusted(0, 0, 0, screenMargin));
}

void IndicatorStrip::setToolTip(const QString& text) {
    QWidget::setToolTip(text);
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

QRect IndicatorStrip::anchorRect() const {
    return frameGeometry();
}

QSize IndicatorStrip::sizeHint() const {
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(title_.plainText());
    return {textWidth + 2 * horizontalPadding, metrics.height() + 2 * verticalPadding};
}

void IndicatorStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = pill.height() / 2;
    painter.setPen(Palette::stripOutline());
    painter.setBrush(Palette::stripFill());
    painter.drawRoundedRect(pill, radius, radius);

    // The title is the product's fixed format, read left to right in every language.
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    int x = horizontalPadding;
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
    delete contextMenu_;
    contextMenu_ = new QMenu(this);
    contextMenu_->setAttribute(Qt::WA_DeleteOnClose);
    fillQMenu(*contextMenu_, menu_, [this](int command) {
        if (menuHandler_) {
            menuHandler_(command);
        }
    });
    contextMenu_->popup(event->globalPos());
}

void IndicatorStrip::placeOnPrimaryScreen() {
    const QSize size = sizeHint();
    resize(size);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // Once the band is reserved, the work area starts below the strip; the strip stays where it
    // was placed before.
    const bool belowOwnBand = reservedFrom_ && area.top() >= y() + height();
    const int top = belowOwnBand ? *reservedFrom_ : area.top();
    reservedFrom_ = top;
    // Trays sit at the end of a panel where reading ends: on the left in a right-to-left language.
    const int left = isRightToLeft() ? area.left() + screenMargin
                                     : area.right() - screenMargin - size.width() + 1;
    move(left, top + screenMargin);
}

}  // namespace tallyfin
