#include "app/command_line.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace tallyfin {
namespace {

constexpr int misuseStatus = 2;
constexpr int writeFailedStatus = 1;

//: Shown by tallyfin --help. Keep the option names, "tallyfin", "man tallyfin" and
//: ~/.codex/auth.json as they are, the options' column aligned, and lines no longer than these.
constexpr const char* usage = QT_TRANSLATE_NOOP(
    "CommandLine",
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
    "More in the manual page: man tallyfin");

//: %1 is the option given, in quotes, such as '--bogus'.
constexpr const char* unknownOption =
    QT_TRANSLATE_NOOP("CommandLine", "tallyfin: unknown option %1; try 'tallyfin --help'");
//: %1 is the first argument given, in quotes.
constexpr const char* noArguments = QT_TRANSLATE_NOOP(
    "CommandLine", "tallyfin: takes no arguments, but was given %1; try 'tallyfin --help'");
//: %1 is the system's reason, in English, such as "No space left on device".
constexpr const char* writeFailedBecause =
    QT_TRANSLATE_NOOP("CommandLine", "tallyfin: could not write to standard output: %1");
constexpr const char* writeFailed =
    QT_TRANSLATE_NOOP("CommandLine", "tallyfin: could not write to standard output");

// `text` with its %1 replaced by `value`, byte for byte: an argument need not be valid UTF-8.
std::string withArgument(std::string text, std::string_view value) {
    if (const std::size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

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

int refuse(std::FILE* err, const std::string& line) {
    std::fprintf(err, "%s\n", line.c_str());
    return misuseStatus;
}

// Whatever went wrong on the way out, the stream says so once it is flushed.
int answer(std::string_view text, const QTranslator& catalogue, std::FILE* out, std::FILE* err) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                         std::fflush(out) == 0 && std::ferror(out) == 0;
    if (written) {
        return 0;
    }
    const int error = errno;
    const std::string line =
        error != 0
            ? withArgument(commandLineText(catalogue, writeFailedBecause), std::strerror(error))
            : commandLineText(catalogue, writeFailed);
    std::fprintf(err, "%s\n", line.c_str());
    return writeFailedStatus;
}

}  // namespace

std::string commandLineText(const QTranslator& catalogue, const char* source) {
    const QString translated = catalogue.translate("CommandLine", source);
    return translated.isEmpty() ? std::string(source) : translated.toStdString();
}

std::optional<int> answerCommandLine(std::span<const char* const> arguments,
                                     const std::function<std::string()>& version,
                                     const QTranslator& catalogue, std::FILE* out, std::FILE* err) {
    std::optional<std::string_view> word;
    bool options = true;
    for (const char* argument : arguments) {
        const std::string_view text(argument);
        if (options && text == "--") {
            options = false;
        } else if (options && text == "--help") {
            return answer(commandLineText(catalogue, usage) + "\n", catalogue, out, err);
        } else if (options && text == "--version") {
            return answer("Tallyfin " + version() + "\n", catalogue, out, err);
        } else if (options && text.size() > 1 && text.front() == '-') {
            return refuse(err,
                          withArgument(commandLineText(catalogue, unknownOption), shown(text)));
        } else if (!word) {
            word = text;
        }
    }
    if (word) {
        return refuse(err, withArgument(commandLineText(catalogue, noArguments), shown(*word)));
    }
    return std::nullopt;
}

}  // namespace tallyfin
