/*
 * Builds the panel's widgets once, top to bottom, and keeps pointers to those that change;
 * setContent then fills them and shows or hides them from a PanelContent. The commands do nothing
 * themselves but call the PanelActions that the owner passed in. The Launch at Login switch and
 * the Refresh button's enabled state mirror the content: a click only requests a change, and the
 * next setContent shows the result. The constructor ends by applying the content of an empty
 * snapshot, so every row starts in a defined state.
 */
#include "panels/usage_panel_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "panels/divider_line.h"
#include "panels/panel_button.h"
#include "panels/panel_label.h"
#include "panels/panel_switch.h"
#include "panels/small_spinner.h"
#include "panels/symbol_view.h"
#include "panels/usage_window_view.h"
#include "panels/weekly_pace_view.h"
#include "platform/style/bar_chart_symbol.h"
#include "platform/style/control_look.h"
#include "platform/style/palette.h"
#include "platform/style/panel_symbols.h"
#include "platform/style/text_styles.h"

namespace tallyfin {
namespace {

// margin also bounds the credits line: panelWidth - 2 * margin = 290 - 28 = 262 pixels.
constexpr int margin = 14;
constexpr int spacing = 12;
constexpr qreal cornerRadius = 16;
constexpr CardGlow panelGlow{CardGlow::Anchor::topLeading, 0.18, 230};
constexpr CardShape panelShape{UsagePanelView::panelWidth, cornerRadius, panelGlow};

}  // namespace

UsagePanelView::UsagePanelView(PanelActions actions, QWidget* parent)
    : CardView(panelShape, parent), actions_(std::move(actions)) {
    // Set on the card, the dark palette and body font reach the children built below.
    setPalette(Palette::darkPalette());
    setFont(textStyleFont(TextStyle::body));
    useDarkToolTips();

    // Screen readers read the children in the order they were made, so they are made top to
    // bottom as they are shown.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    layout->addWidget(makeTitleLine());
    primaryRow_ = new UsageWindowView(this);
    layout->addWidget(primaryRow_);
    weeklyRow_ = new UsageWindowView(this);
    layout->addWidget(weeklyRow_);
    paceRow_ = new WeeklyPaceView(this);
    layout->addWidget(paceRow_);
    layout->addWidget(makeDetails());
    waiting_ = makeWrappingLabel(textStyleFont(TextStyle::callout), ColorRole::secondaryText, this);
    layout->addWidget(waiting_);
    layout->addWidget(makeErrorLine());
    layout->addWidget(new DividerLine(Palette::divider(), this));
    layout->addWidget(makeRefreshButton());
    layout->addWidget(makeLaunchAtLoginSwitch());
    loginError_ = makeWrappingLabel(textStyleFont(TextStyle::caption), ColorRole::systemRed, this);
    layout->addWidget(loginError_);
    layout->addWidget(new DividerLine(Palette::divider(), this));
    layout->addWidget(makeBottomRow());

    // Tab reaches About before Quit, although Quit sits left of it: the command that ends the app
    // comes last.
    setTabOrder(refreshButton_, launchAtLogin_);
    setTabOrder(launchAtLogin_, aboutButton_);
    setTabOrder(aboutButton_, quitButton_);

    // Starts from the content of an empty snapshot, so every row's visibility is settled before
    // the first real setContent.
    setContent(buildPanelContent(PanelSnapshot{}));
}

QWidget* UsagePanelView::makeTitleLine() {
    auto* line = new QWidget(this);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new SymbolView(barChartSymbol, 16, Palette::blue(), line));
    QLabel* title = makeLabel(systemFont(16, QFont::DemiBold), ColorRole::primary, line);
    title->setText(panelText(panelTitle));
    layout->addWidget(title);
    layout->addStretch(1);
    return line;
}

