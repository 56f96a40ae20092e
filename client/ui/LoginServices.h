/*
 * Implements the sign-in panel's interface on top of three client services, so the panel depends
 * on that interface alone. The constructor takes references and stores their addresses: the
 * pointers start non-null, but nothing is owned, and all three services must outlive this object.
 */
#pragma once
// The sign-in panel's services over the authentication director, the player data and the game settings.
#include <cstdint>
#include <string>

#include "client/ui/top/LoginPanel.h"
#include "client/web/AuthDirector.h"

namespace Halvrek::Client {
// A forward declaration is enough because only pointers and references are used here; the source
// file includes the full type.
class SettingsProvider;
}
namespace Halvrek::Client::Services {
class PlayerData;
}

namespace Halvrek::Client::UI {

class LoginServices final : public ILoginServices {
public:
    LoginServices(::Halvrek::Integrations::Auth::AuthDirector& auth, const Services::PlayerData& playerData, const SettingsProvider& settings)
        : auth_(&auth), playerData_(&playerData), settings_(&settings) {}
    Tasks::Task<::Halvrek::Integrations::Auth::AuthResult> TryLoginWith(::Halvrek::Integrations::Auth::AuthTypes type) override;
    [[nodiscard]] std::string GetUserId() const override;
    [[nodiscard]] int32_t GetPlayerLevel(int32_t experiencePoints) const override;

private:
    ::Halvrek::Integrations::Auth::AuthDirector* auth_;
    const Services::PlayerData* playerData_;
    const SettingsProvider* settings_;
};

} // namespace Halvrek::Client::UI
