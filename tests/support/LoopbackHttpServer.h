/*
 * Opens a listening socket and serves it from one background thread, which accepts, reads, records
 * and answers connections in turn. The constructor binds and starts the thread; Stop, also called
 * by the destructor, wakes the thread and joins it. The handler and the list of requests are
 * shared between that thread and the test under one mutex, while the port is fixed before the
 * thread starts and needs no lock. A request is recorded before its answer is sent, so once a
 * client has its response, Requests already holds the request.
 */
#pragma once
// An HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests: every request is recorded with its
// headers and body and answered by a handler the test sets, one request per connection. Reads wait at
// most 5 s, so a broken client cannot hang a test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Halvrek::Testing {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;
    // Lowers its own copy of the name to match the stored keys, so "Content-Type" finds
    // "content-type". A missing header gives nullopt, while one sent without a value gives an
    // empty string.
    [[nodiscard]] std::optional<std::string> Header(std::string name) const {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        auto it = headers.find(name);
        return it == headers.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
};

struct TestAnswer {
    // Not explicit on purpose of use: a handler can return just a number such as 503, which
    // becomes an answer with an empty body, no extra headers and no delay.
    TestAnswer(int s = 200, std::string b = "", std::vector<std::pair<std::string, std::string>> h = {}, int d = 0)
        : status(s), body(std::move(b)), headers(std::move(h)), delayMs(d) {}
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;
};

class LoopbackHttpServer {
public:
    using Handler = std::function<TestAnswer(const RecordedRequest&)>;

    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("socket");
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port stays zero, which asks the system for a free one. getsockname below reads back
        // which port it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
            throw std::runtime_error("bind");
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started in the constructor body, when the members declared after thread_, such as the
        // mutex, exist, and after the socket is listening.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() { Stop(); }
    // The thread holds this object's address and the socket has a single owner, so the server can
    // be neither copied nor moved.
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Stops answering: later connections are refused.
    void Stop() {
        // Only the first call goes on, so an explicit Stop followed by the destructor closes the
        // socket once. The flag is set before the shutdown so that Serve, woken by a failing
        // accept, sees it and returns.
        if (stopped_.exchange(true)) return;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // Waits for a request in progress, its delay included. A handler must not call Stop,
        // because the thread would then join itself.
        thread_.join();
    }
    void SetHandler(Handler handler) {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
    }
    [[nodiscard]] std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // "http://127.0.0.1:<port>", without a slash at the end.
    [[nodiscard]] std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] int Port() const { return port_; }

private:
    static std::string Lower(std::string text) {
        // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative
        // values, for which its behaviour is undefined.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }

    void Serve() {
        while (!stopped_) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) {
                if (stopped_) return;
                continue;
            }
            timeval timeout{5, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            std::string data;
            char buffer[4096];
            size_t headerEnd = std::string::npos;
            // The head may arrive in several pieces, so the search is repeated after each read. A
            // timeout, an error or a closed connection leaves headerEnd at npos, and the request
            // is then recorded with empty fields.
            while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
                const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                data.append(buffer, static_cast<size_t>(n));
            }
            RecordedRequest request;
            if (headerEnd != std::string::npos) {
                const std::string head = data.substr(0, headerEnd);
                size_t lineEnd = head.find("\r\n");
                const std::string first = head.substr(0, lineEnd);
                const size_t a = first.find(' '), b = first.find(' ', a + 1);
                request.method = first.substr(0, a);
                // For "GET /a?b=1 HTTP/1.1", a is 3 and b is 10, so the path is the 6 characters
                // from index 4, "/a?b=1". The query stays part of the path.
                request.path = first.substr(a + 1, b - a - 1);
                // lineEnd stands at the line break before the next header. The head was cut before
                // the blank line, so the last header has no break after it and next becomes npos,
                // which ends the loop.
                while (lineEnd != std::string::npos) {
                    const size_t next = head.find("\r\n", lineEnd + 2);
                    const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
                    if (const size_t colon = line.find(':'); colon != std::string::npos) {
                        size_t v = colon + 1;
                        while (v < line.size() && line[v] == ' ') ++v;
                        // A header sent twice keeps its last value.
                        request.headers[Lower(line.substr(0, colon))] = line.substr(v);
                    }
                    lineEnd = next;
                }
                // Without a Content-Length this stays 0 and nothing more is read, so the body is
                // whatever arrived together with the head.
                size_t length = 0;
                if (auto it = request.headers.find("content-length"); it != request.headers.end()) length = std::stoul(it->second);
                request.body = data.substr(headerEnd + 4);
                while (request.body.size() < length) {
                    const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
                    if (n <= 0) break;
                    request.body.append(buffer, static_cast<size_t>(n));
                }
            }
            // Sent when no handler is set.
            TestAnswer answer{404, "not found", {}, 0};
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
                // Runs with the mutex held, so a handler must not call SetHandler or Requests:
                // both lock the same mutex, which is not recursive.
                if (handler_) answer = handler_(request);
            }
            // Sleeps after the lock is released, so the test can use Requests or SetHandler
            // meanwhile. Other connections wait, since one thread serves them all.
            if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
            std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nContent-Length: " +
                                   std::to_string(answer.body.size()) + "\r\nConnection: close\r\n";
            for (const auto& [name, value] : answer.headers) response += name + ": " + value + "\r\n";
            response += "\r\n" + answer.body;
            size_t sent = 0;
            while (sent < response.size()) {
                // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write
                // to a connection the client has closed into an error; a SIGPIPE could end the
                // whole test process.
                const ssize_t n = ::send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            ::close(connection);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopped_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    Handler handler_;
    std::vector<RecordedRequest> requests_;
};

} // namespace Halvrek::Testing
