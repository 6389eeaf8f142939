// Decodes usage replies that an attacker might send, each in a child process of its own, and
// prints the CPU time of one decoding and how far it raised the process's peak memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "usage/codex_usage_decoding.h"

namespace {

// Each large case is built up to about this size; repeated never goes past the count it is given.
constexpr std::size_t fourMiB = 4 * 1024 * 1024;

struct Case {
    const char* name;
    std::function<std::string()> body;
};

// Appends whole copies of `text` only while the next copy still fits, so the result may fall short
// of `bytes` but never exceeds it. For example, "[]," into 10 bytes gives three copies, 9 bytes.
std::string repeated(const std::string& text, std::size_t bytes) {
    std::string result;
    result.reserve(bytes);
    while (result.size() + text.size() <= bytes) {
        result += text;
    }
    return result;
}

// Process CPU time, so the figure counts only work done by this process and not time spent
// waiting.
double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// ru_maxrss is the peak resident size in KiB and only grows, so the difference before and after a
// decoding shows how far that decoding raised it.
long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void measure(const Case& row) {
    // The body is built before the peak is read, so its own memory counts toward the starting
    // figure and not toward the decoding's.
    const std::string body = row.body();
    const long peakBefore = peakKiB();
    const double start = cpuMilliseconds();
    const bool decoded = tallyfin::decodeCodexUsage(body).has_value();
    const double spent = cpuMilliseconds() - start;
    std::printf("%-46s %9zu %10.2f %12ld  %s\n", row.name, body.size(), spent,
                peakKiB() - peakBefore, decoded ? "record" : "invalidData");
}

}  // namespace

int main() {
    const std::string reply =
        R"({"rate_limit": {"allowed": true, "limit_reached": false,
            "primary_window": {"used_percent": 27, "limit_window_seconds": 18000,
                               "reset_after_seconds": 7200, "reset_at": 1765929600},
            "secondary_window": {"used_percent": 44.5, "limit_window_seconds": 604800,
                                 "reset_after_seconds": 345600, "reset_at": 1766268000}},
            "credits": {"has_credits": true, "unlimited": false,
                        "overage_limit_reached": false, "balance": "12.50"}})";
    const std::vector<Case> cases = {
        {"a usual reply", [&] { return reply; }},
        {"4 MiB of '['", [] { return std::string(fourMiB, '['); }},
        {"4 MiB of objects nested under keys", [] { return repeated(R"({"a":)", fourMiB); }},
        {"64 levels, then a 4 MiB string",
         [] {
             // 63 opening brackets, the quoted string and 63 closing brackets come to fourMiB - 72
             // bytes.
             return repeated("[", 63) + "\"" + std::string(fourMiB - 200, 'x') + "\"" +
                    repeated("]", 63);
         }},
        {"4 MiB of empty arrays side by side (not nested)",
         [] { return "[" + repeated("[],", fourMiB - 8) + "[]]"; }},
        {"4 MiB of unknown members inside the credits",
         [] {
             std::string body = R"({"credits": {)";
             // The known member comes last, so the decoder must pass over every unknown one before
             // it reaches the balance.
             body += repeated(R"("unknown": [0], )", fourMiB - 64);
             body += R"("balance": "1"}})";
             return body;
         }},
    };
    std::printf("%-46s %9s %10s %12s  %s\n", "reply", "bytes", "CPU ms", "peak +KiB", "outcome");
    for (const Case& row : cases) {
        // Flushed before forking so that text still in the buffer is not copied into the child and
        // printed twice.
        std::fflush(stdout);
        // Each case runs in a fresh child, so its peak starts from the parent's level and is not
        // raised by earlier cases.
        const pid_t child = fork();
        if (child == 0) {
            measure(row);
            std::fflush(stdout);
            // _exit skips the exit handlers the child inherited, which is why its output is
            // flushed by hand first.
            _exit(0);
        }
        int status = 0;
        // Waiting for each child before forking the next keeps the rows in order.
        waitpid(child, &status, 0);
    }
    return 0;
}
