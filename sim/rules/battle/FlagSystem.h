#pragma once
// FlagSystem: capture of the flags. Troops inside a flag's radius move its bar: one side alone fills
// its own bar (and owns the flag when full) or empties the other side's; both sides inside hold the
// bar still; nobody inside lets it drift back to full (owned) or empty (not owned). Captures and
// neutralisations credit the invading troops' cards.
#include <cstdint>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationSystem.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

// Every flag (Flag and EntityTransform) in index order, stopping when the system is disabled; the bodies that
// can invade a flag are gathered once for all flags (again after a flag raised a signal, whose
// receivers may change them).
class FlagSystem : public SimKit::SimulationSystem {
public:
    static constexpr SystemId Id = SystemId::FlagSystem;

    // The troops of one side inside a flag this tick (scratch, never stored in the frame).
    struct InvaderTeam {
        std::vector<SimKit::EntityHandle> TroopEntities;  // each troop once
        SimKit::FixedPoint CaptureVelocityMultiplier;     // the largest of the side's bodies
    };
    // Invaders by key (team id, -1 for berserk troops), in the order the keys were met.
    struct Invaders {
        std::vector<int32_t> keys;
        std::vector<InvaderTeam> teams;
        [[nodiscard]] const InvaderTeam* Find(int32_t key) const;
    };

    // A living body with a team, a position and a troop (its squad, or itself), in index order.
    struct Candidate {
        SimKit::FixedVector3 Position;
        SimKit::EntityHandle Troop;
        int32_t Key = 0;                             // team id, -1 for berserk troops
        SimKit::FixedPoint CaptureVelocityMultiplier;  // of this body
    };

    void Update(SimKit::Frame& frame) override;

    [[nodiscard]] static std::vector<Candidate> FindCandidates(SimKit::Frame& frame);
    // The invaders of one flag; stops as soon as a second key appears.
    [[nodiscard]] static Invaders FindInvaders(const std::vector<Candidate>& candidates, const Flag& flag,
                                               const SimKit::EntityTransform& transform);
    // Moves the bar toward target at velocity for one tick, within 0 and 1.
    static void UpdateProgress(SimKit::Frame& frame, Flag& flag, SimKit::FixedPoint target, SimKit::FixedPoint velocity);
    // Whole seconds to cover distance at velocity (0 without velocity).
    static void UpdateTimeLeft(Flag& flag, SimKit::FixedPoint distance, SimKit::FixedPoint velocity);

private:
    // One flag's tick; true when it raised a signal.
    static bool UpdateFlag(SimKit::Frame& frame, Flag& flag, const SimKit::EntityTransform& transform,
                           const std::vector<Candidate>& candidates);
    static bool Capture(SimKit::Frame& frame, Flag& flag, const Invaders& invaders);
    static void Cooling(SimKit::Frame& frame, Flag& flag);
    static void ReportCapture(SimKit::Frame& frame, const Flag& flag, const Invaders& invaders);
};

}  // namespace Halvrek::Systems
