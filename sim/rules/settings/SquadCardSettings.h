/*
 * Describes a squad card twice: as an adapter holding what a balance row may change, and as the
 * asset the battle reads. SetJSONData moves values from the first to the second, so a balance
 * value has to exist in both and be copied there. The asset's other members, such as its attacks
 * and size, come from authored data alone.
 */
#pragma once
// A troop card that becomes a squad of units.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/components/Size.h"

namespace Halvrek::Systems {

// A squad card's row: the shared keys and its balance values.
struct SquadCardSettingsAdapter : CardSettingsAdapter {
    SimKit::FixedPoint ViewRadius;
    SimKit::FixedPoint DiscomfortRadius;
    // Y of each pair is the offset along Z: {"X": 1, "Y": -2} places a unit at X 1, Z -2.
    std::vector<SimKit::FixedVector2> FormationPositions;  // objects with X and Y
    SimKit::FixedPoint Health;
    SimKit::FixedPoint Shield;
    SimKit::FixedPoint Armor;
    SimKit::FixedPoint MoveSpeed;
    SimKit::FixedPoint RotationSpeed;
    SimKit::FixedPoint ResetRotationAngle;

    // The row reader walks this table alone, so the shared card keys have to be joined in;
    // otherwise they would be ignored as unknown.
    static constexpr auto Fields = SimKit::JoinFields(
        CardSettingsAdapter::Fields,
        SimKit::FieldTable{
            SimKit::Field{"ViewRadius", &SquadCardSettingsAdapter::ViewRadius},
            SimKit::Field{"DiscomfortRadius", &SquadCardSettingsAdapter::DiscomfortRadius},
            SimKit::Field{"FormationPositions", &SquadCardSettingsAdapter::FormationPositions},
            SimKit::Field{"Health", &SquadCardSettingsAdapter::Health},
            SimKit::Field{"Shield", &SquadCardSettingsAdapter::Shield},
            SimKit::Field{"Armor", &SquadCardSettingsAdapter::Armor},
            SimKit::Field{"MoveSpeed", &SquadCardSettingsAdapter::MoveSpeed},
            SimKit::Field{"RotationSpeed", &SquadCardSettingsAdapter::RotationSpeed},
            SimKit::Field{"ResetRotationAngle", &SquadCardSettingsAdapter::ResetRotationAngle},
        });
};

// Names CardSettings as the base given to AssetBase, so the card inherits the shared members, Code
// among them.
class SquadCardSettings : public SimKit::AssetBase<SquadCardSettings, CardSettings> {
public:
    static constexpr std::string_view ClassName = "SquadCardSettings";

    SimKit::FixedPoint ViewRadius;
    SimKit::FixedPoint DiscomfortRadius;
    // Raw values count 65536 to the unit, so 32768 is one half. Rows have no key for it.
    SimKit::FixedPoint UnitNavAgentRadius = SimKit::FixedPoint::FromRaw(32768);  // 0.5
    std::vector<SimKit::FixedVector2> FormationPositions;  // one (X, Z) offset per unit: the squad size
    bool CancelOrderIsHasMeleeTarget = false;
    // The type is qualified because the member of the same name would hide it.
    Systems::Size Size = Systems::Size::Small;
    SimKit::FixedPoint Health;  // of one unit at grade 8
    SimKit::FixedPoint Shield;  // of the squad at grade 8; 0 for none
    SimKit::FixedPoint Armor;
    SimKit::FixedPoint MoveSpeed;
    SimKit::FixedPoint RotationSpeed;
    // The 80 holds only until a row is applied: the import copies the adapter's value whether or
    // not the row had this key.
    SimKit::FixedPoint ResetRotationAngle = SimKit::FixedPoint::FromInt(80);
    bool DisableUnitsAvoidance = false;
    // With "a" and "b" here, GetAllUnitCodes adds those two and leaves out Code; when empty it
    // adds Code alone.
    std::vector<std::string> VariousUnitCodes;
    bool Armless = false;
    std::vector<AssetRefAttackSettings> Attacks;  // every unit gets these, in order
    // This reference and RangeAttack are stored apart from the Attacks list; setting one does not
    // change the list.
    AssetRefAttackSettings MeleeAttack;
    AssetRefAttackSettings RangeAttack;

    // Appends VariousUnitCodes when there are any, else the card's own code.
    void GetAllUnitCodes(std::vector<std::string>& list) const;

    bool SetJSONData(std::string_view json, std::string& error) override;

    // Lists the members declared in this class only, unlike the adapter's table, which joins its
    // base's fields.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"ViewRadius", &SquadCardSettings::ViewRadius},
        SimKit::Field{"DiscomfortRadius", &SquadCardSettings::DiscomfortRadius},
        SimKit::Field{"UnitNavAgentRadius", &SquadCardSettings::UnitNavAgentRadius},
        SimKit::Field{"FormationPositions", &SquadCardSettings::FormationPositions},
        SimKit::Field{"CancelOrderIsHasMeleeTarget", &SquadCardSettings::CancelOrderIsHasMeleeTarget},
        SimKit::Field{"Size", &SquadCardSettings::Size},
        SimKit::Field{"Health", &SquadCardSettings::Health},
        SimKit::Field{"Shield", &SquadCardSettings::Shield},
        SimKit::Field{"Armor", &SquadCardSettings::Armor},
        SimKit::Field{"MoveSpeed", &SquadCardSettings::MoveSpeed},
        SimKit::Field{"RotationSpeed", &SquadCardSettings::RotationSpeed},
        SimKit::Field{"ResetRotationAngle", &SquadCardSettings::ResetRotationAngle},
        SimKit::Field{"DisableUnitsAvoidance", &SquadCardSettings::DisableUnitsAvoidance},
        SimKit::Field{"VariousUnitCodes", &SquadCardSettings::VariousUnitCodes},
        SimKit::Field{"Armless", &SquadCardSettings::Armless},
        SimKit::Field{"Attacks", &SquadCardSettings::Attacks},
        SimKit::Field{"MeleeAttack", &SquadCardSettings::MeleeAttack},
        SimKit::Field{"RangeAttack", &SquadCardSettings::RangeAttack},
    };
};

}  // namespace Halvrek::Systems
