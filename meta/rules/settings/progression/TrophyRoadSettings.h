#pragma once
// The trophy road: arenas by trophy thresholds, the rewards along the road and the endless part past
// the last arena. Arena lookups give null on a null or empty arena table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/progression/ArenaModel.h"
#include "meta/rules/settings/cards/CardSettings.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "meta/rules/settings/progression/ArenaSettings.h"
#include "meta/rules/settings/progression/EndlessSettings.h"
#include "meta/rules/settings/progression/ProgressRewardState.h"
#include "meta/rules/settings/progression/TrophyRewardForBattleSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class TrophyRoadSettings {
public:
    // Wire members, in order.
    int32_t TrophyRoadVersion = 0;      // a model recording a lower version is migrated
    RecordArray<ArenaSettings> Arenas;  // ascending MinTrophies; Level equals the position
    Box<TrophyRewardForBattleSettings> RewardForBattleSettings;
    Box<EndlessSettings> Endless;

    // Trophies have no ceiling.
    [[nodiscard]] static int32_t GetMaxTrophies() { return 2147483647; }

    // The arena of `trophies`: the last arena whose MinTrophies is not above it (the first arena
    // below the second threshold).
    [[nodiscard]] const ArenaSettings* GetArenaByTrophies(int32_t trophies) const;
    // The first arena whose MinTrophies is greater than `trophies`; the last arena when none is.
    [[nodiscard]] const ArenaSettings* GetNextArena(int32_t trophies) const;
    // The first arena whose Level equals `level`; null when none does.
    [[nodiscard]] const ArenaSettings* GetArenaByLevel(int32_t level) const;
    [[nodiscard]] ArenaSettings* GetArenaByLevel(int32_t level);

    // Obtained when the arena model marks reward `rewardID` obtained; else Available when
    // `maxTrophy` reaches that reward's MinTrophies; else Locked. A reward the settings do not hold
    // is Locked; a missing arena model or reward state counts as not obtained.
    [[nodiscard]] static ProgressRewardState GetRewardState(
        int32_t maxTrophy, const MetaModels::GameProgressionModel::ArenaModel* arenaModel,
        const ArenaSettings& arenaSettings, int32_t rewardID);

    // Counts the rewards along the whole road whose type is not None (`maxRewards`) and those of them
    // that are obtained (`obtainedRewards`). Each arena's states come from the arena model at
    // position `arena.Level` of `arenaModels`.
    void GetObtainedRewards(int32_t maxTrophy,
                            const RecordArray<MetaModels::GameProgressionModel::ArenaModel>& arenaModels,
                            int32_t& obtainedRewards, int32_t& maxRewards) const;

    // The AvailableCards of arenas 0 to `level` (clamped into the table), concatenated in arena
    // order, duplicates kept.
    [[nodiscard]] std::vector<NullableString> GetAvailableCardsByArenaLevel(int32_t level) const;

    // For each code of GetAvailableCardsByArenaLevel in order, the first card of `cards` with that
    // code and `rarity`; a code listed by two arenas yields its card twice.
    [[nodiscard]] std::vector<const Source::GameSettings::CardsSettings::CardSettings*>
    GetAvailableCardsWithRarity(int32_t arenaLevel,
                                const RecordArray<Source::GameSettings::CardsSettings::CardSettings>& cards,
                                Source::GameSettings::CardsSettings::Rarity rarity) const;

    // The number of a road step for progress reports: each arena counts one step plus one per reward.
    [[nodiscard]] int32_t CalculateTrophyRoadStepReached(int32_t arenaLevel, int32_t rewardIndex) const;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"TrophyRoadVersion">(&TrophyRoadSettings::TrophyRoadVersion),
                         Key<"Arenas">(&TrophyRoadSettings::Arenas),
                         Key<"RewardForBattleSettings">(&TrophyRoadSettings::RewardForBattleSettings),
                         Key<"Endless">(&TrophyRoadSettings::Endless));
    }

    friend bool operator==(const TrophyRoadSettings&, const TrophyRoadSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
