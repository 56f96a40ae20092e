#pragma once
// What the settings loader asks of an HTTP client: the body of a GET as text. A client must allow use
// from several loads at once.
#include <stdexcept>
#include <string>
#include <string_view>

namespace Halvrek::SharedLogic::Utils::Sheets {

// No body could be had: the request failed, or the server answered with an error status.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // Throws HttpError.
    [[nodiscard]] virtual std::string GetText(std::string_view url) = 0;
};

}  // namespace Halvrek::SharedLogic::Utils::Sheets
