/*
 * Runs one accept thread and gives each connection within the limit its own thread, which reads a
 * single HTTP request, calls the handler, writes the answer and closes the socket. The constructor
 * loads the TLS material and binds before it starts the accept thread, so that thread finds
 * everything set. The worker list is shared by the accept thread and the destructor, and mutex_
 * guards it together with the closing of descriptors. A finished thread marks itself done and is
 * joined later. The handler and the log can be called from several threads at once and must allow
 * for that.
 */
#include "server/WebServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace Halvrek::Server {

namespace {

constexpr size_t MaxHeadBytes = 16u << 10;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return std::string(text);
}

const char* Reason(int32_t status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 426: return "Upgrade Required";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        // A handler may return a status not listed here; 204 then gives the line "HTTP/1.1 204
        // Status", which still has its three parts.
        default: return "Status";
    }
}

// A header value must not carry a line break (a handler's text reaching a header would split the answer).
bool SafeHeaderText(std::string_view text) {
    // Serve leaves out a handler header whose name or value fails this test and still sends the
    // rest.
    return text.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> WebRequest::Header(std::string name) const {
    auto it = headers.find(Lower(std::move(name)));
    if (it == headers.end()) return std::nullopt;
    return it->second;
}

WebAnswer WebAnswer::Text(int32_t status, std::string text) {
    WebAnswer a;
    a.status = status;
    a.body = std::move(text);
    return a;
}

WebAnswer WebAnswer::MessagePack(std::vector<uint8_t> bytes) {
    WebAnswer a;
    a.contentType = "application/x-msgpack";
    a.body.assign(bytes.begin(), bytes.end());
    return a;
}

// Owns the context. The server's destructor joins the connection threads before its members go, so
// the context outlives their use of it.
struct WebServer::Tls {
    SSL_CTX* ctx = nullptr;
    ~Tls() { SSL_CTX_free(ctx); }
};

// One socket, spoken to in plain text or through TLS. It borrows the descriptor: Serve closes it
// after this object is gone, so the destructor can still send the TLS close message.
class WebServer::Connection {
public:
    Connection(int fd, SSL_CTX* ctx) : fd_(fd) {
        if (ctx) {
            ssl_ = SSL_new(ctx);
            if (ssl_) SSL_set_fd(ssl_, fd);
        }
    }
    ~Connection() {
        if (ssl_) {
            // OpenSSL treats SSL_shutdown during an unfinished handshake as an error.
            if (handshaken_) SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The whole handshake within `limit`: a client that trickles it byte by byte cannot hold the
    // connection's slot past that (each read alone would wait only the read time-out).
    bool Handshake(std::chrono::milliseconds limit) {
        if (!ssl_) return true;
        const int flags = ::fcntl(fd_, F_GETFL);
        // Non-blocking, so that SSL_accept returns when it needs the socket and poll does the
        // waiting within the deadline. The old flags come back at the end, since Read and WriteAll
        // rely on blocking calls with socket time-outs.
        if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) < 0) return false;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (true) {
            const int rc = SSL_accept(ssl_);
            if (rc == 1) {
                handshaken_ = true;
                break;
            }
            // SSL_get_error looks at this thread's error queue, so it has to run before the queue
            // is emptied. Emptying it keeps an old entry from spoiling the verdict on the next
            // call.
            const int error = SSL_get_error(ssl_, rc);
            ERR_clear_error();
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) break;
            // With a limit of 1000 ms and 400 ms gone, poll gets 600. Each round measures again,
            // so small pieces of handshake data do not extend the total.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{fd_, static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        }
        (void)::fcntl(fd_, F_SETFL, flags);
        return handshaken_;
    }
    // Bytes read, 0 at the end of the stream, -1 on an error or a time-out.
    long Read(char* buffer, size_t size) {
        if (ssl_) {
            const int n = SSL_read(ssl_, buffer, static_cast<int>(size));
            if (n > 0) return n;
            const int error = SSL_get_error(ssl_, n);
            ERR_clear_error();
            // Only the peer's TLS close message counts as the end of the stream. A connection cut
            // without it, or a read that timed out, gives -1.
            return error == SSL_ERROR_ZERO_RETURN ? 0 : -1;
        }
        const ssize_t n = ::recv(fd_, buffer, size, 0);
        return n < 0 ? -1 : n;
    }
    bool WriteAll(const std::string& data) {
        size_t at = 0;
        while (at < data.size()) {
            long n;
            if (ssl_) {
                n = SSL_write(ssl_, data.data() + at, static_cast<int>(data.size() - at));
                if (n <= 0) ERR_clear_error();
            } else {
                // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write
                // to a closed peer into an error return instead of a SIGPIPE.
                n = ::send(fd_, data.data() + at, data.size() - at, MSG_NOSIGNAL);
            }
            if (n <= 0) return false;
            at += static_cast<size_t>(n);
        }
        return true;
    }

private:
    int fd_;
    SSL* ssl_ = nullptr;
    bool handshaken_ = false;
};

WebServer::WebServer(WebServerOptions options, Handler handler, Log log)
    : options_(std::move(options)), handler_(std::move(handler)), log_(std::move(log)) {
    // Either text alone switches TLS on, so a certificate without its key throws below rather than
    // leaving the server on plain HTTP.
    if (!options_.certificatePem.empty() || !options_.keyPem.empty()) {
        tls_ = std::make_unique<Tls>();
        tls_->ctx = SSL_CTX_new(TLS_server_method());
        if (!tls_->ctx) throw std::runtime_error("web server: cannot set up TLS");
        SSL_CTX_set_min_proto_version(tls_->ctx, TLS1_2_VERSION);
        BIO* certBio = BIO_new_mem_buf(options_.certificatePem.data(), static_cast<int>(options_.certificatePem.size()));
        X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
        BIO_free(certBio);
        BIO* keyBio = BIO_new_mem_buf(options_.keyPem.data(), static_cast<int>(options_.keyPem.size()));
        EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
        BIO_free(keyBio);
        // The context takes its own references, so both local ones are released whatever the
        // outcome. The last check refuses a key that does not belong to the certificate.
        const bool ok = cert && key && SSL_CTX_use_certificate(tls_->ctx, cert) == 1 &&
                        SSL_CTX_use_PrivateKey(tls_->ctx, key) == 1 && SSL_CTX_check_private_key(tls_->ctx) == 1;
        X509_free(cert);
        EVP_PKEY_free(key);
        ERR_clear_error();
        if (!ok) throw std::runtime_error("web server: the certificate or its key does not read");
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("web server: no socket");
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(options_.port);
    // A constructor that throws never reaches the destructor, so the listener is closed by hand on
    // this path.
    if (::inet_pton(AF_INET, options_.host.c_str(), &address.sin_addr) != 1 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 64) != 0) {
        ::close(listener_);
        throw std::runtime_error("web server: cannot listen on " + options_.host + ":" + std::to_string(options_.port));
    }
    // With port 0 the kernel picks a port at bind, so the real one is read back for Port().
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

// The accept thread ends first, so no worker can be added and nobody polls the listener when it is
// closed. Open connections are then shut down, which wakes waiting reads and writes. A running
// handler is waited for until it returns.
WebServer::~WebServer() {
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    ::close(listener_);
    // The list is moved out so that the joins run without mutex_. Each connection thread takes
    // that mutex to close its socket, and joining while holding it would deadlock.
    std::list<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        for (auto& w : workers_)
            if (!w.done->load()) ::shutdown(w.fd, SHUT_RDWR);
        workers.swap(workers_);
    }
    for (auto& w : workers) w.thread.join();
}

// Joins the threads that have marked themselves done. AcceptLoop calls it on each accepted
// connection, so finished threads stay in the list until the next one arrives.
void WebServer::Reap() {
    std::list<Worker> finished;
    {
        std::lock_guard lock(mutex_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (it->done->load()) {
                // splice moves the node into the other list, so the successor is taken first.
                auto next = std::next(it);
                finished.splice(finished.end(), workers_, it);
                it = next;
            } else {
                ++it;
            }
        }
    }
    for (auto& w : finished) w.thread.join();
}

void WebServer::AcceptLoop() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 100 ms limit lets the loop notice stop_ when no client connects.
        if (::poll(&p, 1, 100) <= 0) continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        Reap();
        timeval timeout{};
        // 5250 ms becomes 5 s and 250000 us. Blocking reads and writes fail after that wait, which
        // is how a stalled client shows up in Read and WriteAll.
        timeout.tv_sec = static_cast<time_t>(options_.readTimeout.count() / 1000);
        timeout.tv_usec = static_cast<suseconds_t>((options_.readTimeout.count() % 1000) * 1000);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        std::lock_guard lock(mutex_);
        if (static_cast<int32_t>(workers_.size()) >= options_.maxConnections) {
            const std::string busy = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            // A TLS client could not read plain text before a handshake, so it is just
            // disconnected.
            if (!tls_) (void)::send(fd, busy.data(), busy.size(), MSG_NOSIGNAL);
            ::close(fd);
            if (log_) log_("web: refused a connection (too many open)");
            continue;
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        Worker& w = workers_.emplace_back();
        w.fd = fd;
        w.done = done;
        w.thread = std::thread([this, fd, done] { Serve(fd, *done); });
    }
}

