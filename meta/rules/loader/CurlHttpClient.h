#pragma once
// The settings loader's HTTP client on libcurl: HTTPS with the peer's certificate and host name
// checked against the system's roots (or a configured bundle), redirects followed within http and
// https, bounded time-outs. An answer with status 400 or above is an error, not a body.
#include <chrono>
#include <optional>
#include <string>

#include "meta/rules/loader/IHttpClient.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

struct CurlHttpClientOptions {
    std::chrono::milliseconds ConnectTimeout{10'000};
    std::chrono::milliseconds TotalTimeout{60'000};
    // A PEM bundle of trusted roots instead of the system's.
    std::optional<std::string> CaBundlePath;
    // Hosts reached without the environment's proxy (CURLOPT_NOPROXY form), e.g. "127.0.0.1".
    std::optional<std::string> NoProxy;
    // Largest body accepted; a larger one is an error.
    size_t MaxBodyBytes = 64u << 20;
};

class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(CurlHttpClientOptions options = {});
    [[nodiscard]] std::string GetText(std::string_view url) override;

private:
    CurlHttpClientOptions options_;
};

}  // namespace Halvrek::SharedLogic::Utils::Sheets
