#include "app/bidi_isolates.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTextLayout>

#include "app/ui_catalogues.h"

namespace tallyfin {
namespace {

// Written with "<" and ">" for the isolates, so that the table shows where they go.
QString marked(QString text) {
    return text.replace(QChar(u'\u2066'), u'<').replace(QChar(u'\u2069'), u'>');
}

TEST(IsolateLeftToRightRuns, HoldsEachLatinRunBetweenIsolates) {
    const struct {
        const char16_t* text;
        const char16_t* isolated;
    } cases[] = {
        {u"حول Tallyfin", u"حول <Tallyfin>"},
        // The full stop follows the Arabic sentence, not the name before it.
        {u"ولا يرتبط بشركة OpenAI.\n\n© 2026 مطوّرو", u"ولا يرتبط بشركة <OpenAI>.\n\n© 2026 مطوّرو"},
        {u"بشركة OpenAI.\u2028© 2026", u"بشركة <OpenAI>.\u2028© 2026"},
        // Digits and signs between letters belong to the run, and a sign after a digit.
        {u"العنوان Codex H73%/D12%/W56%.", u"العنوان <Codex H73%/D12%/W56%>."},
        {u"رمز QR لدعم Tallyfin", u"رمز <QR> لدعم <Tallyfin>"},
        // A placeholder is not part of a run: what replaces it is the caller's.
        {u"استخدامك لـ Codex %1", u"استخدامك لـ <Codex> %1"},
        {u"Codex: %n", u"<Codex>: %n"},
        // Numbers alone, and text without Latin letters, stay as they are.
        {u"الإصدار %1", u"الإصدار %1"},
        {u"© 2026", u"© 2026"},
        {u"", u""},
        // Text whose writer placed controls of their own is theirs.
        {u"بشركة \u2068OpenAI\u2069.", u"بشركة \u2068OpenAI>."},
        // Letters outside the Basic Multilingual Plane stay whole.
        {u"نص \U0001D400\U0001D401", u"نص <\U0001D400\U0001D401>"},
    };
    for (const auto& sample : cases) {
        const QString text = QString::fromUtf16(sample.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(marked(isolateLeftToRightRuns(text)), QString::fromUtf16(sample.isolated));
    }
}

// Drawn in a right-to-left paragraph, the full stop after an isolated Latin name stands at the
// left end of its line, where an Arabic sentence ends; without the isolates the year on the next
// line pulls it to the name's right.
bool fullStopAtLeftEnd(const QString& text) {
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int stop = static_cast<int>(text.indexOf(u'.'));
    // The edges of the full stop's glyph, one of which is the line's left end.
    const qreal edges[] = {line.cursorToX(stop), line.cursorToX(stop + 1)};
    qreal leftmost = edges[0];
    for (int i = line.textStart(); i <= stop + 1; ++i) {
        leftmost = std::min(leftmost, line.cursorToX(i));
    }
    return std::min(edges[0], edges[1]) - leftmost < 0.5;
}

TEST(IsolateLeftToRightRuns, KeepsTheFullStopAtTheEndOfTheArabicSentence) {
    const QString sentence = QString::fromUtf16(u"ولا يرتبط بشركة OpenAI.\u2028© 2026 مطوّرو");
    EXPECT_FALSE(fullStopAtLeftEnd(sentence));
    EXPECT_TRUE(fullStopAtLeftEnd(isolateLeftToRightRuns(sentence)));
}

// Arabic texts come isolated from the catalogue; German ones exactly as written.
TEST(IsolatingTranslator, IsolatesOnlyARightToLeftLanguage) {
    const QString folder = QStringLiteral(TALLYFIN_CATALOGUES_FOLDER);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    {
        const UiCatalogues arabic({"ar-EG"}, folder, qtFolder);
        const QString title = QCoreApplication::translate("Panel", "Codex Usage");
        EXPECT_TRUE(title.contains(QStringLiteral("\u2066Codex\u2069"))) << title.toStdString();
    }
    {
        const UiCatalogues german({"de-DE"}, folder, qtFolder);
        const QString title = QCoreApplication::translate("Panel", "Codex Usage");
        EXPECT_FALSE(title.contains(QChar(u'\u2066')));
        EXPECT_TRUE(title.contains(QStringLiteral("Codex")));
    }
}

}  // namespace
}  // namespace tallyfin
