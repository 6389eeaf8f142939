#include "platform/system/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <span>
#include <string>

extern char** environ;

namespace tallyfin {
namespace {

// The set-up of the child between its fork and its exec, as posix_spawn takes it.
class SpawnSettings {
public:
    explicit SpawnSettings(int outputPipe) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
        // The pipe first: in a process started without standard descriptors it may be one of
        // them.
        ok_ = posix_spawn_file_actions_adddup2(&actions_, outputPipe, STDOUT_FILENO) == 0 &&
              posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0) ==
                  0 &&
              posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY,
                                               0) == 0 &&
              posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1) == 0;
        // Signals this process ignores or blocks (a toolkit may do either) stay no business of
        // the child's.
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        ok_ = ok_ && posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
              posix_spawnattr_setsigdefault(&attributes_, &all) == 0 &&
              posix_spawnattr_setflags(&attributes_,
                                       POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
    ~SpawnSettings() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] const posix_spawn_file_actions_t* actions() const { return &actions_; }
    [[nodiscard]] const posix_spawnattr_t* attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attributes_{};
    bool ok_ = false;
};

// Through syscall(): glibc 2.36's <sys/pidfd.h> declares its wrappers without C linkage.
int openPidfd(pid_t pid) {
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0U));
}

void closeIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

std::optional<ChildProcess> ChildProcess::start(const std::filesystem::path& program) {
    std::array<int, 2> pipe{-1, -1};
    // Close-on-exec, so that no other program this process starts keeps the write end open.
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    int& readEnd = pipe[0];
    int& writeEnd = pipe[1];
    // Only the reading end: the program's writes block as usual.
    if (fcntl(readEnd, F_SETFL, O_NONBLOCK) != 0) {
        closeIfOpen(readEnd);
        closeIfOpen(writeEnd);
        return std::nullopt;
    }
    pid_t pid = -1;
    int spawned = -1;
    {
        const SpawnSettings settings(writeEnd);
        std::string path = program.string();
        std::array<char*, 2> arguments{path.data(), nullptr};
        if (settings.ok()) {
            spawned = posix_spawn(&pid, path.c_str(), settings.actions(), settings.attributes(),
                                  arguments.data(), environ);
        }
    }
    closeIfOpen(writeEnd);
    if (spawned != 0) {
        closeIfOpen(readEnd);
        return std::nullopt;
    }
    // Nothing else reaps this child, so its number stays its own until it is reaped.
    const int pidfd = openPidfd(pid);
    if (pidfd < 0) {
        kill(pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        closeIfOpen(readEnd);
        return std::nullopt;
    }
    return ChildProcess(pidfd, readEnd);
}

ChildProcess::ChildProcess(int pidfd, int output) : pidfd_(pidfd), output_(output) {}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pidfd_(other.pidfd_), output_(other.output_), reaped_(other.reaped_) {
    other.pidfd_ = -1;
    other.output_ = -1;
    other.reaped_ = true;
}

ChildProcess::~ChildProcess() {
    if (!reaped_) {
        signal(SIGKILL);
        reap();
    }
    closeIfOpen(output_);
    closeIfOpen(pidfd_);
}

ChildProcess::Output ChildProcess::collect(std::size_t maxBytes) {
    // Room for one byte past the cap, so that a program that writes more is told from one that
    // writes just the cap.
    Output output{.bytes = MappedBytes(maxBytes + 1), .overflowed = false, .succeeded = false};
    // Until the output ends or the program does: a descendant it left behind may hold the pipe
    // open for as long as it likes. Whatever the program wrote is in the pipe once it has ended.
    std::array<pollfd, 2> watched{pollfd{.fd = output_, .events = POLLIN, .revents = 0},
                                  pollfd{.fd = pidfd_, .events = POLLIN, .revents = 0}};
    bool reading = true;
    while (reading) {
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        const bool ended = (watched[1].revents & POLLIN) != 0;
        while (true) {
            const std::span<char> room = output.bytes.room();
            const ssize_t count = read(output_, room.data(), room.size());
            const int error = errno;
            output.bytes.grow(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            if (count < 0 && error == EINTR) {
                continue;
            }
            if (count < 0 && error == EAGAIN) {
                reading = !ended;
                break;
            }
            if (count <= 0) {
                reading = false;
                break;
            }
            if (output.bytes.size() > maxBytes) {
                output.bytes.release();
                output.overflowed = true;
                signal(SIGKILL);
                reading = false;
                break;
            }
        }
    }
    closeIfOpen(output_);
    const siginfo_t end = reap();
    output.succeeded = end.si_code == CLD_EXITED && end.si_status == 0;
    return output;
}

void ChildProcess::signal(int signal) const {
    if (pidfd_ >= 0) {
        syscall(SYS_pidfd_send_signal, pidfd_, signal, nullptr, 0U);
    }
}

bool ChildProcess::waitForEnd(std::chrono::milliseconds patience) const {
    // A pidfd turns readable once its process has ended.
    pollfd ended{.fd = pidfd_, .events = POLLIN, .revents = 0};
    const auto milliseconds = std::clamp<std::chrono::milliseconds::rep>(
        patience.count(), 0, std::numeric_limits<int>::max());
    return poll(&ended, 1, static_cast<int>(milliseconds)) > 0;
}

siginfo_t ChildProcess::reap() {
    siginfo_t end{};
    while (waitid(P_PIDFD, static_cast<id_t>(pidfd_), &end, WEXITED) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    return end;
}

}  // namespace tallyfin
