#pragma once
// Who the player is towards the meta server: the guest sign-in bound to the device, the token
// refresh, and linking the game account to a platform sign-in service (with switching to another
// game account of that service, or unlinking it). The shared AuthSession holds the tokens; neither
// they, nor the guest id, nor the device id ever reach a log line or the screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/shell/startup/StartSceneServices.h"
#include "client/web/BackendDirector.h"
#include "platform/msgpack/DateTime.h"
#include "wire/messages/account/AuthData.h"

namespace Halvrek::SharedLogic::Messages {
class AccountsList;
}

namespace Halvrek::Engine {
struct DeviceInfo;
class Localization;
}
namespace Halvrek::Prefs {
class PrefsStore;
}
namespace Halvrek::Signals {
class SignalHub;
}
namespace Halvrek::Tasks {
class FrameLoop;
}

namespace Halvrek::Integrations::Auth {

enum class AuthTypes : int32_t {
    Guest = 0,
    GooglePlayGames = 1,
    SignInWithApple = 2,
    AppleGameCenter = 3,
    Facebook = 4,
    VKontakte = 5,
    Quillbrook = 6,
};
// The value's name, as it travels in the HTTP API's headers.
[[nodiscard]] const char* ToString(AuthTypes type);

// Stores a linked service's id in the record's field of that type; other types are ignored.
void SetAuthData(SharedLogic::Messages::AuthData& data, AuthTypes type, std::optional<std::string> id);

struct AuthResult {
    std::optional<std::string> accessToken; // a credential
    std::optional<std::string> refreshToken;
    AuthTypes authServiceType = AuthTypes::Guest;
    std::optional<std::string> error;
};

// A platform sign-in service. The completion gets the error text or the access token, exactly one set.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;
    [[nodiscard]] virtual bool IsLoggedIn() = 0;
    virtual void LoginWithCompletionHandler(
        std::function<void(std::optional<std::string> error, std::optional<std::string> accessToken)> onComplete) = 0;
    virtual void Logout() = 0;
};

// What the director asks of the top UI layer's conductor.
class IAuthTopUI {
public:
    virtual ~IAuthTopUI() = default;
    // Completes when the player has closed it.
    virtual Tasks::Task<void> OpenInfoModal(std::string header, std::string message, std::string button) = 0;
    // Shows the loader while the work runs.
    virtual Tasks::Task<void> OpenLoader(std::function<Tasks::Task<void>()> work) = 0;
    // The chosen account's user id; "-1" when the player cancelled; none to keep the current one.
    virtual Tasks::Task<std::optional<std::string>> OpenSelectAccountPanel(const SharedLogic::Messages::AccountsList& accounts) = 0;
    // True when the player accepts linking a sign-in service.
    virtual Tasks::Task<bool> OpenConnectAuthOffer() = 0;
};

// The user-info service's registration time of this installation.
class IAuthUserInfo {
public:
    virtual ~IAuthUserInfo() = default;
    [[nodiscard]] virtual Wire::DateTime RegistrationDateTime() = 0;
};

// The connection director's soft restart.
class IAuthGameRestarter {
public:
    virtual ~IAuthGameRestarter() = default;
    virtual void RestartGame() = 0;
};

struct AuthDirectorServices {
    Tasks::FrameLoop* loop = nullptr;
    Network::WebRequests::AuthSession* session = nullptr;
    Client::Network::BackendDirector* backend = nullptr;
    IAuthTopUI* topUI = nullptr;
    Signals::SignalHub* signals = nullptr;
    IAuthUserInfo* userInfo = nullptr;
    IAuthGameRestarter* restarter = nullptr;
    const Engine::DeviceInfo* device = nullptr;
    const Engine::Localization* localization = nullptr;
    Prefs::PrefsStore* prefs = nullptr; // may be none
};

class AuthDirector final : public Client::IAuthDirector {
public:
    static constexpr std::string_view LastAuthServiceKey = "LastAuthService";
    // The guest's sign-in secret in the preferences store.
    static constexpr std::string_view GuestSecretKey = "GuestSecret";
    static constexpr std::string_view UpdateUserIdSignal = "UpdateUserId";
    static constexpr int32_t ConnectPanelTrophyLevel = 2;
    static constexpr int64_t AccountSwitchDelayMs = 1000;

