/*
 * Describes one battle mode as a record of flags, enum choices and nested tables, which
 * MessagePackKeys maps to string keys. A mode has no uniqueness check here; since readers take the
 * first entry of a mode, a later duplicate has no effect on them. BattleVariantType decides
 * whether SpecialEventCode matters.
 */
#pragma once
// How one battle mode opens, pays and matches players.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "meta/rules/settings/battle/BattleVariantRewardType.h"
#include "meta/rules/settings/battle/BattleVariantType.h"
#include "meta/rules/settings/battle/LocationWithProbability.h"
#include "meta/rules/settings/battle/MatchmakingSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class BattleVariantSettings {
public:
    // Wire members, in order.
    PlayerData::CardsData::BattleMode BattleMode = PlayerData::CardsData::BattleMode::FlagCapture;
    bool AvailableOnStart = false;
    bool IsDisabled = false;  // never active; skipped by the default-mode rule
    // The member hides the enum of the same name inside the class, so both the type and its
    // default are written with their namespace.
    GameSettingsModels::BattleVariantType BattleVariantType = GameSettingsModels::BattleVariantType::Default;
    NullableString SpecialEventCode;  // for a SpecialEvent variant: the repeating event that opens it
    bool AutoBattleAvailable = false;
    int32_t RewardTokensForUnlock = 0;
    GameSettingsModels::BattleVariantRewardType RewardType =
        GameSettingsModels::BattleVariantRewardType::Empty;
    // Entries refer to locations by code and carry a float share; nothing in this record checks
    // that the shares add up to a fixed total.
    RecordArray<LocationWithProbability> AvailableLocations;
    // With SpreadPercent 0.5, 301 trophies give 150 after rounding down; a MaxSpread of 120 then
    // cuts the spread to 120.
    Box<MatchmakingSettings> Matchmaking;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"BattleMode">(&BattleVariantSettings::BattleMode),
                         Key<"AvailableOnStart">(&BattleVariantSettings::AvailableOnStart),
                         Key<"IsDisabled">(&BattleVariantSettings::IsDisabled),
                         Key<"BattleVariantType">(&BattleVariantSettings::BattleVariantType),
                         Key<"SpecialEventCode">(&BattleVariantSettings::SpecialEventCode),
                         Key<"AutoBattleAvailable">(&BattleVariantSettings::AutoBattleAvailable),
                         Key<"RewardTokensForUnlock">(&BattleVariantSettings::RewardTokensForUnlock),
                         Key<"RewardType">(&BattleVariantSettings::RewardType),
                         Key<"AvailableLocations">(&BattleVariantSettings::AvailableLocations),
                         Key<"Matchmaking">(&BattleVariantSettings::Matchmaking));
    }

    friend bool operator==(const BattleVariantSettings&, const BattleVariantSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
