#pragma once
// The sign-in's ports over the application's services, and the platform sign-in this headless client
// has: none.
#include <functional>
#include <optional>
#include <string>

#include "client/web/AuthDirector.h"

namespace Halvrek::Client {

class GameRestartDirector;
namespace Integrations::Analytics {
class IAnalyticsUserInfo;
}

// No platform games service is on this machine: a sign-in through it ends at once with an error, and
// nobody is ever signed in there. The guest sign-in does not use it.
class UnavailablePlatformSignIn final : public ::Halvrek::Integrations::Auth::IAuthenticationService {
public:
    static constexpr const char* NotAvailable = "The platform sign-in is not available on this device";
    [[nodiscard]] bool IsLoggedIn() override { return false; }
    void LoginWithCompletionHandler(std::function<void(std::optional<std::string>, std::optional<std::string>)> onComplete) override {
        if (onComplete) onComplete(std::string(NotAvailable), std::nullopt);
    }
    void Logout() override {}
};

// The installation's registration time, as the user info keeps it.
class UserInfoRegistration final : public ::Halvrek::Integrations::Auth::IAuthUserInfo {
public:
    explicit UserInfoRegistration(const Integrations::Analytics::IAnalyticsUserInfo& info) : info_(&info) {}
    [[nodiscard]] Wire::DateTime RegistrationDateTime() override;

private:
    const Integrations::Analytics::IAnalyticsUserInfo* info_;
};

// An account switch restarts the game softly.
class AuthGameRestarter final : public ::Halvrek::Integrations::Auth::IAuthGameRestarter {
public:
    explicit AuthGameRestarter(GameRestartDirector& restart) : restart_(&restart) {}
    void RestartGame() override;

private:
    GameRestartDirector* restart_;
};

} // namespace Halvrek::Client
