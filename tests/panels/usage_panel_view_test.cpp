/*
 * Tests how UsagePanelView renders each panel state produced by buildPanelContent. It covers which
 * texts appear, each line's font size, weight and palette colour, and its sizes at the fixed panel
 * width. It also covers how a balance string from the service is trimmed, flattened and cut to a
 * single line with a tooltip, and how the buttons and switch reach the PanelActions counted by
 * RecordedPanelActions. Every snapshot is taken at one fixed instant, so relative texts such as
 * countdowns and "last checked" do not depend on when the tests run. Views are not shown, except
 * in the tooltip test, which needs an active window.
 */
#include "panels/usage_panel_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <algorithm>
#include <map>

#include "panel_snapshots.h"
#include "panels/panel_button.h"
#include "panels/panel_switch.h"
#include "panels/small_spinner.h"
#include "platform/style/control_look.h"
#include "platform/style/palette.h"
#include "recorded_panel_actions.h"
#include "wcag_contrast.h"
#include "widget_inspection.h"

namespace tallyfin {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// One fixed instant. Reset times and the last refresh are derived from it.
constexpr WallTime now = WallTime{std::chrono::seconds{1'772'442'000}};
const std::string failure = "Codex usage is temporarily unavailable.";
// The panel's width inside its 14 px margins.
constexpr int contentWidth = UsagePanelView::panelWidth - 2 * 14;

// The reset time is now + resetIn, so the relative and absolute reset texts agree. For example,
// resetIn 3 × 3600 reads "Resets in 3h 0m".
UsageWindow windowOf(double used, double length, double resetIn) {
    return {used, length, resetIn, unixSeconds(now) + resetIn};
}

PanelSnapshot snapshotOf(std::optional<CodexUsage> usage, std::optional<std::string> error) {
    return snapshotAt(now, std::move(usage), std::move(error));
}

// 27.5 of 100 used with 3 of 5 hours left, 44 of 100 used with 4 of 7 days left, and a balance of
// "12.50". The 27.5 reads as "28% used" and the remaining 72.5 as "73% remaining".
CodexUsage fullUsage() {
    CodexUsage usage;
    usage.rateLimit = RateLimit{true, false, windowOf(27.5, 5 * 3600.0, 3 * 3600.0),
                                windowOf(44, 7 * 86400.0, 4 * 86400.0)};
    usage.credits = Credits{true, false, false, "12.50"};
    return usage;
}

TEST(UsagePanelViewTest, EveryStateRendersAtThePanelWidthWithoutWarnings) {
    auto stale = snapshotOf(fullUsage(), failure);
    // Twelve minutes since the last success reads "Last checked: 12 minutes ago" beside the error.
    stale.lastSuccessfulRefresh = now - std::chrono::minutes(12);
    auto refreshing = snapshotOf(std::nullopt, std::nullopt);
    refreshing.isRefreshing = true;
    auto loginFailed = snapshotOf(fullUsage(), std::nullopt);
    loginFailed.launchAtLoginError = "Tallyfin could not be added to the login items.";

    const struct {
        const char* name;
        PanelSnapshot snapshot;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    } cases[] = {
        {"no data",
         snapshotOf(std::nullopt, std::nullopt),
         {"Codex Usage", "Loading usage\u2026", "Refresh Now", "Launch at Login", "Quit"},
         {"5-hour allowance", "Rate limit: Unknown"}},
        {"loading error", snapshotOf(std::nullopt, failure), {failure}, {"Loading usage\u2026"}},
        {"stale data with error",
         stale,
         {"5-hour allowance", "73% remaining", "Weekly allowance", "Weekly pace", "Credits: 12.50",
          "Rate limit: Not reached", "Last checked: 12 minutes ago", failure},
         {"Loading usage\u2026"}},
        {"refreshing", refreshing, {"Loading usage\u2026"}, {}},
        {"login error", loginFailed, {"Tallyfin could not be added to the login items."}, {}},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        RecordedPanelActions recorded;
        UsagePanelView view(recorded.actions());
        const QtWarningCatcher catcher;
        view.setContent(buildPanelContent(sample.snapshot));
        view.adjustSize();
        const QImage picture = view.grab().toImage();

        // The grab must be exactly panelWidth wide whatever the content. The 200 px minimum height
        // is only a floor.
        EXPECT_EQ(picture.width(), UsagePanelView::panelWidth);
        EXPECT_GT(picture.height(), 200);
        EXPECT_THAT(catcher.warnings(), testing::IsEmpty());
        const auto texts = shownTexts(view);
        EXPECT_THAT(texts, IsSupersetOf(sample.shown));
        for (const auto& text : sample.notShown) {
            EXPECT_THAT(texts, Not(Contains(text)));
        }
    }
}

TEST(UsagePanelViewTest, EachLineHasItsSizeWeightAndColour) {
    CodexUsage usage = fullUsage();
    // The weekly window at 85 used turns its lines red, with the remaining figure in semibold.
    usage.rateLimit->primaryWindow = windowOf(27.5, 5 * 3600.0, 3 * 3600.0);
    usage.rateLimit->secondaryWindow = windowOf(85, 7 * 86400.0, 4 * 86400.0);
    auto stale = snapshotOf(usage, failure);
    stale.lastSuccessfulRefresh = now - std::chrono::minutes(12);
    stale.launchAtLoginError = "Tallyfin could not be added to the login items.";
    // A pace ratio of 1.4 gives "Over pace". A daily pace of 20 against a budget of 100 / 7 ≈ 14.3
    // gives "20% / 14% budget".
    stale.weeklyPaceRatio = 1.4;
    stale.dailyPace = 20;
    stale.dailyBudget = 100.0 / 7;
    CodexUsage unmeasured = fullUsage();
    // A default window has no measurement, so its section reads "Usage unavailable" and the daily
    // pace cannot be computed.
    unmeasured.rateLimit->primaryWindow = UsageWindow{};

    constexpr int caption = 10;
    constexpr int callout = 12;
    constexpr int body = 13;
    const auto regular = QFont::Normal;
    const auto semibold = QFont::DemiBold;
    const struct Line {
        const char* text;
        int pixelSize;
        QFont::Weight weight;
        ColorRole color;
    } staleLines[] = {
        {"Codex Usage", 16, semibold, ColorRole::primary},
        {"5-hour allowance", 12, regular, ColorRole::secondaryText},
        {"28% used", 11, regular, ColorRole::primary},
        {"73% remaining", 11, regular, ColorRole::primary},
        {"Hourly rate: 14% / 20% budget", 11, regular, ColorRole::secondaryText},
        {"Resets Mar 2, 2026, 12:00\u202FPM", 11, regular, ColorRole::primary},
        {"Resets in 3h 0m", 11, regular, ColorRole::secondaryText},
        {"Weekly allowance", 12, regular, ColorRole::secondaryText},
        {"85% used", 11, regular, ColorRole::systemRed},
        {"15% remaining", 11, semibold, ColorRole::systemRed},
        {"Resets in 4d 0h", 11, regular, ColorRole::secondaryText},
        {"Weekly pace", 12, regular, ColorRole::secondaryText},
        {"Over pace", body, semibold, ColorRole::systemRed},
        {"Daily pace: 20% / 14% budget", 11, regular, ColorRole::systemRed},
        {"Credits: 12.50", 11, regular, ColorRole::primary},
        {"Rate limit: Not reached", 11, regular, ColorRole::primary},
        {"Last checked: 12 minutes ago", 11, regular, ColorRole::secondaryText},
        {"Codex usage is temporarily unavailable.", caption, regular, ColorRole::systemOrange},
        {"Tallyfin could not be added to the login items.", caption, regular, ColorRole::systemRed},
    };
    // With no usage, the error takes the callout size in the secondary colour rather than the
    // orange caption used under stale data.
    const Line waitingLines[] = {
        {"Codex usage is temporarily unavailable.", callout, regular, ColorRole::secondaryText},
    };
    const Line unmeasuredLines[] = {
        {"Usage unavailable", 11, regular, ColorRole::secondaryText},
        {"Weekly pace", 12, regular, ColorRole::secondaryText},
        {"Daily pace unavailable", 11, regular, ColorRole::secondaryText},
    };
    const struct {
        const char* name;
        PanelSnapshot snapshot;
        std::vector<Line> lines;
    } cases[] = {
        {"stale usage", stale, {std::begin(staleLines), std::end(staleLines)}},
        {"waiting",
         snapshotOf(std::nullopt, failure),
         {std::begin(waitingLines), std::end(waitingLines)}},
        {"unmeasured window",
         snapshotOf(unmeasured, std::nullopt),
         {std::begin(unmeasuredLines), std::end(unmeasuredLines)}},
    };
    for (const auto& sample : cases) {
        RecordedPanelActions recorded;
        UsagePanelView view(recorded.actions());
        view.setContent(buildPanelContent(sample.snapshot));
        for (const Line& line : sample.lines) {
            SCOPED_TRACE(std::string(sample.name) + ": " + line.text);
            const QLabel* label = nullptr;
            for (const QLabel* candidate : view.findChildren<QLabel*>()) {
                // isVisibleTo is used because the view is never shown. If several visible labels
                // match, the last one wins.
                if (candidate->isVisibleTo(&view) && candidate->text() == line.text) {
                    label = candidate;
                }
            }
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->font().pixelSize(), line.pixelSize);
            EXPECT_EQ(label->font().weight(), line.weight);
            // Colour is read from the label's WindowText palette entry and compared with the
            // palette's colour for the role.
            EXPECT_EQ(label->palette().color(QPalette::WindowText), Palette::colorFor(line.color));
        }
    }
}

TEST(UsagePanelViewTest, HiddenElementsTakeNoSpace) {
    RecordedPanelActions recorded;
    UsagePanelView view(recorded.actions());
    view.setContent(buildPanelContent(snapshotOf(fullUsage(), std::nullopt)));
    const int withUsage = view.sizeHint().height();
    view.setContent(buildPanelContent(snapshotOf(std::nullopt, std::nullopt)));
    const int waiting = view.sizeHint().height();
    view.setContent(buildPanelContent(snapshotOf(fullUsage(), failure)));
    const int withError = view.sizeHint().height();

    // Waiting shows fewer lines than full usage, and an error line adds height. Hidden rows must
    // collapse rather than keep their space.
    EXPECT_LT(waiting, withUsage);
    EXPECT_GT(withError, withUsage);
}

TEST(UsagePanelViewTest, WrappedLinesGrowThePanelAtItsFixedWidth) {
    RecordedPanelActions recorded;
    UsagePanelView view(recorded.actions());
    const auto sizeFor = [&view](const std::string& error) {
        view.setContent(buildPanelContent(snapshotOf(fullUsage(), error)));
        return view.sizeHint();
    };
    const QSize oneLine = sizeFor(failure);
    // Three copies of the error wrap onto more lines at the fixed width.
    const QSize threeLines = sizeFor(failure + " " + failure + " " + failure);

    EXPECT_EQ(threeLines.width(), UsagePanelView::panelWidth);
    EXPECT_GT(threeLines.height(), oneLine.height() + 20);
    // The size hint must equal heightForWidth at panelWidth, so a layout asking either way gets
    // the same height.
    EXPECT_EQ(threeLines.height(), view.heightForWidth(UsagePanelView::panelWidth));
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    // Reserves the final size so appending does not reallocate; the 1 MB case builds large
    // strings.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The credits line's label, or null when the panel shows none.
const QLabel* creditsLabel(const UsagePanelView& view) {
    // Only labels visible within the view count, so a hidden credits label reads as none.
    for (const QLabel* label : view.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&view) && label->text().startsWith("Credits: ")) {
            return label;
        }
    }
    return nullptr;
}

TEST(UsagePanelViewTest, ABalanceFromTheServiceKeepsToOneLineOfThePanel) {
    RecordedPanelActions recorded;
    UsagePanelView view(recorded.actions());
    const auto heightWithBalance = [&view](const std::string& balance) {
        CodexUsage usage = fullUsage();
        usage.credits->balance = balance;
        view.setContent(buildPanelContent(snapshotOf(usage, std::nullopt)));
        // adjustSize before grabbing makes the measured height the one actually drawn.
        view.adjustSize();
        return view.grab().toImage().height();
    };
    const int usualHeight = heightWithBalance("12.50");
    const std::string sevensAndEights = std::string(70, '7') + " " + std::string(70, '8');
    const std::string markup = "<b>" + std::string(150, '9') + "</b>";
    // The expected tooltip keeps 50 digits at the start and 50 at the end, joined by an ellipsis,
    // with each separator reduced to one space.
    const auto cutDigits = [](const char* digit) {
        return repeated(std::string(digit) + " ", 50) + "\u2026" + digit +
               repeated(std::string(" ") + digit, 49);
    };

    const struct {
        const char* name;
        std::string balance;
        std::optional<std::string> shown;  // the whole line, where it fits
        std::string tooltip;               // as plain text
    } cases[] = {
        {"line break", "12.50\nRate limit: Reached", "Credits: 12.50 Rate limit: Reached", ""},
        {"tab", "12.50\tUSD", "Credits: 12.50 USD", ""},
        {"right-to-left override", "\u202E12.50 ko", "Credits: 12.50 ko", ""},
        {"isolate", "12.50\u2066 evil\u2069", "Credits: 12.50 evil", ""},
        {"C1 controls", "12.50\u009B31m\u0085ok", "Credits: 12.5031m ok", ""},
        {"line separator", "12.50\u2028Last checked: now", "Credits: 12.50 Last checked: now", ""},
        {"leading and trailing spaces", "   12.50 \n ", "Credits: 12.50", ""},
        {"too wide, with a break", std::string(70, '7') + "\n\u202E" + std::string(70, '8'),
         std::nullopt, sevensAndEights},
        {"markup", markup, std::nullopt, markup},
        {"3 KB", repeated("1\n", 1536), std::nullopt, cutDigits("1")},
        {"1 MB", repeated("9\u202E\n", 1024 * 1024 / 5), std::nullopt, cutDigits("9")},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        // Whatever the balance holds, the panel's height must stay that of the "12.50" case: one
        // line.
        EXPECT_EQ(heightWithBalance(sample.balance), usualHeight);
        const QLabel* label = creditsLabel(view);
        ASSERT_NE(label, nullptr);
        const QString text = label->text();
        // The line must fit the 14 px-inset content width in the label's own font.
        EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(text), contentWidth);
        if (sample.shown) {
            EXPECT_EQ(text.toStdString(), *sample.shown);
        } else {
            // When the whole line cannot fit, the label must contain an ellipsis (U+2026).
            EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
        }
        // The tooltip is reduced to plain text before comparing. It is empty when the whole line
        // is shown. In the markup case its plain text is the literal tags, so they must reach the
        // tooltip as text rather than formatting.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(label->toolTip()).toPlainText().toStdString(),
                  sample.tooltip);
    }
}

