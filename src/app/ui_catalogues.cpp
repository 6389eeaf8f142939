/*
 * Picks the first session language that has a non-empty app catalogue and installs that catalogue,
 * with Qt's catalogue of the same language, for the UiCatalogues object's lifetime. An English
 * entry in the list stops the search before any later language.
 */
#include "app/ui_catalogues.h"

#include <QCoreApplication>

namespace tallyfin {
namespace {

bool isEnglish(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("en") ||
           language.startsWith(QLatin1String("en_"));
}

}  // namespace

bool loadSessionCatalogue(QTranslator& catalogue, const QStringList& languages,
                          const QString& folder) {
    for (QString language : languages) {
        // uiLanguages gives "pt-BR" but the catalogue files are named "pt_BR", so the dash becomes
        // an underscore before matching.
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isEnglish(language)) {
            return false;
        }
        // load() also tries the name without its region ("de_AT" finds "de"); a catalogue with
        // no translated text yet is no reason to leave English.
        if (catalogue.load(QStringLiteral("tallyfin_") + language, folder) &&
            !catalogue.isEmpty()) {
            return true;
        }
    }
    return false;
}

UiCatalogues::UiCatalogues(const QStringList& languages, const QString& folder,
                           const QString& qtFolder) {
    if (!loadSessionCatalogue(app_, languages, folder)) {
        return;
    }
    // Qt's catalogue is looked up by the language the loaded catalogue records, not by the one
    // asked for.
    language_ = app_.language().replace(QLatin1Char('-'), QLatin1Char('_'));
    QCoreApplication::installTranslator(&app_);
    // Qt's catalogue is optional: without it the app's texts are still translated.
    if (qt_.load(QStringLiteral("qt_") + *language_, qtFolder)) {
        QCoreApplication::installTranslator(&qt_);
    }
}

UiCatalogues::~UiCatalogues() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&app_);
}

std::optional<QString> UiCatalogues::language() const {
    return language_;
}

}  // namespace tallyfin