    // googleAuthService may be none on a platform without games services.
    AuthDirector(AuthDirectorServices services, std::unique_ptr<IAuthenticationService> googleAuthService);

    [[nodiscard]] bool HaveAuthData() const { return services_.session->Data() != nullptr; }
    [[nodiscard]] std::optional<std::string> AccessToken() const;
    [[nodiscard]] std::optional<std::string> UserId() const;
    [[nodiscard]] bool RequireShowConnectPanel() const { return requireShowConnectPanel_; }
    [[nodiscard]] std::shared_ptr<SharedLogic::Messages::AuthData> GetAuthData() const { return services_.session->Data(); }
    void SetRefreshedTokens(std::string accessToken, std::string refreshToken);

    Tasks::Task<void> RefreshToken();
    // Signs the guest in on the server and stores the answer; fails when the answer has no account data.
    Tasks::Task<std::shared_ptr<SharedLogic::Messages::AuthData>> GetGuestAuthenticationAccessToken(
        Client::Network::ProgressReceiver progress);
    Tasks::Task<void> GetGuestAuthenticationAccessToken() override;
    Tasks::Task<void> LoginProcess() override;
    // The sign-in with the service used last, with its answer; the bool form tells only whether it worked.
    Tasks::Task<AuthResult> LoginWithLastAuthService();
    Tasks::Task<bool> TryLoginWithLastAuthService() override;
    Tasks::Task<AuthResult> TryLoginWith(AuthTypes authServiceType);
    // The guest's secret: kept in the preferences store, made there once as 32 random bytes (a store
    // of an earlier version keeps the id it signed in with).
    [[nodiscard]] std::string GetGuestId() override;
    // 32 bytes of the system's random source as "g1-" and 64 hexadecimal digits.
    [[nodiscard]] static std::string NewGuestSecret();
    [[nodiscard]] bool IsPlatformLoggedIn(AuthTypes authServiceType);
    [[nodiscard]] IAuthenticationService* GetAuthService(AuthTypes authServiceType);

    Tasks::Task<bool> StartAuthServiceConnectProcess(AuthTypes authServiceType);
    Tasks::Task<bool> StartAuthServiceConnectProcessWithOffer(AuthTypes authServiceType);
    // Fire and forget.
    void OpenAuthServiceOffer();
    Tasks::Task<bool> UnlinkAuthPlatform(AuthTypes authServiceType);
    void ResetLastAuthService();
    // The trophy road's level-up: level 2 arms the offer to link a sign-in service.
    void OnTrophyLevelUp(int32_t level);
    // The client's text of a key, asked before the director's own table.
    using ClientTexts = std::function<std::optional<std::string>(std::string_view key)>;
    void SetClientTexts(ClientTexts texts) { clientTexts_ = std::move(texts); }

    // The guest id's suffix: the registration time's ticks folded to 32 bits, signed.
    [[nodiscard]] static int32_t HashTicks(int64_t ticks);

private:
    [[nodiscard]] std::string LegacyGuestId() const;
    Tasks::Task<void> LinkInsideLoader(AuthResult login, AuthTypes type, bool& linked);
    Tasks::Task<void> SwitchInsideLoader(std::string accessToken, AuthTypes type, std::string userId, bool& switched);
    Tasks::Task<void> UnlinkInsideLoader(AuthTypes type, std::shared_ptr<Network::WebRequests::WebResponse<std::string>>& out);
    Tasks::Task<void> OpenAuthServiceOfferTask();
    [[nodiscard]] std::string Localize(std::string_view key, std::optional<std::string> fallback = std::nullopt) const;
    void FireAuthenticationChanged();

    AuthDirectorServices services_;
    ClientTexts clientTexts_;
    std::unique_ptr<IAuthenticationService> googleAuthService_;
    bool requireShowConnectPanel_ = false;
};

} // namespace Halvrek::Integrations::Auth
