/*
 * Tests answerCommandLine. It either returns nullopt so the app starts, or writes help, the
 * version or a refusal to the streams it is given and returns an exit status. Both streams are
 * memory streams, so the output is compared byte for byte. The version lookup is a counting
 * callback, so tests can check that it runs only when the version is printed. Catalogues from the
 * build's folder check the translated texts.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ui_catalogues.h"

namespace tallyfin {
namespace {

// A stream whose text can be read once it is closed.
class CapturedStream {
public:
    // open_memstream updates buffer_ and size_ only when the stream is flushed or closed. That is
    // why text() closes the stream before reading them.
    CapturedStream() : stream_(open_memstream(&buffer_, &size_)) {}
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;
    // Closing comes first because fclose can still move buffer_, which is then freed once.
    ~CapturedStream() {
        close();
        std::free(buffer_);
    }

    [[nodiscard]] std::FILE* get() const { return stream_; }
    // After text() the stream is closed and get() returns null, so all writing must come before
    // the first read.
    std::string text() {
        close();
        return std::string(buffer_, size_);
    }

private:
    void close() {
        if (stream_ != nullptr) {
            std::fclose(stream_);
            stream_ = nullptr;
        }
    }

    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    // This must stay declared after buffer_ and size_. Members are initialised in declaration
    // order, so if it came first, their default initialisers would reset what open_memstream had
    // just stored in them.
    std::FILE* stream_;
};

struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
    int versionLookups = 0;
};

// The default empty translator leaves the English source texts.
Answer answerFor(const std::vector<const char*>& arguments,
                 const QTranslator& catalogue = QTranslator()) {
    CapturedStream out;
    CapturedStream err;
    Answer answer;
    answer.status = answerCommandLine(
        arguments,
        [&answer] {
            ++answer.versionLookups;
            return std::string("1.2.3");
        },
        catalogue, out.get(), err.get());
    answer.out = out.text();
    answer.err = err.text();
    return answer;
}

// help and refusal are markers compared by address, not by text; version is compared by address
// too (sample.out == version) as well as by content.
constexpr char help[] = "help";
constexpr char version[] = "Tallyfin 1.2.3\n";
constexpr char refusal[] = "refusal";

TEST(CommandLineTest, AnswersHelpAndVersionAndRefusesEverythingElseAsGnuToolsDo) {
    // The first argument that looks like an option decides: --help or --version answers with
    // status 0, and anything else is refused with status 2. Plain words before it do not matter,
    // and only when there is no option is the first plain word refused. After "--" nothing counts
    // as an option, and a newline in an argument is shown as '?'.
    const struct {
        std::vector<const char*> arguments;
        std::optional<int> status;
        const char* out;  // `help` for the usage text
        const char* err;  // `refusal` for one line that names the argument and --help
        const char* named = "";
    } cases[] = {
        {{}, std::nullopt, "", ""},
        {{"--help"}, 0, help, ""},
        {{"--version"}, 0, version, ""},
        {{"--help", "--version"}, 0, help, ""},
        {{"--version", "--help"}, 0, version, ""},
        {{"--version", "--bogus"}, 0, version, ""},
        {{"extra", "--version"}, 0, version, ""},
        {{"--bogus"}, 2, "", refusal, "'--bogus'"},
        {{"--bogus", "--help"}, 2, "", refusal, "'--bogus'"},
        {{"-h"}, 2, "", refusal, "'-h'"},
        {{"-v"}, 2, "", refusal, "'-v'"},
        {{"--help=all"}, 2, "", refusal, "'--help=all'"},
        {{"--Version"}, 2, "", refusal, "'--Version'"},
        {{"--verbose"}, 2, "", refusal, "'--verbose'"},
        {{"help"}, 2, "", refusal, "'help'"},
        {{"one", "two"}, 2, "", refusal, "'one'"},
        {{"-"}, 2, "", refusal, "'-'"},
        {{""}, 2, "", refusal, "''"},
        {{"--"}, std::nullopt, "", ""},
        {{"--", "--help"}, 2, "", refusal, "'--help'"},
        {{"two\nlines"}, 2, "", refusal, "'two?lines'"},
    };
    for (const auto& sample : cases) {
        std::string trace;
        for (const char* argument : sample.arguments) {
            trace += std::string(" [") + argument + "]";
        }
        SCOPED_TRACE(trace);
        const Answer answer = answerFor(sample.arguments);
        EXPECT_EQ(answer.status, sample.status);
        EXPECT_EQ(answer.versionLookups, sample.out == version ? 1 : 0);
        // Help is checked only by its first line and its --version line; the full English text is
        // pinned in EnglishKeepsTheSourceTexts.
        if (sample.out == help) {
            EXPECT_EQ(answer.out.rfind("Usage: tallyfin [--help | --version]\n", 0), 0u);
            EXPECT_NE(answer.out.find("  --version  "), std::string::npos);
        } else {
            EXPECT_EQ(answer.out, sample.out);
        }
        if (sample.err == refusal) {
            EXPECT_EQ(answer.err.rfind("tallyfin: ", 0), 0u) << answer.err;
            EXPECT_NE(answer.err.find(sample.named), std::string::npos) << answer.err;
            EXPECT_NE(answer.err.find("'tallyfin --help'"), std::string::npos) << answer.err;
            // The only newline must be the last byte, so a refusal is exactly one line.
            EXPECT_EQ(answer.err.find('\n'), answer.err.size() - 1) << answer.err;
        } else {
            EXPECT_EQ(answer.err, sample.err);
        }
    }
}

TEST(CommandLineTest, AnAnswerThatCannotBeWrittenEndsWithStatusOneAndSaysWhy) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        // /dev/full opens for writing, but each write to it fails with "No space left on device",
        // so the answer cannot be written.
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        CapturedStream err;
        const std::vector<const char*> arguments{option};
        EXPECT_EQ(
            answerCommandLine(
                arguments, [] { return std::string("1.2.3"); }, QTranslator(), full, err.get()),
            1);
        std::fclose(full);
        // The message carries the system's text for the error that the failed write reported.
        EXPECT_EQ(err.text(),
                  "tallyfin: could not write to standard output: No space left on device\n");
    }
}

// With the session's catalogue, loaded as the app loads it before there is an application, the
// usage and the refusals are in its language and still name the options as they are typed; the
// argument is shown byte for byte, whatever the language.
TEST(CommandLineTest, SpeaksTheSessionsLanguage) {
    const struct {
        const char* language;
        const char* usageLine;
        const char* unknownOption;
        const char* noArguments;
    } cases[] = {
        {"de-DE", "Aufruf: tallyfin [--help | --version]\n",
         "tallyfin: unbekannte Option '--bogus\xff'; siehe 'tallyfin --help'\n",
         "tallyfin: nimmt keine Argumente an, erhielt aber 'one'; siehe 'tallyfin --help'\n"},
        {"fr-FR", "Utilisation : tallyfin [--help | --version]\n",
         "tallyfin: option inconnue '--bogus\xff' ; essayez 'tallyfin --help'\n",
         "tallyfin: n'accepte aucun argument, mais a reçu 'one' ; essayez 'tallyfin --help'\n"},
        {"ja-JP", "使い方: tallyfin [--help | --version]\n",
         "tallyfin: 不明なオプション '--bogus\xff' です。'tallyfin --help' を参照してください\n",
         "tallyfin: 引数は受け付けませんが、'one' が指定されました。'tallyfin --help' "
         "を参照してください\n"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.language);
        QTranslator catalogue;
        // The catalogue is loaded by the same function the app uses; it returns true only when a
        // catalogue was loaded.
        ASSERT_TRUE(loadSessionCatalogue(catalogue, {sample.language},
                                         QStringLiteral(TALLYFIN_CATALOGUES_FOLDER)));

        const Answer usage = answerFor({"--help"}, catalogue);
        EXPECT_EQ(usage.status, 0);
        EXPECT_EQ(usage.out.rfind(sample.usageLine, 0), 0u) << usage.out;
        EXPECT_NE(usage.out.find("  --version  "), std::string::npos) << usage.out;
        EXPECT_NE(usage.out.find("man tallyfin\n"), std::string::npos) << usage.out;
        // A translated usage must not leave more than one blank line between its paragraphs.
        EXPECT_EQ(usage.out.find("\n\n\n"), std::string::npos) << usage.out;

        // The byte \xff reaches the translated message unchanged.
        EXPECT_EQ(answerFor({"--bogus\xff"}, catalogue).err, sample.unknownOption);
        EXPECT_EQ(answerFor({"one", "two"}, catalogue).err, sample.noArguments);
    }
}

// English, or no catalogue at all, leaves every byte of the English usage as it was.
TEST(CommandLineTest, EnglishKeepsTheSourceTexts) {
    QTranslator catalogue;
    // English comes first in the list, so no catalogue is loaded even though German follows, and
    // the call returns false.
    EXPECT_FALSE(loadSessionCatalogue(catalogue, {"en-US", "de-DE"},
                                      QStringLiteral(TALLYFIN_CATALOGUES_FOLDER)));
    EXPECT_EQ(
        answerFor({"--help"}, catalogue).out,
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
        "More in the manual page: man tallyfin\n");
    EXPECT_EQ(answerFor({"--bogus"}, catalogue).err,
              "tallyfin: unknown option '--bogus'; try 'tallyfin --help'\n");
}

}  // namespace
}  // namespace tallyfin
