/*
 * Defines the commander's card and the row its balance values arrive in. The row adapter extends
 * the shared card row, and SetJSONData copies a fully read adapter into the card. The remaining
 * members come from the asset data alone.
 */
#pragma once
// The card of an army's commander.
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FixedPoint.h"
#include "sim/rules/settings/CardSettings.h"

namespace Halvrek::Systems {

struct CommanderCardSettingsAdapter : CardSettingsAdapter {
    SimKit::FixedPoint ViewRadius;
    SimKit::FixedPoint DiscomfortRadius;
    SimKit::FixedPoint Health;
    SimKit::FixedPoint Armor;
    SimKit::FixedPoint RotationSpeed;

    // This table hides the one inherited from CardSettingsAdapter, so the shared keys are joined
    // in; without them Mana, Rarity and the rest would be missing from the commander's row.
    static constexpr auto Fields = SimKit::JoinFields(
        CardSettingsAdapter::Fields,
        SimKit::FieldTable{
            SimKit::Field{"ViewRadius", &CommanderCardSettingsAdapter::ViewRadius},
            SimKit::Field{"DiscomfortRadius", &CommanderCardSettingsAdapter::DiscomfortRadius},
            SimKit::Field{"Health", &CommanderCardSettingsAdapter::Health},
            SimKit::Field{"Armor", &CommanderCardSettingsAdapter::Armor},
            SimKit::Field{"RotationSpeed", &CommanderCardSettingsAdapter::RotationSpeed},
        });
};

class CommanderCardSettings : public SimKit::AssetBase<CommanderCardSettings, CardSettings> {
public:
    static constexpr std::string_view ClassName = "CommanderCardSettings";

    // Not a row key: SetJSONData leaves it as authored, as it does the three attack members below.
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint ViewRadius;
    SimKit::FixedPoint DiscomfortRadius;
    SimKit::FixedPoint Health;
    SimKit::FixedPoint Armor;
    SimKit::FixedPoint RotationSpeed;
    std::vector<AssetRefAttackSettings> Attacks;
    AssetRefAttackSettings MeleeAttack;
    AssetRefAttackSettings RangeAttack;

    bool SetJSONData(std::string_view json, std::string& error) override;

    // Unlike the adapter's table, this one lists only the commander's own members.
    // ContentReferences::CheckAsset visits the CardSettings table separately, so joining it here
    // would check those fields twice.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Radius", &CommanderCardSettings::Radius},
        SimKit::Field{"ViewRadius", &CommanderCardSettings::ViewRadius},
        SimKit::Field{"DiscomfortRadius", &CommanderCardSettings::DiscomfortRadius},
        SimKit::Field{"Health", &CommanderCardSettings::Health},
        SimKit::Field{"Armor", &CommanderCardSettings::Armor},
        SimKit::Field{"RotationSpeed", &CommanderCardSettings::RotationSpeed},
        SimKit::Field{"Attacks", &CommanderCardSettings::Attacks},
        SimKit::Field{"MeleeAttack", &CommanderCardSettings::MeleeAttack},
        SimKit::Field{"RangeAttack", &CommanderCardSettings::RangeAttack},
    };
};

}  // namespace Halvrek::Systems
