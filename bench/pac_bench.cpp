// What a refresh through a PAC file costs the fetch helper, as the app runs it with its real
// request deadline: the wall time and the CPU time of one helper against a loopback PAC server
// whose script never returns, one that never answers, and one that answers slowly with a valid
// script. The credential file is read from $HOME; the usage server must be running.
// Usage: tallyfin_pac_bench HELPER
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "loopback_pac_server.h"
#include "platform/system/child_process.h"
#include "usage/fetch_report.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuSecondsOfChildren() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The report's second line: "usage", or "error" and the failure's name.
std::string outcomeOf(const tallyfin::ChildProcess::Output& output) {
    std::string_view report = output.bytes.view();
    if (!output.succeeded || !report.starts_with(tallyfin::fetchReportFirstLine)) {
        return "no report";
    }
    report.remove_prefix(tallyfin::fetchReportFirstLine.size());
    return std::string(report.substr(0, report.find('\n')));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tallyfin;
    if (argc != 2) {
        std::fputs("usage: tallyfin_pac_bench HELPER\n", stderr);
        return 2;
    }
    for (const char* name : {"http_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                             "no_proxy", "NO_PROXY", "PX_MODULE_PATH", "XDG_CURRENT_DESKTOP",
                             "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION"}) {
        unsetenv(name);
    }
    const struct {
        const char* name;
        const char* script;
        LoopbackPacServer::Pace pace;
    } cases[] = {
        {"a script that never returns", "function FindProxyForURL(url, host) { while (true) {} }",
         LoopbackPacServer::Pace::atOnce},
        {"a PAC server that never answers", "", LoopbackPacServer::Pace::never},
        {"a valid script, trickled over a second",
         "function FindProxyForURL(url, host) { return \"DIRECT\"; }",
         LoopbackPacServer::Pace::trickled},
    };
    std::printf("%-42s %10s %10s %9s  %s\n", "PAC file (one refresh)", "wall s", "CPU s",
                "requests", "outcome");
    for (const auto& row : cases) {
        const LoopbackPacServer server(row.script, row.pace);
        setenv("https_proxy", ("pac+" + server.url()).c_str(), 1);
        const double cpuBefore = cpuSecondsOfChildren();
        const Clock::time_point start = Clock::now();
        auto helper = ChildProcess::start(argv[1]);
        if (!helper) {
            std::fprintf(stderr, "pac bench: %s does not start\n", argv[1]);
            return 1;
        }
        const ChildProcess::Output output = helper->collect(maxFetchReportBytes);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("%-42s %10.1f %10.1f %9zu  %s\n", row.name, wall,
                    cpuSecondsOfChildren() - cpuBefore, server.requests(),
                    outcomeOf(output).c_str());
        std::fflush(stdout);
    }
    return 0;
}
