/*
 * Serves small HTTPS responses from one background thread. The constructor loads the certificate
 * and key, binds a free loopback port and starts the thread last; the thread then accepts, reads,
 * answers and closes one connection at a time. After construction the bodies and the TLS context
 * are only read, and the threads share the stop flag and the answer counter as atomics. The
 * destructor raises the flag, takes the socket away and joins the thread.
 */
#include "tests/client/hub/support/LoopbackHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace Halvrek::Testing {

// Defined here so that the header needs no OpenSSL includes. As a member's destructor it also
// frees the context when the server's constructor throws halfway.
struct LoopbackHttpsServer::Tls {
    SSL_CTX* context = nullptr;
    ~Tls() {
        if (context) SSL_CTX_free(context);
    }
};

namespace {
// The OpenSSL readers for certificates and private keys have the same shape, so one template
// serves both. The caller owns the result and must free it with the function for its type.
template <class T>
T* ReadPem(const std::string& pem, T* (*read)(BIO*, T**, pem_password_cb*, void*)) {
    // The BIO reads straight from the string's memory without copying, so pem must stay alive
    // until the read is done.
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    T* value = bio ? read(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!value) throw std::runtime_error("PEM does not read");
    return value;
}
}  // namespace

LoopbackHttpsServer::LoopbackHttpsServer(const std::string& certificatePem, const std::string& keyPem, std::string body)
    : LoopbackHttpsServer(certificatePem, keyPem, std::move(body), {}, false) {}

LoopbackHttpsServer::LoopbackHttpsServer(const std::string& certificatePem, const std::string& keyPem,
                                         std::map<std::string, std::string> bodiesByPath)
    : LoopbackHttpsServer(certificatePem, keyPem, std::string(), std::move(bodiesByPath), true) {}

// byPath is passed separately because an empty map is not the same as no map: with paths in use,
// an empty map answers 404 to every request.
LoopbackHttpsServer::LoopbackHttpsServer(const std::string& certificatePem, const std::string& keyPem, std::string body,
                                         std::map<std::string, std::string> bodiesByPath, bool byPath)
    : tls_(std::make_unique<Tls>()), body_(std::move(body)), bodiesByPath_(std::move(bodiesByPath)), byPath_(byPath) {
    // This setting holds for the whole process, not just for this server.
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test program
    tls_->context = SSL_CTX_new(TLS_server_method());
    if (!tls_->context) throw std::runtime_error("SSL_CTX_new");
    X509* certificate = ReadPem<X509>(certificatePem, PEM_read_bio_X509);
    EVP_PKEY* key = ReadPem<EVP_PKEY>(keyPem, PEM_read_bio_PrivateKey);
    // The certificate goes in first, so that loading the key also checks that the two belong
    // together. The context takes its own references, which is why both are freed right after,
    // before the result is looked at.
    const bool ok = SSL_CTX_use_certificate(tls_->context, certificate) == 1 && SSL_CTX_use_PrivateKey(tls_->context, key) == 1;
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!ok) throw std::runtime_error("the certificate or key is refused");

    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket");
    // The zeroed address leaves the port at 0, which asks the system for a free one. getsockname
    // reads the chosen port back below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The destructor does not run for a constructor that throws, so a failure here has to close
    // the socket itself.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0) {
        ::close(listener_);
        throw std::runtime_error("bind");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because Serve uses the socket and the TLS context at once.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    // Set before the socket goes away, so that the accept that then fails finds the flag and ends
    // the loop instead of trying again.
    stopped_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    // Waits for a connection still being served, which the socket timeouts in Serve keep from
    // blocking on a silent client forever.
    thread_.join();
}

void LoopbackHttpsServer::Serve() {
    while (!stopped_) {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            if (stopped_) return;
            continue;
        }
        // Five seconds for each single receive or send. They are set before the handshake so that
        // it is covered too.
        timeval timeout{5, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        SSL* ssl = SSL_new(tls_->context);
        SSL_set_fd(ssl, connection);
        // A client that rejects the certificate makes the handshake fail, and the connection is
        // closed without counting.
        if (SSL_accept(ssl) == 1) {
            std::string request;
            char buffer[4096];
            // Reads up to the blank line that ends the headers. The whole text is searched each
            // time, since the marker may be split over two reads.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int n = SSL_read(ssl, buffer, sizeof buffer);
                // Zero or less means the client closed, timed out or failed. The check after the
                // loop then leaves an incomplete request unanswered.
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            if (request.find("\r\n\r\n") != std::string::npos) {
                std::string status = "200 OK";
                const std::string* body = &body_;
                static const std::string none;
                if (byPath_) {
                    // Takes the text between the first two spaces. In "GET /a HTTP/1.1" the first
                    // space is at 3, so start is 4, the next space is at 6 and the path is the 2
                    // characters "/a". A query string would be part of the key.
                    const size_t start = request.find(' ') + 1;
                    const auto it = bodiesByPath_.find(request.substr(start, request.find(' ', start) - start));
                    if (it != bodiesByPath_.end()) body = &it->second;
                    else status = "404 Not Found", body = &none;
                }
                const std::string response = "HTTP/1.1 " + status + "\r\nContent-Length: " +
                                             std::to_string(body->size()) + "\r\nConnection: close\r\n\r\n" + *body;
                // Counts responses that were written, 404 included, and not mere handshakes.
                if (SSL_write(ssl, response.data(), static_cast<int>(response.size())) > 0) ++answered_;
            }
            SSL_shutdown(ssl);
        }
        // OpenSSL keeps errors in a queue per thread. Leftovers from this connection could be
        // taken for errors of the next one.
        ERR_clear_error();
        // SSL_free does not close a descriptor given through SSL_set_fd, so the close is separate.
        SSL_free(ssl);
        ::close(connection);
    }
}

}  // namespace Halvrek::Testing
