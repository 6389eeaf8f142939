// Wall time of one whole usage fetch against a running usage server: in this process on a
// thread of its own, with libcurl loaded and set up once. The credential file is read from $HOME.
// Usage: tallyfin_fetch_bench ORIGIN CA_BUNDLE
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/boot_clock_thread_waiter.h"
#include "platform/curl_global.h"
#include "platform/curl_http_session.h"
#include "platform/libproxy_lookup.h"
#include "platform/threaded_proxy_resolver.h"
#include "usage/codex_usage_service.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int rounds = 20;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timings {
    double first = 0;
    double median = 0;
    bool allSucceeded = true;
};

// The first round apart (it loads what a later one finds loaded), the median of the others.
template <typename Fetch>
Timings timeRounds(Fetch fetch) {
    Timings timings;
    std::vector<double> later;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        const bool succeeded = fetch();
        const double spent = millisecondsSince(start);
        timings.allSucceeded = timings.allSucceeded && succeeded;
        if (round == 0) {
            timings.first = spent;
        } else {
            later.push_back(spent);
        }
    }
    std::sort(later.begin(), later.end());
    timings.median = later[later.size() / 2];
    return timings;
}

void print(const char* way, const Timings& timings) {
    std::printf("%-44s %10.1f %10.1f  %s\n", way, timings.first, timings.median,
                timings.allSucceeded ? "record" : "FAILED");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tallyfin;
    if (argc != 3) {
        std::fputs("usage: tallyfin_fetch_bench ORIGIN CA_BUNDLE\n", stderr);
        return 2;
    }
    const std::string origin = argv[1];
    const std::string caBundle = argv[2];

    const CurlGlobal curl;
    const CodexUsageService service(
        CodexAuthService::forCurrentUser(),
        std::make_shared<CurlHttpSession>(
            std::make_shared<ThreadedProxyResolver>(libproxyProxiesFor), caBundle),
        std::make_shared<BootClockWaiter>(), CodexUsageService::endpointFor(origin));
    const Timings inProcess = timeRounds([&service] {
        FetchOutcome outcome = FetchError{FetchCancelled{}};
        std::jthread([&](std::stop_token stop) { outcome = service.fetchUsage(stop); }).join();
        return std::holds_alternative<CodexUsage>(outcome);
    });

    std::printf("%-44s %10s %10s\n", "one fetch (ms)", "first", "median");
    print("in process, on a thread", inProcess);
    return 0;
}
