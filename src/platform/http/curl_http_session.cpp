#include "platform/http/curl_http_session.h"

#include <curl/curl.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/http/curl_proxy_choice.h"
#include "platform/http/url_origin.h"

namespace tallyfin {

namespace {

using Clock = std::chrono::steady_clock;

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;
using MultiHandle = std::unique_ptr<CURLM, MultiCleanup>;

// The request's header lines. They may carry a credential, so their memory is cleared before
// it is given back.
class HeaderLines {
public:
    HeaderLines() = default;
    HeaderLines(const HeaderLines&) = delete;
    HeaderLines& operator=(const HeaderLines&) = delete;
    ~HeaderLines() {
        for (curl_slist* node = list_; node != nullptr; node = node->next) {
            explicit_bzero(node->data, strlen(node->data));
        }
        curl_slist_free_all(list_);
    }

    bool append(const std::string& name, const std::string& value) {
        // "Name;" is libcurl's way of sending a header with an empty value; "Name:" would drop it.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* extended = curl_slist_append(list_, line.c_str());
        explicit_bzero(line.data(), line.size());
        if (extended == nullptr) {
            return false;
        }
        list_ = extended;
        return true;
    }

    [[nodiscard]] curl_slist* get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
};

struct BodySink {
    std::string bytes;
    bool tooLarge = false;

    static std::size_t write(char* data, std::size_t size, std::size_t count, void* context) {
        auto& sink = *static_cast<BodySink*>(context);
        const std::size_t length = size * count;
        if (length > CurlHttpSession::maxBodyBytes - sink.bytes.size()) {
            sink.tooLarge = true;
            return 0;
        }
        sink.bytes.append(data, length);
        return length;
    }
};

// Whether the header block of the final reply arrived whole. libcurl reports a connection that
// closes in the middle of the header block as a finished transfer with the status already read.
struct HeaderBlock {
    bool complete = false;

    static std::size_t line(char* data, std::size_t size, std::size_t count, void* context) {
        auto& block = *static_cast<HeaderBlock*>(context);
        const std::size_t length = size * count;
        const std::string_view text(data, length);
        // Status lines open a block (interim replies come first); a blank line ends it. Lines
        // after the end are trailers of a chunked body and change nothing.
        if (text.starts_with("HTTP/")) {
            block.complete = false;
        } else if (text == "\r\n" || text == "\n") {
            block.complete = true;
        }
        return length;
    }
};

class Options {
public:
    explicit Options(CURL* easy) : easy_(easy) {}

    template <typename Value>
    Options& set(CURLoption option, Value value) {
        if (ok_ && curl_easy_setopt(easy_, option, value) != CURLE_OK) {
            ok_ = false;
        }
        return *this;
    }

