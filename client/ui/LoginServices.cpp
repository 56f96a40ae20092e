/*
 * Passes sign-in and user id requests to the wrapped services and works out the player's level
 * from the experience table in the game settings.
 */
#include "client/ui/LoginServices.h"

#include "client/services/PlayerData.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::UI {

Tasks::Task<::Halvrek::Integrations::Auth::AuthResult> LoginServices::TryLoginWith(::Halvrek::Integrations::Auth::AuthTypes type) {
    return auth_->TryLoginWith(type);
}

std::string LoginServices::GetUserId() const { return playerData_->GetUserId(); }

// Returns 0 when the settings, their experience section or a matching level is absent, so callers
// need no null check of their own.
int32_t LoginServices::GetPlayerLevel(int32_t experiencePoints) const {
    const auto& gameSettings = settings_->GameSettings();
    if (!gameSettings || !gameSettings->experienceSettings) return 0;
    const auto* level = gameSettings->experienceSettings->GetLevel(experiencePoints);
    return level ? level->Level() : 0;
}

} // namespace Halvrek::Client::UI
