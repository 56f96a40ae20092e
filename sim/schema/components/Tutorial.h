/*
 * Stores where the tutorial stands and the last places where squads died, with a template of the
 * same five fields. The record has no logic of its own: code that completes a step has to update
 * the index, the active flag and the time together.
 */
#pragma once
// Progress of the battle tutorial. A singleton: at most one per frame, reached without a handle.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/ComponentRegistry.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Tutorial {
    // Starts at 0, the first step, in the record and in the template alike.
    int32_t StepId = 0;  // index of the current step
    SimKit::FrameBool StepIsActive;
    // A point in time, not a countdown: at battle time 42 with 30 stored here, 12 have passed
    // since the last step.
    SimKit::FixedPoint TimeLastStep;  // battle time of the start or of the last completed step
    // No flag tells whether a death has been recorded yet, so a default vector cannot be told from
    // a real position with the same coordinates.
    SimKit::FixedVector3 DeadAllySquadLastPosition;
    SimKit::FixedVector3 DeadOpponentSquadLastPosition;

    static constexpr std::string_view TypeName = "Tutorial";
    // Passed as a registration flag of the type; it is what makes the component a singleton.
    static constexpr SimKit::ComponentFlags RegistrationFlags = SimKit::ComponentFlags::Singleton;

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1327); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"StepId", &Tutorial::StepId},
        SimKit::Field{"StepIsActive", &Tutorial::StepIsActive},
        SimKit::Field{"TimeLastStep", &Tutorial::TimeLastStep},
        SimKit::Field{"DeadAllySquadLastPosition", &Tutorial::DeadAllySquadLastPosition},
        SimKit::Field{"DeadOpponentSquadLastPosition", &Tutorial::DeadOpponentSquadLastPosition},
    };
};

class Tutorial_Prototype : public ComponentPrototype<Tutorial_Prototype, Tutorial> {
public:
    int32_t StepId = 0;
    SimKit::FrameBool StepIsActive;
    SimKit::FixedPoint TimeLastStep;
    SimKit::FixedVector3 DeadAllySquadLastPosition;
    SimKit::FixedVector3 DeadOpponentSquadLastPosition;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"StepId", &Tutorial_Prototype::StepId},
        SimKit::Field{"StepIsActive", &Tutorial_Prototype::StepIsActive},
        SimKit::Field{"TimeLastStep", &Tutorial_Prototype::TimeLastStep},
        SimKit::Field{"DeadAllySquadLastPosition", &Tutorial_Prototype::DeadAllySquadLastPosition},
        SimKit::Field{"DeadOpponentSquadLastPosition", &Tutorial_Prototype::DeadOpponentSquadLastPosition},
    };
};

extern template class ComponentPrototype<Tutorial_Prototype, Tutorial>;

}  // namespace Halvrek::Systems