    [[nodiscard]] bool ok() const { return ok_; }

private:
    CURL* easy_;
    bool ok_ = true;
};

// LOW_SPEED_TIME counts whole seconds; a shorter idle timeout is rounded up to one.
long idleSeconds(std::chrono::milliseconds idleTimeout) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(idleTimeout).count();
    return static_cast<long>(std::max<std::chrono::seconds::rep>(seconds, 1));
}

// What every hop of one request shares.
struct HopSettings {
    const HeaderLines& headers;
    std::chrono::milliseconds idleTimeout;
    Clock::time_point deadline;
    const std::string& proxy;  // CURLOPT_PROXY: "" for a direct connection
    const std::string& caBundle;
};

bool configure(CURL* easy, const std::string& url, const HopSettings& settings,
               std::chrono::milliseconds timeLeft, BodySink& sink, HeaderBlock& headerBlock) {
    Options options(easy);
    options.set(CURLOPT_URL, url.c_str())
        .set(CURLOPT_HTTPGET, 1L)
        .set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1))
        .set(CURLOPT_HTTPHEADER, settings.headers.get())
        .set(CURLOPT_PROTOCOLS_STR, "https")
        // get() follows redirects itself, hop by hop, where the origin rule allows.
        .set(CURLOPT_FOLLOWLOCATION, 0L)
        .set(CURLOPT_PROXY, settings.proxy.c_str())
        // The proxy settings are libproxy's alone: libcurl is not to read no_proxy itself.
        .set(CURLOPT_NOPROXY, "")
        // Through an HTTP proxy, always a CONNECT tunnel; the request's own headers go only
        // through the tunnel, and the CONNECT request carries none of them.
        .set(CURLOPT_HTTPPROXYTUNNEL, 1L)
        .set(CURLOPT_HEADEROPT, CURLHEADER_SEPARATE)
        .set(CURLOPT_PROXYHEADER, nullptr)
        .set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L)
        .set(CURLOPT_NOSIGNAL, 1L)
        // A stop during a name lookup would otherwise wait for the resolver thread to finish.
        .set(CURLOPT_QUICK_EXIT, 1L)
        .set(CURLOPT_SSL_VERIFYPEER, 1L)
        .set(CURLOPT_SSL_VERIFYHOST, 2L)
        .set(CURLOPT_PROXY_SSL_VERIFYPEER, 1L)
        .set(CURLOPT_PROXY_SSL_VERIFYHOST, 2L)
        .set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.idleTimeout.count()))
        .set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLeft.count()))
        .set(CURLOPT_LOW_SPEED_LIMIT, 1L)
        .set(CURLOPT_LOW_SPEED_TIME, idleSeconds(settings.idleTimeout))
        // Refuses an announced body over the cap before any of it arrives.
        .set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(CurlHttpSession::maxBodyBytes))
        .set(CURLOPT_WRITEFUNCTION, &BodySink::write)
        .set(CURLOPT_WRITEDATA, &sink)
        .set(CURLOPT_HEADERFUNCTION, &HeaderBlock::line)
        .set(CURLOPT_HEADERDATA, &headerBlock);
    if (!settings.caBundle.empty()) {
        options.set(CURLOPT_CAINFO, settings.caBundle.c_str())
            .set(CURLOPT_CAPATH, nullptr)
            .set(CURLOPT_PROXY_CAINFO, settings.caBundle.c_str())
            .set(CURLOPT_PROXY_CAPATH, nullptr);
    }
    return options.ok();
}

bool handshakeCompleted(CURL* easy) {
    curl_off_t microseconds = 0;
    return curl_easy_getinfo(easy, CURLINFO_APPCONNECT_TIME_T, &microseconds) == CURLE_OK &&
           microseconds > 0;
}

long responseCode(CURL* easy) {
    long status = 0;
    return curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK ? status : 0;
}

HttpResult resultOf(CURL* easy, CURLcode code, BodySink& sink, const HeaderBlock& headerBlock) {
    switch (code) {
        case CURLE_OK: {
            const long status = responseCode(easy);
            if (status == 0) {
                return HttpFailure::notHttp;
            }
            if (!headerBlock.complete) {
                return HttpFailure::transport;
            }
            return HttpReply{
                .status = status, .body = std::move(sink.bytes), .bodyTooLarge = false};
        }
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_WRITE_ERROR: {
            const long status = responseCode(easy);
            if ((code == CURLE_WRITE_ERROR && !sink.tooLarge) || status == 0) {
                return HttpFailure::transport;
            }
            return HttpReply{.status = status, .body = {}, .bodyTooLarge = true};
        }
        case CURLE_WEIRD_SERVER_REPLY:
            return HttpFailure::notHttp;
        case CURLE_UNSUPPORTED_PROTOCOL:
            // libcurl says so both for a URL it may not fetch and for a reply without an HTTP
            // status line; only the latter comes after the TLS handshake.
            return handshakeCompleted(easy) ? HttpFailure::notHttp : HttpFailure::transport;
        default:
            return HttpFailure::transport;
    }
}

