#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/app_delegate.h"
#include "app/app_version.h"
#include "app/command_line.h"
#include "app/desktop_services.h"
#include "app/graphical_session.h"
#include "app/install_location.h"
#include "app/platform_plugin.h"
#include "app/ui_catalogues.h"
#include "panels/about_text.h"
#include "platform/desktop/single_instance.h"
#include "platform/desktop/x11_desktop_scale.h"
#include "platform/format/format_locale.h"
#include "this_build.h"

int main(int argc, char** argv) {
    using namespace tallyfin;
    const BuildSettings settings = thisBuild();
    const QString cataloguesFolder = QString::fromStdString(
        installedBeside(runningExecutable(), settings.translations).string());
    // The lines a start can end with speak the panel's language, from the same catalogue, found
    // before there is an application to ask, and only when a line is to be printed. A terminal is
    // no place for the bidirectional isolates the panel's Arabic texts carry, so this one is a
    // plain catalogue.
    QTranslator commandLineCatalogue;
    bool commandLineCatalogueLoaded = false;
    const auto commandLineTexts = [&]() -> const QTranslator& {
        if (!std::exchange(commandLineCatalogueLoaded, true)) {
            loadSessionCatalogue(commandLineCatalogue, QLocale::system().uiLanguages(),
                                 cataloguesFolder);
        }
        return commandLineCatalogue;
    };
    // Answered before anything else: neither answer needs a display, and neither may reach a
    // running instance.
    const std::span<const char* const> commandLine(argv, static_cast<std::size_t>(argc));
    if (commandLine.size() > 1) {
        if (const std::optional<int> status = answerCommandLine(
                commandLine.subspan(1),
                [&settings] { return AppVersion::current(settings.recordedVersion); },
                commandLineTexts(), stdout, stderr)) {
            return *status;
        }
    }
    const GraphicalSession session =
        graphicalSession(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (session == GraphicalSession::none) {
        //: Keep DISPLAY and WAYLAND_DISPLAY as they are: they name environment variables.
        const std::string line = commandLineText(
            commandLineTexts(),
            QT_TRANSLATE_NOOP("CommandLine",
                              "tallyfin: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY "
                              "is set); start Tallyfin from a desktop session."));
        std::fprintf(stderr, "%s\n", line.c_str());
        return 1;
    }
    if (session == GraphicalSession::waylandOnly &&
        !hasWaylandPlatformPlugin(qtPlatformPluginFolders())) {
        //: Keep DISPLAY, qt6-wayland and XWayland as they are.
        const std::string line = commandLineText(
            commandLineTexts(),
            QT_TRANSLATE_NOOP("CommandLine",
                              "tallyfin: this Wayland session has no X server (DISPLAY is not "
                              "set) and Qt's Wayland platform plugin is not installed; install "
                              "the qt6-wayland package, or start Tallyfin in a session with "
                              "XWayland."));
        std::fprintf(stderr, "%s\n", line.c_str());
        return 1;
    }

    // The app takes no command-line options. Where an X server is at hand (XWayland included) it
    // is used, since the panel and the strip are placed at points on the screen.
    char programName[] = "tallyfin";
    char platformOption[] = "-platform";
    char xcb[] = "xcb";
    std::vector<char*> arguments{programName};
    if (session == GraphicalSession::x11) {
        arguments.push_back(platformOption);
        arguments.push_back(xcb);
        followX11DesktopScale(nullptr);
    }
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    QApplication application(argumentCount, arguments.data());
    QApplication::setApplicationName(appName);
    QApplication::setQuitOnLastWindowClosed(false);
    const UiCatalogues catalogues(QLocale::system().uiLanguages(), cataloguesFolder,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // One language per screen: dates, phrases, countdowns and numbers in the language of the
    // texts, with the session's regional formats where they fit it; a right-to-left language
    // mirrors every window.
    const QString language = catalogues.language().value_or(QString());
    const char* timeLocale = std::setlocale(LC_TIME, nullptr);
    useFormatLocale(formatLocaleName(language.toStdString(), timeLocale ? timeLocale : ""));
    if (!language.isEmpty()) {
        QLocale::setDefault(QLocale(language));
        QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
    }
    const QString appId = QString::fromStdString(settings.appId);
    QGuiApplication::setDesktopFileName(appId);

    DesktopServices services(settings);
    AppDelegate* running = nullptr;
    SingleInstance instance(
        services.sessionBus(), appId,
        [&running] {
            if (running != nullptr) {
                running->showUsage();
            }
        },
        [] { QApplication::quit(); });
    if (instance.claim() == SingleInstance::Claim::runningElsewhere) {
        return 0;
    }
    AppDelegate delegate(services.appEnvironment());
    running = &delegate;
    QTimer::singleShot(0, &application, [&delegate] { delegate.applicationDidFinishLaunching(); });
    return QApplication::exec();
}
