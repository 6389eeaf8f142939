/*
 * Drives a StatusItemController wired to a real UsageViewModel through test doubles. These are a
 * virtual main queue whose clock moves only when a test advances it, a fetch runner whose fetches
 * stay in flight until finished by hand, and a recording status item and popover that keep every
 * title, tooltip, menu and anchor they are given. A typical test lets the view model's first
 * refresh start and finishes it with a usage record or an error. It then runs or advances the
 * queue so the controller's redraws and its timed digit sweep land, and reads the recorded titles.
 * The controller owns the item and popover, so the fixture's raw pointers to them are valid only
 * while it lives.
 */
#include "menubar/status_item_controller.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <chrono>

#include "fake_login_items.h"
#include "held_fetch_runner.h"
#include "platform/style/palette.h"
#include "recording_popover.h"
#include "recording_status_item.h"
#include "virtual_main_queue.h"

namespace tallyfin {
namespace {

using namespace std::chrono_literals;

// Three of the weekly window's seven days have gone by: weekly use U gives a daily pace of U / 3
// and a pace ratio of 7U / 300.
CodexUsage usageRecord(double fiveHourUsed, double weeklyUsed) {
    // 18'000 s is five hours and 604'800 s seven days. Worked title: usageRecord(27, 36) reads
    // H73% (100 - 27), D12% (36 / 3) and W64% (100 - 36), and usageRecord(1, 3) reads
    // H99%/D01%/W97%.
    const UsageWindow fiveHours{fiveHourUsed, 18'000, 7'200, std::nullopt};
    const UsageWindow week{weeklyUsed, 604'800, 345'600, std::nullopt};
    return CodexUsage{RateLimit{true, false, fiveHours, week}, std::nullopt};
}

// Offset of the one run drawn in a colour other than the base colour, if any.
std::optional<std::int64_t> litOffset(const StyledTitle& title) {
    // Titles here are one run per character, so the run index equals the character offset the
    // controller reports. The first differing run is returned because styledTitle lights at most
    // one.
    for (std::size_t i = 0; i < title.runs.size(); ++i) {
        if (title.runs[i].color != title.baseColor) {
            return static_cast<std::int64_t>(i);
        }
    }
    return std::nullopt;
}

class StatusItemControllerTest : public testing::Test {
protected:
    StatusItemControllerTest() {
        auto statusItem = std::make_unique<RecordingStatusItem>();
        auto panel = std::make_unique<RecordingPopover>();
        // The raw pointers are taken before the unique_ptrs are moved into the controller, which
        // then owns both doubles; the pointers dangle once controller_ is reset.
        item_ = statusItem.get();
        popover_ = panel.get();
        // The quit callback only counts calls, so the Quit command can be checked without ending
        // the process.
        controller_ = StatusItemController::create(viewModel_, queue_, std::move(statusItem),
                                                   std::move(panel), [this] { ++quits_; });
    }

    // Lets the initial refresh start and ends it with `outcome`.
    void finishRefresh(FetchOutcome outcome) {
        // One queue turn is needed before the first refresh's fetch is in flight. The ASSERT ends
        // only this helper, not the calling test.
        queue_.runUntilIdle();
        ASSERT_EQ(fetches_.inFlight(), 1u);
        fetches_.finish(std::move(outcome));
    }

    // The lit offsets of the titles drawn since `from`, with repeats of the same one dropped.
    std::vector<std::optional<std::int64_t>> litSequence(std::size_t from = 0) const {
        // Consecutive equal entries are collapsed so the expected sequences compare only the order
        // of lit positions, not how many redraws carried each one.
        std::vector<std::optional<std::int64_t>> sequence;
        for (std::size_t i = from; i < item_->titles.size(); ++i) {
            const auto lit = litOffset(item_->titles[i]);
            if (sequence.empty() || sequence.back() != lit) {
                sequence.push_back(lit);
            }
        }
        return sequence;
    }

    const StyledTitle& lastTitle() const { return item_->titles.back(); }

