// A loopback HTTPS stand-in for the usage endpoint, for the demo and the end-to-end test. Each
// request re-reads the reply file, so rewriting it changes the next answer.
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "loopback_https_server.h"
#include "reply_file.h"
#include "request_log.h"
#include "server_options.h"

namespace {

using namespace tallyfin;

// The current time in whole Unix seconds, handed to readReplyFile on each request.
std::int64_t unixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The responder holds options by reference, so options must outlive the server; main's options
// last until it returns, past the server's scope.
Responder replyFromFile(const UsageServerOptions& options) {
    return [&options](const ReceivedRequest& request) -> ServerAction {
        if (options.log) {
            // A fresh append stream for each request, closed at the end of the statement, so the
            // entry is in the file before the reply is read.
            std::ofstream(*options.log, std::ios::app) << requestLogEntry(request);
        }
        if (auto reply = readReplyFile(options.replyFile, unixNow())) {
            return *reply;
        }
        std::cerr << "tallyfin-usage-server: " << options.replyFile.string()
                  << ": unreadable, or its first line is not a status code\n";
        // An unreadable reply file still gets an answer: status 500 with an empty body.
        return ServerReply{.status = 500, .body = {}, .extraHeaderLines = {}};
    };
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program name.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = parseUsageServerOptions(arguments);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "tallyfin-usage-server: " << *problem << "\n" << usageServerUsage;
        return 2;
    }
    const auto& options = std::get<UsageServerOptions>(parsed);

    // Blocked before the server thread starts, so that only sigwait() below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const LoopbackHttpsServer server(
            ServerCertificate{.certificate = options.certificate, .privateKey = options.privateKey},
            replyFromFile(options), options.port);
        if (options.portFile) {
            // Truncated on each start, so the file holds only this run's port.
            std::ofstream(*options.portFile, std::ios::trunc) << server.port() << "\n";
        }
        // std::endl flushes, so a process reading standard output sees the origin at once.
        std::cout << server.origin() << std::endl;
        int received = 0;
        // Waits for SIGTERM or SIGINT; leaving the try block then destroys the server before main
        // returns 0.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "tallyfin-usage-server: " << error.what() << "\n";
        // Exit status 1 for a failure to start serving, apart from 2 for bad arguments.
        return 1;
    }
    return 0;
}
