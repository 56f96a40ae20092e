/*
 * Groups references to control point and squad destruction actions under one name, together with a
 * mana factor, so that a difficulty can select them all as one asset.
 */
#pragma once
// A set of utility actions of the computer opponent, chosen per difficulty by BotMapSettings.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::Systems {

class BotActionsPreset : public SimKit::AssetBase<BotActionsPreset> {
public:
    static constexpr std::string_view ClassName = "BotActionsPreset";

    std::string Name;
    // Starts at One, which leaves mana unscaled when no other value is set.
    SimKit::FixedPoint MultiplierAccumulationMana = SimKit::FixedPoint::One;  // the bot army's mana factor
    // The two action kinds have different settings types, so each needs its own list. Entries are
    // references to assets, not the settings themselves.
    std::vector<AssetRefControlPointBotActionSettings> ControlPointActions;
    std::vector<AssetRefSquadDestructionBotActionSettings> DestructionActions;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Name", &BotActionsPreset::Name},
        SimKit::Field{"MultiplierAccumulationMana", &BotActionsPreset::MultiplierAccumulationMana},
        SimKit::Field{"ControlPointActions", &BotActionsPreset::ControlPointActions},
        SimKit::Field{"DestructionActions", &BotActionsPreset::DestructionActions},
    };
};

}  // namespace Halvrek::Systems
