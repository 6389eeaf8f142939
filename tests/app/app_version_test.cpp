/*
 * Tests AppVersion. versionFromTag accepts only a single tag line of "v" followed by three ASCII
 * numbers, with whitespace around it allowed. resolve returns a recorded version unless it is
 * empty or "0.0.0"; in those cases it asks git for the nearest tag in the given folder and falls
 * back to "0.0.0". The git tests work in a temporary folder set as GIT_CEILING_DIRECTORIES, so git
 * cannot reach a repository above it.
 */
#include "app/app_version.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tallyfin {
namespace {

namespace fs = std::filesystem;

TEST(AppVersionTest, AcceptsOnlyAVAndThreeNumbers) {
    // Surrounding whitespace and a final newline are allowed. A second line, an uppercase V,
    // missing or extra parts, a suffix, empty parts and non-ASCII bytes are all refused.
    const struct {
        std::string printed;
        std::optional<std::string> version;
    } cases[] = {
        {"v2.3.4\n", "2.3.4"},
        {"v10.20.30", "10.20.30"},
        {" \tv1.0.0\r\n", "1.0.0"},
        {"2.3.4\n", std::nullopt},
        {"v2.3\n", std::nullopt},
        {"v2.3.4-rc1\n", std::nullopt},
        {"V2.3.4\n", std::nullopt},
        {"v2.3.4\nv2.3.5\n", std::nullopt},
        {"v2..3.4", std::nullopt},
        {"v\xEF\xBC\x92.3.4", std::nullopt},  // a full-width digit two
        {"v2.3.4\xFF", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.printed);
        EXPECT_EQ(AppVersion::versionFromTag(sample.printed), sample.version);
    }
}

// Temporary folders with git repositories in them; git never looks above the root.
class AppVersionGitTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the pattern string becomes the new folder's
        // path.
        std::string pattern = (fs::temp_directory_path() / "tallyfin-version-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ASSERT_EQ(::setenv("GIT_CEILING_DIRECTORIES", root_.c_str(), 1), 0);
    }
    void TearDown() override {
        ::unsetenv("GIT_CEILING_DIRECTORIES");
        fs::remove_all(root_);
    }

    // A repository with one commit, tagged `tag` unless it is empty.
    fs::path repository(const std::string& name, const std::string& tag) {
        const fs::path folder = root_ / name;
        fs::create_directories(folder);
        // The identity is passed with -c so that the commit works without any user configuration.
        // The folder is single-quoted for the shell.
        const std::string git = "git -C '" + folder.string() +
                                "' -c user.name=Test -c user.email=test@example.invalid ";
        EXPECT_EQ(run(git + "init -q"), 0);
        EXPECT_EQ(run(git + "commit -q --allow-empty -m start"), 0);
        if (!tag.empty()) {
            EXPECT_EQ(run(git + "tag '" + tag + "'"), 0);
        }
        return folder;
    }

    fs::path plainFolder(const std::string& name) {
        const fs::path folder = root_ / name;
        fs::create_directories(folder);
        return folder;
    }

private:
    static int run(const std::string& command) {
        // std::system returns the shell's status. Output is discarded so that git's messages stay
        // out of the test log.
        return std::system((command + " >/dev/null 2>&1").c_str());
    }

    fs::path root_;
};

TEST_F(AppVersionGitTest, FallsBackToTheNearestTagOrThePlaceholder) {
    const struct {
        const char* tag;
        const char* version;
    } cases[] = {
        {"v2.3.4", "2.3.4"},     {"v10.20.30", "10.20.30"}, {"2.3.4", "0.0.0"}, {"v2.3", "0.0.0"},
        {"v2.3.4-rc1", "0.0.0"}, {"V2.3.4", "0.0.0"},       {"", "0.0.0"},
    };
    int index = 0;
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.tag);
        const fs::path folder = repository("repo" + std::to_string(index++), sample.tag);
        // An empty recorded version and the placeholder both fall through to git.
        for (const char* recorded : {"", "0.0.0"}) {
            EXPECT_EQ(AppVersion::resolve(recorded, folder), sample.version);
        }
    }
    // A folder outside any repository and a folder that does not exist both end at the
    // placeholder.
    EXPECT_EQ(AppVersion::resolve("", plainFolder("no-repository")), "0.0.0");
    EXPECT_EQ(AppVersion::resolve("", plainFolder("gone") / "missing"), "0.0.0");
}

// The counter is volatile sig_atomic_t so that the handler's write is seen by the test code.
volatile sig_atomic_t childrenEnded = 0;

// Counts the children of this process that end while it exists. This test program has one
// thread, so the signal of a child that has been waited for has been handled by then.
class ChildEndCounter {
public:
    ChildEndCounter() {
        struct sigaction action {};
        // A lambda without captures converts to the plain function pointer that sa_handler takes.
        // SA_RESTART resumes calls that the signal interrupts.
        action.sa_handler = [](int) { childrenEnded = childrenEnded + 1; };
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGCHLD, &action, &previous_);
        childrenEnded = 0;
    }
    ChildEndCounter(const ChildEndCounter&) = delete;
    ChildEndCounter& operator=(const ChildEndCounter&) = delete;
    // Restores whatever handler was installed before, so later tests see SIGCHLD as they did
    // before this one.
    ~ChildEndCounter() { ::sigaction(SIGCHLD, &previous_, nullptr); }

    [[nodiscard]] int count() const { return childrenEnded; }

private:
    struct sigaction previous_ {};
};

TEST_F(AppVersionGitTest, RecordedVersionIsUsedAsItStandsWithoutStartingGit) {
    const fs::path tagged = repository("tagged", "v9.9.9");
    const ChildEndCounter children;
    // A recorded version is returned exactly as written, even when it is not three numbers or has
    // spaces, and no child process is started.
    for (const char* recorded : {"1.4.2", "1.4", "2.0 beta", " 3.0.0 "}) {
        SCOPED_TRACE(recorded);
        EXPECT_EQ(AppVersion::resolve(recorded, tagged), recorded);
    }
    EXPECT_EQ(children.count(), 0);
    // Only the placeholder starts git, and it starts it exactly once.
    EXPECT_EQ(AppVersion::resolve("0.0.0", tagged), "9.9.9");
    EXPECT_EQ(children.count(), 1);
}

}  // namespace
}  // namespace tallyfin
