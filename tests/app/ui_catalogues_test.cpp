/*
 * Tests that UiCatalogues takes the first session language with a built catalogue, stopping at
 * English. The translations it installs, Qt's own included, last only while the object does.
 */
#include "app/ui_catalogues.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tallyfin {
namespace {

const QString catalogues = QStringLiteral(TALLYFIN_CATALOGUES_FOLDER);

// The built catalogues: German is complete; a language without one is Dutch.
TEST(UiCataloguesTest, TakesTheFirstSessionLanguageWithACatalogueUntilEnglish) {
    // de-AT falls back to de. English placed before German, the C locale, Dutch alone and an empty
    // list all leave no language taken.
    const struct {
        QStringList languages;
        std::optional<QString> taken;
    } cases[] = {
        {{"de-DE", "de"}, "de"},          {{"de-AT"}, "de"},
        {{"nl-NL", "nl", "de-DE"}, "de"}, {{"en-US", "de-DE"}, std::nullopt},
        {{"en-GB"}, std::nullopt},        {{"C"}, std::nullopt},
        {{"nl-NL"}, std::nullopt},        {{}, std::nullopt},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.languages.join(' ').toStdString());
        const UiCatalogues taken(sample.languages, catalogues,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        EXPECT_EQ(taken.language(), sample.taken);
    }
}

TEST(UiCataloguesTest, TranslatesWhileItLivesAndEnglishAfterwards) {
    {
        const UiCatalogues german({"de-DE"}, catalogues,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        EXPECT_EQ(QCoreApplication::translate("Panel", "Quit"), "Beenden");
        // Qt's own catalogue of the same language comes with it.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    }
    // Once german is destroyed, the same lookup gives back the source text.
    EXPECT_EQ(QCoreApplication::translate("Panel", "Quit"), "Quit");
}

}  // namespace
}  // namespace tallyfin
