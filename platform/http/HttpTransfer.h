#pragma once
// One HTTP exchange over libcurl, shared by every HTTP user of the client. Only http and https are
// allowed; the peer's certificate chain and host name are always checked; the transfer has a total
// time-out and a cap on the body it accepts. A transfer either runs to its end in one blocking call
// (Perform) or is started and then advanced without blocking, once per frame (Poll).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Halvrek::Http {

// The transfer's outcome, as the client's web requests name it.
enum class TransferOutcome : uint8_t { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct TransportOptions {
    std::chrono::milliseconds ConnectTimeout{10'000};
    // A PEM bundle of trusted roots instead of the system's.
    std::optional<std::string> CaBundlePath;
    // Hosts reached without the environment's proxy (CURLOPT_NOPROXY form), e.g. "127.0.0.1".
    std::optional<std::string> NoProxy;
    // Largest body accepted; a larger one ends the transfer as a data-processing error.
    size_t MaxBodyBytes = 16u << 20;
    // Redirects are followed within http and https only when asked.
    bool FollowRedirects = false;
};

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    HeaderList Headers;
    std::optional<std::string> Body; // uploaded as is when set
    std::chrono::milliseconds Timeout{50'000};
};

class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, TransportOptions options = {});
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Starts the transfer without blocking. Throws std::runtime_error when libcurl cannot set it up.
    void Start();
    // Advances a started transfer without blocking; true once it has ended.
    bool Poll();
    // Runs a transfer to its end, blocking.
    void Perform();
    // Ends a running transfer as a connection error ("Request aborted").
    void Abort();

    [[nodiscard]] bool IsDone() const { return outcome_ != TransferOutcome::InProgress; }
    [[nodiscard]] TransferOutcome Outcome() const { return outcome_; }
    // 0 until an answer arrived.
    [[nodiscard]] int32_t Status() const { return status_; }
    [[nodiscard]] const std::string& Body() const { return body_; }
    // Empty on success; the failure's description otherwise ("Request timeout", "Cannot resolve
    // destination host", "Cannot connect to destination host", "HTTP/1.1 404 Not Found", ...).
    [[nodiscard]] const std::string& Error() const { return error_; }
    // The last answer's headers, names as the server wrote them, in arrival order.
    [[nodiscard]] const HeaderList& ResponseHeaders() const { return responseHeaders_; }
    // The first header of that name, compared without case.
    [[nodiscard]] std::optional<std::string> ResponseHeader(std::string_view name) const {
        return FindHeader(responseHeaders_, name);
    }
    [[nodiscard]] static std::optional<std::string> FindHeader(const HeaderList& headers, std::string_view name);
    // The protocols a redirect may lead to: only https from an https address.
    [[nodiscard]] static const char* RedirectProtocolsFor(std::string_view url);
    // Fraction of the body received, 0 to 1 (0 while the length is unknown, 1 once done).
    [[nodiscard]] float DownloadProgress() const;
    [[nodiscard]] const HttpRequest& Request() const { return request_; }

private:
    struct Native;
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    void Finish(int code);

    HttpRequest request_;
    TransportOptions options_;
    std::unique_ptr<Native> native_;
    TransferOutcome outcome_ = TransferOutcome::InProgress;
    int32_t status_ = 0;
    std::string body_;
    std::string error_;
    std::string statusLine_;
    HeaderList responseHeaders_;
    bool tooLarge_ = false;
    bool started_ = false;
};

} // namespace Halvrek::Http
