/*
 * Keeps a squad's record for the simulation and a prototype counterpart that holds plain vectors
 * and map references instead of frame handles. The unit list sits behind a handle and is reached
 * by resolving it with a Frame, which is why the queries on units take one. The health fields are
 * cached sums: run the update methods after the list or a unit's health changes and before
 * HealthPercent is read. Target clamping and speed belong to SquadMotor and are not touched here.
 */
#pragma once
// A squad entity: its order, its unit entities and formation slots, and the health sums of its units.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

// Holds list handles rather than list contents, so a copied Squad refers to the same lists as the
// original.
struct Squad {
    int32_t LastIdOrder = 0;                                   // an OrderType value
    SimKit::FrameListPtr<SimKit::FixedVector2> FormationsPtr;  // offset of each unit slot
    SimKit::FrameListPtr<SimKit::EntityHandle> OpponentMeleeTargetsOnStartOrderPtr;
    SimKit::FrameListPtr<int32_t> PerkGradesPtr;
    SimKit::FrameListPtr<SimKit::EntityHandle> UnitsPtr;  // living units; the dead are removed
    SimKit::EntityHandle LastOrderTargetAttack;
    // The sum as of the last UpdateCurrentHealth; later damage to a unit does not show here until
    // that method runs again.
    SimKit::FixedPoint CurrentHealth;
    SimKit::FixedPoint MaxHealth;
    SimKit::FixedPoint UnitRadius;
    SimKit::FixedPoint WinPointsReward;
    SimKit::FixedVector3 LastOrderTargetPosition;

    static constexpr std::string_view TypeName = "Squad";

    // The Ptr suffix on the fields leaves the plain names free for these accessor pairs, since a
    // class cannot give a data member and a function the same name.
    [[nodiscard]] SimKit::FrameListPtr<SimKit::FixedVector2> Formations() const { return FormationsPtr; }
    // Replaces the handle only; the elements of the old and new lists are not touched.
    void Formations(SimKit::FrameListPtr<SimKit::FixedVector2> list) { FormationsPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> OpponentMeleeTargetsOnStartOrder() const {
        return OpponentMeleeTargetsOnStartOrderPtr;
    }
    void OpponentMeleeTargetsOnStartOrder(SimKit::FrameListPtr<SimKit::EntityHandle> list) {
        OpponentMeleeTargetsOnStartOrderPtr = list;
    }
    [[nodiscard]] SimKit::FrameListPtr<int32_t> PerkGrades() const { return PerkGradesPtr; }
    void PerkGrades(SimKit::FrameListPtr<int32_t> list) { PerkGradesPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> Units() const { return UnitsPtr; }
    void Units(SimKit::FrameListPtr<SimKit::EntityHandle> list) { UnitsPtr = list; }

    // At least one entity in Units.
    [[nodiscard]] bool IsAlive(SimKit::Frame& frame) const;
    // CurrentHealth / MaxHealth; 0 when MaxHealth is 0.
    [[nodiscard]] SimKit::FixedPoint HealthPercent() const { return CurrentHealth / MaxHealth; }
    // Sum of Body.CurrentHealth (resp. MaxHealth) over Units in list order; then the whole record is
    // stored as the Squad of squadEntity.
    void UpdateCurrentHealth(SimKit::Frame& frame, SimKit::EntityHandle squadEntity);
    // Refreshes one sum only, so a change to the unit list calls for both updates. With units at
    // 100 of 200 and 50 of 100 the sums are 150 and 300; once the second unit is gone they should
    // be 100 and 200, but updating the current sum alone leaves 100 and 300. Make both calls on
    // the same object, because each one stores the whole record.
    void UpdateMaxHealth(SimKit::Frame& frame, SimKit::EntityHandle squadEntity);
    // The UnitMotor.Velocity of the first unit while the squad is alive, else zero.
    [[nodiscard]] SimKit::FixedVector3 GetVelocityByUnit(SimKit::Frame& frame) const;

    // Frame and entity go unused: the work is limited to what can be reached from this record.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // Static, so the record arrives as a pointer; it is dereferenced at once and must not be null.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, Squad* squad) {
        squad->ClearPointers(frame, entity);
    }

    // The constant is this type's own: SquadAttack passes 1373 and SquadMotor 1367.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1361); }

    // Has to stay below the members it names, because the initializer of a static member sees only
    // what is declared before it. A new member without an entry still compiles, so add the entry
    // by hand.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"LastIdOrder", &Squad::LastIdOrder},
        SimKit::Field{"Formations", &Squad::FormationsPtr},
        SimKit::Field{"OpponentMeleeTargetsOnStartOrder", &Squad::OpponentMeleeTargetsOnStartOrderPtr},
        SimKit::Field{"PerkGrades", &Squad::PerkGradesPtr},
        SimKit::Field{"Units", &Squad::UnitsPtr},
        SimKit::Field{"LastOrderTargetAttack", &Squad::LastOrderTargetAttack},
        SimKit::Field{"CurrentHealth", &Squad::CurrentHealth},
        SimKit::Field{"MaxHealth", &Squad::MaxHealth},
        SimKit::Field{"UnitRadius", &Squad::UnitRadius},
        SimKit::Field{"WinPointsReward", &Squad::WinPointsReward},
        SimKit::Field{"LastOrderTargetPosition", &Squad::LastOrderTargetPosition},
    };
};

// Passes itself to its base as a template argument. The class is still incomplete when the base is
// instantiated, so the base can use Fields only inside member function bodies.
class Squad_Prototype : public ComponentPrototype<Squad_Prototype, Squad> {
public:
    int32_t LastIdOrder = 0;
    std::vector<SimKit::FixedVector2> Formations;
    // Plain integers where Squad has entity handles, so each reference must be turned into a
    // handle before it can fill a Squad.
    std::vector<int32_t> OpponentMeleeTargetsOnStartOrder;  // map entity references
    std::vector<int32_t> PerkGrades;
    std::vector<int32_t> Units;         // map entity references
    int32_t LastOrderTargetAttack = 0;  // map entity reference
    SimKit::FixedPoint CurrentHealth;
    SimKit::FixedPoint MaxHealth;
    SimKit::FixedPoint UnitRadius;
    SimKit::FixedPoint WinPointsReward;
    SimKit::FixedVector3 LastOrderTargetPosition;

    // Same names in the same order as Squad::Fields, although member types differ, as with Units.
    // Keep the two tables in step.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"LastIdOrder", &Squad_Prototype::LastIdOrder},
        SimKit::Field{"Formations", &Squad_Prototype::Formations},
        SimKit::Field{"OpponentMeleeTargetsOnStartOrder", &Squad_Prototype::OpponentMeleeTargetsOnStartOrder},
        SimKit::Field{"PerkGrades", &Squad_Prototype::PerkGrades},
        SimKit::Field{"Units", &Squad_Prototype::Units},
        SimKit::Field{"LastOrderTargetAttack", &Squad_Prototype::LastOrderTargetAttack},
        SimKit::Field{"CurrentHealth", &Squad_Prototype::CurrentHealth},
        SimKit::Field{"MaxHealth", &Squad_Prototype::MaxHealth},
        SimKit::Field{"UnitRadius", &Squad_Prototype::UnitRadius},
        SimKit::Field{"WinPointsReward", &Squad_Prototype::WinPointsReward},
        SimKit::Field{"LastOrderTargetPosition", &Squad_Prototype::LastOrderTargetPosition},
    };
};

// Keeps including files from instantiating the base themselves; the program needs one matching
// explicit instantiation definition to link.
extern template class ComponentPrototype<Squad_Prototype, Squad>;

}  // namespace Halvrek::Systems
