#pragma once
// The side of an entity: every troop and unit, the army entity, traps and spawned auras.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Team {
    int32_t ID = 0;          // 0 and 1 are the players, 2 is neutral
    int32_t TroopIndex = 0;  // index of the troop entity this entity belongs to
    SimKit::FrameBool IsBerserk;

    static constexpr std::string_view TypeName = "Team";

    // True when the other side may be hit: different teams always; the same team only when one of
    // the two is berserk and they belong to different troops.
    [[nodiscard]] bool CanAttack(const Team& other) const {
        return CanInteract(other.ID, other.IsBerserk, other.TroopIndex);
    }
    [[nodiscard]] bool CanInteract(int32_t otherID, bool otherIsBerserk, int32_t otherTroopIndex) const {
        if (otherID != ID) return true;
        return (otherIsBerserk || IsBerserk) && otherTroopIndex != TroopIndex;
    }
    [[nodiscard]] bool CanTakeDamage(const Damage& damage) const {
        return CanInteract(damage.IdTeamOwner, damage.IsBerserk, damage.SourceTroopEntityIndex);
    }
    [[nodiscard]] bool CanTakeDamage(const AreaDamage& damage) const {
        return CanInteract(damage.IdTeamOwner, damage.IsBerserk, damage.SourceTroopEntityIndex);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1451); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"ID", &Team::ID},
        SimKit::Field{"TroopIndex", &Team::TroopIndex},
        SimKit::Field{"IsBerserk", &Team::IsBerserk},
    };
};

class Team_Prototype : public ComponentPrototype<Team_Prototype, Team> {
public:
    int32_t ID = 0;
    int32_t TroopIndex = 0;
    SimKit::FrameBool IsBerserk;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"ID", &Team_Prototype::ID},
        SimKit::Field{"TroopIndex", &Team_Prototype::TroopIndex},
        SimKit::Field{"IsBerserk", &Team_Prototype::IsBerserk},
    };
};

extern template class ComponentPrototype<Team_Prototype, Team>;

}  // namespace Halvrek::Systems
