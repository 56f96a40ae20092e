#pragma once
// A small battlefield for the combat systems: hand-made bodies with their attacks, a driver that
// advances the battle clock and runs every attacker's processor each tick, the damage, heal, reload
// and death systems in their list order, and a recorder of the signals they raise.
// The bodies of the fixture are compiled once, in support/CombatFixture.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/SimulationSystem.h"
#include "sim/schema/components/Body.h"

namespace Halvrek::SimKit {
class AssetDatabase;
class EntityTemplate;
class SimulationContext;
}  // namespace Halvrek::SimKit

namespace Halvrek::Systems::Test {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

inline constexpr int64_t TickRaw = 2048;  // 1/32 s
inline constexpr int64_t MeleeId = 501;   // 50 damage, 1 s, hit at 0.5, reach 2
inline constexpr int64_t SectorId = 502;  // 40 damage, 1 s, 45 degrees, reach 3
inline constexpr int64_t DotId = 503;     // 100 damage in 4 hits over 2 s, 45 degrees, reach 3
inline constexpr int64_t TowerShotId = 504;  // ranged, 30 damage, 1 s, reach 10, an arrow at speed 15
inline constexpr int64_t MagazineShotId = 505;  // TowerShotId with a magazine of 3 and a 2 s reload it does not await
inline constexpr int64_t ArrowTemplateId = 590;  // a trigger sphere of radius 0.6

inline FixedPoint F(int64_t v) { return FixedPoint::FromInt(v); }
inline FixedPoint Raw(int64_t r) { return FixedPoint::FromRaw(r); }
inline FixedVector3 At(int64_t x, int64_t z) { return FixedVector3{F(x), FixedPoint::Zero, F(z)}; }

// A flying projectile: a transform and a trigger sphere that reports the bodies it touches.
std::unique_ptr<SimKit::EntityTemplate> ArrowTemplate(int64_t id = ArrowTemplateId, FixedPoint radius = Raw(39321));

std::shared_ptr<const SimKit::AssetDatabase> CombatAssets();

// One body of the fixture, created in this order (entity order).
struct BodySpec {
    int32_t team = 0;
    FixedVector3 position;
    FixedPoint health = F(100);
    FixedPoint armor;
    std::optional<FixedPoint> shield;
    int64_t attack = 0;  // attack settings id; 0: no attack
    int32_t target = -1;  // index of the body it attacks
    FixedPoint piercing;
    FixedPoint speed = FixedPoint::One;  // attack speed factor
    bool tower = false;
    bool portal = false;
    int32_t squad = -1;  // index of the squad body list entry it belongs to (a unit)
};

struct Scenario {
    std::vector<BodySpec> bodies;
    int32_t squads = 0;  // squads made before the bodies, of team 1
};

// Creates the scenario on the first tick and runs every attacker's processor each tick after the clock.
class CombatDriver : public SimKit::FrameSystem {
public:
    explicit CombatDriver(Scenario s);
    void Update(SimKit::Frame& frame) override;
    // The scenario's bodies in creation order (the squads have no Body).
    static std::vector<EntityHandle> Bodies(SimKit::Frame& frame);
    static std::vector<EntityHandle> Squads(SimKit::Frame& frame);

private:
    void Spawn(SimKit::Frame& frame);
    Scenario scenario_;
};

struct SignalLog {
    int32_t unitDead = 0;
    int32_t launched = 0;
    int32_t armyChecks = 0;
    int32_t squadsLeftAtCheck = -1;  // squads of the checked team that still exist when the check runs
    std::vector<FixedPoint> healReports;
};

// The combat systems in their list order between the driver and a recorder of the signals into log.
std::shared_ptr<SimKit::SimulationContext> CombatContext(const Scenario& scenario, SignalLog* log, int32_t players = 1);

struct SeenDamage {
    int32_t tick = 0;
    EntityHandle troop;
    bool shield = false;
    FixedPoint value;
};

// A run of a scenario on one verified frame, with the events it raised.
struct CombatRun {
    SignalLog log;
    SimKit::Frame frame;
    std::vector<SeenDamage> damage;
    std::vector<std::pair<int32_t, EntityHandle>> dead;  // (tick, body)

    explicit CombatRun(const Scenario& s);
    void Ticks(int32_t n);
    [[nodiscard]] EntityHandle Body_(size_t i);
    [[nodiscard]] Body BodyOf(size_t i);
};

// Runs the scenario twice for n ticks; both must end in the same frame with the same events.
std::unique_ptr<CombatRun> RunTwice(const Scenario& s, int32_t n);

}  // namespace Halvrek::Systems::Test
