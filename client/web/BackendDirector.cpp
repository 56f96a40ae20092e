/*
 * Runs the client's HTTP API calls as coroutines: an operation builds a request from the shared
 * context, waits for the answer and hands back decoded data, the whole envelope or a plain
 * verdict. All operations but RefreshToken pass the answer to Raise before they return, so
 * receivers see it ahead of the awaiting caller. Operations that attach a token read the
 * AuthSession record anew on each call, and RefreshToken writes renewed tokens back into that
 * session. Tasks use members after they resume, so the director must outlive its unfinished tasks.
 */
#include "client/web/BackendDirector.h"

#include "client/web/WebRequests.h"
#include "platform/engine/Devices.h"
#include "wire/messages/account/AccountsList.h"

namespace Halvrek::Client::Network {

using namespace WebRequests;
using SharedLogic::Messages::AccountsList;
using SharedLogic::Messages::AuthData;

BackendDirector::BackendDirector(WebContext context, const Engine::DeviceInfo& device)
    : context_(context), deviceId_(device.deviceUniqueIdentifier) {
    // The null checks come first because the next line dereferences config, and Auth() later
    // dereferences auth without a check.
    if (!context_.loop || !context_.config || !context_.auth) throw std::invalid_argument("the backend needs its context");
    ValidateWebApiConfig(*context_.config);
}

// The id comes from an atomic counter, so it is unique even though it is taken before the lock.
// The first subscriber gets 1, the next 2.
int BackendDirector::SubscribeRequestResult(std::function<void(const IWebResponse&)> receiver) {
    const int id = nextReceiver_++;
    std::lock_guard lock(receiversMutex_);
    // The published list is never edited in place: a changed copy replaces it, so a Raise that is
    // walking the old list keeps a valid one.
    auto next = std::make_shared<Receivers>(*receivers_);
    next->emplace_back(id, std::move(receiver));
    receivers_ = std::move(next);
    return id;
}

void BackendDirector::UnsubscribeRequestResult(int id) {
    std::lock_guard lock(receiversMutex_);
    auto next = std::make_shared<Receivers>(*receivers_);
    // An unknown id removes nothing. A Raise that already took its list still calls the removed
    // receiver for that response.
    std::erase_if(*next, [id](const auto& r) { return r.first == id; });
    receivers_ = std::move(next);
}

void BackendDirector::Raise(const IWebResponse& response) {
    std::shared_ptr<const Receivers> receivers;
    {
        // The lock covers only the copying of the pointer. Receivers run outside it, so one may
        // subscribe or unsubscribe from within its call without deadlock; the change takes effect
        // from the next Raise.
        std::lock_guard lock(receiversMutex_);
        receivers = receivers_;
    }
    for (const auto& [id, receiver] : *receivers)
        if (receiver) receiver(response);
}

// A borrowed pointer, null while the session holds no record. Replace can free the record, so use
// it before a co_await and fetch it again afterwards.
const AuthData* BackendDirector::Auth() const { return context_.auth->Data().get(); }

// The strings are taken by value so that they live in the coroutine frame across the suspension.
// The decoded record is only returned: the session is not changed here.
Tasks::Task<std::shared_ptr<AuthData>> BackendDirector::Authenticate(std::string accessToken, std::string authServiceType,
                                                                     ProgressReceiver progress) {
    AuthRequest request(context_, accessToken, authServiceType);
    if (progress) request.SubscribeOnProgress(progress);
    const auto response = co_await request.Send();
    Raise(*response);
    co_return response->Data();
}

Tasks::Task<void> BackendDirector::RefreshToken() {
    const AuthData* auth = Auth();
    // The current tokens travel as headers; without a record, or with a token unset, the header is
    // sent with an empty value.
    GetRequest<std::string> request(context_, "RefreshAccessToken",
                                    HeaderList{{"accessToken", auth ? auth->accessToken.value_or("") : ""},
                                               {"refreshToken", auth ? auth->refreshToken.value_or("") : ""}});
    request.DisallowRefresh();
    request.MarkSecretBody();
    const auto response = co_await request.Send();
    if (!response->IsSuccess()) co_return;
    // The renewed tokens are read from the answer's headers, not its body. If either is absent the
    // session keeps its old pair, so tokens from two different answers are never mixed.
    const HeaderList headers = request.GetResponseHeaders();
    auto access = Http::HttpTransfer::FindHeader(headers, "accessToken");
    auto renewed = Http::HttpTransfer::FindHeader(headers, "refreshToken");
    if (access && renewed) context_.auth->SetRefreshedTokens(std::move(*access), std::move(*renewed));
}

Tasks::Task<std::shared_ptr<SharedLogic::Messages::UserData>> BackendDirector::GetPlayerData(ProgressReceiver progress) {
    // The qualification is needed: inside this method the plain name finds the method itself, not
    // the request class.
    WebRequests::GetPlayerData request(context_);
    request.AddAuthToken(Auth());
    if (progress) request.SubscribeOnProgress(progress);
    const auto response = co_await request.Send();
    Raise(*response);
    co_return response->Data();
}

Tasks::Task<std::shared_ptr<IWebResponse>> BackendDirector::PostPlayerData(
    std::optional<SharedLogic::Messages::SharedPlayerData> playerData, ProgressReceiver progress) {
    WebRequests::PostPlayerData request(context_, std::move(playerData));
    request.AddAuthToken(Auth());
    if (progress) request.SubscribeOnProgress(progress);
    auto response = co_await request.Send();
    Raise(*response);
    co_return response;
}

Tasks::Task<GameSettingsRef> BackendDirector::GetGameSettings(ProgressReceiver progress) {
    // The version becomes the last part of the path, so "1.4.2.dev" asks for
    // "gameSettingsLoader/load/1.4.2".
    WebRequests::GetGameSettings request(context_, GetApplicationVersionForSettings());
    request.AddAuthToken(Auth());
    if (progress) request.SubscribeOnProgress(progress);
    const auto response = co_await request.Send();
    Raise(*response);
    co_return GameSettingsRef(response->Data());
}

Tasks::Task<bool> BackendDirector::CheckConnection() {
    // The probe takes a full address where the other requests give a path, and it carries no
    // account token. A 404 or 503 from the page yields true; a connection error or a status code
    // of 0 yields false.
    GetRequest<std::string> request(context_, context_.config->ProbeUrl);
    const auto response = co_await request.Send();
    Raise(*response);
    // Any answer of the probe page means the internet is reachable, an error status included.
    co_return response->Result() != TransferOutcome::ConnectionError && response->ResponseCode() != 0;
}

Tasks::Task<std::shared_ptr<IWebResponse>> BackendDirector::CheckServerAvailability() {
    GetRequest<std::string> request(context_, "Admin/CheckConnection");
    // Must be set before Send to bound this wait, here to 10 seconds.
    request.SetTimeout(ServerAvailabilityTimeoutSeconds);
    auto response = co_await request.Send();
    Raise(*response);
    co_return response;
}

Tasks::Task<std::shared_ptr<IWebResponse>> BackendDirector::CheckVersionCompatibility() {
    GetRequest<std::string> request(context_, "Admin/CheckVersionCompatibility");
    auto response = co_await request.Send();
    Raise(*response);
    co_return response;
}

Tasks::Task<std::shared_ptr<AccountsList>> BackendDirector::GetLinkedAccountsList(std::string accessToken,
                                                                                 std::string authServiceType) {
    GetRequest<AccountsList> request(context_, "GetLinkedGameAccounts",
                                     HeaderList{{"accessToken", accessToken}, {"authServiceType", authServiceType}});
    request.AddAuthToken(Auth());
    const auto response = co_await request.Send();
    Raise(*response);
    co_return response->Data();
}

// Returns the typed envelope, so the caller can tell a refusal from a success and still read the
// text. The guest id is the caller's choice, unlike in SwitchToOtherGameAccountRequest, which
// sends this device's id.
Tasks::Task<std::shared_ptr<WebResponse<std::string>>> BackendDirector::LinkAuthToGameAccount(std::string accessToken,
                                                                                              std::string authServiceType,
                                                                                              std::string guestId) {
    GetRequest<std::string> request(
        context_, "LinkAuthToGameAccount",
        HeaderList{{"accessToken", accessToken}, {"authServiceType", authServiceType}, {"guestId", guestId}});
    request.AddAuthToken(Auth());
    auto response = co_await request.Send();
    Raise(*response);
    co_return response;
}

Tasks::Task<std::shared_ptr<WebResponse<std::string>>> BackendDirector::SwitchToOtherGameAccountRequest(
    std::string accessToken, std::string authServiceType, std::string accountUserId) {
    GetRequest<std::string> request(context_, "SwitchToOtherGameAccount",
                                    HeaderList{{"accessToken", accessToken},
                                               {"authServiceType", authServiceType},
                                               {"guestId", deviceId_},
                                               {"selectedAccountUserId", accountUserId}});
    request.AddAuthToken(Auth());
    auto response = co_await request.Send();
    Raise(*response);
    co_return response;
}

Tasks::Task<std::shared_ptr<WebResponse<std::string>>> BackendDirector::UnlinkAccountFromService(std::string authServiceType) {
    GetRequest<std::string> request(context_, "UnlinkAccountFromService", HeaderList{{"authServiceType", authServiceType}});
    request.AddAuthToken(Auth());
    auto response = co_await request.Send();
    Raise(*response);
    co_return response;
}

std::optional<std::string> BackendDirector::GetPlayerId() const {
    const AuthData* auth = Auth();
    if (!auth) return std::nullopt;
    return auth->userId;
}

// A local check only: the token must be present and not empty. No server is asked, so true does
// not prove that the token is still accepted.
bool BackendDirector::IsAuthenticated() const {
    const AuthData* auth = Auth();
    return auth && auth->accessToken && !auth->accessToken->empty();
}

std::string BackendDirector::GetApplicationVersionForSettings() const {
    std::string version = context_.config->ApplicationVersion;
    // The search restarts from the beginning after each removal, so a postfix formed by joining
    // the remains goes too: "1.2.3.d.devev" becomes "1.2.3.dev" and then "1.2.3". Each pass
    // shortens the text by four characters, so the loop ends.
    for (size_t at = version.find(DevPostfix); at != std::string::npos; at = version.find(DevPostfix))
        version.erase(at, DevPostfix.size());
    return version;
}

} // namespace Halvrek::Client::Network
