// Stands in for the fetch helper in the runner's tests. It does what its file name says (the
// tests link it under several names), since the runner passes it nothing else:
//   reports-usage               a report of a usage reply
//   reports-undecodable-usage   a report of a usage reply whose body is no usage record
//   reports-large-usage         a report of a usage reply as large as a report may carry: the
//                               record, then a string member the app does not read
//   reports-<failure>           a report of that failure, for instance reports-unauthorized
//   fails-after-reporting       a whole report of a usage reply, then exit status 3
//   crashes                     half a report, then abort()
//   writes-garbage              bytes that are no report, exit status 0
//   writes-nothing              exit status 0 at once
//   writes-too-much             a report head and then more than a report may hold
//   stays-silent                no output; it waits to be ended
//   ignores-termination         no output, SIGTERM ignored; it waits to be killed
//   cancels-on-termination      no output until SIGTERM, then a report of a cancelled fetch and
//                               exit status 0, as the fetch helper does
//   closes-output-and-lingers   closes standard output; it waits to be ended
//   checks-its-start            a report of a usage reply when it was started as the runner
//                               promises (no argument, /dev/null for input and errors, no other
//                               descriptor, no blocked signal), else what was wrong
// Those that wait first write their process number to "<own path>.pid".
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "usage/fetch_report.h"

namespace {

constexpr std::string_view usageBody =
    R"({"rate_limit": {"primary_window": {"used_percent": 27}}, "credits": {"balance": "4.20"}})";

void emit(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count <= 0) {
            std::_Exit(9);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

std::string usageReport(std::string_view body) {
    return std::string(tallyfin::fetchReportFirstLine) + "usage\n" + std::string(body);
}

void sayRunning(const char* self) {
    const std::string pidFile = std::string(self) + ".pid";
    std::ofstream(pidFile + ".new") << getpid();
    std::filesystem::rename(pidFile + ".new", pidFile);
}

[[noreturn]] void waitToBeEnded(const char* self) {
    sayRunning(self);
    while (true) {
        pause();
    }
}

void waitForTermination(const char* self) {
    sigset_t termination;
    sigemptyset(&termination);
    sigaddset(&termination, SIGTERM);
    sigprocmask(SIG_BLOCK, &termination, nullptr);
    sayRunning(self);
    int arrived = 0;
    while (sigwait(&termination, &arrived) != 0) {
    }
}

bool isDevNull(int fd) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error) ==
           "/dev/null";
}

// What is wrong with the way this process was started; empty when nothing is.
std::string startFaults(int argc) {
    std::string faults;
    if (argc != 1) {
        faults += " arguments";
    }
    if (!isDevNull(STDIN_FILENO)) {
        faults += " input";
    }
    if (!isDevNull(STDERR_FILENO)) {
        faults += " errors";
    }
    for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) {
            faults += " descriptor-" + std::to_string(fd);
        }
    }
    sigset_t blocked;
    sigprocmask(SIG_SETMASK, nullptr, &blocked);
    for (const int signal : {SIGTERM, SIGPIPE, SIGCHLD, SIGINT}) {
        if (sigismember(&blocked, signal) == 1) {
            faults += " blocked-" + std::to_string(signal);
        }
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string fileName = std::filesystem::path(argv[0]).filename().string();
    const std::string_view name = fileName;
    constexpr std::string_view reports = "reports-";
    if (name == "reports-usage") {
        emit(usageReport(usageBody));
    } else if (name == "reports-undecodable-usage") {
        emit(usageReport("[]"));
    } else if (name == "reports-large-usage") {
        std::string body(usageBody);
        body.pop_back();
        body += ", \"padding\": \"";
        body.append(tallyfin::maxReportedBodyBytes - body.size() - 2, 'x');
        emit(usageReport(body + "\"}"));
    } else if (name.starts_with(reports)) {
        emit(std::string(tallyfin::fetchReportFirstLine) + "error " +
             std::string(name.substr(reports.size())) + "\n");
    } else if (name == "fails-after-reporting") {
        emit(usageReport(usageBody));
        return 3;
    } else if (name == "crashes") {
        emit(usageReport(usageBody).substr(0, 30));
        prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
        std::abort();
    } else if (name == "writes-garbage") {
        emit("HTTP/1.1 200 OK\r\n\r\n{}");
    } else if (name == "writes-too-much") {
        emit(usageReport(""));
        emit(std::string(tallyfin::maxFetchReportBytes, ' '));
    } else if (name == "stays-silent") {
        waitToBeEnded(argv[0]);
    } else if (name == "ignores-termination") {
        signal(SIGTERM, SIG_IGN);
        waitToBeEnded(argv[0]);
    } else if (name == "cancels-on-termination") {
        waitForTermination(argv[0]);
        emit(std::string(tallyfin::fetchReportFirstLine) + "error cancelled\n");
    } else if (name == "closes-output-and-lingers") {
        close(STDOUT_FILENO);
        waitToBeEnded(argv[0]);
    } else if (name == "checks-its-start") {
        const std::string faults = startFaults(argc);
        emit(faults.empty() ? usageReport(usageBody) : "wrongly started:" + faults);
    } else if (name != "writes-nothing") {
        std::fprintf(stderr, "no such behaviour: %s\n", argv[0]);
        return 2;
    }
    return 0;
}
