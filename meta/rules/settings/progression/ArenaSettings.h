#pragma once
// One arena of the trophy road.
#include <cstdint>
#include <optional>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/rewards/BaseReward.h"
#include "meta/rules/settings/progression/TrophyRoadRewardSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class ArenaSettings {
public:
    // Wire members, in order.
    int32_t Level = 0;                                         // 0-based; equals the arena's position
    int32_t MinTrophies = 0;                                   // trophies at which the arena is reached
    Box<Source::RewardData::BaseReward> RewardForArenaUnlock;  // paid once when the arena is reached
    std::optional<std::vector<NullableString>>
        AvailableCards;  // card codes this arena adds to the obtainable pool
    std::optional<std::vector<NullableString>> Locations;  // battle-location codes of this arena
    int32_t GoldRewardMin = 0;  // gold of a won battle: a draw in [GoldRewardMin, GoldRewardMax)
    int32_t GoldRewardMax = 0;
    RecordArray<TrophyRoadRewardSettings> Rewards;  // in road order

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(
            Key<"Level">(&ArenaSettings::Level), Key<"MinTrophies">(&ArenaSettings::MinTrophies),
            Key<"RewardForArenaUnlock">(&ArenaSettings::RewardForArenaUnlock),
            Key<"AvailableCards">(&ArenaSettings::AvailableCards),
            Key<"Locations">(&ArenaSettings::Locations), Key<"GoldRewardMin">(&ArenaSettings::GoldRewardMin),
            Key<"GoldRewardMax">(&ArenaSettings::GoldRewardMax), Key<"Rewards">(&ArenaSettings::Rewards));
    }

    friend bool operator==(const ArenaSettings&, const ArenaSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
