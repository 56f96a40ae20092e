/*
 * Holds the capture state of a flag as plain data in a frame record, next to the template form of
 * the same component. Flag_Prototype carries the same twelve values under the same field names and
 * differs only in how Type is held. Each of the two describes itself with a Fields table, and Flag
 * also gives a hash. No capture rule runs here, so code that changes one value must itself keep
 * the team ids, the progress and the time in step.
 */
#pragma once
// A flag to capture on the map.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/FlagPositionType.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Flag {
    Systems::FlagPositionType Type{};  // near, middle or far
    // The three team ids start at 0, which is a real team and not "none". A record that should
    // begin with no invader, no owner and no progress needs -1 written to all three.
    int32_t IdInvader = 0;             // team inside the radius, -1 for none
    int32_t IdOwner = 0;               // -1 for none
    int32_t IdOwnerProgress = 0;       // team whose capture Progress measures, -1 for none
    int32_t TimeLeft = 0;              // whole seconds until the progress reaches its target, for display
    SimKit::FrameBool IsStruggle;      // more than one team inside: capture is held
    SimKit::FixedPoint AccumulatedWinPoints;  // earned for the owner, not yet paid out
    SimKit::FixedPoint CaptureVelocity;
    SimKit::FixedPoint CaptureVelocityMultiplier;
    SimKit::FixedPoint CoolingVelocity;
    SimKit::FixedPoint Progress;  // in [0, 1]
    SimKit::FixedPoint Radius;

    static constexpr std::string_view TypeName = "Flag";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1499); }

    // Pairs each name with its member, in declaration order. A new member needs an entry here and
    // in the prototype's table, or code that walks the tables will not see it.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Type", &Flag::Type},
        SimKit::Field{"IdInvader", &Flag::IdInvader},
        SimKit::Field{"IdOwner", &Flag::IdOwner},
        SimKit::Field{"IdOwnerProgress", &Flag::IdOwnerProgress},
        SimKit::Field{"TimeLeft", &Flag::TimeLeft},
        SimKit::Field{"IsStruggle", &Flag::IsStruggle},
        SimKit::Field{"AccumulatedWinPoints", &Flag::AccumulatedWinPoints},
        SimKit::Field{"CaptureVelocity", &Flag::CaptureVelocity},
        SimKit::Field{"CaptureVelocityMultiplier", &Flag::CaptureVelocityMultiplier},
        SimKit::Field{"CoolingVelocity", &Flag::CoolingVelocity},
        SimKit::Field{"Progress", &Flag::Progress},
        SimKit::Field{"Radius", &Flag::Radius},
    };
};

class Flag_Prototype : public ComponentPrototype<Flag_Prototype, Flag> {
public:
    // Holds a raw int32_t that turns into the enum by a plain cast, so a stored 1 reads as Mid.
    FlagPositionType_Prototype Type;
    int32_t IdInvader = 0;
    int32_t IdOwner = 0;
    int32_t IdOwnerProgress = 0;
    int32_t TimeLeft = 0;
    SimKit::FrameBool IsStruggle;
    SimKit::FixedPoint AccumulatedWinPoints;
    SimKit::FixedPoint CaptureVelocity;
    SimKit::FixedPoint CaptureVelocityMultiplier;
    SimKit::FixedPoint CoolingVelocity;
    SimKit::FixedPoint Progress;
    SimKit::FixedPoint Radius;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Type", &Flag_Prototype::Type},
        SimKit::Field{"IdInvader", &Flag_Prototype::IdInvader},
        SimKit::Field{"IdOwner", &Flag_Prototype::IdOwner},
        SimKit::Field{"IdOwnerProgress", &Flag_Prototype::IdOwnerProgress},
        SimKit::Field{"TimeLeft", &Flag_Prototype::TimeLeft},
        SimKit::Field{"IsStruggle", &Flag_Prototype::IsStruggle},
        SimKit::Field{"AccumulatedWinPoints", &Flag_Prototype::AccumulatedWinPoints},
        SimKit::Field{"CaptureVelocity", &Flag_Prototype::CaptureVelocity},
        SimKit::Field{"CaptureVelocityMultiplier", &Flag_Prototype::CaptureVelocityMultiplier},
        SimKit::Field{"CoolingVelocity", &Flag_Prototype::CoolingVelocity},
        SimKit::Field{"Progress", &Flag_Prototype::Progress},
        SimKit::Field{"Radius", &Flag_Prototype::Radius},
    };
};

// Stops each including file from instantiating the base itself; one source file must hold the
// matching explicit instantiation.
extern template class ComponentPrototype<Flag_Prototype, Flag>;

}  // namespace Halvrek::Systems
