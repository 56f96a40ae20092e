/*
 * Holds the running state of a computer-played army together with the template that gives its
 * starting values. BotArmy keeps its actions behind a frame list handle, while BotArmy_Prototype
 * owns them as an ordinary vector of action templates. Both types publish a Fields table with the
 * same names in the same order, so generic code can reach the members by name. On removal, control
 * passes from OnRemoved through ClearPointers to ClearListHandles, which is given the component
 * alone.
 */
#pragma once
// Card play and utility actions of an army the computer plays; on the army entity.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/BotAction.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct BotArmy {
    int32_t IdPreset = 0;  // preset drawn from the difficulty, -1 when it came from elsewhere
    int32_t Level = 0;
    // The default 0 is not the "none" value, so a record that is merely constructed does not read
    // as having no slot chosen; -1 has to be written explicitly.
    int32_t NextApplyCardSlotNumber = 0;  // -1 while none is chosen
    int32_t NumberOfApplyCardCancellation = 0;
    SimKit::FrameBool IsAccumulateMana;
    SimKit::FrameBool IsAccumulationRandomized;
    SimKit::FrameListPtr<BotAction> ActionsPtr;
    SimKit::FixedPoint ProbabilityAccumulateMana;
    SimKit::FixedPoint TargetAccumulationMana;
    SimKit::FixedPoint TimeLastUpdateCardApply;
    SimKit::FixedPoint TimeLastUpdateUtility;

    static constexpr std::string_view TypeName = "BotArmy";

    [[nodiscard]] SimKit::FrameListPtr<BotAction> Actions() const { return ActionsPtr; }
    // Replaces the stored handle and does nothing with the list held before, so a caller that
    // swaps lists has to deal with the old one itself.
    void Actions(SimKit::FrameListPtr<BotAction> list) { ActionsPtr = list; }

    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // Being static, it fits an ordinary function pointer. It dereferences component without a
    // check, so the pointer must not be null.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, BotArmy* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1567); }

    // The list is entered as "Actions", without the Ptr of its member, which matches the entry in
    // the template's table. A new member needs a row here as well; the compiler does not report
    // one that was left out.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdPreset", &BotArmy::IdPreset},
        SimKit::Field{"Level", &BotArmy::Level},
        SimKit::Field{"NextApplyCardSlotNumber", &BotArmy::NextApplyCardSlotNumber},
        SimKit::Field{"NumberOfApplyCardCancellation", &BotArmy::NumberOfApplyCardCancellation},
        SimKit::Field{"IsAccumulateMana", &BotArmy::IsAccumulateMana},
        SimKit::Field{"IsAccumulationRandomized", &BotArmy::IsAccumulationRandomized},
        SimKit::Field{"Actions", &BotArmy::ActionsPtr},
        SimKit::Field{"ProbabilityAccumulateMana", &BotArmy::ProbabilityAccumulateMana},
        SimKit::Field{"TargetAccumulationMana", &BotArmy::TargetAccumulationMana},
        SimKit::Field{"TimeLastUpdateCardApply", &BotArmy::TimeLastUpdateCardApply},
        SimKit::Field{"TimeLastUpdateUtility", &BotArmy::TimeLastUpdateUtility},
    };
};

class BotArmy_Prototype : public ComponentPrototype<BotArmy_Prototype, BotArmy> {
public:
    int32_t IdPreset = 0;
    int32_t Level = 0;
    int32_t NextApplyCardSlotNumber = 0;
    int32_t NumberOfApplyCardCancellation = 0;
    SimKit::FrameBool IsAccumulateMana;
    SimKit::FrameBool IsAccumulationRandomized;
    // Elements are held by value, so the template does not depend on a frame; BotArmy has a frame
    // list handle under the same table name.
    std::vector<BotAction_Prototype> Actions;
    SimKit::FixedPoint ProbabilityAccumulateMana;
    SimKit::FixedPoint TargetAccumulationMana;
    SimKit::FixedPoint TimeLastUpdateCardApply;
    SimKit::FixedPoint TimeLastUpdateUtility;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IdPreset", &BotArmy_Prototype::IdPreset},
        SimKit::Field{"Level", &BotArmy_Prototype::Level},
        SimKit::Field{"NextApplyCardSlotNumber", &BotArmy_Prototype::NextApplyCardSlotNumber},
        SimKit::Field{"NumberOfApplyCardCancellation", &BotArmy_Prototype::NumberOfApplyCardCancellation},
        SimKit::Field{"IsAccumulateMana", &BotArmy_Prototype::IsAccumulateMana},
        SimKit::Field{"IsAccumulationRandomized", &BotArmy_Prototype::IsAccumulationRandomized},
        SimKit::Field{"Actions", &BotArmy_Prototype::Actions},
        SimKit::Field{"ProbabilityAccumulateMana", &BotArmy_Prototype::ProbabilityAccumulateMana},
        SimKit::Field{"TargetAccumulationMana", &BotArmy_Prototype::TargetAccumulationMana},
        SimKit::Field{"TimeLastUpdateCardApply", &BotArmy_Prototype::TimeLastUpdateCardApply},
        SimKit::Field{"TimeLastUpdateUtility", &BotArmy_Prototype::TimeLastUpdateUtility},
    };
};

// Keeps files that include this header from instantiating the base's non-inline members
// themselves. One source file must hold the matching explicit instantiation, or uses of those
// members fail to link.
extern template class ComponentPrototype<BotArmy_Prototype, BotArmy>;

}  // namespace Halvrek::Systems
