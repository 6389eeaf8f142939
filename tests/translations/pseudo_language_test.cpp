// The app under the pseudo-language, whose every text is accented, 40 % longer and bracketed:
// each text a user sees in the panel (in every state the gallery draws), the About and splash
// cards, the status item's menu and tooltip, and the notices comes from the catalogue, and none
// is clipped or widens the panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QTranslator>

#include "fixed_locale.h"
#include "menubar/status_menu_content.h"
#include "menubar/status_title.h"
#include "panel_samples.h"
#include "panels/about_view.h"
#include "panels/limit_notice_text.h"
#include "panels/panel_content.h"
#include "panels/splash_window.h"
#include "panels/usage_panel_view.h"
#include "platform/format/format_locale.h"

namespace tallyfin {
namespace {

// The words of a text that did not come from the catalogue: what is left once the catalogue's
// bracketed texts (inner ones first, as a text fills another's placeholder), the fixed title and
// the product names are taken out. Dates and numbers come from ICU in Greek here, so a Latin word
// left over is English.
QStringList englishLeftIn(QString text) {
    // Matches a bracketed text with no brackets inside, so repeated removal strips nested
    // catalogue texts from the inside out.
    static const QRegularExpression innermost(QStringLiteral(R"(\[[^\[\]]*\])"));
    // The fixed status title: Codex and three percentage fields separated by slashes, each matched
    // up to its percent sign.
    static const QRegularExpression title(QStringLiteral(R"(Codex H[^ ]*%/D[^ ]*%/W[^ ]*%)"));
    static const QRegularExpression names(QStringLiteral(R"(\b(Codex|Tallyfin|OpenAI|QR)\b)"));
    // A word is a run of two or more ASCII letters; single letters such as the h of 3h are not
    // counted.
    static const QRegularExpression word(QStringLiteral(R"([A-Za-z]{2,})"));
    // Strips one layer of innermost brackets per pass until a pass removes nothing; e.g. [a [b] c]
    // loses [b] first, then what is left.
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    // The title goes before the names, since removing Codex first would keep the title pattern
    // from matching.
    text.remove(title).remove(names);
    QStringList words;
    for (const auto& match : word.globalMatch(text)) {
        words << match.captured();
    }
    return words;
}

TEST(PseudoLanguageCheck, FindsTheWordsThatCameFromNoCatalogue) {
    const struct {
        const char16_t* text;
        QStringList english;
    } cases[] = {
        {u"[Qüíţ ōñé]", {}},
        {u"[Ŕéšéţš [ĺášţš üñţíĺ ŕéšéţ] ōñé ţŵö]", {}},
        {u"[Çŕéðíţš: ōñé]12.50", {}},
        {u"Codex H73%/D12%/W56% ⚠ stale", {"stale"}},
        {u"Quit", {"Quit"}},
        {u"[Ŕéšéţš ōñé] in 3h", {"in"}},
        {u"Last checked: [ƀéƒöŕé ōñé]", {"Last", "checked"}},
        {u"[Åƀöüţ Tallyfin ōñé] OpenAI", {}},
    };
    for (const auto& sample : cases) {
        const QString text = QString::fromUtf16(sample.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(englishLeftIn(text), sample.english);
    }
}

class PseudoLanguage : public testing::Test {
protected:
    // Installed once for the suite: the pseudo catalogue translates texts and the Greek format
    // locale makes dates and numbers non-Latin, so only untranslated English survives
    // englishLeftIn.
    static void SetUpTestSuite() {
        ASSERT_TRUE(catalogue().load(QStringLiteral("tallyfin_pseudo"),
                                     QStringLiteral(TALLYFIN_CATALOGUES_FOLDER)));
        QCoreApplication::installTranslator(&catalogue());
        useFormatLocale("el");
    }
    static void TearDownTestSuite() {
        QCoreApplication::removeTranslator(&catalogue());
        // Restores the locale main set, so later suites in the run are unaffected.
        useUsEnglishAndUtc();
    }
    // A function-local static gives installTranslator an object that outlives the suite's calls.
    static QTranslator& catalogue() {
        static QTranslator translator;
        return translator;
    }
};

// Every text a widget shows or tells screen readers.
QStringList textsOf(const QWidget& root) {
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        if (!text.isEmpty()) {
            texts << text;
        }
    };
    // The root is checked as well as its shown descendants; isVisibleTo skips children hidden
    // under root, even before root itself is shown.
    QList<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&root)) {
            widgets << child;
        }
    }
    for (const QWidget* widget : widgets) {
        add(widget->toolTip());
        add(widget->accessibleName());
        add(widget->accessibleDescription());
        // Every widget adds its tooltip and accessible name and description; only labels and
        // buttons add a displayed text.
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(button->text());
        }
    }
    return texts;
}