TEST(UsagePanelViewTest, RefreshButtonIsDisabledWithASpinnerWhileRefreshing) {
    RecordedPanelActions recorded;
    UsagePanelView view(recorded.actions());
    auto* button = childNamed<PanelButton>(view, "Refresh Now");
    auto* spinner = view.findChild<SmallSpinner*>();
    ASSERT_TRUE(button && spinner);

    // Two full on–off cycles check that the button and spinner follow the snapshot in both
    // directions more than once.
    for (const bool refreshing : {true, false, true, false}) {
        SCOPED_TRACE(refreshing);
        auto snapshot = snapshotOf(fullUsage(), std::nullopt);
        snapshot.isRefreshing = refreshing;
        view.setContent(buildPanelContent(snapshot));
        EXPECT_EQ(button->isEnabled(), !refreshing);
        EXPECT_EQ(spinner->isVisibleTo(&view), refreshing);
    }
    // The last snapshot is not refreshing, so the button is enabled again and one click records
    // one refresh.
    button->click();
    EXPECT_EQ(recorded.refreshes, 1);
}

TEST(UsagePanelViewTest, ToggleAsksForTheChangeAndShowsOnlyTheContentsValue) {
    RecordedPanelActions recorded;
    UsagePanelView view(recorded.actions());
    auto* toggle = view.findChild<PanelSwitch*>();
    ASSERT_TRUE(toggle);

    // The click records a request to turn the login item on, but the switch stays off because the
    // content still says off.
    toggle->click();
    EXPECT_EQ(recorded.loginChanges, std::vector<bool>{true});
    EXPECT_FALSE(toggle->isChecked());

    auto snapshot = snapshotOf(std::nullopt, std::nullopt);
    snapshot.launchAtLoginEnabled = true;
    view.setContent(buildPanelContent(snapshot));
    EXPECT_TRUE(toggle->isChecked());
    // From checked content a click asks for off, and the switch stays checked until content says
    // otherwise.
    toggle->click();
    EXPECT_EQ(recorded.loginChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->isChecked());
}

