#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "codex_home.h"
#include "environment_override.h"
#include "loopback_connect_proxy.h"
#include "loopback_pac_server.h"
#include "platform/system/child_process.h"
#include "scripted_https_server.h"
#include "test_certificates.h"
#include "usage/fetch_report.h"

// A refresh of the fetch helper whose proxy is a PAC file (https_proxy=pac+http://...), against
// loopback PAC servers. libproxy's lookup cannot be interrupted: a script that never returns or
// a file that never comes holds it until the helper ends. The helper here is the loopback one
// with a request deadline of five seconds; how long a refresh takes and what CPU time it costs
// with the real deadline, scripts/bench.sh prints.
namespace tallyfin {
namespace {

constexpr std::string_view usageBody =
    R"({"rate_limit": {"primary_window": {"used_percent": 27}}})";

class PacFetchTest : public ::testing::Test {
protected:
    PacFetchTest() {
        home_.writeToken("pac-token");
        environment_.set("HOME", home_.path().string());
        // The loopback helper asks the server on the port it took.
        environment_.set("TALLYFIN_LOOPBACK_PORT", std::to_string(server_.port()));
        // Only the environment names the proxy: no desktop's settings, no other variable.
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy",
              "NO_PROXY", "_PX_DEBUG_PACURL", "PX_MODULE_PATH", "XDG_CURRENT_DESKTOP",
              "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION"}) {
            environment_.set(name, std::nullopt);
        }
    }

    TestCertificates certificates_ = certificatesIn(TALLYFIN_LOOPBACK_CA_FOLDER);
    ScriptedHttpsServer server_{certificates_.server};
    LoopbackConnectProxy proxy_;
    CodexHome home_;
    EnvironmentOverride environment_;
};

TEST_F(PacFetchTest, APacFileCostsOneLookupAndOneDeadlineAtMost) {
    struct Row {
        const char* name;
        std::string script;
        LoopbackPacServer::Pace pace;
        std::string report;
        bool delivered;  // the request went through the PAC file's proxy to the server
    };
    const std::string throughProxy =
        "function FindProxyForURL(url, host) { return \"PROXY " + proxy_.url().substr(7) + "\"; }";
    const std::vector<Row> rows = {
        {"AScriptThatNeverReturns", "function FindProxyForURL(url, host) { while (true) {} }",
         LoopbackPacServer::Pace::atOnce, "tallyfin-fetch 1\nerror networkUnavailable\n", false},
        {"AFileThatNeverComes", throughProxy, LoopbackPacServer::Pace::never,
         "tallyfin-fetch 1\nerror networkUnavailable\n", false},
        {"AFileThatComesSlowly", throughProxy, LoopbackPacServer::Pace::trickled,
         "tallyfin-fetch 1\nusage\n" + std::string(usageBody), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LoopbackPacServer pacServer(row.script, row.pace);
        EnvironmentOverride proxySetting;
        proxySetting.set("https_proxy", "pac+" + pacServer.url());
        const std::size_t requestsBefore = server_.received().size();
        const std::size_t tunnelsBefore = proxy_.received().size();
        if (row.delivered) {
            server_.enqueue(
                ServerReply{.status = 200, .body = std::string(usageBody), .extraHeaderLines = {}});
        }

        auto helper = ChildProcess::start(TALLYFIN_SHORT_DEADLINE_FETCH_HELPER);
        ASSERT_TRUE(helper);
        const ChildProcess::Output output = helper->collect(maxFetchReportBytes);

        // It ended by itself, once its report was written: the lookup still running in it did
        // not keep it, and no later attempt waited on that lookup again.
        EXPECT_TRUE(output.succeeded);
        EXPECT_EQ(output.bytes.view(), row.report);
        EXPECT_EQ(pacServer.requests(), 1U);
        EXPECT_EQ(server_.received().size() - requestsBefore, row.delivered ? 1U : 0U);
        EXPECT_EQ(proxy_.received().size() - tunnelsBefore, row.delivered ? 1U : 0U);
    }
}

}  // namespace
}  // namespace tallyfin
