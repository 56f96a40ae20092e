#pragma once
// The computer opponent's settings for one map and battle mode: which action presets each
// difficulty uses and how action positions mirror for team 0. Read-only; named by
// RuntimeConfig.BotMapSettings.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/components/BotPointSymmetryType.h"

namespace Halvrek::Systems {

class BotActionsPreset;

class BotMapSettings : public SimKit::AssetBase<BotMapSettings> {
public:
    static constexpr std::string_view ClassName = "BotMapSettings";

    struct DifficultySettings {
        std::string Name;
        int32_t Level = 0;
        std::vector<AssetRefBotActionsPreset> ActionsPresets;
        int32_t UseIdPreset = 0;  // index of the preset to use; out of range: one drawn at random

        bool operator==(const DifficultySettings&) const = default;

        // idPreset -1 and isInitByRandom false, then: no presets gives nullptr; UseIdPreset within
        // the presets takes that one; otherwise one draw of the frame's random source picks it and
        // isInitByRandom becomes true. The preset asset at idPreset (nullptr for an id that names none).
        const BotActionsPreset* GetRandomActionsPreset(SimKit::Frame& frame, bool& isInitByRandom,
                                                       int32_t& idPreset) const;

        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Name", &DifficultySettings::Name},
            SimKit::Field{"Level", &DifficultySettings::Level},
            SimKit::Field{"ActionsPresets", &DifficultySettings::ActionsPresets},
            SimKit::Field{"UseIdPreset", &DifficultySettings::UseIdPreset},
        };
    };

    std::string SceneName;
    Systems::BattleMode BattleMode = Systems::BattleMode::FlagCapture;
    BotPointSymmetryType PointSymmetryType = BotPointSymmetryType::Diagonal;
    std::vector<DifficultySettings> Difficulties;

    // As BotBattleSettings::GetDifficulty, except that an entry of the level equal to the empty
    // record counts as none.
    [[nodiscard]] const DifficultySettings* GetDifficulty(int32_t level) const;
    // The GetRandomActionsPreset of the difficulty for level; nullptr (idPreset -1) without one.
    const BotActionsPreset* GetActionsPreset(SimKit::Frame& frame, int32_t level, bool& isInitByRandom,
                                             int32_t& idPreset) const;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"SceneName", &BotMapSettings::SceneName},
        SimKit::Field{"BattleMode", &BotMapSettings::BattleMode},
        SimKit::Field{"PointSymmetryType", &BotMapSettings::PointSymmetryType},
        SimKit::Field{"Difficulties", &BotMapSettings::Difficulties},
    };
};

}  // namespace Halvrek::Systems