void WebServer::Serve(int fd, std::atomic<bool>& done) {
    const auto started = std::chrono::steady_clock::now();
    // Counted from before the handshake and tested between reads: with the default read time-out
    // of 5000 ms it lies 20 s after the start.
    const auto deadline = started + options_.readTimeout * 4;
    std::string logLine;
    {
        Connection connection(fd, tls_ ? tls_->ctx : nullptr);
        auto answer = [&](const WebAnswer& a) {
            std::string head = "HTTP/1.1 " + std::to_string(a.status) + " " + Reason(a.status) + "\r\n";
            head += "Content-Type: " + a.contentType + "\r\n";
            head += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
            head += "Connection: close\r\n";
            for (const auto& [name, value] : a.headers)
                if (SafeHeaderText(name) && SafeHeaderText(value)) head += name + ": " + value + "\r\n";
            head += "\r\n";
            (void)connection.WriteAll(head + a.body);
        };
        if (!connection.Handshake(options_.handshakeTimeout)) {
            logLine = "web: TLS handshake failed";
        } else {
            std::string data;
            char buffer[8192];
            size_t headEnd = std::string::npos;
            // 0 means go on, a positive value is the status to refuse with, and -1 means the
            // client closed without sending anything, which gets neither an answer nor a log line.
            int32_t failure = 0;
            while (headEnd == std::string::npos) {
                // The head with its closing blank line is at most MaxHeadBytes: never read past that.
                if (data.size() >= MaxHeadBytes) {
                    failure = 400;
                    break;
                }
                if (std::chrono::steady_clock::now() > deadline) {
                    failure = 408;
                    break;
                }
                const long n = connection.Read(buffer, std::min(sizeof buffer, MaxHeadBytes - data.size()));
                if (n <= 0) {
                    failure = n == 0 && data.empty() ? -1 : 408;
                    break;
                }
                data.append(buffer, static_cast<size_t>(n));
                // Searched from the start each time, as the blank line may arrive split over two
                // reads.
                headEnd = data.find("\r\n\r\n");
            }
            WebRequest request;
            size_t contentLength = 0;
            if (failure == 0) {
                std::string_view head(data.data(), headEnd);
                const size_t lineEnd = head.find("\r\n");
                const std::string_view line = head.substr(0, lineEnd);
                const size_t a = line.find(' ');
                // For "GET /a?x=1 HTTP/1.1" a is 3 and b is 10, so the target is the 6 characters
                // "/a?x=1", split next into path "/a" and query "x=1". A target with a space in it
                // fails the version test.
                const size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
                if (b == std::string_view::npos || line.substr(b + 1).rfind("HTTP/1.", 0) != 0) {
                    failure = 400;
                } else {
                    request.method = std::string(line.substr(0, a));
                    std::string target(line.substr(a + 1, b - a - 1));
                    if (const size_t q = target.find('?'); q != std::string::npos) {
                        request.query = target.substr(q + 1);
                        target.resize(q);
                    }
                    request.path = std::move(target);
                    size_t at = lineEnd == std::string_view::npos ? head.size() : lineEnd + 2;
                    while (at < head.size() && failure == 0) {
                        size_t end = head.find("\r\n", at);
                        if (end == std::string_view::npos) end = head.size();
                        const std::string_view field = head.substr(at, end - at);
                        const size_t colon = field.find(':');
                        // A line without a colon, or starting with one, refuses the whole request.
                        // A repeated header overwrites the earlier value.
                        if (colon == std::string_view::npos || colon == 0) failure = 400;
                        else request.headers[Lower(std::string(field.substr(0, colon)))] = Trim(field.substr(colon + 1));
                        at = end + 2;
                    }
                }
                // Refused even when a Content-Length is present, because the body is read by
                // length alone.
                if (failure == 0 && request.headers.count("transfer-encoding")) failure = 411;
                if (failure == 0) {
                    if (auto it = request.headers.find("content-length"); it != request.headers.end()) {
                        const auto& text = it->second;
                        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), contentLength);
                        // from_chars takes no minus sign and reports overflow, and the end check
                        // rejects trailing text, so "", "-1" and "12x" all give 400. The limit is
                        // applied before any further body bytes are read.
                        if (ec != std::errc() || end != text.data() + text.size()) failure = 400;
                        else if (contentLength > options_.maxBodyBytes) failure = 413;
                    }
                }
            }
            if (failure == 0) {
                request.body = data.substr(headEnd + 4);
                while (request.body.size() < contentLength) {
                    if (std::chrono::steady_clock::now() > deadline) {
                        failure = 408;
                        break;
                    }
                    const long n = connection.Read(buffer, std::min(sizeof buffer, contentLength - request.body.size()));
                    if (n <= 0) {
                        failure = 408;
                        break;
                    }
                    request.body.append(buffer, static_cast<size_t>(n));
                }
                // Only bytes that came in with the head can exceed the length: 10 of them with a
                // Content-Length of 4 leave 4. Without that header the length is 0 and the body
                // ends up empty.
                if (request.body.size() > contentLength) request.body.resize(contentLength);
            }
            if (failure > 0) {
                const char* text = failure == 413   ? "the body is larger than this server accepts"
                                   : failure == 411 ? "chunked bodies are not accepted; send Content-Length"
                                   : failure == 408 ? "the request did not arrive in time"
                                                    : "the request is malformed";
                answer(WebAnswer::Text(failure, text));
                logLine = "web: refused a request: " + std::to_string(failure) + " " + text;
                // A client still sending its body reads the answer only if the connection is not
                // reset under it: take (and drop) what it sends for a short while.
                const auto lingerUntil = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                size_t drained = 0;
                while (drained < (64u << 20) && std::chrono::steady_clock::now() < lingerUntil) {
                    const long n = connection.Read(buffer, sizeof buffer);
                    if (n <= 0) break;
                    drained += static_cast<size_t>(n);
                }
            } else if (failure == 0) {
                WebAnswer a;
                try {
                    a = handler_(request);
                } catch (const std::exception& e) {
                    a = WebAnswer::Text(500, "the server failed on this request");
                    if (log_) log_(std::string("web: handler failed: ") + e.what());
                }
                answer(a);
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
                logLine = "web: " + request.method + " " + request.path + " " + std::to_string(a.status) + " " +
                          std::to_string(ms.count()) + " ms";
            }
        }
    }
    {
        // Under the lock: the destructor shuts down only descriptors that are still open.
        std::lock_guard lock(mutex_);
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        // Set together with the close under one lock: the destructor skips a done entry, whose
        // descriptor number the system may already have given to something else.
        done.store(true);
    }
    if (log_ && !logLine.empty()) log_(logLine);
}

}  // namespace Halvrek::Server
