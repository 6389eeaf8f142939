/*
 * Works out the version the app shows. A recorded version wins unless it is empty or the
 * placeholder; otherwise the newest tag that git describe reports in the working directory is
 * used; otherwise the placeholder. gitVersion spawns git with stdout on a close-on-exec pipe,
 * reads the pipe to its end and then reaps the child. versionFromTag accepts only valid UTF-8
 * that, once trimmed, reads like v1.2.3. Pipe and SpawnActions release what they hold on every
 * return path.
 */
#include "app/app_version.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <regex>
#include <system_error>

extern char** environ;

namespace tallyfin {
namespace {

constexpr std::string_view placeholderVersion = "0.0.0";
constexpr const char* gitPath = "/usr/bin/git";
// A tag line is short; anything longer cannot be a version, but is still drained to its end.
constexpr std::size_t outputLimit = 4096;

// With no destination buffer, u_strFromUTF8 only measures. Valid input ends in a buffer-overflow
// error, or in a not-terminated warning when the input is empty. Any other error means the bytes
// are not UTF-8.
bool isValidUtf8(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    return status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING ||
           U_SUCCESS(status);
}

class Pipe {
public:
    // Close-on-exec keeps these ends out of spawned programs; git gets the write end only through
    // the dup2 onto its stdout.
    Pipe() { valid_ = ::pipe2(fds_.data(), O_CLOEXEC) == 0; }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        closeRead();
        closeWrite();
    }

    [[nodiscard]] bool valid() const { return valid_; }
    [[nodiscard]] int readEnd() const { return fds_[0]; }
    [[nodiscard]] int writeEnd() const { return fds_[1]; }
    void closeRead() { closeEnd(0); }
    void closeWrite() { closeEnd(1); }

private:
    // -1 marks a closed end, so closeWrite after the spawn and the destructor together close each
    // descriptor once.
    void closeEnd(std::size_t end) {
        if (valid_ && fds_[end] >= 0) {
            ::close(fds_[end]);
            fds_[end] = -1;
        }
    }

    std::array<int, 2> fds_{-1, -1};
    bool valid_ = false;
};

class SpawnActions {
public:
    SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }

    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

// Reads to end of file; none when there was more than any tag line could be.
std::optional<std::string> readToEnd(int fd) {
    std::string output;
    bool tooLong = false;
    std::array<char, 512> buffer{};
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        const auto size = static_cast<std::size_t>(count);
        // The limit applies to the total. With 4000 bytes kept, a 512-byte chunk makes 4512, so
        // that chunk and all later ones are dropped and the result is none.
        if (output.size() + size > outputLimit) {
            tooLong = true;
        } else {
            output.append(buffer.data(), size);
        }
    }
    if (tooLong) {
        return std::nullopt;
    }
    return output;
}

std::optional<int> waitForExit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
    // A child ended by a signal, or a failed waitpid, gives no exit code at all.
    if (!WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

}  // namespace

std::string AppVersion::current(std::string_view recorded) {
    std::error_code error;
    const std::filesystem::path workingDirectory = std::filesystem::current_path(error);
    // A working directory that cannot be read becomes an empty path, which resolve takes as no
    // repository and so skips git.
    return resolve(recorded, error ? std::filesystem::path() : workingDirectory);
}

std::string AppVersion::resolve(std::string_view recorded,
                                const std::filesystem::path& workingDirectory) {
    if (!recorded.empty() && recorded != placeholderVersion) {
        return std::string(recorded);
    }
    if (!workingDirectory.empty()) {
        if (auto version = gitVersion(workingDirectory)) {
            return *version;
        }
    }
    return std::string(placeholderVersion);
}

std::optional<std::string> AppVersion::versionFromTag(std::string_view output) {
    if (!isValidUtf8(output)) {
        return std::nullopt;
    }
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(output.data(), static_cast<int32_t>(output.size())));
    std::string trimmed;
    text.trim().toUTF8String(trimmed);
    // regex_match must cover the whole trimmed text, so "v1.4.2" passes and gives "1.4.2", while
    // "v1.4" or "v1.4.2-rc1" fails.
    static const std::regex versionTag("v[0-9]+\\.[0-9]+\\.[0-9]+");
    if (!std::regex_match(trimmed, versionTag)) {
        return std::nullopt;
    }
    return trimmed.substr(1);
}

std::optional<std::string> AppVersion::gitVersion(const std::filesystem::path& workingDirectory) {
    Pipe output;
    if (!output.valid()) {
        return std::nullopt;
    }
    SpawnActions actions;
    // Stdin and stderr go to /dev/null, so git reads no input and writes no messages to the app's
    // terminal. Any action that cannot be added gives none before spawning.
    if (::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0) !=
            0 ||
        ::posix_spawn_file_actions_adddup2(actions.get(), output.writeEnd(), STDOUT_FILENO) != 0 ||
        ::posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY,
                                           0) != 0 ||
        ::posix_spawn_file_actions_addchdir_np(actions.get(), workingDirectory.c_str()) != 0) {
        return std::nullopt;
    }

    std::array<char*, 5> arguments{const_cast<char*>(gitPath), const_cast<char*>("describe"),
                                   const_cast<char*>("--tags"), const_cast<char*>("--abbrev=0"),
                                   nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, gitPath, actions.get(), nullptr, arguments.data(), environ) != 0) {
        return std::nullopt;
    }
    // Closing the parent's copy of the write end leaves git as the only writer, so read sees end
    // of file once git exits.
    output.closeWrite();

    // Drained before waiting: a child whose output fills the pipe would never exit otherwise.
    const std::optional<std::string> printed = readToEnd(output.readEnd());
    const std::optional<int> exitStatus = waitForExit(pid);
    // Output is used only when git exited with status 0 and stayed within the limit.
    if (exitStatus != 0 || !printed) {
        return std::nullopt;
    }
    return versionFromTag(*printed);
}

}  // namespace tallyfin
