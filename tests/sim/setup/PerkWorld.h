#pragma once
// A battle on the full system list with the built-in content, stepped directly (tick 1/32 s), for the
// perks' rules over time. Squads are spawned by the army rules; nothing here makes them walk or fight
// on their own, so the tests give orders, set motor targets and deal hits themselves, through the
// battle's own entry points. Two hooks carry the test's work: one at position 10 (in the place of the
// agent debugger, before every system that deals hits in a battle) and one after the last system
// (later than every system, auras included). The world's bodies are compiled once, in
// support/PerkWorld.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameSystem.h"
#include "platform/simkit/SimulationContext.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventChangeIsInvisible.h"
#include "sim/schema/frame/events/EventShieldDestroyed.h"
#include "sim/schema/frame/signals/ISignalSquadCancelOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"

namespace Halvrek::Systems::Test {

inline constexpr int64_t PerkTickRaw = 2048;  // 1/32 s

inline SimKit::FixedPoint Fx(double v) { return SimKit::FixedPoint::FromRaw(static_cast<int64_t>(v * 65536)); }
inline SimKit::FixedVector3 Ground(double x, double z) { return {Fx(x), SimKit::FixedPoint::Zero, Fx(z)}; }

class PerkHook : public SimKit::FrameSystem {
public:
    explicit PerkHook(std::function<void(SimKit::Frame&)>* hook) : hook_(hook) {}
    void Update(SimKit::Frame& frame) override {
        if (*hook_) (*hook_)(frame);
    }

private:
    std::function<void(SimKit::Frame&)>* hook_;
};

struct PerkEvent {
    int32_t tick = 0;
    int32_t id = 0;
    SimKit::EntityHandle entity;  // of the shield and invisibility events
    bool operator==(const PerkEvent&) const = default;
};

class PerkWorld {
public:
    // The agent debugger's place in the list: a test hook there runs before every hit of a battle.
    static constexpr int32_t EarlyHookPosition = 9;

    PerkWorld();

    static std::shared_ptr<const SimKit::AssetDatabase> Content();

    static std::shared_ptr<SimKit::SimulationContext> MakeContext(std::function<void(SimKit::Frame&)>* early,
                                                                  std::function<void(SimKit::Frame&)>* late);

    // A squad of the card (1001 knight, 1003 archer) for the team, facing +Z for team 0 and -Z for team 1.
    SimKit::EntityHandle Spawn(int32_t team, SimKit::FixedVector3 position, int64_t card = 1001, int32_t grade = 8,
                               const std::vector<int32_t>& perkGrades = {});

    void Tick(int32_t n = 1);
    [[nodiscard]] int32_t Now() const { return frame.Number(); }
    [[nodiscard]] std::vector<PerkEvent> EventsOf(int32_t id) const;

    [[nodiscard]] std::vector<SimKit::EntityHandle> Units(SimKit::EntityHandle squad);
    [[nodiscard]] std::vector<SimKit::FixedPoint> MoveFactors(SimKit::EntityHandle squad);

    // An order as a player's command gives it (the squad's blackboard), for the squad's own player.
    void Order(SimKit::EntityHandle squad, OrderType type, SimKit::FixedVector3 target = {});
    void CancelOrder(SimKit::EntityHandle squad);

    // One hit through the damage pipeline, from owner (a troop, or none). It pierces armour, so what
    // the shield lets through reaches the body unchanged.
    static void Hit(SimKit::Frame& f, SimKit::EntityHandle target, SimKit::FixedPoint value, DamageType type = DamageType::Melee,
                    SimKit::EntityHandle owner = {}, SimKit::FixedPoint projectileSpeed = {});

    std::function<void(SimKit::Frame&)> early;
    std::function<void(SimKit::Frame&)> late;
    SimKit::Frame frame;
    std::vector<PerkEvent> events;
};

// The first squad of the team in entity order.
SimKit::EntityHandle SquadOfTeam(SimKit::Frame& frame, int32_t team);

// Plays the scenario on two fresh worlds; both must end in the same frame with the same events.
std::unique_ptr<PerkWorld> PerkTwice(const std::function<void(PerkWorld&)>& scenario);

// ---- shared by the perk test files ----

constexpr int32_t Settle = 32;  // ticks for a spawned squad to stand in formation

inline SimKit::FixedPoint Int(int64_t v) { return SimKit::FixedPoint::FromInt(v); }
inline std::vector<SimKit::FixedPoint> Only(SimKit::FixedPoint f) { return {f}; }

}  // namespace Halvrek::Systems::Test
