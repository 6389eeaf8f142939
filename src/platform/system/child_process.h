#pragma once

#include <signal.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/system/mapped_bytes.h"

namespace tallyfin {

// A helper program of the app, run with no arguments, standard input from /dev/null, standard
// output into a pipe that only this process reads, standard error to /dev/null, this process's
// environment, every signal at its default, and no other descriptor. Its end is followed through
// a pidfd, so a signal never reaches another process that took over its number.
class ChildProcess {
public:
    struct Output {
        // On pages of their own, given back when the output goes.
        MappedBytes bytes;
        // It wrote more than the reader would take; it was killed.
        bool overflowed = false;
        // It ended by returning 0, not with another status or by a signal.
        bool succeeded = false;
    };

    // None when the program cannot be started. The kernel sends a child's parent-death signal
    // when the thread that started it ends, so start it from a thread that outlives it.
    [[nodiscard]] static std::optional<ChildProcess> start(const std::filesystem::path& program);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills and reaps the program unless collect() has reaped it.
    ~ChildProcess();

    // Reads standard output until it ends or the program does, keeping at most `maxBytes` (a
    // program that writes more is killed at once), then waits for the program to end and reaps
    // it. Blocks; call it once.
    [[nodiscard]] Output collect(std::size_t maxBytes);

    // Sends `signal` unless the program is gone; may be called while collect() runs elsewhere.
    void signal(int signal) const;
    // Whether the program ends within `patience`; it is not reaped here.
    [[nodiscard]] bool waitForEnd(std::chrono::milliseconds patience) const;

private:
    ChildProcess(int pidfd, int output);

    siginfo_t reap();

    int pidfd_;
    int output_;
    bool reaped_ = false;
};

}  // namespace tallyfin