QWidget* UsagePanelView::makeDetails() {
    details_ = new QWidget(this);
    credits_ = makeLabel(11, ColorRole::primary, details_);
    rateLimit_ = makeLabel(11, ColorRole::primary, details_);
    lastChecked_ = makeLabel(11, ColorRole::secondaryText, details_);
    auto* layout = new QVBoxLayout(details_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(credits_);
    layout->addWidget(rateLimit_);
    layout->addWidget(lastChecked_);
    return details_;
}

QWidget* UsagePanelView::makeErrorLine() {
    errorLine_ = new QWidget(this);
    const QFont font = textStyleFont(TextStyle::caption);
    auto* layout = new QHBoxLayout(errorLine_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    // The symbol is two pixels larger than the caption font's pixel size (11 would give 13), and
    // it is top-aligned so it stays beside the first line when the text wraps.
    layout->addWidget(new SymbolView(warningTriangleSymbol, font.pixelSize() + 2,
                                     Palette::colorFor(ColorRole::systemOrange), errorLine_),
                      0, Qt::AlignTop);
    errorText_ = makeWrappingLabel(font, ColorRole::systemOrange, errorLine_);
    // Stretch 1 gives the text the rest of the row, and that is the width it wraps at.
    layout->addWidget(errorText_, 1);
    return errorLine_;
}

PanelButton* UsagePanelView::makeRefreshButton() {
    refreshButton_ = new PanelButton(panelText(refreshNowTitle), this);
    refreshButton_->alignTextToLeadingEdge();
    refreshButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spinner_ = new SmallSpinner(refreshButton_);
    auto* layout = new QHBoxLayout(refreshButton_);
    // The spinner is the button's child, laid out at its trailing edge with the same inset as the
    // label.
    const int inset = PanelButton::focusMargin + PanelButton::textPadding;
    layout->setContentsMargins(inset, 0, inset, 0);
    layout->addStretch(1);
    layout->addWidget(spinner_);
    connect(refreshButton_, &PanelButton::clicked, this, [this] { actions_.refresh(); });
    return refreshButton_;
}

PanelSwitch* UsagePanelView::makeLaunchAtLoginSwitch() {
    launchAtLogin_ = new PanelSwitch(panelText(launchAtLoginTitle), this);
    connect(launchAtLogin_, &PanelSwitch::clicked, this, [this](bool checked) {
        // The switch shows the view model's value; the rebuild after the change sets it.
        launchAtLogin_->setChecked(shownLaunchAtLogin_);
        // The reset comes before the action, so if the action leads to a setContent before it
        // returns, that later value wins.
        actions_.setLaunchAtLogin(checked);
    });
    return launchAtLogin_;
}

QWidget* UsagePanelView::makeBottomRow() {
    auto* row = new QWidget(this);
    quitButton_ = new PanelButton(panelText(quitTitle), row);
    connect(quitButton_, &PanelButton::clicked, this, [this] { actions_.quit(); });

    // Drawn for each scale a desktop may run at, so that none is an enlarged copy of another.
    QIcon icon;
    // QIcon chooses among these pixmaps by the device pixel ratio of the place where it is drawn.
    for (const qreal ratio : {1.0, 1.5, 2.0, 2.5, 3.0}) {
        icon.addPixmap(infoCircleSymbol(16, Palette::colorFor(ColorRole::primary), ratio));
    }
    aboutButton_ = new PanelButton(icon, 16, panelText(aboutButtonName), row);
    aboutButton_->setToolTip(panelText(aboutButtonName));
    connect(aboutButton_, &PanelButton::clicked, this, [this] { actions_.showAbout(); });

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(quitButton_);
    layout->addStretch(1);
    layout->addWidget(aboutButton_);
    return row;
}

void UsagePanelView::setContent(const PanelContent& content) {
    // Each optional part follows one pattern: new text only when the part is present, and
    // visibility from its presence; a hidden widget keeps its stale text.
    if (content.primaryRow) {
        primaryRow_->setContent(*content.primaryRow);
    }
    primaryRow_->setVisible(content.primaryRow.has_value());
    if (content.weeklyRow) {
        weeklyRow_->setContent(*content.weeklyRow);
    }
    weeklyRow_->setVisible(content.weeklyRow.has_value());
    if (content.paceRow) {
        paceRow_->setContent(*content.paceRow);
    }
    paceRow_->setVisible(content.paceRow.has_value());

    if (content.details) {
        showOptionalLabelledValue(*credits_, content.details->credits, panelWidth - 2 * margin);
        // The rate limit line is always set and never hidden on its own; only hiding details_ as a
        // whole hides it.
        rateLimit_->setText(toQString(content.details->rateLimit));
        showOptionalText(*lastChecked_, content.details->lastChecked);
    }
    details_->setVisible(content.details.has_value());

    showOptionalText(*waiting_, content.waitingText);
    if (content.errorLine) {
        errorText_->setText(toQString(*content.errorLine));
    }
    errorLine_->setVisible(content.errorLine.has_value());

    showRefreshing(content.refreshing);
    // The spinner is shown exactly while the button is disabled.
    spinner_->setVisible(content.refreshing);
    // Kept for the switch's click handler, which puts this value back before it asks for a change.
    shownLaunchAtLogin_ = content.launchAtLogin;
    launchAtLogin_->setChecked(content.launchAtLogin);
    showOptionalText(*loginError_, content.loginError);
    // A wrapped line's new height only reaches this layout through its row's size.
    errorLine_->updateGeometry();
    details_->updateGeometry();
}

// A disabled button cannot keep the focus, and Qt would hand it on to the switch, where the next
// Enter would change the login item. The panel holds the focus while the refresh runs and gives
// it back afterwards.
void UsagePanelView::showRefreshing(bool refreshing) {
    // The focus moves to the panel before the button is disabled, so Qt has no focus to pass on.
    if (refreshing && refreshButton_->hasFocus()) {
        setFocus(Qt::OtherFocusReason);
        refocusRefreshButton_ = true;
    }
    refreshButton_->setEnabled(!refreshing);
    // std::exchange clears the flag on every call that ends a refresh, but the button regains
    // focus only if the panel still holds it; if the user has tabbed elsewhere in the meantime,
    // the focus stays there.
    if (!refreshing && std::exchange(refocusRefreshButton_, false) && hasFocus()) {
        refreshButton_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace tallyfin
