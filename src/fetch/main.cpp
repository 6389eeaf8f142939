// tallyfin-fetch: one whole usage fetch, run by the app as a process of its own for each refresh.
// It reads the access token, asks the usage endpoint with the usage service's attempts, waits,
// proxies and redirect rules, writes its report (usage/fetch_report.h) to standard output and
// exits 0. The token and the TLS stack live here for the seconds this takes; the app, which runs
// all day, never holds the one nor maps the other.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "fetch/helper_process.h"
#include "platform/http/curl_global.h"
#include "platform/http/curl_http_session.h"
#include "platform/http/libproxy_lookup.h"
#include "platform/http/threaded_proxy_resolver.h"
#include "platform/system/boot_clock_waiter.h"
#include "this_build.h"
#include "usage/codex_usage_service.h"
#include "usage/fetch_report.h"

namespace {

static_assert(tallyfin::CurlHttpSession::maxBodyBytes <= tallyfin::maxReportedBodyBytes);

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

std::string fetchAndReport() {
    using namespace tallyfin;
    const BuildSettings settings = thisBuild();
    const CurlGlobal curl;
    const CodexUsageService service(
        CodexAuthService::forCurrentUser(),
        std::make_shared<CurlHttpSession>(
            std::make_shared<ThreadedProxyResolver>(libproxyProxiesFor), settings.caBundle),
        std::make_shared<BootClockWaiter>(), CodexUsageService::endpointFor(settings.usageOrigin));
    return encodeFetchReport(service.fetchUsage({}));
}

}  // namespace

int main(int argc, char**) {
    if (!tallyfin::lockDownHelperProcess()) {
        return 1;
    }
    if (argc > 1) {
        std::fputs(
            "tallyfin-fetch takes no arguments; the Tallyfin app runs it for each refresh.\n",
            stderr);
        return 2;
    }
    const bool written = writeAll(STDOUT_FILENO, fetchAndReport());
    // Not a return: a proxy lookup that outlived its deadline may still be running on a thread of
    // its own, and must not meet libraries being torn down. Nothing is left that the kernel does
    // not free, and the token was wiped when the fetch ended.
    _exit(written ? 0 : 1);
}
