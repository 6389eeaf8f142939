// Wall time of one whole usage fetch against a running usage server, two ways: in this process on
// a thread of its own, with libcurl loaded and set up once (how the app fetched before it had a
// helper), and through the fetch helper as the app runs it now, a process per fetch; then the
// helper's peak memory. The credential file is read from $HOME.
// Usage: tallyfin_fetch_bench ORIGIN CA_BUNDLE HELPER
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/curl_global.h"
#include "platform/http/curl_http_session.h"
#include "platform/http/libproxy_lookup.h"
#include "platform/http/threaded_proxy_resolver.h"
#include "platform/system/boot_clock_waiter.h"
#include "state/helper_fetch_runner.h"
#include "usage/codex_usage_service.h"
#include "waiting_queue.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int rounds = 30;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The first round apart (it loads what a later one finds loaded), the median of the others.
struct Timings {
    std::optional<double> first;
    std::vector<double> later;
    bool allSucceeded = true;

    void add(double milliseconds, bool succeeded) {
        if (first) {
            later.push_back(milliseconds);
        } else {
            first = milliseconds;
        }
        allSucceeded = allSucceeded && succeeded;
    }
    [[nodiscard]] double median() {
        std::sort(later.begin(), later.end());
        return later[later.size() / 2];
    }
};

template <typename Fetch>
void timeOne(Timings& timings, Fetch fetch) {
    const Clock::time_point start = Clock::now();
    const bool succeeded = fetch();
    timings.add(millisecondsSince(start), succeeded);
}

void print(const char* way, Timings& timings) {
    std::printf("%-44s %10.1f %10.1f  %s\n", way, timings.first.value_or(0), timings.median(),
                timings.allSucceeded ? "record" : "FAILED");
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tallyfin;
    if (argc != 4) {
        std::fputs("usage: tallyfin_fetch_bench ORIGIN CA_BUNDLE HELPER\n", stderr);
        return 2;
    }
    const std::string origin = argv[1];
    const std::string caBundle = argv[2];

    const CurlGlobal curl;
    const auto proxies = std::make_shared<const LibproxyLookup>();
    const CodexUsageService service(
        CodexAuthService::forCurrentUser(),
        std::make_shared<CurlHttpSession>(
            std::make_shared<ThreadedProxyResolver>(
                [proxies](const std::string& url) { return proxies->proxiesFor(url); }),
            caBundle),
        std::make_shared<BootClockWaiter>(), CodexUsageService::endpointFor(origin));
    WaitingQueue queue;
    HelperFetchRunner runner(queue, argv[3]);

    // The two ways take turns, so that both meet the same load of the machine.
    Timings inProcess;
    Timings throughHelper;
    for (int round = 0; round < rounds; ++round) {
        timeOne(inProcess, [&service] {
            FetchOutcome outcome = FetchError{FetchCancelled{}};
            std::jthread([&](std::stop_token stop) {
                outcome = decodeFetchResult(service.fetchUsage(stop));
            }).join();
            return std::holds_alternative<CodexUsage>(outcome);
        });
        timeOne(throughHelper, [&] {
            std::optional<FetchOutcome> outcome;
            runner.start([&outcome](FetchOutcome delivered) { outcome = std::move(delivered); });
            while (!outcome) {
                queue.runNext();
            }
            return std::holds_alternative<CodexUsage>(*outcome);
        });
    }
    rusage helpers{};
    getrusage(RUSAGE_CHILDREN, &helpers);

    std::printf("%-44s %10s %10s\n", "one fetch (ms)", "first", "median");
    print("in process, on a thread (before the helper)", inProcess);
    print("through the fetch helper", throughHelper);
    std::printf("%-44s %10ld\n", "the fetch helper's peak RSS (KiB)", helpers.ru_maxrss);
    return 0;
}
