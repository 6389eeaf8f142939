// Resident memory of the app's side of a fetch around big replies: the fetch runner reading the
// report of a stand-in for the fetch helper and decoding it, as the app does, first with usage
// replies as large as a report may carry, then with a helper that floods its output. Prints the
// resident memory before the first of them and after every fifth reply and each flood, and how
// far from before it stood at most, after any of them.
// Usage: tallyfin_reply_memory_bench STAND_IN
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "state/helper_fetch_runner.h"
#include "waiting_queue.h"

namespace {

constexpr int largeReplies = 30;
constexpr int floods = 4;

long residentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tallyfin;
    if (argc != 2) {
        std::fputs("usage: tallyfin_reply_memory_bench STAND_IN\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tallyfin-reply-memory-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const char* behaviour : {"reports-usage", "reports-large-usage", "writes-too-much"}) {
        std::filesystem::create_symlink(std::filesystem::absolute(argv[1]), folder / behaviour);
    }

    WaitingQueue queue;
    // What the view model keeps: the latest record, replaced by each fetch.
    std::optional<FetchOutcome> kept;
    const auto fetchWith = [&](const char* behaviour) {
        HelperFetchRunner runner(queue, folder / behaviour);
        bool delivered = false;
        runner.start([&](FetchOutcome outcome) {
            kept = std::move(outcome);
            delivered = true;
        });
        while (!delivered) {
            queue.runNext();
        }
        return kept && std::holds_alternative<CodexUsage>(*kept);
    };

    // A usual reply first, so that what the first fetch of any size sets up is in place.
    fetchWith("reports-usage");
    const long before = residentKiB();
    long largest = 0;
    std::printf("%-40s %10s %10s\n", "resident memory (KiB)", "RSS", "from start");
    std::printf("%-40s %10ld %10s\n", "before", before, "-");
    // Measured after every fetch, printed when `shown`.
    const auto measure = [&](const std::string& what, bool expected, bool shown) {
        const long now = residentKiB();
        largest = std::max(largest, std::labs(now - before));
        if (shown || !expected) {
            std::printf("%-40s %10ld %+10ld%s\n", what.c_str(), now, now - before,
                        expected ? "" : "  (unexpected outcome)");
        }
    };
    for (int round = 1; round <= largeReplies; ++round) {
        const bool record = fetchWith("reports-large-usage");
        measure("after 4 MiB reply " + std::to_string(round), record, round == 1 || round % 5 == 0);
    }
    for (int round = 1; round <= floods; ++round) {
        const bool record = fetchWith("writes-too-much");
        measure("after flooding helper " + std::to_string(round), !record, true);
    }
    std::printf("%-40s %10s %+10ld\n", "largest distance from start", "", largest);
    std::filesystem::remove_all(folder);
    return 0;
}
