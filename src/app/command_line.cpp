#include "app/command_line.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace tallyfin {
namespace {

constexpr int misuseStatus = 2;
constexpr int writeFailedStatus = 1;

constexpr std::string_view usage =
    "Usage: tallyfin [--help | --version]\n"
    "\n"
    "Shows how much of your Codex allowance is left in the status area of the desktop's\n"
    "panel, and a panel of the figures on a click. Started from a desktop session without\n"
    "arguments, it runs until you choose Quit; started again, it opens the running app's\n"
    "panel. It reads the Codex sign-in in ~/.codex/auth.json.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "More in the manual page: man tallyfin\n";

// The refused argument as the one line shows it: a control character would break the line.
std::string shown(std::string_view argument) {
    std::string text(argument);
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') {
            c = '?';
        }
    }
    return "'" + text + "'";
}

int refuse(std::FILE* err, const std::string& why) {
    std::fprintf(err, "tallyfin: %s; try 'tallyfin --help'\n", why.c_str());
    return misuseStatus;
}

// Whatever went wrong on the way out, the stream says so once it is flushed.
int answer(std::string_view text, std::FILE* out, std::FILE* err) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                         std::fflush(out) == 0 && std::ferror(out) == 0;
    if (written) {
        return 0;
    }
    const int error = errno;
    std::fprintf(err, "tallyfin: could not write to standard output%s%s\n", error != 0 ? ": " : "",
                 error != 0 ? std::strerror(error) : "");
    return writeFailedStatus;
}

}  // namespace

std::optional<int> answerCommandLine(std::span<const char* const> arguments,
                                     const std::function<std::string()>& version, std::FILE* out,
                                     std::FILE* err) {
    std::optional<std::string_view> word;
    bool options = true;
    for (const char* argument : arguments) {
        const std::string_view text(argument);
        if (options && text == "--") {
            options = false;
        } else if (options && text == "--help") {
            return answer(usage, out, err);
        } else if (options && text == "--version") {
            return answer("Tallyfin " + version() + "\n", out, err);
        } else if (options && text.size() > 1 && text.front() == '-') {
            return refuse(err, "unknown option " + shown(text));
        } else if (!word) {
            word = text;
        }
    }
    if (word) {
        return refuse(err, "takes no arguments, but was given " + shown(*word));
    }
    return std::nullopt;
}

}  // namespace tallyfin
