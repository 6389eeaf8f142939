#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tallyfin {
namespace {

// A stream whose text can be read once it is closed.
class CapturedStream {
public:
    CapturedStream() : stream_(open_memstream(&buffer_, &size_)) {}
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;
    ~CapturedStream() {
        close();
        std::free(buffer_);
    }

    [[nodiscard]] std::FILE* get() const { return stream_; }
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
    std::FILE* stream_;
};

struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
    int versionLookups = 0;
};

Answer answerFor(const std::vector<const char*>& arguments) {
    CapturedStream out;
    CapturedStream err;
    Answer answer;
    answer.status = answerCommandLine(
        arguments,
        [&answer] {
            ++answer.versionLookups;
            return std::string("1.2.3");
        },
        out.get(), err.get());
    answer.out = out.text();
    answer.err = err.text();
    return answer;
}

constexpr char help[] = "help";
constexpr char version[] = "Tallyfin 1.2.3\n";
constexpr char refusal[] = "refusal";

TEST(CommandLineTest, AnswersHelpAndVersionAndRefusesEverythingElseAsGnuToolsDo) {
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
            EXPECT_EQ(answer.err.find('\n'), answer.err.size() - 1) << answer.err;
        } else {
            EXPECT_EQ(answer.err, sample.err);
        }
    }
}

TEST(CommandLineTest, AnAnswerThatCannotBeWrittenEndsWithStatusOneAndSaysWhy) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        CapturedStream err;
        const std::vector<const char*> arguments{option};
        EXPECT_EQ(answerCommandLine(
                      arguments, [] { return std::string("1.2.3"); }, full, err.get()),
                  1);
        std::fclose(full);
        EXPECT_EQ(err.text(),
                  "tallyfin: could not write to standard output: No space left on device\n");
    }
}

}  // namespace
}  // namespace tallyfin
