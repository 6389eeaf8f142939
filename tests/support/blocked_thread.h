#pragma once

#include <sys/syscall.h>
#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace tallyfin {

// Whether the thread `tid` of this process sits in poll() or ppoll(), as /proc tells it. Where
// the kernel does not say which call a thread is in, a sleeping thread counts.
inline bool blockedInPoll(pid_t tid) {
    const std::string task = "/proc/self/task/" + std::to_string(tid);
    std::ifstream syscallFile(task + "/syscall");
    std::string call;
    if (syscallFile >> call) {
#ifdef SYS_poll
        if (call == std::to_string(SYS_poll)) {
            return true;
        }
#endif
        return call == std::to_string(SYS_ppoll);
    }
    std::ifstream statFile(task + "/stat");
    std::string pid;
    std::string name;
    char state = 0;
    statFile >> pid >> name >> state;
    return state == 'S';
}

// Waits until the thread `tid` of this process sits blocked in poll(). The wait is for another
// thread to get there, never for time to pass; its deadline only keeps a broken build from
// hanging. False when the thread never got there.
inline bool waitUntilBlockedInPoll(pid_t tid,
                                   std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!blockedInPoll(tid)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

}  // namespace tallyfin
