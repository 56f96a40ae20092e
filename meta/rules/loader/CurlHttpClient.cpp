/*
 * Runs one GET per call through the platform's transfer class and returns the body or throws an
 * HttpError that names the address.
 */
#include "meta/rules/loader/CurlHttpClient.h"

#include <exception>

#include "platform/http/HttpTransfer.h"

namespace Halvrek::SharedLogic::Utils::Sheets {

CurlHttpClient::CurlHttpClient(CurlHttpClientOptions options) : options_(std::move(options)) {}

std::string CurlHttpClient::GetText(std::string_view url) {
    // A separate copy is needed because the request is moved into the transfer, while the messages
    // below still use the address.
    const std::string address(url);
    Http::TransportOptions transport;
    transport.ConnectTimeout = options_.ConnectTimeout;
    transport.CaBundlePath = options_.CaBundlePath;
    transport.NoProxy = options_.NoProxy;
    transport.MaxBodyBytes = options_.MaxBodyBytes;
    transport.FollowRedirects = true;
    Http::HttpRequest request;
    request.Url = address;
    request.Timeout = options_.TotalTimeout;
    Http::HttpTransfer transfer(std::move(request), transport);
    // Turns standard exceptions from the transfer into HttpError, the type the settings loader
    // catches.
    try {
        transfer.Perform();
    } catch (const std::exception& e) {
        throw HttpError("GET " + address + ": " + e.what());
    }
    // Success is the one outcome that returns; the others throw, so a caller cannot mistake an
    // error page for settings.
    switch (transfer.Outcome()) {
    case Http::TransferOutcome::Success: return transfer.Body();
    case Http::TransferOutcome::ProtocolError:
        throw HttpError("GET " + address + ": status " + std::to_string(transfer.Status()));
    case Http::TransferOutcome::DataProcessingError:
        throw HttpError("GET " + address + ": body larger than " + std::to_string(options_.MaxBodyBytes) + " bytes");
    default: throw HttpError("GET " + address + ": " + transfer.Error());
    }
}

}  // namespace Halvrek::SharedLogic::Utils::Sheets
