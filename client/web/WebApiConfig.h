#pragma once
// Where the client's HTTP API lives and what every request says about the client.
#include <memory>
#include <string>

#include "platform/http/HttpTransfer.h"

namespace Halvrek::SharedLogic::Messages {
class AuthData;
}

namespace Halvrek::Network::WebRequests {

struct WebApiConfig {
    // The web API's base address: http or https, ending in "/" (the release build's is an https
    // address on port 555).
    std::string Host;
    // The public page of the internet probe, a full address.
    std::string ProbeUrl;
    // The application's version, "major.minor.patch" with an optional fourth part.
    std::string ApplicationVersion;
    Http::TransportOptions Transport;
};

// Throws std::invalid_argument when the base address is not http(s) or lacks its closing "/".
void ValidateWebApiConfig(const WebApiConfig& config);

// The process's identity towards the meta server: shared by the web requests, the HTTP API client
// and the authentication director, on the main thread only. None before the first sign-in.
class AuthSession {
public:
    [[nodiscard]] const std::shared_ptr<SharedLogic::Messages::AuthData>& Data() const { return data_; }
    void Replace(std::shared_ptr<SharedLogic::Messages::AuthData> data) { data_ = std::move(data); }
    // Creates an empty record when none is held, then stores both tokens.
    void SetRefreshedTokens(std::string accessToken, std::string refreshToken);

private:
    std::shared_ptr<SharedLogic::Messages::AuthData> data_;
};

} // namespace Halvrek::Network::WebRequests
