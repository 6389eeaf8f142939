/*
 * Serves a loopback HTTPS endpoint for tests. The constructor loads a certificate chain and key
 * into one SSL context. For each client, serveClient completes the TLS handshake, reads one
 * request head and asks the responder for a ServerAction. It then carries the action out: a full
 * reply, silence, a cut-off reply, non-HTTP text, raw bytes or a slow trickle. Finally it shuts
 * TLS down. The wake descriptor lets waiting actions end early when the server stops.
 */
#include "loopback_https_server.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tallyfin {

namespace {

// Checked before each read, so a head can pass the cap by up to one chunk before the request is
// dropped.
constexpr std::size_t maxRequestHeadBytes = 64 * 1024;

// Frees the SSL object on every return path of serveClient.
struct SslFree {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
};
using SslHandle = std::unique_ptr<SSL, SslFree>;

// Merges the lambdas in answer into one visitor for std::visit.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// Any status not listed gets the phrase "Status"; 418 gives "HTTP/1.1 418 Status".
std::string_view reasonPhrase(long status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 401:
            return "Unauthorized";
        case 404:
            return "Not Found";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// Yields nothing when the connection ends or fails before the blank line, or when the head exceeds
// the cap.
std::optional<ReceivedRequest> readRequest(SSL* ssl) {
    std::string head;
    std::array<char, 4096> chunk{};
    std::size_t end = std::string::npos;
    while ((end = head.find("\r\n\r\n")) == std::string::npos) {
        if (head.size() > maxRequestHeadBytes) {
            return std::nullopt;
        }
        // Zero or a negative count means the peer closed or TLS failed.
        const int count = SSL_read(ssl, chunk.data(), static_cast<int>(chunk.size()));
        if (count <= 0) {
            return std::nullopt;
        }
        head.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return parseRequestHead(std::string_view(head).substr(0, end));
}

// Empty text, such as an empty trickle head, skips SSL_write.
void send(SSL* ssl, std::string_view bytes) {
    if (!bytes.empty()) {
        SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size()));
    }
}

// Status 200 with body "{}" gives "HTTP/1.1 200 OK\r\nContent-Type:
// application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}".
std::string replyText(const ServerReply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                       std::string(reasonPhrase(reply.status)) + "\r\n";
    // A 204 gets neither the content headers nor the body.
    if (reply.status != 204) {
        text += "Content-Type: application/json\r\nContent-Length: " +
                std::to_string(reply.body.size()) + "\r\n";
    }
    // One request per connection, matching serveClient, which reads only one.
    text += "Connection: close\r\n";
    // Extra lines go in verbatim after the standard headers, each ended by CRLF.
    for (const auto& line : reply.extraHeaderLines) {
        text += line + "\r\n";
    }
    text += "\r\n";
    if (reply.status != 204) {
        text += reply.body;
    }
    return text;
}

void waitUntilEitherLeaves(int client, int wake) {
    std::array<pollfd, 2> watched{pollfd{client, POLLIN, 0}, pollfd{wake, POLLIN, 0}};
    // Returns when the client sends or hangs up, or wake fires; only interrupted polls retry.
    while (poll(watched.data(), watched.size(), -1) < 0 && errno == EINTR) {
    }
}

// Each pause ends early when the client leaves or the server stops.
void sendSlowly(SSL* ssl, int client, int wake, const Trickle& trickle) {
    send(ssl, trickle.head);
    // With no piece count set, pieces keep coming until the client acts or the server stops.
    for (std::size_t sent = 0; !trickle.pieces || sent < *trickle.pieces; ++sent) {
        std::array<pollfd, 2> watched{pollfd{client, POLLIN, 0}, pollfd{wake, POLLIN, 0}};
        // every's count is the poll timeout in milliseconds. With every of 50 and 3 pieces, three
        // pieces go out about 50 ms apart.
        const int ready =
            poll(watched.data(), watched.size(), static_cast<int>(trickle.every.count()));
        // Only a timeout (0) sends the next piece. Client activity, wake or a poll error (-1) ends
        // the trickle, as does a failed write.
        if (ready != 0 ||
            SSL_write(ssl, trickle.piece.data(), static_cast<int>(trickle.piece.size())) <= 0) {
            return;
        }
    }
}

void answer(SSL* ssl, int client, int wake, const ServerAction& action) {
    std::visit(Overloaded{
                   [&](const ServerReply& reply) { send(ssl, replyText(reply)); },
                   [&](const StaySilent&) { waitUntilEitherLeaves(client, wake); },
                   [&](const CloseMidReply&) {
                       // Promises 100 body bytes but sends only a few before the connection
                       // closes, so the client sees a cut-off body.
                       send(ssl,
                            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                            "Content-Length: 100\r\nConnection: close\r\n\r\n{\"rate_li");
                   },
                   [&](const NotHttpReply&) { send(ssl, "this is not an HTTP reply\r\n\r\n"); },
                   [&](const RawReply& raw) { send(ssl, raw.bytes); },
                   [&](const Trickle& trickle) { sendSlowly(ssl, client, wake, trickle); },
               },
               action);
}

}  // namespace

void LoopbackHttpsServer::ContextFree::operator()(SSL_CTX* context) const {
    SSL_CTX_free(context);
}

LoopbackHttpsServer::Context LoopbackHttpsServer::contextFor(const ServerCertificate& certificate) {
    // Server-side TLS context; certificate and key come from the files named in certificate.
    Context context(SSL_CTX_new(TLS_server_method()));
    if (!context ||
        SSL_CTX_use_certificate_chain_file(context.get(), certificate.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), certificate.privateKey.c_str(),
                                    SSL_FILETYPE_PEM) != 1) {
        // The message names the certificate file even when the key or the context was the failure.
        throw std::runtime_error("test server: could not load " + certificate.certificate.string());
    }
    return context;
}

// contextFor throws on unreadable certificate or key files, so construction fails then.
LoopbackHttpsServer::LoopbackHttpsServer(const ServerCertificate& certificate, Responder responder,
                                         std::uint16_t port)
    : context_(contextFor(certificate)),
      responder_(std::move(responder)),
      listener_(port, "test server", [this](int client, int wake) { serveClient(client, wake); }) {}

std::string LoopbackHttpsServer::origin() const {
    return "https://127.0.0.1:" + std::to_string(port());
}

void LoopbackHttpsServer::serveClient(int client, int wake) {
    const SslHandle ssl(SSL_new(context_.get()));
    // A failed handshake drops the client without a reply; clearing the thread's OpenSSL error
    // queue keeps stale errors out of later calls.
    if (!ssl || SSL_set_fd(ssl.get(), client) != 1 || SSL_accept(ssl.get()) != 1) {
        ERR_clear_error();
        return;
    }
    if (const auto request = readRequest(ssl.get())) {
        // The fallback when the responder throws: status 500 with an empty body.
        ServerAction action = ServerReply{.status = 500, .body = {}, .extraHeaderLines = {}};
        try {
            action = responder_(*request);
        } catch (const std::exception&) {
            // Answered with the 500 above: a failing responder is the server's own fault.
        }
        answer(ssl.get(), client, wake, action);
    }
    // Sends close_notify once, without waiting for the client's own.
    SSL_shutdown(ssl.get());
    ERR_clear_error();
}

}  // namespace tallyfin
