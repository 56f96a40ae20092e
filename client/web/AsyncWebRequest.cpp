/*
 * Carries one HTTP call of the meta API from address to finished answer. A request is built once
 * at construction and again after a token refresh; Proceed then starts the transfer, polls it once
 * a frame and, on an expired token, awaits TryRefreshToken, which runs a nested GetRequest and
 * resends. The refresh writes its tokens into the AuthSession shared through the context, so later
 * requests read the new pair. TakeFields copies the outcome of whichever transfer is current at
 * the end, which after a resend is the second one.
 */
#include "client/web/AsyncWebRequest.h"

#include <stdexcept>

#include "client/shell/util/Logger.h"
#include "meta/model/serialization/VersionFormatter.h"
#include "platform/tasks/FrameLoop.h"
#include "wire/messages/account/AuthData.h"

namespace Halvrek::Network::WebRequests {

using SharedLogic::Messages::AuthData;

// The secretBody flag hides the body in this text alone; the message field still holds it for
// decoding.
std::string FormatWebResponse(const WebResponseFields& fields) {
    return std::string("IsSuccess: ") + (fields.isSuccess ? "True" : "False") +
           " | ResponseCode: " + std::to_string(fields.responseCode) +
           " | Message: " + (fields.secretBody ? std::string("<hidden>") : fields.message);
}

// CreateRequest joins Host and a relative address by plain concatenation, so the closing slash has
// to be part of Host. An empty host fails the scheme test first, and back() is then never called
// on it.
void ValidateWebApiConfig(const WebApiConfig& config) {
    const std::string& host = config.Host;
    if (!(host.rfind("https://", 0) == 0 || host.rfind("http://", 0) == 0) || host.back() != '/')
        throw std::invalid_argument("the web API's base address must be an http(s) address ending in \"/\"");
}

// Changes the existing record in place, so holders of the shared pointer see the new tokens and
// the other fields, such as the user id, survive.
void AuthSession::SetRefreshedTokens(std::string accessToken, std::string refreshToken) {
    if (!data_) data_ = std::make_shared<AuthData>();
    data_->accessToken = std::move(accessToken);
    data_->refreshToken = std::move(refreshToken);
    Client::Logger::Log("Token refreshed!");
}

void LogWebDecodeError(const std::exception& e) { Client::Logger::LogError(e); }

// The request is not built here: a virtual call in a base constructor would not reach the derived
// override, so GetRequest and PostRequest call their own CreateRequest. The context's pointers are
// not owned and must outlive the request.
AsyncWebRequestBase::AsyncWebRequestBase(WebContext context, std::string url, std::optional<HeaderList> additionalHeaders)
    : context_(context), url_(std::move(url)), additionalHeaders_(std::move(additionalHeaders)) {
    if (!context_.loop || !context_.config || !context_.auth) throw std::invalid_argument("a web request needs its context");
    progressSubscribers_.reserve(1);
}

AsyncWebRequestBase::~AsyncWebRequestBase() = default;

// Starts from an empty request, so headers added later, such as Authorization, and a changed
// time-out are lost and must be set again. The version headers come after the additional ones and
// replace any of the same name.
void AsyncWebRequestBase::CreateRequest() {
    transfer_.reset();
    request_ = Http::HttpRequest{};
    request_.Url = url_.rfind("http", 0) == 0 ? url_ : context_.config->Host + url_;
    request_.Timeout = std::chrono::seconds(DefaultTimeoutSeconds);
    if (additionalHeaders_)
        for (const auto& [name, value] : *additionalHeaders_) SetHeader(name, value);
    const SharedLogic::VersionFormatter version(context_.config->ApplicationVersion);
    SetHeader("Version", version.ToString());
    SetHeader("VersionBalancer", std::to_string(version.FirstPart) + "." + std::to_string(version.SecondPart));
    SetHeader("SharedLogicVersion", SharedLogic::VersionFormatter(SharedLogic::Version::SharedLogicVersion).ToString());
}

// Keeps one entry per name, the last value winning; names are compared with their case.
void AsyncWebRequestBase::SetHeader(std::string name, std::string value) {
    for (auto& [key, current] : request_.Headers)
        if (key == name) {
            current = std::move(value);
            return;
        }
    request_.Headers.emplace_back(std::move(name), std::move(value));
}

void AsyncWebRequestBase::SetTimeout(int seconds) { request_.Timeout = std::chrono::seconds(seconds); }

void AsyncWebRequestBase::AddAuthToken(const AuthData* authData) {
    if (!authData) return;
    SetHeader("Authorization", "Bearer " + authData->accessToken.value_or(""));
}

void AsyncWebRequestBase::SubscribeOnProgress(std::function<void(float)> callback) {
    progressSubscribers_.push_back(std::move(callback));
}

void AsyncWebRequestBase::OnProgressChanged(float value) {
    for (const auto& subscriber : progressSubscribers_)
        if (subscriber) subscriber(value);
}

HeaderList AsyncWebRequestBase::GetResponseHeaders() const { return transfer_ ? transfer_->ResponseHeaders() : HeaderList{}; }

void AsyncWebRequestBase::Dispose() { transfer_.reset(); }

void AsyncWebRequestBase::StartTransfer() {
    transfer_ = std::make_unique<Http::HttpTransfer>(request_, context_.config->Transport);
    transfer_->Start();
}

Tasks::Task<void> AsyncWebRequestBase::Proceed() {
    Tasks::FrameLoop& loop = *context_.loop;
    StartTransfer();
    const auto start = static_cast<float>(loop.UnscaledTime());
    OnProgressChanged(31);
    while (!transfer_->Poll()) {
        // A cancelled call leaves at once, without a refresh or a log line.
        if (cancelRequested_) {
            transfer_->Abort();
            co_return;
        }
        OnProgressChanged(transfer_->DownloadProgress());
        co_await loop.NextFrame();
    }
    // A 401 without this header is an ordinary failure and goes to the caller. If the refresh
    // fails, transfer_ is still the 401 answer, as it is replaced only after new tokens have
    // arrived.
    if (refreshAllowed_ && transfer_->Status() == 401 && transfer_->ResponseHeader("Token-Expired") == "true")
        co_await TryRefreshToken();

    // The start was taken before the first transfer, so the time includes a refresh and resend:
    // 0.25 s is logged as 250.
    const auto elapsed = static_cast<int32_t>((static_cast<float>(loop.UnscaledTime()) - start) * 1000);
    std::string line = request_.Method + " : " + request_.Url + " ms: " + std::to_string(elapsed) +
                       " Ver: " + context_.config->ApplicationVersion;
    if (transfer_->Error().empty())
        line += "\n<color=green>Success!</color>";
    else
        line += "\n<color=red>Error!</color> " + transfer_->Error();
    line += " Code: " + std::to_string(transfer_->Status());
    Client::Logger::LogWebRequest(line);
}

Tasks::Task<bool> AsyncWebRequestBase::TryRefreshToken() {
    const std::shared_ptr<AuthData> data = context_.auth->Data();
    if (!data) co_return false; // nothing to refresh with
    GetRequest<std::string> refresh(context_, context_.config->Host + "RefreshAccessToken",
                                    HeaderList{{"accessToken", data->accessToken.value_or("")},
                                               {"refreshToken", data->refreshToken.value_or("")}});
    // Without this, an expired-token answer to the refresh itself would start another refresh, and
    // so on.
    refresh.DisallowRefresh();
    refresh.MarkSecretBody();
    const auto response = co_await refresh.Send();
    if (!response->IsSuccess()) co_return false;
    const HeaderList headers = refresh.GetResponseHeaders();
    std::optional<std::string> access = Http::HttpTransfer::FindHeader(headers, "accessToken");
    std::optional<std::string> renewed = Http::HttpTransfer::FindHeader(headers, "refreshToken");
    // The new tokens come in the response headers, not the body, and half a pair is not stored.
    if (!access || !renewed) co_return false;
    context_.auth->SetRefreshedTokens(std::move(*access), std::move(*renewed));
    // The call is virtual, so the derived class restores its method, headers and body. It must
    // come before AddAuthToken, which would otherwise be wiped.
    CreateRequest();
    AddAuthToken(context_.auth->Data().get());
    Client::Logger::Log("Token refreshed!");
    co_await SendWebRequestAsync();
    co_return true;
}

// Does not look at the status, so a second 401 ends the call instead of refreshing again.
Tasks::Task<void> AsyncWebRequestBase::SendWebRequestAsync() {
    StartTransfer();
    while (!transfer_->Poll()) {
        OnProgressChanged(transfer_->DownloadProgress());
        co_await context_.loop->NextFrame();
    }
}

// Without a transfer the default fields are returned. The outcome is read only from a finished
// transfer, and an empty error text leaves the error unset.
WebResponseFields AsyncWebRequestBase::TakeFields() const {
    WebResponseFields fields;
    fields.secretBody = secretBody_;
    if (!transfer_) return fields;
    fields.result = transfer_->IsDone() ? transfer_->Outcome() : TransferOutcome::InProgress;
    fields.isSuccess = fields.result == TransferOutcome::Success;
    fields.responseCode = transfer_->Status();
    fields.message = transfer_->Body();
    if (!transfer_->Error().empty()) fields.error = transfer_->Error();
    return fields;
}

} // namespace Halvrek::Network::WebRequests
