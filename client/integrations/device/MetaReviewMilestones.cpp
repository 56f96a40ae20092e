/*
 * Reads war pass and trophy road progress for the store review logic, holding no state of its own;
 * a level that cannot be found gives no value or false.
 */
#include "client/integrations/device/StoreReviewDirector.h"
#include "client/quests/WarPassSystem.h"
#include "client/services/TrophyRoadSystem.h"

namespace Halvrek::Client::Integrations::Device {

using SharedLogic::GameSettingsModels::ProgressRewardState;

std::optional<int32_t> MetaReviewMilestones::CurrentWarPassLevel() const {
    const auto level = warPass_.GetCurrentLevel(warPass_.CurrentSeasonId());
    // An entry without settings counts as no level, and Level() is not asked for it.
    if (!level || !level->Settings) return std::nullopt;
    return level->Level();
}

bool MetaReviewMilestones::IsWarPassFreeRewardObtained(int32_t levelIndex) const {
    const auto level = warPass_.GetProgressItemById(levelIndex);
    if (!level || !level->Settings) return false;
    // GetRewardState reports both tracks through its last two arguments; the premium one is needed
    // for the call but does not affect the answer.
    ProgressRewardState free = ProgressRewardState::Locked, premium = ProgressRewardState::Locked;
    warPass_.GetRewardState(warPass_.CurrentSeasonId(), *level, free, premium);
    return free == ProgressRewardState::Obtained;
}

int32_t MetaReviewMilestones::CurrentArenaLevel() const { return trophyRoad_.GetCurrentArenaLevel(); }

bool MetaReviewMilestones::IsArenaRewardObtained(int32_t arenaLevel, int32_t rewardIndex) const {
    const auto arena = trophyRoad_.GetArenaByLevel(arenaLevel);
    // The lookup falls back to the nearest arena; a road without this level has not obtained its reward.
    if (!arena.Settings || arena.Level() != arenaLevel) return false;
    // Obtained is the sole state that counts; a reward in another state gives false.
    return trophyRoad_.GetRewardState(arena, rewardIndex) == ProgressRewardState::Obtained;
}

}  // namespace Halvrek::Client::Integrations::Device
