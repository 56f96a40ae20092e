#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: fixed answers per path, one request per connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace Halvrek::Engine::Testing {

class HttpTestServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    HttpTestServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("socket");
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
            throw std::runtime_error("bind");
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~HttpTestServer() { Stop(); }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Stops answering: later connections are refused.
    void Stop() {
        if (stopped_.exchange(true)) return;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }

    void Set(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    [[nodiscard]] int Requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = requests_.find(path);
        return it == requests_.end() ? 0 : it->second;
    }
    [[nodiscard]] std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/content"; }

private:
    void Serve() {
        while (!stopped_) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) {
                if (stopped_) return;
                continue;
            }
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            const size_t start = request.find(' ');
            const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
            std::string path = start == std::string::npos || end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
            const std::string prefix = "/content/";
            if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
            Answer answer{404, "not found"};
            {
                std::lock_guard lock(mutex_);
                ++requests_[path];
                if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
            }
            const std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nContent-Length: " +
                                         std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
            size_t sent = 0;
            while (sent < response.size()) {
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
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> requests_;
};

} // namespace Halvrek::Engine::Testing
