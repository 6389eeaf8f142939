#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <optional>

#include "app/bidi_isolates.h"

namespace tallyfin {

// The app's catalogue and Qt's own for the first of the session's languages that the app has a
// catalogue of, installed on the application for as long as this object lives. English (any
// "en" variant, or "C") ends the search: the app's source texts are English. Without a fitting
// catalogue nothing is installed and the app speaks English throughout. A right-to-left
// language's texts come with their Latin runs isolated (app/bidi_isolates.h).
// Loads into `catalogue` the app's catalogue (tallyfin_<language>.qm in `folder`) of the first of
// `languages` that has one, as UiCatalogues chooses it; false, with nothing loaded, for English or
// without a fitting catalogue. Needs no application object, so the command line can be answered
// in the same language before there is one.
bool loadSessionCatalogue(QTranslator& catalogue, const QStringList& languages,
                          const QString& folder);

class UiCatalogues {
public:
    // `languages` as QLocale::uiLanguages() gives them ("de-DE", "pt-BR", "C"); `folder` holds
    // tallyfin_<language>.qm, `qtFolder` Qt's qt_<language>.qm.
    UiCatalogues(const QStringList& languages, const QString& folder, const QString& qtFolder);
    ~UiCatalogues();
    UiCatalogues(const UiCatalogues&) = delete;
    UiCatalogues& operator=(const UiCatalogues&) = delete;

    // The language of the catalogue taken, as its file names it ("de", "pt_BR"); absent for
    // English.
    [[nodiscard]] std::optional<QString> language() const;

private:
    IsolatingTranslator app_;
    QTranslator qt_;
    std::optional<QString> language_;
};

}  // namespace tallyfin
