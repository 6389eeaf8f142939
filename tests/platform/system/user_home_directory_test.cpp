/*
 * Tests currentUserHomeDirectory: an absolute $HOME is used as it is, and an unset, empty or
 * relative $HOME falls back to the current uid's entry in the password database. A guard puts
 * $HOME back afterwards.
 */
#include "platform/system/user_home_directory.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tallyfin {
namespace {

struct HomeCase {
    const char* name;
    std::optional<std::string> homeVariable;
    bool fromVariable;
};

// Puts $HOME back as it was, since the process environment outlives the test.
class HomeVariableGuard {
public:
    // Keeps the optional empty when $HOME is unset, so the destructor can tell unset apart from
    // empty.
    HomeVariableGuard() {
        if (const char* value = std::getenv("HOME")) {
            saved_ = value;
        }
    }
    HomeVariableGuard(const HomeVariableGuard&) = delete;
    HomeVariableGuard& operator=(const HomeVariableGuard&) = delete;
    // Restores on scope exit, including when a fatal assertion returns from the test early.
    ~HomeVariableGuard() {
        if (saved_) {
            setenv("HOME", saved_->c_str(), 1);
        } else {
            unsetenv("HOME");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST(UserHomeDirectoryTest, PrefersAnAbsoluteHomeVariable) {
    const HomeVariableGuard guard;
    // getpwuid returns static storage that the next such call may overwrite, so pw_dir is copied
    // into a path at once.
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    const std::filesystem::path databaseHome{entry->pw_dir};

    const std::vector<HomeCase> cases = {
        {"absolute", "/srv/users/ada", true},
        {"unset", std::nullopt, false},
        {"empty", "", false},
        {"relative", "users/ada", false},
    };
    for (const HomeCase& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.homeVariable) {
            setenv("HOME", row.homeVariable->c_str(), 1);
        } else {
            unsetenv("HOME");
        }
        // For the rows that do not use the variable, the expected home is the database's, whatever
        // $HOME holds.
        const std::filesystem::path expected =
            row.fromVariable ? std::filesystem::path{*row.homeVariable} : databaseHome;
        EXPECT_EQ(currentUserHomeDirectory(), expected);
    }
}

}  // namespace
}  // namespace tallyfin
