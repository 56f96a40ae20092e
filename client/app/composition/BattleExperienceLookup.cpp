// The battle settings port's experience levels, read from the game settings: apart from
// BattleSettingsLookups.cpp so that no one file compiles both the game settings and the battle's.
#include "client/app/composition/RoomAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client {

const SharedLogic::GameSettingsModels::ExperienceSettings* BattleSettingsLookups::Experience() const {
    const auto& settings = provider_->GameSettings();
    return settings && settings->experienceSettings ? settings->experienceSettings.Get() : nullptr;
}

}  // namespace Halvrek::Client
