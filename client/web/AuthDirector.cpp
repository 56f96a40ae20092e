/*
 * Signs the player in as a guest and links, switches or unlinks platform accounts, with the
 * AuthSession as the shared record of who is signed in. Connecting a service runs in a fixed
 * order: platform sign-in, link on the server, list of linked accounts, then possibly a choice
 * that unlinks again or switches account and restarts the game. Server work runs in coroutines
 * inside the UI's loader and reports back through references into the awaiting caller's frame.
 * Listeners are told of a change by signal, after the session has been updated. The guest id ties
 * these steps together: it is the sign-in credential and also names the game account when linking.
 */
#include "client/web/AuthDirector.h"

#include <stdexcept>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/Logger.h"
#include "platform/engine/Devices.h"
#include "platform/engine/Localization.h"
#include "platform/prefs/PrefsStore.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "wire/messages/account/AccountsList.h"

namespace Halvrek::Integrations::Auth {

using Client::Logger;
using SharedLogic::Messages::AuthData;

// These names are sent to the backend as the service's type, so they are part of the protocol and
// not just display text. The last return serves values outside the enum.
const char* ToString(AuthTypes type) {
    switch (type) {
    case AuthTypes::Guest: return "Guest";
    case AuthTypes::GooglePlayGames: return "GooglePlayGames";
    case AuthTypes::SignInWithApple: return "SignInWithApple";
    case AuthTypes::AppleGameCenter: return "AppleGameCenter";
    case AuthTypes::Facebook: return "Facebook";
    case AuthTypes::VKontakte: return "VKontakte";
    case AuthTypes::Quillbrook: return "Quillbrook";
    }
    return "Unknown";
}

// Passing no id clears the link, which is how UnlinkAuthPlatform uses it.
void SetAuthData(AuthData& data, AuthTypes type, std::optional<std::string> id) {
    switch (type) {
    case AuthTypes::GooglePlayGames: data.googlePlayGamesAuthId = std::move(id); break;
    case AuthTypes::SignInWithApple: data.appleSignInAuthId = std::move(id); break;
    case AuthTypes::AppleGameCenter: data.appleGameCenterAuthId = std::move(id); break;
    case AuthTypes::Facebook: data.facebookAuthId = std::move(id); break;
    default: break;
    }
}

namespace {
// Shared by the sign-in callback and the coroutine that waits for it in TryLoginWith.
struct SignInCompletion {
    bool done = false;
    std::optional<std::string> error, token;
};
} // namespace

// The preferences store and the Google service are left out of the check because both may be none;
// code that uses them tests for null.
AuthDirector::AuthDirector(AuthDirectorServices services, std::unique_ptr<IAuthenticationService> googleAuthService)
    : services_(services), googleAuthService_(std::move(googleAuthService)) {
    if (!services_.loop || !services_.session || !services_.backend || !services_.topUI || !services_.signals ||
        !services_.userInfo || !services_.restarter || !services_.device || !services_.localization)
        throw std::invalid_argument("the authentication director is missing a service");
}

std::optional<std::string> AuthDirector::AccessToken() const {
    const auto& data = services_.session->Data();
    return data ? data->accessToken : std::nullopt;
}

std::optional<std::string> AuthDirector::UserId() const {
    const auto& data = services_.session->Data();
    return data ? data->userId : std::nullopt;
}

void AuthDirector::SetRefreshedTokens(std::string accessToken, std::string refreshToken) {
    services_.session->SetRefreshedTokens(std::move(accessToken), std::move(refreshToken));
}

Tasks::Task<void> AuthDirector::RefreshToken() { co_await services_.backend->RefreshToken(); }

// Folds the upper half onto the lower with XOR after clearing the top two bits: 0x0000000100000002
// gives 2 ^ 1 = 3. Legacy guest ids are built from the result, so a change here would give those
// players a different id.
int32_t AuthDirector::HashTicks(int64_t ticks) {
    const auto bits = static_cast<uint64_t>(ticks) & 0x3FFF'FFFF'FFFF'FFFFull; // without the kind bits
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

// A device id "dev" and a hash of 3 give "dev_3"; a negative hash keeps its sign, as in "dev_-3".
std::string AuthDirector::LegacyGuestId() const {
    return services_.device->deviceUniqueIdentifier + "_" +
           std::to_string(HashTicks(services_.userInfo->RegistrationDateTime().Ticks()));
}

std::string AuthDirector::NewGuestSecret() {
    unsigned char bytes[32];
    size_t filled = 0;
    while (filled < sizeof bytes) {
        // getrandom may deliver fewer bytes than asked for or be interrupted by a signal, so the
        // loop goes on from what is already filled. Any other error throws, so that no partly
        // filled secret is ever returned.
        const ssize_t n = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("no random bytes for the guest secret");
        }
        filled += static_cast<size_t>(n);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string secret = "g1-";
    for (const unsigned char b : bytes) {
        // High half first: the byte 0xA7 becomes "a7". The whole secret is 3 + 64 = 67 characters.
        secret.push_back(digits[b >> 4]);
        secret.push_back(digits[b & 15]);
    }
    return secret;
}

// A stored secret wins over everything else. Without a store the legacy id is computed anew on
// each call, so it is stable only as long as the device id and registration date are.
std::string AuthDirector::GetGuestId() {
    Prefs::PrefsStore* prefs = services_.prefs;
    if (!prefs) return LegacyGuestId();
    // The kind is tested before reading; a value of another kind or an empty text counts as no
    // secret.
    if (prefs->KindOf(GuestSecretKey) == Prefs::PrefKind::Text && !prefs->GetString(GuestSecretKey).empty())
        return prefs->GetString(GuestSecretKey);
    // A new store gets a random secret. A store of an earlier version signed in with the id made of the
    // device id and the registration date: it keeps that id, or its player would lose the account.
    const std::string secret = prefs->StartedEmpty() ? NewGuestSecret() : LegacyGuestId();
    // The legacy id is stored too, so later calls no longer depend on the device id or the
    // registration date. Saving at once keeps the secret from being lost after the server has come
    // to know it, which would cut the player off from the account.
    prefs->SetString(GuestSecretKey, secret);
    prefs->Save();
    return secret;
}

Tasks::Task<std::shared_ptr<AuthData>> AuthDirector::GetGuestAuthenticationAccessToken(
    Client::Network::ProgressReceiver progress) {
    auto data = co_await services_.backend->Authenticate(GetGuestId(), ToString(AuthTypes::Guest), std::move(progress));
    // The session is replaced before the signal fires, so a handler that asks for UserId gets the
    // new account. An account without a user id is announced with an empty string.
    services_.session->Replace(data);
    if (!data) throw std::runtime_error("The guest sign-in gave no account data");
    services_.signals->FireId<std::string>(UpdateUserIdSignal, data->userId.value_or(""));
    co_return data;
}

Tasks::Task<void> AuthDirector::GetGuestAuthenticationAccessToken() {
    co_await GetGuestAuthenticationAccessToken(Client::Network::ProgressReceiver{});
}

// Takes the guest path of TryLoginWith, which makes no server call and sets no error; the access
// token it returns is the guest id.
Tasks::Task<AuthResult> AuthDirector::LoginWithLastAuthService() { return TryLoginWith(AuthTypes::Guest); }

Tasks::Task<bool> AuthDirector::TryLoginWithLastAuthService() {
    const AuthResult result = co_await LoginWithLastAuthService();
    co_return !result.error.has_value();
}

// Failures of a platform sign-in come back in the result's error field, and callers decide by that
// field, not by the token.
Tasks::Task<AuthResult> AuthDirector::TryLoginWith(AuthTypes authServiceType) {
    Logger::Log(std::string("Trying login with ") + ToString(authServiceType) + " !");
    AuthResult result;
    result.authServiceType = authServiceType;
    if (authServiceType == AuthTypes::Guest) {
        result.accessToken = GetGuestId();
        co_return result;
    }
    IAuthenticationService* service = GetAuthService(authServiceType);
    if (!service) {
        result.error = "Auth service is null!";
        co_return result;
    }
    // The callback owns a share of this state, so a late or repeated call still writes to live
    // memory even if the coroutine is gone.
    auto completion = std::make_shared<SignInCompletion>();
    SignInCompletion* state = completion.get();
    service->LoginWithCompletionHandler([completion](std::optional<std::string> error, std::optional<std::string> token) {
        // The first answer counts; a second one must not change a result that may already have
        // been read.
        if (completion->done) return;
        completion->error = std::move(error);
        completion->token = std::move(token);
        completion->done = true;
    });
    // Nothing else ends this wait, so a service has to call its handler on failure and on
    // cancelling as well.
    co_await services_.loop->WaitUntil([state] { return state->done; });
    Logger::Log("Sign-in completed: " + state->error.value_or("no error"));
    co_return AuthResult{state->token, std::nullopt, authServiceType, state->error};
}

// Repeats until a sign-in has no error. Awaiting the modal paces the loop: the next attempt starts
// only after the player has closed it.
Tasks::Task<void> AuthDirector::LoginProcess() {
    while (true) {
        const AuthResult result = co_await LoginWithLastAuthService();
        if (!result.error) co_return;
        Logger::Log("Auth error: " + *result.error);
        co_await services_.topUI->OpenInfoModal(Localize("Auth/CantLogin/Header"), *result.error, "OK");
    }
}

// Only Google Play Games has a state to ask for; the other types count as logged in.
bool AuthDirector::IsPlatformLoggedIn(AuthTypes authServiceType) {
    if (authServiceType != AuthTypes::GooglePlayGames) return true;
    return googleAuthService_ && googleAuthService_->IsLoggedIn();
}

// The director keeps ownership. Null comes back for every other type, and for Google when the
// platform has no such service.
IAuthenticationService* AuthDirector::GetAuthService(AuthTypes authServiceType) {
    return authServiceType == AuthTypes::GooglePlayGames ? googleAuthService_.get() : nullptr;
}

// True means that the link stands and the flow ran to its end; false covers a failed sign-in or
// link, a cancelled choice and a failed switch.
Tasks::Task<bool> AuthDirector::StartAuthServiceConnectProcess(AuthTypes type) {
    AuthResult login;
    co_await services_.topUI->OpenLoader([this, type, &login]() -> Tasks::Task<void> {
        // The inner lambda captures nothing and gets its values as parameters, because a coroutine
        // copies parameters into its own frame while captures stay in the lambda object, which may
        // be gone when the coroutine resumes. The login result lives in this function's frame,
        // which is suspended until the loader ends.
        return [](AuthDirector* self, AuthTypes t, AuthResult* out) -> Tasks::Task<void> {
            *out = co_await self->TryLoginWith(t);
        }(this, type, &login);
    });
    if (login.error) {
        co_await services_.topUI->OpenInfoModal(Localize("Auth/AccountModalHeader", "ACCOUNT"), *login.error, "OK");
        co_return false;
    }
    bool linked = false;
    co_await services_.topUI->OpenLoader([this, &login, type, &linked] { return LinkInsideLoader(login, type, linked); });
    if (!linked) co_return false;

    const std::string accessToken = login.accessToken.value_or("");
    const auto accounts = co_await services_.backend->GetLinkedAccountsList(accessToken, ToString(type));
    // Without a list (the call failed) the link stands and the current account is kept.
    if (accounts && accounts->accounts && accounts->accounts->size() >= 2) {
        // One account leaves nothing to choose, so the panel needs at least two. Its answer has
        // three cases: "-1" takes back the link made above, no value keeps the current account,
        // and any other text is the user id to switch to.
        const std::optional<std::string> chosen = co_await services_.topUI->OpenSelectAccountPanel(*accounts);
        if (chosen == "-1") {
            co_await UnlinkAuthPlatform(type);
            co_return false;
        }
        if (chosen) {
            bool switched = false;
            co_await services_.topUI->OpenLoader(
                [this, &accessToken, type, &chosen, &switched] { return SwitchInsideLoader(accessToken, type, *chosen, switched); });
            if (!switched) {
                // The server kept the current account: the link stands, the chosen account was not reached.
                FireAuthenticationChanged();
                co_return false;
            }
            // Both signals go out before the restart, with a delay of 1000 ms in unscaled time
            // between them and it.
            services_.signals->Fire<Client::WipePlayerPrefsRequired>();
            services_.signals->Fire<Client::DisconnectMetaHubSignal>();
            co_await services_.loop->DelayMilliseconds(AccountSwitchDelayMs, Tasks::DelayType::UnscaledDeltaTime);
            services_.restarter->RestartGame();
        }
    }
    FireAuthenticationChanged();
    co_return true;
}

// The login and type are taken by value, so they stay valid across the suspension; linked refers
// to the caller's variable and is set only on full success.
Tasks::Task<void> AuthDirector::LinkInsideLoader(AuthResult login, AuthTypes type, bool& linked) {
    const auto response = co_await services_.backend->LinkAuthToGameAccount(login.accessToken.value_or(""), ToString(type),
                                                                            GetGuestId());
    const std::string id = response->Data() ? *response->Data() : std::string();
    // A successful answer with an empty id counts as a failure, since there would be nothing to
    // store as the link.
    if (!response->IsSuccess() || id.empty()) {
        Logger::LogError(std::string("LinkResult: ") + (response->IsSuccess() ? "True" : "False") + " authId: " + id);
        co_return;
    }
    // SetAuthData needs a record to write into, so an empty one is put in place when nobody has
    // signed in yet.
    if (!services_.session->Data()) services_.session->Replace(std::make_shared<AuthData>());
    SetAuthData(*services_.session->Data(), type, id);
    linked = true;
}

// Leaves the session as it is; on success the caller wipes the preferences and restarts the game.
Tasks::Task<void> AuthDirector::SwitchInsideLoader(std::string accessToken, AuthTypes type, std::string userId, bool& switched) {
    const auto response = co_await services_.backend->SwitchToOtherGameAccountRequest(accessToken, ToString(type), userId);
    if (!response->IsSuccess()) {
        Logger::LogError("Can't switch account: " + response->Error().value_or(""));
        co_return;
    }
    switched = true;
}

Tasks::Task<bool> AuthDirector::StartAuthServiceConnectProcessWithOffer(AuthTypes type) {
    if (!co_await services_.topUI->OpenConnectAuthOffer()) co_return false;
    co_return co_await StartAuthServiceConnectProcess(type);
}

void AuthDirector::OpenAuthServiceOffer() { OpenAuthServiceOfferTask().Forget(); }

Tasks::Task<void> AuthDirector::OpenAuthServiceOfferTask() {
    // The request for the panel is used up here, even if no offer follows because there is no auth
    // data or the account is already linked.
    requireShowConnectPanel_ = false;
    const auto data = services_.session->Data();
    if (data && !data->IsGooglePlayGamesLinked()) co_await StartAuthServiceConnectProcessWithOffer(AuthTypes::GooglePlayGames);
}

void AuthDirector::OnTrophyLevelUp(int32_t level) {
    // The test is for equality, so later levels do not arm the offer again.
    if (level == ConnectPanelTrophyLevel) requireShowConnectPanel_ = true;
}

// The server is asked first and the local link is cleared only once it has agreed, so a failed
// call leaves record and platform sign-in untouched.
Tasks::Task<bool> AuthDirector::UnlinkAuthPlatform(AuthTypes type) {
    std::shared_ptr<Network::WebRequests::WebResponse<std::string>> response;
    co_await services_.topUI->OpenLoader([this, type, &response] { return UnlinkInsideLoader(type, response); });
    IAuthenticationService* service = GetAuthService(type);
    const bool success = response && response->IsSuccess();
    if (service && success) {
        // The id is cleared and the service logged out before the signal, so listeners already see
        // the unlinked state.
        if (const auto& data = services_.session->Data()) SetAuthData(*data, type, std::nullopt);
        service->Logout();
        Logger::Log("LogOut...");
        FireAuthenticationChanged();
    } else {
        Logger::LogError("Can't unlink account: " + (response ? response->Error().value_or("") : std::string()));
        co_await services_.topUI->OpenInfoModal(Localize("Auth/AccountModalHeader", "ACCOUNT"),
                                                Localize("Auth/UnlinkAccountError", "Can't unlink account!"), "OK");
    }
    co_return success;
}

// The reference points into UnlinkAuthPlatform's frame, which stays alive because it awaits the
// loader.
Tasks::Task<void> AuthDirector::UnlinkInsideLoader(AuthTypes type,
                                                   std::shared_ptr<Network::WebRequests::WebResponse<std::string>>& out) {
    out = co_await services_.backend->UnlinkAccountFromService(ToString(type));
}

// Puts an empty record in place, so the tokens and user id read as none. The guest secret stays in
// the store, and the next guest sign-in therefore uses the same id.
void AuthDirector::ResetLastAuthService() {
    services_.session->Replace(std::make_shared<AuthData>());
    if (services_.prefs && services_.prefs->HasKey(LastAuthServiceKey)) services_.prefs->DeleteKey(LastAuthServiceKey);
}

// A text from the client wins, even an empty one; only when it has none does the director's own
// table get the key, together with the fallback.
std::string AuthDirector::Localize(std::string_view key, std::optional<std::string> fallback) const {
    if (clientTexts_)
        if (auto text = clientTexts_(key)) return *text;
    return services_.localization->Localize(key, fallback);
}

void AuthDirector::FireAuthenticationChanged() { services_.signals->Fire<Client::UserAuthenticationChangedSignal>(); }

} // namespace Halvrek::Integrations::Auth