// One transfer of a request, and where its reply redirects to (resolved against `url`), if
// anywhere.
struct Hop {
    HttpResult result;
    std::optional<std::string> redirectUrl;
};

std::optional<std::string> redirectUrlOf(CURL* easy) {
    char* target = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target) != CURLE_OK || target == nullptr) {
        return std::nullopt;
    }
    return std::string(target);
}

Hop transfer(const std::string& url, const HopSettings& settings, const std::stop_token& stop) {
    const auto timeLeft =
        std::chrono::duration_cast<std::chrono::milliseconds>(settings.deadline - Clock::now());
    if (timeLeft <= std::chrono::milliseconds::zero()) {
        return {HttpFailure::transport, std::nullopt};
    }
    const EasyHandle easy(curl_easy_init());
    const MultiHandle multi(curl_multi_init());
    if (!easy || !multi) {
        return {HttpFailure::transport, std::nullopt};
    }
    BodySink sink;
    HeaderBlock headerBlock;
    if (!configure(easy.get(), url, settings, timeLeft, sink, headerBlock) ||
        curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) {
        return {HttpFailure::transport, std::nullopt};
    }

    // The multi interface lets a stop request wake the poll at once instead of waiting for
    // libcurl's next progress tick.
    std::optional<HttpResult> result;
    {
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        int running = 1;
        while (!result) {
            if (stop.stop_requested()) {
                result = HttpFailure::cancelled;
            } else if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
                result = HttpFailure::transport;
            } else if (running == 0) {
                int queued = 0;
                const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
                result = message != nullptr && message->msg == CURLMSG_DONE
                             ? resultOf(easy.get(), message->data.result, sink, headerBlock)
                             : HttpResult{HttpFailure::transport};
            } else if (curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr) != CURLM_OK) {
                result = HttpFailure::transport;
            }
        }
    }
    std::optional<std::string> redirectUrl =
        std::holds_alternative<HttpReply>(*result) ? redirectUrlOf(easy.get()) : std::nullopt;
    curl_multi_remove_handle(multi.get(), easy.get());
    return {std::move(*result), std::move(redirectUrl)};
}

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

CurlHttpSession::CurlHttpSession(std::shared_ptr<ProxyResolver> proxies, std::string caBundle)
    : proxies_(std::move(proxies)), caBundle_(std::move(caBundle)) {}

HttpResult CurlHttpSession::get(const HttpRequest& request, std::stop_token stop) {
    if (stop.stop_requested()) {
        return HttpFailure::cancelled;
    }
    const Clock::time_point deadline = Clock::now() + request.totalTimeout;
    const std::optional<UrlOrigin> origin = originOf(request.url);
    if (!origin) {
        return HttpFailure::transport;
    }
    const auto offered = proxies_->proxiesFor(request.url, deadline, stop);
    if (!offered) {
        return stop.stop_requested() ? HttpFailure::cancelled : HttpFailure::proxyUnanswered;
    }
    const std::optional<std::string> proxy = curlProxyAmong(*offered);
    if (!proxy) {
        return HttpFailure::transport;
    }
    HeaderLines headers;
    for (const auto& [name, value] : request.headers) {
        if (!headers.append(name, value)) {
            return HttpFailure::transport;
        }
    }
    const HopSettings settings{.headers = headers,
                               .idleTimeout = request.idleTimeout,
                               .deadline = deadline,
                               .proxy = *proxy,
                               .caBundle = caBundle_};

    std::string url = request.url;
    for (int redirects = 0;; ++redirects) {
        Hop hop = transfer(url, settings, stop);
        const auto* reply = std::get_if<HttpReply>(&hop.result);
        if (reply == nullptr || !isRedirect(reply->status) || redirects == maxRedirects ||
            !hop.redirectUrl || originOf(*hop.redirectUrl) != origin) {
            return std::move(hop.result);
        }
        url = std::move(*hop.redirectUrl);
    }
}

}  // namespace tallyfin
