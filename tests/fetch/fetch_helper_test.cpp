#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "codex_home.h"
#include "environment_override.h"
#include "platform/system/child_process.h"
#include "scripted_https_server.h"
#include "temporary_folder.h"
#include "test_certificates.h"
#include "usage/fetch_report.h"
#include "usage_request_expectation.h"

// The fetch helper of the loopback build, as the app runs it, against a loopback server on the
// loopback port that a certificate of the loopback CA identifies. The retry rules and their
// waits are the usage service's, tested on virtual time beside it.
namespace tallyfin {
namespace {

constexpr std::string_view usageBody =
    R"({"rate_limit": {"primary_window": {"used_percent": 27}}, "credits": {"balance": "12.50"}})";

class FetchHelperTest : public ::testing::Test {
protected:
    FetchHelperTest() {
        environment_.set("HOME", home_.path().string());
        // The loopback helper asks the server on the port it took.
        environment_.set("TALLYFIN_LOOPBACK_PORT", std::to_string(server_.port()));
        for (const char* proxy :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            environment_.set(proxy, std::nullopt);
        }
    }

    // What the helper wrote, and whether it then returned 0.
    [[nodiscard]] static ChildProcess::Output run() {
        auto helper = ChildProcess::start(TALLYFIN_LOOPBACK_FETCH_HELPER);
        if (!helper) {
            ADD_FAILURE() << "the helper did not start";
            return {};
        }
        return helper->collect(maxFetchReportBytes);
    }

    TestCertificates certificates_ = certificatesIn(TALLYFIN_LOOPBACK_CA_FOLDER);
    ScriptedHttpsServer server_{certificates_.server};
    CodexHome home_;
    EnvironmentOverride environment_;
};

TEST_F(FetchHelperTest, ReportsTheBodyOfTheOneUsageRequest) {
    home_.writeToken("header.payload.signature");
    server_.enqueue(
        ServerReply{.status = 200, .body = std::string(usageBody), .extraHeaderLines = {}});

    const ChildProcess::Output output = run();

    EXPECT_TRUE(output.succeeded);
    EXPECT_EQ(output.bytes.view(), "tallyfin-fetch 1\nusage\n" + std::string(usageBody));
    expectOneUsageRequest(server_, "header.payload.signature");
}

TEST_F(FetchHelperTest, ReportsWhatEndsAFetchAtOnce) {
    struct Case {
        const char* name;
        std::optional<ServerAction> reply;  // none: no credential file, and no request
        std::string report;
    };
    const std::vector<Case> cases = {
        {"NoCredentialFile", std::nullopt, "tallyfin-fetch 1\nerror notFound\n"},
        {"NotHttp", NotHttpReply{}, "tallyfin-fetch 1\nerror invalidResponse\n"},
        // Passed on as it came: the app decodes it, and finds it no usage record.
        {"UndecodableBody", ServerReply{.status = 200, .body = "[]", .extraHeaderLines = {}},
         "tallyfin-fetch 1\nusage\n[]"},
    };
    std::size_t requests = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.reply) {
            home_.writeToken("token");
            server_.enqueue(*row.reply);
            ++requests;
        } else {
            home_.removeAuthFile();
        }

        const ChildProcess::Output output = run();

        EXPECT_TRUE(output.succeeded);
        EXPECT_EQ(output.bytes.view(), row.report);
        EXPECT_EQ(server_.received().size(), requests);
    }
}

// The app's SIGTERM, at its deadline or when it quits, reaches the helper mid-fetch. The helper
// unwinds the fetch as a cancelled one, so that the token's copies are wiped as the fetch's end
// wipes them, and still reports and exits 0 rather than dying of the signal.
TEST_F(FetchHelperTest, ASigtermMidFetchEndsItAsCancelled) {
    struct Case {
        const char* name;
        std::vector<ServerAction> replies;
    };
    const std::vector<Case> cases = {
        {"DuringAReplyThatNeverComes", {StaySilent{}}},
        // The signal lands in the wait before the second request, or in that request.
        {"DuringTheWaitBeforeARetry",
         {ServerReply{.status = 503, .body = "", .extraHeaderLines = {}}, StaySilent{}}},
    };
    home_.writeToken("token");
    std::size_t requests = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        for (const ServerAction& reply : row.replies) {
            server_.enqueue(reply);
        }
        auto helper = ChildProcess::start(TALLYFIN_LOOPBACK_FETCH_HELPER);
        ASSERT_TRUE(helper);
        ASSERT_TRUE(server_.waitForRequests(++requests));

        helper->signal(SIGTERM);
        const ChildProcess::Output output = helper->collect(maxFetchReportBytes);

        EXPECT_TRUE(output.succeeded);
        EXPECT_EQ(output.bytes.view(), "tallyfin-fetch 1\nerror cancelled\n");
        requests = server_.received().size();
    }
}

TEST_F(FetchHelperTest, TakesNoArguments) {
    home_.writeToken("token");
    const TemporaryFolder folder;
    const std::string output = (folder.path() / "output").string();
    const std::string command =
        std::string(TALLYFIN_LOOPBACK_FETCH_HELPER) + " --verbose >" + output + " 2>/dev/null";

    const int status = std::system(command.c_str());

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(std::filesystem::file_size(output), 0U);
    EXPECT_TRUE(server_.received().empty());
}

}  // namespace
}  // namespace tallyfin
