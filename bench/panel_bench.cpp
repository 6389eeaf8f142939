// Rebuilds and paints the full usage panel many times and prints the median time of one
// rebuild and paint, the same with a 1 MB credits balance, and the process's resident memory
// once the panel has been shown.
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "panel_samples.h"
#include "panels/panel_content.h"
#include "panels/usage_panel_view.h"

namespace {

constexpr int rounds = 500;
constexpr int hostileRounds = 50;

using Clock = std::chrono::steady_clock;

class Timings {
public:
    void add(Clock::time_point start, Clock::time_point end) {
        millis_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    double percentile(int percent) {
        std::sort(millis_.begin(), millis_.end());
        return millis_[millis_.size() * static_cast<std::size_t>(percent) / 100];
    }

private:
    std::vector<double> millis_;
};

std::string residentMemory() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return line.substr(6);
        }
    }
    return " unknown";
}

// Rebuilds and paints `panel` from `snapshot` `count` times, with `now` and the spinner changing
// as they do while the panel is open, and prints the median and 90th percentile.
void measure(const char* what, tallyfin::UsagePanelView& panel,
             const tallyfin::PanelSnapshot& snapshot, int count) {
    QImage canvas(panel.size(), QImage::Format_ARGB32_Premultiplied);
    Timings content;
    Timings widgets;
    Timings paint;
    Timings total;
    for (int round = 0; round < count; ++round) {
        auto changed = snapshot;
        changed.now += std::chrono::seconds(round);
        changed.isRefreshing = round % 2 == 0;
        const auto start = Clock::now();
        const auto built = tallyfin::buildPanelContent(changed);
        const auto contentDone = Clock::now();
        panel.setContent(built);
        panel.adjustSize();
        const auto widgetsDone = Clock::now();
        canvas.fill(Qt::transparent);
        panel.render(&canvas);
        const auto end = Clock::now();
        content.add(start, contentDone);
        widgets.add(contentDone, widgetsDone);
        paint.add(widgetsDone, end);
        total.add(start, end);
    }
    std::printf("%s over %d rounds: median %.3f ms (90th percentile %.3f ms)\n", what, count,
                total.percentile(50), total.percentile(90));
    std::printf(
        "  of which: content %.3f ms, widgets and layout %.3f ms, paint %.3f ms (medians)\n",
        content.percentile(50), widgets.percentile(50), paint.percentile(50));
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);

    const auto samples = tallyfin::panelSamples();
    const auto full = std::find_if(samples.begin(), samples.end(),
                                   [](const auto& sample) { return sample.name == "full-data"; });
    if (full == samples.end()) {
        return 1;
    }

    tallyfin::UsagePanelView panel({[] {}, [](bool) {}, [] {}, [] {}});
    panel.setContent(tallyfin::buildPanelContent(full->snapshot));
    panel.adjustSize();
    panel.show();
    QApplication::processEvents();
    std::printf("resident memory after showing the panel:%s\n", residentMemory().c_str());

    measure("panel rebuild + paint", panel, full->snapshot, rounds);

    // A reply whose balance is a megabyte of text, of which the line shows a few dozen characters.
    auto hostile = full->snapshot;
    std::string megabyte;
    for (std::size_t i = 0; megabyte.size() < 1024 * 1024; ++i) {
        megabyte += i % 8 == 7 ? "\n\u202E" : "9";
    }
    hostile.usage->credits->balance = megabyte;
    measure("panel rebuild + paint with a 1 MB balance", panel, hostile, hostileRounds);
    std::printf("resident memory after the 1 MB balance:%s\n", residentMemory().c_str());
    return 0;
}
