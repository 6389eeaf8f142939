#include "fetch/fetch_helper_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "fetch/helper_process.h"
#include "fetch/usage_origin.h"
#include "platform/http/curl_global.h"
#include "platform/http/curl_http_session.h"
#include "platform/http/libproxy_lookup.h"
#include "platform/http/threaded_proxy_resolver.h"
#include "platform/system/boot_clock_waiter.h"
#include "platform/system/termination_stop.h"
#include "usage/fetch_report.h"

namespace tallyfin {
namespace {

static_assert(CurlHttpSession::maxBodyBytes <= maxReportedBodyBytes);

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

std::string fetchAndReport(const BuildSettings& settings, std::chrono::milliseconds requestDeadline,
                           const std::shared_ptr<const LibproxyLookup>& proxies,
                           std::stop_token stop) {
    const CurlGlobal curl;
    const CodexUsageService service(
        CodexAuthService::forCurrentUser(),
        std::make_shared<CurlHttpSession>(
            std::make_shared<ThreadedProxyResolver>(
                [proxies](const std::string& url) { return proxies->proxiesFor(url); }),
            settings.caBundle),
        std::make_shared<BootClockWaiter>(),
        CodexUsageService::endpointFor(usageOriginOf(settings)),
        CodexUsageService::defaultIdleTimeout, requestDeadline);
    return encodeFetchReport(service.fetchUsage(std::move(stop)));
}

}  // namespace

void runFetchHelper(int argc, const BuildSettings& settings,
                    std::chrono::milliseconds requestDeadline) {
    if (!lockDownHelperProcess()) {
        _exit(1);
    }
    if (argc > 1) {
        std::fputs(
            "tallyfin-fetch takes no arguments; the Tallyfin app runs it for each refresh.\n",
            stderr);
        _exit(2);
    }
    // Before any thread starts: the app's SIGTERM (at its deadline, or when it quits) ends the
    // fetch as a cancellation, so the token is wiped on the way out and a report still goes back.
    const TerminationStop termination;
    // Kept to the end of the process: the lookup thread may still be ending when the fetch is
    // done, and it must find the PAC engine's library loaded.
    const auto proxies = std::make_shared<const LibproxyLookup>();
    const bool written = writeAll(
        STDOUT_FILENO, fetchAndReport(settings, requestDeadline, proxies, termination.token()));
    // Not a return: a proxy lookup that outlived its deadline may still be running on a thread of
    // its own (a PAC script that never returns keeps a core busy), and must neither meet
    // libraries being torn down nor outlive the fetch. The process's end ends that thread too.
    // Nothing is left that the kernel does not free, and the token was wiped when the fetch
    // ended.
    _exit(written ? 0 : 1);
}

}  // namespace tallyfin
