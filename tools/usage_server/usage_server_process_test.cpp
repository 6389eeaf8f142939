/*
 * Runs the built usage server as a child process and talks to it over HTTPS through the curl
 * session. One test starts it with every option and reads the origin it prints first. It then
 * fetches the sample reply, rewrites the reply file, fetches again, stops the server and checks
 * the request log. The other test gives incomplete options and expects exit status 2 with nothing
 * printed. UsageServerProcess owns the child and the read end of its standard output pipe, and
 * kills the child if a test ends early.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fixed_proxy_resolver.h"
#include "platform/http/curl_global.h"
#include "platform/http/curl_http_session.h"
#include "temporary_folder.h"
#include "test_certificates.h"
#include "usage/codex_usage_decoding.h"

// posix_spawn is given this array so the child inherits this process's environment.
extern char** environ;

namespace tallyfin {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The server as a child process, its standard output on a pipe.
class UsageServerProcess {
public:
    // In the child, standard output becomes the write end of the pipe and the read end is closed,
    // so only this process holds the read end.
    explicit UsageServerProcess(std::vector<std::string> arguments) {
        std::array<int, 2> pipeEnds{};
        if (pipe(pipeEnds.data()) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<char*> argv;
        std::string program = TALLYFIN_USAGE_SERVER;
        // argv[0] is the program path. The pointers refer to program and the copied arguments,
        // which outlive the posix_spawn call.
        argv.push_back(program.data());
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const int spawned =
            posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent closes its write end so that reads see end of file once the child exits.
        // Without this, firstLine could block forever.
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
        if (spawned != 0) {
            close(output_);
            throw std::runtime_error("could not start " + program);
        }
    }
    UsageServerProcess(const UsageServerProcess&) = delete;
    UsageServerProcess& operator=(const UsageServerProcess&) = delete;
    // Kills a child that has not yet been waited for, so a failing assertion never leaves a server
    // running.
    ~UsageServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(output_);
    }

    // The first line the server prints; empty if it ended before printing one.
    std::string firstLine() const {
        std::string line;
        char next = 0;
        // Reads one byte at a time so nothing past the first line is taken from the pipe. End of
        // file or an error ends the loop with what was read so far.
        while (read(output_, &next, 1) == 1 && next != '\n') {
            line += next;
        }
        return line;
    }

    // Sends SIGTERM and returns the exit status.
    int terminate() {
        kill(pid_, SIGTERM);
        return exitStatus();
    }

    // Waits for the end; the exit status, or -1 if it did not exit normally.
    int exitStatus() {
        int status = 0;
        waitpid(pid_, &status, 0);
        // Marks the child as reaped so the destructor does not signal a pid that may since have
        // been reused.
        pid_ = -1;
        // A death by signal gives -1. So terminate returns 0 only when the server handles SIGTERM
        // by exiting with status 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

class UsageServerProcessTest : public ::testing::Test {
protected:
    // Requests the usage path with a Bearer token that must not show up in the log.
    HttpResult fetch(const std::string& origin) {
        return session_.get(HttpRequest{.url = origin + "/backend-api/wham/usage",
                                        .headers = {{"Accept", "application/json"},
                                                    {"Authorization", "Bearer fake-secret-token"}},
                                        .idleTimeout = std::chrono::seconds(20)},
                            {});
    }

    // Members are built in this order: curl_ before session_, and certificates_ before the
    // session, which takes its CA bundle path. curl_ is destroyed last.
    CurlGlobal curl_;
    TemporaryFolder folder_;
    TestCertificates certificates_ = testCertificates(TestAuthority::trusted);
    CurlHttpSession session_{std::make_shared<FixedProxyResolver>(),
                             certificates_.caBundle.string()};
};

TEST_F(UsageServerProcessTest, AnswersFromTheReplyFileAndLogsWithoutTheToken) {
    const fs::path replyFile = folder_.path() / "reply";
    const fs::path portFile = folder_.path() / "port";
    const fs::path log = folder_.path() / "requests.log";
    // A copy lets the test overwrite the reply later without touching the sample.
    fs::copy_file(TALLYFIN_SAMPLE_USAGE_REPLY, replyFile);
    // Port 0 lets the server pick a free port, which the test learns from the first printed line
    // and from the port file.
    UsageServerProcess server({"--cert", certificates_.server.certificate.string(), "--key",
                               certificates_.server.privateKey.string(), "--port", "0",
                               "--port-file", portFile.string(), "--reply-file", replyFile.string(),
                               "--log", log.string()});

    const std::string origin = server.firstLine();
    ASSERT_TRUE(origin.starts_with("https://127.0.0.1:")) << origin;
    // The port file must hold the port from the printed origin, followed by a newline.
    EXPECT_EQ(readFile(portFile), origin.substr(origin.rfind(':') + 1) + "\n");

    const HttpResult sample = fetch(origin);
    ASSERT_TRUE(std::holds_alternative<HttpReply>(sample));
    EXPECT_EQ(std::get<HttpReply>(sample).status, 200);
    EXPECT_NE(std::get<HttpReply>(sample).body.find("\"balance\": \"12.50\""), std::string::npos);
    const auto usage = decodeCodexUsage(std::get<HttpReply>(sample).body);
    ASSERT_TRUE(usage.has_value());
    const UsageWindow& fiveHours = usage->rateLimit.value().primaryWindow.value();
    EXPECT_EQ(fiveHours.usedPercent, 27.0);
    // The reset moment must lie after the current time, as the placeholder expansion in the reply
    // makes it.
    EXPECT_GT(fiveHours.resetAt.value(), unixSeconds(std::chrono::system_clock::now()));

    // The next fetch must return the new status and body without a restart, because the server
    // reads the reply file again for each request.
    std::ofstream(replyFile, std::ios::trunc) << "503\nbusy";
    const HttpResult failing = fetch(origin);
    ASSERT_TRUE(std::holds_alternative<HttpReply>(failing));
    EXPECT_EQ(std::get<HttpReply>(failing).status, 503);
    EXPECT_EQ(std::get<HttpReply>(failing).body, "busy");

    // The log is read only after the server has exited.
    EXPECT_EQ(server.terminate(), 0);
    const std::string logged = readFile(log);
    EXPECT_EQ(logged.find("fake-secret-token"), std::string::npos);
    // Both requests are identical, so the log holds the same entry twice. The Host value is the
    // origin without its scheme.
    const std::string entry = "GET /backend-api/wham/usage HTTP/1.1\nHost: " +
                              origin.substr(std::string("https://").size()) +
                              "\nAccept: application/json\nAuthorization: Bearer <token>\n\n";
    EXPECT_EQ(logged, entry + entry);
}

TEST_F(UsageServerProcessTest, RefusesIncompleteOptions) {
    // Without --key and --reply-file, the server prints nothing on standard output and exits with
    // status 2.
    UsageServerProcess server({"--cert", certificates_.server.certificate.string()});
    EXPECT_EQ(server.firstLine(), "");
    EXPECT_EQ(server.exitStatus(), 2);
}

}  // namespace
}  // namespace tallyfin
