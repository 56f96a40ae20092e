#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (or another local address) for the HTTP API and the content
// host: TLS when given a certificate, one request per connection ("Connection: close"), one thread
// per connection up to a cap. A request is refused with a clear status, and the connection closed,
// when its head (the request line and headers with the blank line after them) is over 16 KiB or
// malformed (400), its body over the limit (413), it uses chunked
// transfer (411), or it is too slow (408: every read waits at most the read time-out, the whole
// request four times that); a TLS handshake not done within its time-out is dropped.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/ServerLimits.h"

namespace Halvrek::Server {

struct WebRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // after '?', may be empty
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    [[nodiscard]] std::optional<std::string> Header(std::string name) const;
};

struct WebAnswer {
    int32_t status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    [[nodiscard]] static WebAnswer Text(int32_t status, std::string text);
    [[nodiscard]] static WebAnswer MessagePack(std::vector<uint8_t> bytes);
};

struct WebServerOptions {
    std::string host = "127.0.0.1";
    uint16_t port = 0;  // 0: an ephemeral port
    // PEM; both empty: plain HTTP.
    std::string certificatePem;
    std::string keyPem;
    size_t maxBodyBytes = 1u << 20;
    std::chrono::milliseconds readTimeout{5000};
    // The whole TLS handshake; a slower one is dropped and its slot freed.
    std::chrono::milliseconds handshakeTimeout = Limits::WebHandshake;
    int32_t maxConnections = 64;
};

class WebServer {
public:
    using Handler = std::function<WebAnswer(const WebRequest&)>;
    // One line per request: method, path, status and time; never headers or bodies.
    using Log = std::function<void(const std::string&)>;

    // Listens at once. Throws std::runtime_error when the address cannot be bound or TLS set up.
    WebServer(WebServerOptions options, Handler handler, Log log);
    // Stops listening and waits for the connections in progress.
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    [[nodiscard]] uint16_t Port() const { return port_; }
    [[nodiscard]] bool IsTls() const { return tls_ != nullptr; }

    struct Tls;
    class Connection;

private:
    void AcceptLoop();
    void Serve(int fd, std::atomic<bool>& done);
    void Reap();

    WebServerOptions options_;
    Handler handler_;
    Log log_;
    std::unique_ptr<Tls> tls_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    struct Worker {
        std::thread thread;
        int fd = -1;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::list<Worker> workers_;
    std::thread acceptor_;
};

}  // namespace Halvrek::Server
