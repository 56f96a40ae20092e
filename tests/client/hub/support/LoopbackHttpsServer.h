#pragma once
// An HTTPS server on 127.0.0.1 (ephemeral port) for tests: it presents the given certificate and
// answers every GET with status 200 and one fixed body (or, given bodies by path, the body of the
// request's path and 404 for any other), one request per connection. Reads wait at
// most 5 s. It counts the handshakes that succeeded, so a test can tell a refused certificate (the
// client hung up during the handshake) from a request that was answered.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace Halvrek::Testing {

class LoopbackHttpsServer {
public:
    // Throws std::runtime_error when the socket or the TLS context cannot be made.
    LoopbackHttpsServer(const std::string& certificatePem, const std::string& keyPem, std::string body);
    LoopbackHttpsServer(const std::string& certificatePem, const std::string& keyPem,
                        std::map<std::string, std::string> bodiesByPath);
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    // "https://127.0.0.1:<port>", without a slash at the end.
    [[nodiscard]] std::string Origin() const { return "https://127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] int Answered() const { return answered_.load(); }

private:
    LoopbackHttpsServer(const std::string& certificatePem, const std::string& keyPem, std::string body,
                        std::map<std::string, std::string> bodiesByPath, bool byPath);
    void Serve();

    struct Tls;
    std::unique_ptr<Tls> tls_;
    std::string body_;
    std::map<std::string, std::string> bodiesByPath_;
    bool byPath_ = false;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopped_{false};
    std::atomic<int> answered_{0};
    std::thread thread_;
};

}  // namespace Halvrek::Testing
