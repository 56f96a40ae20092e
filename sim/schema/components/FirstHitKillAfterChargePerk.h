/*
 * Keeps the settings of a charge perk (card types, minimum distance, probability) together with
 * its progress: two flags and the entity under attack. The state struct uses a frame-heap handle
 * for the types and an entity handle for the target, where the prototype has a vector and an
 * integer reference. The field tables line up by name and order although those member types
 * differ. Removal runs from the static hook through ClearPointers to the list-handle helper.
 */
#pragma once
// Squad perk: after a long charge each unit's first hit may kill outright.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct FirstHitKillAfterChargePerk {
    SimKit::FrameBool IsApplied;
    SimKit::FrameBool IsCharged;
    // The suffix keeps the member apart from the Types methods, as a class cannot give a data
    // member and a method the same name. The field table still calls it Types, the name the
    // prototype uses.
    SimKit::FrameListPtr<CardType> TypesPtr;
    SimKit::EntityHandle TargetAttack;
    SimKit::FixedPoint MinDistance;
    SimKit::FixedPoint Probability;

    static constexpr std::string_view TypeName = "FirstHitKillAfterChargePerk";

    [[nodiscard]] SimKit::FrameListPtr<CardType> Types() const { return TypesPtr; }
    // Replaces the handle and leaves the elements alone; whoever else holds the same handle sees
    // the same list.
    void Types(SimKit::FrameListPtr<CardType> list) { TypesPtr = list; }

    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // Forwards to the instance method, so the clearing rule stays in one place. The component must
    // be non-null and still readable when the hook runs.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, FirstHitKillAfterChargePerk* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1693); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &FirstHitKillAfterChargePerk::IsApplied},
        SimKit::Field{"IsCharged", &FirstHitKillAfterChargePerk::IsCharged},
        SimKit::Field{"Types", &FirstHitKillAfterChargePerk::TypesPtr},
        SimKit::Field{"TargetAttack", &FirstHitKillAfterChargePerk::TargetAttack},
        SimKit::Field{"MinDistance", &FirstHitKillAfterChargePerk::MinDistance},
        SimKit::Field{"Probability", &FirstHitKillAfterChargePerk::Probability},
    };
};

class FirstHitKillAfterChargePerk_Prototype : public ComponentPrototype<FirstHitKillAfterChargePerk_Prototype, FirstHitKillAfterChargePerk> {
public:
    SimKit::FrameBool IsApplied;
    SimKit::FrameBool IsCharged;
    // Holds the elements by value, so a template does not depend on a frame; the state needs a
    // list in the frame heap instead.
    std::vector<CardType_Prototype> Types;
    int32_t TargetAttack = 0;  // map entity reference
    SimKit::FixedPoint MinDistance;
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsApplied", &FirstHitKillAfterChargePerk_Prototype::IsApplied},
        SimKit::Field{"IsCharged", &FirstHitKillAfterChargePerk_Prototype::IsCharged},
        SimKit::Field{"Types", &FirstHitKillAfterChargePerk_Prototype::Types},
        SimKit::Field{"TargetAttack", &FirstHitKillAfterChargePerk_Prototype::TargetAttack},
        SimKit::Field{"MinDistance", &FirstHitKillAfterChargePerk_Prototype::MinDistance},
        SimKit::Field{"Probability", &FirstHitKillAfterChargePerk_Prototype::Probability},
    };
};

extern template class ComponentPrototype<FirstHitKillAfterChargePerk_Prototype, FirstHitKillAfterChargePerk>;

}  // namespace Halvrek::Systems