TEST(UsagePanelViewTest, QuitAndAboutGoToTheirActions) {
    RecordedPanelActions recorded;
    UsagePanelView view(recorded.actions());
    auto* about = childNamed<PanelButton>(view, "About");
    auto* quit = childNamed<PanelButton>(view, "Quit");
    ASSERT_TRUE(about && quit);
    about->click();
    quit->click();
    EXPECT_EQ(recorded.aboutRequests, 1);
    EXPECT_EQ(recorded.quits, 1);
}

// The desktop's tooltips are often light; on the dark panel they take the card's dark look.
TEST(UsagePanelViewTest, TooltipsTakeTheCardsDarkLook) {
    RecordedPanelActions recorded;
    UsagePanelView view(recorded.actions());
    view.show();
    view.activateWindow();
    // Waits up to 200 turns of 10 ms, because a tooltip needs the window active.
    for (int turn = 0; turn < 200 && !view.isActiveWindow(); ++turn) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_TRUE(view.isActiveWindow());
    auto* about = childNamed<PanelButton>(view, "About");
    ASSERT_TRUE(about);
    const QPoint centre = about->rect().center();
    // Sends the tooltip request directly at the About button's centre, with the global position
    // mapped from it.
    QHelpEvent help(QEvent::ToolTip, centre, about->mapToGlobal(centre));
    QApplication::sendEvent(about, &help);

    QWidget* tip = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The tooltip's window is of Qt's class QTipLabel. The last visible one found is used.
        if (window->inherits("QTipLabel") && window->isVisible()) {
            tip = window;
        }
    }
    ASSERT_TRUE(tip);
    const QImage picture = tip->grab().toImage();
    // The background is the colour most pixels have; the text is the brightest.
    std::map<QRgb, int> counts;
    QColor brightest = Qt::black;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            ++counts[pixel.rgb()];
            if (relativeLuminance(pixel) > relativeLuminance(brightest)) {
                brightest = pixel;
            }
        }
    }
    // The most frequent colour is taken as the background; on a tie, the first in key order wins.
    const auto background = std::max_element(counts.begin(), counts.end(),
                                             [](auto a, auto b) { return a.second < b.second; });
    EXPECT_EQ(QColor(background->first), Palette::toolTipBase());
    // 4.5:1 is the WCAG minimum contrast for normal text, checked between the brightest pixel and
    // the tooltip base.
    EXPECT_GE(contrastRatio(brightest, Palette::toolTipBase()), 4.5);
    // Hides the tooltip so it does not linger as a top-level window into later tests.
    QToolTip::hideText();
}

}  // namespace
}  // namespace tallyfin
