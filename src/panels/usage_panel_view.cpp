#include "panels/usage_panel_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "panels/color_role_palette.h"
#include "panels/dark_palette.h"
#include "panels/divider_line.h"
#include "panels/panel_label.h"
#include "panels/small_spinner.h"
#include "panels/symbol_view.h"
#include "panels/usage_window_view.h"
#include "panels/weekly_pace_view.h"
#include "platform/bar_chart_symbol.h"
#include "platform/card_background.h"
#include "platform/panel_symbols.h"
#include "platform/system_colors.h"
#include "platform/text_styles.h"

namespace tallyfin {
namespace {

constexpr int margin = 14;
constexpr int spacing = 12;
constexpr qreal cornerRadius = 16;
constexpr CardGlow panelGlow{CardGlow::Anchor::topLeading, 0.18, 230};

QColor dividerColor() {
    return QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.12f);
}

}  // namespace

UsagePanelView::UsagePanelView(PanelActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    setPalette(darkPalette());
    setFont(textStyleFont(TextStyle::body));
    setFixedWidth(panelWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);

    primaryRow_ = new UsageWindowView(this);
    weeklyRow_ = new UsageWindowView(this);
    paceRow_ = new WeeklyPaceView(this);
    waiting_ = makeWrappingLabel(textStyleFont(TextStyle::callout), ColorRole::secondaryText, this);
    launchAtLogin_ = new QCheckBox("Launch at Login", this);
    loginError_ = makeWrappingLabel(textStyleFont(TextStyle::caption), ColorRole::systemRed, this);

    connect(launchAtLogin_, &QCheckBox::clicked, this, [this](bool checked) {
        // The toggle shows the view model's value; the rebuild after the change sets it.
        launchAtLogin_->setChecked(shownLaunchAtLogin_);
        actions_.setLaunchAtLogin(checked);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    layout->addWidget(makeTitleLine());
    layout->addWidget(primaryRow_);
    layout->addWidget(weeklyRow_);
    layout->addWidget(paceRow_);
    layout->addWidget(makeDetails());
    layout->addWidget(waiting_);
    layout->addWidget(makeErrorLine());
    layout->addWidget(new DividerLine(dividerColor(), this));
    layout->addWidget(makeRefreshButton());
    layout->addWidget(launchAtLogin_);
    layout->addWidget(loginError_);
    layout->addWidget(new DividerLine(dividerColor(), this));
    layout->addWidget(makeBottomRow());

    setContent(buildPanelContent(PanelSnapshot{}));
}

QWidget* UsagePanelView::makeTitleLine() {
    auto* line = new QWidget(this);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new SymbolView(barChartSymbol, 16, SystemColor::blue(), line));
    QLabel* title = makeLabel(systemFont(16, QFont::DemiBold), ColorRole::primary, line);
    title->setText(panelTitle);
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
    errorText_ = makeWrappingLabel(font, ColorRole::systemOrange, errorLine_);
    auto* layout = new QHBoxLayout(errorLine_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(new SymbolView(warningTriangleSymbol, font.pixelSize() + 2,
                                     colorFor(ColorRole::systemOrange), errorLine_),
                      0, Qt::AlignTop);
    layout->addWidget(errorText_, 1);
    return errorLine_;
}

QPushButton* UsagePanelView::makeRefreshButton() {
    refreshButton_ = new QPushButton(this);
    refreshButton_->setAccessibleName("Refresh Now");
    refreshButton_->setMinimumHeight(26);
    QLabel* text = makeLabel(textStyleFont(TextStyle::body), ColorRole::primary, refreshButton_);
    text->setText("Refresh Now");
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    spinner_ = new SmallSpinner(refreshButton_);
    auto* layout = new QHBoxLayout(refreshButton_);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(text);
    layout->addStretch(1);
    layout->addWidget(spinner_);
    connect(refreshButton_, &QPushButton::clicked, this, [this] { actions_.refresh(); });
    return refreshButton_;
}

QWidget* UsagePanelView::makeBottomRow() {
    auto* row = new QWidget(this);
    auto* quit = new QPushButton("Quit", row);
    connect(quit, &QPushButton::clicked, this, [this] { actions_.quit(); });

    auto* about = new QToolButton(row);
    about->setAccessibleName("About");
    about->setToolTip("About");
    about->setAutoRaise(true);
    const QPixmap icon = infoCircleSymbol(16, colorFor(ColorRole::primary), 2.0);
    about->setIcon(QIcon(icon));
    about->setIconSize(QSize(16, 16));
    connect(about, &QToolButton::clicked, this, [this] { actions_.showAbout(); });

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(quit);
    layout->addStretch(1);
    layout->addWidget(about);
    return row;
}

void UsagePanelView::setContent(const PanelContent& content) {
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
        rateLimit_->setText(toQString(content.details->rateLimit));
        showOptionalText(*lastChecked_, content.details->lastChecked);
    }
    details_->setVisible(content.details.has_value());

    showOptionalText(*waiting_, content.waitingText);
    if (content.errorLine) {
        errorText_->setText(toQString(*content.errorLine));
    }
    errorLine_->setVisible(content.errorLine.has_value());

    refreshButton_->setEnabled(!content.refreshing);
    spinner_->setVisible(content.refreshing);
    shownLaunchAtLogin_ = content.launchAtLogin;
    launchAtLogin_->setChecked(content.launchAtLogin);
    showOptionalText(*loginError_, content.loginError);
    // A wrapped line's new height only reaches this layout through its row's size.
    errorLine_->updateGeometry();
    details_->updateGeometry();
}

QSize UsagePanelView::sizeHint() const {
    const int height = heightForWidth(panelWidth);
    return height >= 0 ? QSize(panelWidth, height) : QWidget::sizeHint();
}

void UsagePanelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCardBackground(painter, rect(), panelGlow, cornerRadius);
}

}  // namespace tallyfin