    VirtualMainQueue queue_;
    HeldFetchRunner fetches_;
    FakeLoginItems loginItems_;
    // Members are initialised in declaration order, so queue_, fetches_ and loginItems_ must stay
    // declared above viewModel_, whose initialiser takes references to them.
    std::shared_ptr<UsageViewModel> viewModel_ =
        UsageViewModel::create(UsageViewModelEnvironment{queue_, queue_, fetches_, loginItems_});
    RecordingStatusItem* item_ = nullptr;
    RecordingPopover* popover_ = nullptr;
    std::shared_ptr<StatusItemController> controller_;
    int quits_ = 0;
};

TEST_F(StatusItemControllerTest, DrawsTheFirstTitleDuringConstruction) {
    ASSERT_EQ(item_->titles.size(), 1u);
    EXPECT_EQ(lastTitle().plainText(), "Codex H--%/D--%/W--%");
    // With no record yet the pace ratio is empty, which titleBaseColor maps to the label colour.
    EXPECT_EQ(lastTitle().baseColor, Palette::label());
    EXPECT_EQ(litOffset(lastTitle()), std::nullopt);
    EXPECT_EQ(item_->toolTip, "Tallyfin \u2014 Your Codex usage. At a glance.");
    EXPECT_EQ(item_->accessibleLabel, "Tallyfin");
}

TEST_F(StatusItemControllerTest, RedrawsOnceForEachAnnouncedChangeOnALaterTurn) {
    finishRefresh(usageRecord(27, 36));
    // The two changes of the refresh's start have been drawn; the five of its end wait for the
    // next turn, when the values are in place.
    const std::size_t before = item_->titles.size();
    EXPECT_EQ(before, 3u);
    EXPECT_EQ(lastTitle().plainText(), "Codex H--%/D--%/W--%");
    queue_.runUntilIdle();
    // Five redraws, plus the first step of the pulse.
    EXPECT_EQ(item_->titles.size(), before + 6);
    // The figures come from usageRecord(27, 36). The sixth new title is the sweep lighting offset
    // 7, but plainText ignores colour, so the text is already final.
    EXPECT_EQ(lastTitle().plainText(), "Codex H73%/D12%/W64%");
}

TEST_F(StatusItemControllerTest, ColoursTheTitleByPaceUnlessARefreshFailed) {
    struct Case {
        const char* name;
        double weeklyUsed;
        bool thenFail;
        QColor expected;
    };
    const Case cases[] = {
        {"on track", 36, false, Palette::green()},
        {"near the limit", 42, false, Palette::orange()},
        {"over pace", 60, false, Palette::red()},
        {"over pace, then a failure", 60, true, Palette::orange()},
    };
    // Each case builds its own queue, fetch runner, view model and controller so no colour or
    // sweep state carries over; only the fixture's login items are shared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualMainQueue queue;
        HeldFetchRunner fetches;
        auto viewModel =
            UsageViewModel::create(UsageViewModelEnvironment{queue, queue, fetches, loginItems_});
        auto statusItem = std::make_unique<RecordingStatusItem>();
        auto& item = *statusItem;
        auto controller = StatusItemController::create(viewModel, queue, std::move(statusItem),
                                                       std::make_unique<RecordingPopover>(), [] {});
        queue.runUntilIdle();
        // Pace ratio 7U / 300: 36 gives 0.84 (green), 42 gives 0.98 (orange) and 60 gives 1.4
        // (red).
        fetches.finish(usageRecord(27, c.weeklyUsed));
        // One second covers the queued redraws and the whole sweep of six 45 ms steps, so the last
        // title is unlit and shows only its base colour.
        queue.advance(1s);
        if (c.thenFail) {
            viewModel->refresh();
            // A failed refresh after a good one turns even a red pace orange, matching
            // titleBaseColor's rule that the error flag wins.
            fetches.finish(FetchError{CodexUsageError::serverError});
            queue.advance(1s);
        }
        EXPECT_EQ(item.titles.back().baseColor, c.expected);
        EXPECT_EQ(litOffset(item.titles.back()), std::nullopt);
    }
}

TEST_F(StatusItemControllerTest, ToolTipExplainsTheFailure) {
    // An auth error with no earlier record keeps the placeholders, appends the warning sign and
    // puts the error text in the tooltip.
    finishRefresh(FetchError{CodexAuthError::notFound});
    queue_.runUntilIdle();
    EXPECT_EQ(lastTitle().plainText(), "Codex H--%/D--%/W--% \u26A0");
    EXPECT_EQ(lastTitle().baseColor, Palette::orange());
    EXPECT_EQ(item_->toolTip, "Codex authentication not found. Sign in to Codex first.");

    viewModel_->refresh();
    fetches_.finish(usageRecord(27, 36));
    // runUntilIdle does not move the clock, so advance is used to let this record's sweep finish
    // before the next refresh.
    queue_.advance(1s);
    viewModel_->refresh();
    fetches_.finish(FetchError{CodexUsageError::networkUnavailable});
    queue_.runUntilIdle();
    // A network failure after a success keeps the last figures and adds the stale mark instead of
    // going back to placeholders.
    EXPECT_EQ(lastTitle().plainText(), "Codex H73%/D12%/W64% \u26A0 stale");
    // At 12 per day with four of the seven days left, 36 + 48 = 84, under the full allowance,
    // hence the lasts-until-reset line checked below.
    EXPECT_TRUE(item_->toolTip.startsWith(
        "Codex could not be reached. The latest usage is still shown. Last successful refresh: "));
    // The last record still tells the weekly forecast: 36 % in three days of seven.
    EXPECT_TRUE(item_->toolTip.endsWith(".\nWeekly allowance at this pace: lasts until reset"));
    EXPECT_EQ(item_->accessibleLabel, "Tallyfin");
}

TEST_F(StatusItemControllerTest, EachNewRecordSweepsTheDigitsFortyFiveMillisecondsApart) {
    finishRefresh(usageRecord(27, 36));
    queue_.runUntilIdle();
    // After runUntilIdle the sweep has already lit offset 7 with no clock movement. Each later 45
    // ms step moves to the next digit of H73%/D12%/W64%, and the step after 18 clears the
    // highlight.
    std::vector<std::optional<std::int64_t>> steps{controller_->highlightedCharacterIndex()};
    for (int i = 0; i < 6; ++i) {
        queue_.advance(45ms);
        steps.push_back(controller_->highlightedCharacterIndex());
    }
    const std::vector<std::optional<std::int64_t>> expected{7, 8, 12, 13, 17, 18, std::nullopt};
    EXPECT_EQ(steps, expected);
    // The leading nullopt is the unlit title drawn before the sweep began.
    EXPECT_EQ(litSequence(), (std::vector<std::optional<std::int64_t>>{std::nullopt, 7, 8, 12, 13,
                                                                       17, 18, std::nullopt}));
}

TEST_F(StatusItemControllerTest, TheValueCurrentAtSubscriptionStartsNoSweep) {
    // No refresh is finished here, so ten seconds bring no highlight to the title drawn in create.
    queue_.advance(10s);
    EXPECT_EQ(litSequence(), (std::vector<std::optional<std::int64_t>>{std::nullopt}));
    EXPECT_EQ(controller_->highlightedCharacterIndex(), std::nullopt);
}

TEST_F(StatusItemControllerTest, ANewRecordDuringASweepRestartsItOnTheNewTitle) {
    finishRefresh(usageRecord(27, 36));
    // 100 ms covers the steps at 0, 45 and 90 ms, so 7, 8 and 12 are lit when the new record
    // arrives. The sweep then starts over at 7 on the H99%/D01%/W97% title.
    queue_.advance(100ms);
    viewModel_->refresh();
    fetches_.finish(usageRecord(1, 3));
    queue_.advance(1s);
    const std::vector<std::optional<std::int64_t>> expected{
        std::nullopt, 7, 8, 12, 7, 8, 12, 13, 17, 18, std::nullopt};
    EXPECT_EQ(litSequence(), expected);
    EXPECT_EQ(lastTitle().plainText(), "Codex H99%/D01%/W97%");
}

// The old sweep clears its last highlight before the new one lights its first digit.
TEST_F(StatusItemControllerTest, ASweepCancelledInItsLastSleepStillClearsTheHighlight) {
    finishRefresh(usageRecord(27, 36));
    // At 240 ms the step at 225 ms has lit 18, and the clearing step due at 270 ms is still
    // waiting.
    queue_.advance(240ms);
    ASSERT_EQ(controller_->highlightedCharacterIndex(), 18);
    viewModel_->refresh();
    fetches_.finish(usageRecord(1, 3));
    queue_.advance(1s);
    const std::vector<std::optional<std::int64_t>> expected{
        std::nullopt, 7, 8, 12, 13, 17, 18, std::nullopt, 7, 8, 12, 13, 17, 18, std::nullopt};
    EXPECT_EQ(litSequence(), expected);
}

TEST_F(StatusItemControllerTest, ASweepKeepsTheOffsetsOfTheTitleItStartedOn) {
    finishRefresh(usageRecord(27, 36));
    // At 60 ms only 7 and 8 have been lit. A failure is not a new record, so the sweep is not
    // restarted: it carries on through 13, 17 and 18 on the stale title, whose digits sit at the
    // same offsets here.
    queue_.advance(60ms);
    viewModel_->refresh();
    fetches_.finish(FetchError{CodexUsageError::serverError});
    queue_.advance(1s);
    const std::vector<std::optional<std::int64_t>> expected{std::nullopt, 7,  8,  12,
                                                            13,           17, 18, std::nullopt};
    EXPECT_EQ(litSequence(), expected);
    EXPECT_EQ(lastTitle().plainText(), "Codex H73%/D12%/W64% \u26A0 stale");
    EXPECT_EQ(lastTitle().baseColor, Palette::orange());
}

TEST_F(StatusItemControllerTest, ASweepOverATitleWithoutDigitsOnlyRedrawsOnce) {
    queue_.runUntilIdle();
    const std::size_t before = item_->titles.size();
    // pulseTitle starts a sweep by hand. The placeholder title has no numeric offsets, so the
    // sweep draws once, unlit, and ends.
    controller_->pulseTitle();
    queue_.runUntilIdle();
    EXPECT_EQ(item_->titles.size(), before + 1);
    EXPECT_EQ(litOffset(lastTitle()), std::nullopt);
    EXPECT_EQ(controller_->highlightedCharacterIndex(), std::nullopt);
}

TEST_F(StatusItemControllerTest, AClickTogglesThePanelUnderTheItem) {
    ASSERT_TRUE(item_->clickHandler);
    // The handler receives the item's anchor rect, and the popover records each anchor it was
    // shown at.
    item_->clickHandler(item_->anchor);
    EXPECT_TRUE(popover_->shown);
    ASSERT_EQ(popover_->anchors.size(), 1u);
    EXPECT_EQ(popover_->anchors.front(), item_->anchor);
    item_->clickHandler(item_->anchor);
    EXPECT_FALSE(popover_->shown);
    // togglePopover takes the same path as a click, opening the panel again and adding a second
    // anchor.
    controller_->togglePopover();
    EXPECT_TRUE(popover_->shown);
    EXPECT_EQ(popover_->anchors.size(), 2u);
}

// The item hides its hover tooltip while the panel is open, however the panel opened or closed.
TEST_F(StatusItemControllerTest, TheItemKnowsWhileThePanelIsOpen) {
    // panelShown follows the popover through each path tried here: a click, the popover's own
    // close, the menu's Show Usage and a second click.
    item_->clickHandler(item_->anchor);
    EXPECT_TRUE(item_->panelShown);
    popover_->close();
    EXPECT_FALSE(item_->panelShown);
    item_->choose(QStringLiteral("Show Usage"));
    EXPECT_TRUE(item_->panelShown);
    item_->clickHandler(item_->anchor);
    EXPECT_FALSE(item_->panelShown);
}

// A second start of the app opens the panel; the item it opens at comes back first.
TEST_F(StatusItemControllerTest, OpeningThePanelBringsBackTheItem) {
    controller_->showPopover();
    // reveals counts how often the controller brought the item back; an already open panel does
    // not reveal it again.
    EXPECT_EQ(item_->reveals, 1);
    EXPECT_TRUE(popover_->shown);
    controller_->showPopover();
    EXPECT_EQ(item_->reveals, 1);
}

// A second start of the app, or a click on a notice, before the host has ever activated the item:
// the panel opens where trays sit, at the right end of the top of the screen (the offscreen
// screen has no panel), never at the screen's top left corner.
TEST_F(StatusItemControllerTest, AnItemThatKnowsNoPlaceYetOpensThePanelAtTheRightEndOfTheTop) {
    // A null anchor is what an item the host has not placed yet reports.
    item_->anchor = QRect();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    controller_->showPopover();
    popover_->close();
    // Both the direct call and the About entry go through the same fallback, so each recorded
    // anchor is checked.
    item_->choose("About Tallyfin");
    ASSERT_EQ(popover_->anchors.size(), 2u);
    for (const QRect& anchor : popover_->anchors) {
        EXPECT_FALSE(anchor.isNull());
        EXPECT_EQ(anchor.right(), screen.right());
        EXPECT_EQ(anchor.top(), screen.top());
        EXPECT_LT(anchor.width(), screen.width() / 10);
    }
}

TEST_F(StatusItemControllerTest, TheMenuShowsTheTitleAndTheStateOfItsCommands) {
    const auto labels = [this] {
        std::vector<std::pair<QString, bool>> shown;
        for (const auto& entry : item_->menu.entries) {
            shown.emplace_back(entry.label, entry.enabled);
        }
        return shown;
    };
    // After one turn the initial refresh is in flight, and Refresh Now is disabled while it runs.
    // Finishing it enables the command and puts the new title in the first, disabled entry.
    queue_.runUntilIdle();
    using Entries = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(labels(), (Entries{{"Codex H--%/D--%/W--%", false},
                                 {"Show Usage", true},
                                 {"", true},
                                 {"Refresh Now", false},
                                 {"Launch at Login", true},
                                 {"About Tallyfin", true},
                                 {"Quit", true}}));
    // The indexes used in this and the next test rely on the fixed entry order: 2 is the separator
    // and 4 the Launch at Login check item.
    EXPECT_EQ(item_->menu.entries[2].kind, StatusMenuEntry::Kind::separator);
    EXPECT_EQ(item_->menu.entries[4].kind, StatusMenuEntry::Kind::check);
    EXPECT_FALSE(item_->menu.entries[4].checked);

    fetches_.finish(usageRecord(27, 36));
    queue_.runUntilIdle();
    EXPECT_EQ(item_->menu.entries[0].label, "Codex H73%/D12%/W64%");
    EXPECT_TRUE(item_->menu.entries[3].enabled);
}

TEST_F(StatusItemControllerTest, TheMenuCommandsDoWhatThePanelsDo) {
    finishRefresh(usageRecord(27, 36));
    // One second lets this record's redraws and sweep finish before any command is chosen.
    queue_.advance(1s);

    item_->choose("Show Usage");
    EXPECT_TRUE(popover_->shown);
    EXPECT_EQ(popover_->anchors, std::vector<QRect>{item_->anchor});
    item_->choose("Show Usage");
    EXPECT_EQ(popover_->anchors.size(), 1u) << "an open panel stays open";
    popover_->close();

    item_->choose("About Tallyfin");
    EXPECT_TRUE(popover_->showingAbout);

    item_->choose("Refresh Now");
    // Refresh Now starts exactly one fetch, which is finished at once so no fetch stays held for
    // the commands after it.
    EXPECT_EQ(fetches_.inFlight(), 1u);
    fetches_.finish(usageRecord(30, 36));
    queue_.runUntilIdle();

    // Each toggle is followed by runUntilIdle before the view model's state and the check mark are
    // read.
    item_->choose("Launch at Login");
    queue_.runUntilIdle();
    EXPECT_TRUE(viewModel_->launchAtLoginEnabled());
    EXPECT_TRUE(item_->menu.entries[4].checked);
    item_->choose("Launch at Login");
    queue_.runUntilIdle();
    EXPECT_FALSE(item_->menu.entries[4].checked);

    EXPECT_EQ(quits_, 0);
    item_->choose("Quit");
    EXPECT_EQ(quits_, 1);
}

// Icon-only trays show the 5-hour figure; its colour warns as that allowance runs low, whatever
// the weekly pace, and the item calls for attention while either allowance is nearly spent.
TEST_F(StatusItemControllerTest, TheIconCarriesTheFiveHourFigureInItsOwnColour) {
    queue_.runUntilIdle();
    EXPECT_EQ(lastTitle().figure, (TrayFigure{"--", Palette::label()}));
    EXPECT_FALSE(lastTitle().needsAttention);
    const struct {
        double fiveHourUsed;
        double weeklyUsed;
        TrayFigure figure;
        bool attention;
    } steps[] = {
        {27, 36, {"73", Palette::label()}, false},
        {74, 36, {"26", Palette::label()}, false},
        {75, 36, {"25", Palette::orange()}, false},
        {89, 36, {"11", Palette::orange()}, false},
        // A calm week (green title) with 8 % of the 5-hour allowance left.
        {92, 10, {"8", Palette::red()}, true},
        {100, 36, {"0", Palette::red()}, true},
        {27, 91, {"73", Palette::label()}, true},
        {27, 36, {"73", Palette::label()}, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.figure.text.toStdString());
        // Each step finishes a fresh refresh with the step's record. The last title after
        // runUntilIdle is the sweep's first step, and its figure and attention flag are checked
        // there.
        viewModel_->refresh();
        fetches_.finish(usageRecord(step.fiveHourUsed, step.weeklyUsed));
        queue_.runUntilIdle();
        EXPECT_EQ(lastTitle().figure, step.figure);
        EXPECT_EQ(lastTitle().needsAttention, step.attention);
    }
    // The tooltip's second line names the allowance that runs out first.
    viewModel_->refresh();
    // With 8 % of the 5-hour allowance left against a 10 % week, the 5-hour window is the one the
    // tooltip forecasts.
    fetches_.finish(usageRecord(92, 10));
    queue_.runUntilIdle();
    EXPECT_TRUE(item_->toolTip.contains("\n5-hour allowance at this pace: runs out in"))
        << item_->toolTip.toStdString();
}

// The click that took the activation from the open panel closed it, and must not open it again.
TEST_F(StatusItemControllerTest, AClickRightAfterThePanelClosedItselfLeavesItClosed) {
    // dismissed marks the popover as having just closed itself. The first click after that leaves
    // the panel closed, and the next one opens it.
    popover_->dismissed = true;
    item_->clickHandler(item_->anchor);
    EXPECT_FALSE(popover_->shown);
    item_->clickHandler(item_->anchor);
    EXPECT_TRUE(popover_->shown);
}

TEST_F(StatusItemControllerTest, WorksWithoutAStatusItem) {
    auto panel = std::make_unique<RecordingPopover>();
    auto& popover = *panel;
    // A null status item is accepted. This second controller shares the fixture's view model with
    // controller_, which goes on drawing into item_, and without an item togglePopover leaves the
    // panel closed.
    auto controller =
        StatusItemController::create(viewModel_, queue_, nullptr, std::move(panel), [] {});
    finishRefresh(usageRecord(27, 36));
    queue_.advance(1s);
    controller->togglePopover();
    EXPECT_FALSE(popover.shown);
}

TEST_F(StatusItemControllerTest, PendingWorkIsHarmlessOnceTheControllerIsGone) {
    finishRefresh(usageRecord(27, 36));
    queue_.runUntilIdle();
    controller_->pulseTitle();
    // The raw pointers are cleared first because resetting controller_ destroys the doubles they
    // point to.
    item_ = nullptr;
    popover_ = nullptr;
    controller_.reset();
    // The pending pulse and this record's announced changes now reach a controller that no longer
    // exists, and the queue runs them without it.
    viewModel_->refresh();
    fetches_.finish(usageRecord(10, 20));
    queue_.advance(1s);
    EXPECT_EQ(queue_.pendingJobs(), 1u);  // only the view model's five-minute loop
}

}  // namespace
}  // namespace tallyfin
