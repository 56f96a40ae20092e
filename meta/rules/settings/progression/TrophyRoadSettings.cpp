/*
 * Finds arenas on the trophy road, works out which rewards are claimed or claimable, and gathers
 * the cards unlocked up to an arena. Settings hold the thresholds and rewards, while the
 * ArenaModel passed in holds what the player has obtained; the two are matched by arena level and
 * reward position. GetObtainedRewards builds on GetRewardState, and GetAvailableCardsWithRarity on
 * GetAvailableCardsByArenaLevel.
 */
#include "meta/rules/settings/progression/TrophyRoadSettings.h"

#include <algorithm>

#include "meta/rules/settings/TableLookup.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

using MetaModels::GameProgressionModel::ArenaModel;
using Source::GameSettings::CardsSettings::CardSettings;
using Source::GameSettings::CardsSettings::Rarity;
using Source::RewardData::RewardType;

const ArenaSettings* TrophyRoadSettings::GetArenaByTrophies(int32_t trophies) const {
    return SettingsLookup::WalkToThreshold(Arenas, trophies, &ArenaSettings::MinTrophies);
}

const ArenaSettings* TrophyRoadSettings::GetNextArena(int32_t trophies) const {
    return SettingsLookup::FirstAbove(Arenas, trophies, &ArenaSettings::MinTrophies);
}

const ArenaSettings* TrophyRoadSettings::GetArenaByLevel(int32_t level) const {
    return SettingsLookup::FindFirst(Arenas, [&](const ArenaSettings& a) { return a.Level == level; });
}

// Both overloads search by the Level field, not by position; this one lets the caller change the
// arena it gets.
ArenaSettings* TrophyRoadSettings::GetArenaByLevel(int32_t level) {
    return SettingsLookup::FindFirst(Arenas, [&](const ArenaSettings& a) { return a.Level == level; });
}

namespace {

// The model's list may be shorter than the settings' reward list or hold null entries, and both
// cases count as not obtained.
bool IsObtained(const ArenaModel* arenaModel, int32_t rewardID) {
    if (!arenaModel || !arenaModel->rewardModels || rewardID < 0) return false;
    const auto& states = *arenaModel->rewardModels;
    const auto index = static_cast<size_t>(rewardID);
    return index < states.size() && states[index] && states[index]->IsObtained;
}

}  // namespace

ProgressRewardState TrophyRoadSettings::GetRewardState(int32_t maxTrophy, const ArenaModel* arenaModel,
                                                       const ArenaSettings& arenaSettings, int32_t rewardID) {
    // Tested before the settings and the trophies, so a claimed reward stays Obtained even when
    // maxTrophy is below its threshold or the settings no longer hold it.
    if (IsObtained(arenaModel, rewardID)) return ProgressRewardState::Obtained;
    if (!arenaSettings.Rewards || rewardID < 0) return ProgressRewardState::Locked;
    const auto index = static_cast<size_t>(rewardID);
    if (index >= arenaSettings.Rewards->size() || !(*arenaSettings.Rewards)[index])
        return ProgressRewardState::Locked;
    // The threshold itself is enough: with MinTrophies 100, a maxTrophy of 99 gives Locked and 100
    // gives Available.
    return maxTrophy >= (*arenaSettings.Rewards)[index]->MinTrophies ? ProgressRewardState::Available
                                                                     : ProgressRewardState::Locked;
}

void TrophyRoadSettings::GetObtainedRewards(int32_t maxTrophy, const RecordArray<ArenaModel>& arenaModels,
                                            int32_t& obtainedRewards, int32_t& maxRewards) const {
    // Both outputs are reset before the first return, so a missing arena table reports 0 of 0.
    obtainedRewards = 0;
    maxRewards = 0;
    if (!Arenas) return;
    for (const auto& arena : *Arenas) {
        if (!arena || !arena->Rewards) continue;
        // The model stays null when no entry exists at this level; the arena's rewards then still
        // count towards maxRewards, but none as obtained.
        const ArenaModel* model = nullptr;
        if (arenaModels && arena->Level >= 0 && static_cast<size_t>(arena->Level) < arenaModels->size())
            model = (*arenaModels)[static_cast<size_t>(arena->Level)].Get();
        const auto& rewards = *arena->Rewards;
        // `j` runs over empty steps too, because the model's states use the same positions;
        // skipping a None reward must not shift the index of later ones.
        for (size_t j = 0; j < rewards.size(); ++j) {
            if (!rewards[j] || !rewards[j]->Reward || rewards[j]->Reward->RewardType == RewardType::None)
                continue;
            ++maxRewards;
            if (GetRewardState(maxTrophy, model, *arena, static_cast<int32_t>(j)) ==
                ProgressRewardState::Obtained)
                ++obtainedRewards;
        }
    }
}

std::vector<NullableString> TrophyRoadSettings::GetAvailableCardsByArenaLevel(int32_t level) const {
    std::vector<NullableString> result;
    // An empty table would make `last` -1, and std::clamp needs its lower bound not to exceed the
    // upper.
    if (!Arenas || Arenas->empty()) return result;
    const int32_t last = static_cast<int32_t>(Arenas->size()) - 1;
    // With five arenas, level 9 becomes 4 and level -3 becomes 0, so the first arena's cards are
    // part of the result for any level.
    const int32_t upTo = std::clamp(level, 0, last);
    for (int32_t i = 0; i <= upTo; ++i) {
        const auto& arena = (*Arenas)[static_cast<size_t>(i)];
        if (!arena || !arena->AvailableCards) continue;
        result.insert(result.end(), arena->AvailableCards->begin(), arena->AvailableCards->end());
    }
    return result;
}

std::vector<const CardSettings*> TrophyRoadSettings::GetAvailableCardsWithRarity(
    int32_t arenaLevel, const RecordArray<CardSettings>& cards, Rarity rarity) const {
    std::vector<const CardSettings*> result;
    for (const auto& code : GetAvailableCardsByArenaLevel(arenaLevel)) {
        // Codes with no card, or whose card has another rarity, are dropped, so the result can be
        // shorter than the code list but holds no null.
        const CardSettings* card = SettingsLookup::FindFirst(
            cards, [&](const CardSettings& c) { return c.Code == code && c.Rarity == rarity; });
        if (card) result.push_back(card);
    }
    return result;
}

int32_t TrophyRoadSettings::CalculateTrophyRoadStepReached(int32_t arenaLevel, int32_t rewardIndex) const {
    // Steps count from 1, and the 2 covers the current arena's own step and the zero-based reward
    // index. If arena 0 has three rewards, reward 0 of arena 1 is 1 + 0 + 2 + 3 = 6: arena 0 takes
    // steps 1 to 4 and arena 1 itself is step 5. Rewards of type None count here, unlike in
    // GetObtainedRewards.
    int32_t step = SettingsLookup::WrappingAdd(SettingsLookup::WrappingAdd(arenaLevel, rewardIndex), 2);
    if (!Arenas) return step;
    for (int32_t i = 0; i < arenaLevel && static_cast<size_t>(i) < Arenas->size(); ++i) {
        const auto& arena = (*Arenas)[static_cast<size_t>(i)];
        if (arena && arena->Rewards)
            step = SettingsLookup::WrappingAdd(step, static_cast<int32_t>(arena->Rewards->size()));
    }
    return step;
}

}  // namespace Halvrek::SharedLogic::GameSettingsModels
