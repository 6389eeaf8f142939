// Draws the panel in its named states, its controls under the pointer and with the keyboard focus,
// a tooltip, the About card and the splash card into PNG files, for looking at them without a
// desktop: panel_gallery <output folder> [language], the language as its catalogue names it
// ("de", "ja", "ar"); English without one. A language's pictures carry its name at the end
// ("panel-full-data-de.png"), so that they can lie beside the English ones.
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QToolTip>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/ui_catalogues.h"
#include "panel_samples.h"
#include "panels/about_view.h"
#include "panels/panel_content.h"
#include "panels/splash_window.h"
#include "panels/usage_panel_view.h"
#include "platform/format/format_locale.h"
#include "platform/statusitem/figure_icon.h"
#include "platform/style/bar_chart_symbol.h"
#include "platform/style/palette.h"
#include "platform/style/qr_code_image.h"
#include "this_build.h"

namespace {

constexpr qreal pixelRatio = 2.0;
constexpr const char* exampleSupportUrl = "https://example.com/tallyfin/support";

// Where the pictures go, and the language they are in.
struct Pictures {
    QDir folder;
    QString language;  // empty for English

    [[nodiscard]] QString path(const QString& name) const {
        return folder.filePath(name + (language.isEmpty() ? QString() : "-" + language) + ".png");
    }
};

bool save(QWidget& widget, const Pictures& folder, const QString& name) {
    widget.ensurePolished();
    // Not adjustSize(), which keeps a window within two thirds of the screen's height.
    widget.resize(widget.sizeHint());
    QImage image(widget.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QString path = folder.path(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "panel_gallery: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

QAbstractButton* buttonNamed(const QWidget& root, const QString& name) {
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (button->text() == name || button->accessibleName() == name) {
            return button;
        }
    }
    return nullptr;
}

// The panel on screen and active, as the keyboard finds it.
bool activate(QWidget& panel) {
    panel.show();
    panel.activateWindow();
    for (int turn = 0; turn < 100 && !panel.isActiveWindow(); ++turn) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return panel.isActiveWindow();
}

// The full-data panel with Refresh Now reached by Tab, and with the pointer over Quit.
bool saveControlStates(const Pictures& folder, const tallyfin::PanelSnapshot& snapshot) {
    tallyfin::UsagePanelView focused({[] {}, [](bool) {}, [] {}, [] {}});
    focused.setContent(tallyfin::buildPanelContent(snapshot));
    QAbstractButton* refresh = buttonNamed(focused, tallyfin::panelText(tallyfin::refreshNowTitle));
    if (refresh == nullptr || !activate(focused)) {
        std::fprintf(stderr, "panel_gallery: could not give Refresh Now the focus\n");
        return false;
    }
    refresh->setFocus(Qt::TabFocusReason);
    bool saved = save(focused, folder, "panel-refresh-now-focused");
    focused.hide();

    tallyfin::UsagePanelView hovered({[] {}, [](bool) {}, [] {}, [] {}});
    hovered.setContent(tallyfin::buildPanelContent(snapshot));
    QAbstractButton* quit = buttonNamed(hovered, tallyfin::panelText(tallyfin::quitTitle));
    if (quit == nullptr) {
        return false;
    }
    const QPointF centre = QRectF(quit->rect()).center();
    QEnterEvent enter(centre, quit->mapTo(&hovered, centre), quit->mapToGlobal(centre));
    QApplication::sendEvent(quit, &enter);
    saved = save(hovered, folder, "panel-quit-hovered") && saved;

    // The About button's tooltip, as the pointer resting on it shows it.
    QAbstractButton* about = buttonNamed(hovered, tallyfin::panelText(tallyfin::aboutButtonName));
    if (about == nullptr || !activate(hovered)) {
        return false;
    }
    QToolTip::showText(about->mapToGlobal(QPoint()), about->toolTip(), about);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible()) {
            saved = save(*window, folder, "tooltip") && saved;
        }
    }
    QToolTip::hideText();
    return saved;
}

// The status item's icons as a tray shows them: the figure where the host draws no title (in the
// colour of the share it shows, and marked while an allowance is nearly spent), the symbol where it
// does, at the sizes trays use, on a dark and a light panel, enlarged without smoothing so that
// each pixel shows.
bool saveTrayIcons(const QDir& folder) {
    constexpr int sizes[] = {16, 22, 24};
    constexpr int zoom = 4;
    constexpr int gap = 8;
    struct Icon {
        QString figure;  // empty for the symbol
        QColor color;
        bool attention;
    };
    const Icon icons[] = {
        {"73", tallyfin::Palette::label(), false}, {"25", tallyfin::Palette::orange(), false},
        {"8", tallyfin::Palette::red(), true},     {"100", tallyfin::Palette::label(), false},
        {"73", tallyfin::Palette::label(), true},  {"--", tallyfin::Palette::label(), false},
        {"", tallyfin::Palette::green(), false},   {"", tallyfin::Palette::green(), true},
    };
    const QColor panels[] = {QColor(0x2B, 0x2B, 0x2B), QColor(0xEE, 0xEE, 0xEE)};
    const int rowHeight = (24 + gap) * zoom;
    const int cellWidth = (16 + 22 + 24 + 4 * gap) * zoom;
    QImage sheet(cellWidth * static_cast<int>(std::size(icons)),
                 rowHeight * static_cast<int>(std::size(panels)), QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (std::size_t row = 0; row < std::size(panels); ++row) {
        painter.fillRect(0, static_cast<int>(row) * rowHeight, sheet.width(), rowHeight,
                         panels[row]);
        for (std::size_t column = 0; column < std::size(icons); ++column) {
            int x = static_cast<int>(column) * cellWidth + gap * zoom;
            for (const int size : sizes) {
                const Icon& icon = icons[column];
                QImage image;
                if (icon.figure.isEmpty()) {
                    image = tallyfin::barChartSymbol(
                                size, icon.attention ? tallyfin::Palette::red() : icon.color)
                                .toImage();
                } else {
                    image = icon.attention
                                ? tallyfin::attentionFigureIcon(size, icon.figure, icon.color)
                                : tallyfin::figureIcon(size, icon.figure, icon.color);
                }
                const QRect target(x, static_cast<int>(row) * rowHeight + gap * zoom / 2,
                                   size * zoom, size * zoom);
                painter.drawImage(target, image);
                x += (size + gap) * zoom;
            }
        }
    }
    painter.end();
    const QString path = folder.filePath("tray-icons.png");
    if (!sheet.save(path)) {
        std::fprintf(stderr, "panel_gallery: could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: panel_gallery <output folder> [language]\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getUS(), status);
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("UTC"));
    QApplication application(argc, argv);
    // The app's own choice of catalogue, formats and direction, as a session in that language
    // gets them, with the formats' region fixed.
    const tallyfin::UiCatalogues catalogues(
        argc == 3 ? QStringList{QString::fromLocal8Bit(argv[2])} : QStringList{},
        QStringLiteral(TALLYFIN_CATALOGUES_FOLDER),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (argc == 3 && !catalogues.language()) {
        std::fprintf(stderr, "panel_gallery: no catalogue for %s\n", argv[2]);
        return 2;
    }
    if (const auto language = catalogues.language()) {
        tallyfin::useFormatLocale(tallyfin::formatLocaleName(language->toStdString(), ""));
        QGuiApplication::setLayoutDirection(QLocale(*language).textDirection());
    }

    const Pictures folder{QDir(QString::fromLocal8Bit(argv[1])),
                          argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString()};
    if (!folder.folder.mkpath(".")) {
        std::fprintf(stderr, "panel_gallery: could not create %s\n", argv[1]);
        return 1;
    }

    bool saved = true;
    for (const auto& sample : tallyfin::panelSamples()) {
        tallyfin::UsagePanelView panel({[] {}, [](bool) {}, [] {}, [] {}});
        panel.setContent(tallyfin::buildPanelContent(sample.snapshot));
        saved = save(panel, folder, QString::fromStdString("panel-" + sample.name)) && saved;
    }

    for (const auto& sample : tallyfin::panelSamples()) {
        if (sample.name == "full-data") {
            saved = saveControlStates(folder, sample.snapshot) && saved;
        }
    }

    const std::string configuredUrl = tallyfin::thisBuild().supportUrl;
    tallyfin::AboutView about(
        "1.0.0",
        tallyfin::qrCodeImage(configuredUrl.empty() ? exampleSupportUrl
                                                    : std::string_view(configuredUrl)),
        [] {});
    saved = save(about, folder, "about") && saved;
    tallyfin::AboutView aboutWithoutCode("1.0.0", QImage(), [] {});
    saved = save(aboutWithoutCode, folder, "about-without-qr-code") && saved;

    tallyfin::SplashWindow splash("1.0.0");
    saved = save(splash, folder, "splash") && saved;
    // The icons hold no words.
    if (folder.language.isEmpty()) {
        saved = saveTrayIcons(folder.folder) && saved;
    }
    return saved ? 0 : 1;
}