// The shown labels and buttons whose text does not fit the room the layout gave them.
QStringList clippedIn(const QWidget& root) {
    QStringList clipped;
    for (const QWidget* child : root.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&root)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            const QRect room = label->contentsRect();
            // A wrapping label fits when the height it needs at its width fits; any other label
            // fits when its one line's advance fits the width.
            const bool fits =
                label->wordWrap()
                    ? label->heightForWidth(room.width()) <= room.height()
                    : label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
            if (!fits) {
                clipped << label->text();
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(child);
                   button && !button->text().isEmpty() &&
                   button->sizeHint().width() > button->width()) {
            clipped << button->text();
        }
    }
    return clipped;
}

void layOut(QWidget& widget) {
    // Polishing first applies the style so sizeHint accounts for its fonts and margins;
    // processEvents lets the show and layout settle before measuring.
    widget.ensurePolished();
    widget.resize(widget.sizeHint());
    widget.show();
    QApplication::processEvents();
}

TEST_F(PseudoLanguage, EveryPanelTextComesFromTheCatalogueAndFitsThePanel) {
    for (const auto& sample : panelSamples()) {
        SCOPED_TRACE(sample.name);
        UsagePanelView panel({[] {}, [](bool) {}, [] {}, [] {}});
        panel.setContent(buildPanelContent(sample.snapshot));
        layOut(panel);
        // That sample's credits balance is the service's own text, shown as written.
        for (const QString& text : textsOf(panel)) {
            if (sample.name != "hostile-balance") {
                EXPECT_THAT(englishLeftIn(text), testing::IsEmpty()) << text.toStdString();
            }
        }
        EXPECT_THAT(clippedIn(panel), testing::IsEmpty());
        // The panel must keep its fixed width, and its layout must not demand more, however long
        // the texts get.
        EXPECT_EQ(panel.width(), UsagePanelView::panelWidth);
        EXPECT_LE(panel.layout()->minimumSize().width(), UsagePanelView::panelWidth);
    }
}

TEST_F(PseudoLanguage, TheCardsComeFromTheCatalogueAndFit) {
    AboutView about("1.0.0", QImage(), [] {});
    layOut(about);
    SplashWindow splash("1.0.0");
    layOut(splash);
    for (const QWidget* card : std::initializer_list<const QWidget*>{&about, &splash}) {
        for (const QString& text : textsOf(*card)) {
            EXPECT_THAT(englishLeftIn(text), testing::IsEmpty()) << text.toStdString();
        }
        EXPECT_THAT(clippedIn(*card), testing::IsEmpty());
    }
    // Only the About card's minimum width is checked against a fixed card width.
    EXPECT_LE(about.layout()->minimumSize().width(), AboutView::cardWidth);
}

TEST_F(PseudoLanguage, TheMenuAndTheTooltipComeFromTheCatalogue) {
    // The title passed in has the shape englishLeftIn removes, so only the menu's own labels are
    // checked.
    for (const auto& entry :
         statusMenu(QStringLiteral("Codex H73%/D12%/W56%"), false, true).entries) {
        EXPECT_THAT(englishLeftIn(entry.label), testing::IsEmpty()) << entry.label.toStdString();
    }
    const AllowanceForecast runsOut{AllowanceWindow::fiveHour, {15.0 * 60}};
    // Covers the empty tooltip and one carrying an error message, a last check two hours earlier
    // and a five-hour forecast.
    const QString tips[] = {
        statusToolTip(std::nullopt, std::nullopt, std::nullopt, sampleMoment),
        statusToolTip("Codex could not be reached. The latest usage is still shown.",
                      sampleMoment - std::chrono::hours(2), runsOut, sampleMoment),
    };
    for (const QString& tip : tips) {
        EXPECT_THAT(englishLeftIn(tip), testing::IsEmpty()) << tip.toStdString();
    }
}

TEST_F(PseudoLanguage, TheNoticesComeFromTheCatalogue) {
    using Kind = LimitAlert::Kind;
    // Covers each kind, including a limit with every optional field empty and a reset with its
    // last field empty.
    const LimitAlert alerts[] = {
        {Kind::runningLow, AllowanceWindow::fiveHour, 8, 4320},
        {Kind::limitReached, AllowanceWindow::weekly, 0, 30},
        {Kind::limitReached, std::nullopt, std::nullopt, std::nullopt},
        {Kind::allowanceReset, AllowanceWindow::fiveHour, 100, 5 * 3600},
        {Kind::allowanceReset, AllowanceWindow::weekly, 97, std::nullopt},
    };
    for (const auto& alert : alerts) {
        const DesktopNotice notice = limitNotice(alert);
        for (const std::string& text : {notice.summary, notice.body}) {
            EXPECT_THAT(englishLeftIn(QString::fromStdString(text)), testing::IsEmpty()) << text;
        }
    }
}

}  // namespace
}  // namespace tallyfin

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Offscreen is the default so the tests run without a display; a platform set in the
    // environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The locale is fixed before the application is made; the pseudo suite switches to Greek and
    // back itself.
    tallyfin::useUsEnglishAndUtc();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
