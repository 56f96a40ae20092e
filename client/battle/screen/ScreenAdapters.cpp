/*
 * Answers the battle screens' small interfaces from the application's services. Most methods
 * forward a single call; the countdown's reads also turn missing data into defaults, so the panel
 * can fill its widgets without checking.
 */
#include "client/battle/screen/ScreenAdapters.h"

#include "client/room/GameDirector.h"
#include "client/room/RoomServices.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/scenes/ScenesDirector.h"
#include "client/web/AuthDirector.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Battle::Screens {

void GameDirectorFinisher::FinishGame() { director_.FinishGame(); }

void ScenesDirectorLobbyLoader::LoadLobby() { scenes_.LoadLobby(); }

float ScenesDirectorLobbyLoader::GetCurrentSceneLoadingProgress() const {
    // The service writes through an out parameter; starting from 0 gives a defined result if it
    // writes nothing.
    float progress = 0;
    scenes_.GetCurrentSceneLoadingProgress(progress);
    return progress;
}

bool AuthDirectorConnectOffer::RequireShowConnectPanel() const { return auth_.RequireShowConnectPanel(); }

void AuthDirectorConnectOffer::OpenAuthServiceOffer() { auth_.OpenAuthServiceOffer(); }


int32_t CountdownMetaAdapter::CurrentArenaLevel() const { return trophyRoad_.GetCurrentArenaLevel(); }

// An arena without a sprite code and a code without a sprite both end as an empty string.
std::string CountdownMetaAdapter::CurrentArenaSprite() const {
    const std::optional<std::string> code = trophyRoad_.GetCurrentArena().ArenaSpriteCode();
    if (!code) return {};
    return sprites_.GetTrophyRoadArenaSprite(*code).value_or("");
}

CountdownPlayerPlate CountdownMetaAdapter::LocalPlayer() const {
    CountdownPlayerPlate plate;
    plate.Trophies = trophyRoad_.Trophies();
    plate.NickName = profile_.Name();
    plate.AvatarId = profile_.IdAvatar();
    // The level is found from the player's experience points. Without settings or a matching level
    // the plate shows level 1 and an empty rank key.
    const auto* experience = settings_.Experience();
    const auto* level = experience != nullptr ? experience->GetLevel(profile_.Experience()) : nullptr;
    plate.Level = level != nullptr ? level->Level() : 1;
    plate.RankKey = level != nullptr && level->LevelRank ? *level->LevelRank : std::string();
    return plate;
}

Systems::BattleMode CountdownMetaAdapter::CurrentVariantBattleMode() const { return variants_.CurrentSimulationBattleMode(); }

std::optional<Mathf::Color> CountdownMetaAdapter::CurrentVariantColour() const {
    // The lookup is optional, and calling an empty std::function throws, so it is tested before
    // use.
    if (variants_.CurrentVariant() == nullptr || !variantColour_) return std::nullopt;
    return variantColour_(variants_.CurrentSimulationBattleMode());
}

}  // namespace Halvrek::Client::Battle::Screens
