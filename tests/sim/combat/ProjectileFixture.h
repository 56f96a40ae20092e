#pragma once
// A field for projectiles: shooters and bodies placed by hand, the kit's physics, the damage and
// death rules and the four projectile systems in their list order, a clock driver, and an optional
// ground (a box whose top is at height 0 on layer 0, the map's ground layer).
// The bodies of the fixture are compiled once, in support/ProjectileFixture.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/sim/combat/CombatFixture.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::Systems::Test {

inline constexpr int64_t ArrowShotId = 601;    // 100 damage, speed 10, launched 1 up, no scatter
inline constexpr int64_t ShellShotId = 602;    // 50 damage, speed 10, radius 2, rolls with 5 damage
inline constexpr int64_t ScatterShotId = 603;  // the arrow shot with scatter 1 and equal min and max distance
inline constexpr int64_t ShellTemplateId = 591;
inline constexpr int64_t GroundId = 592;
inline constexpr int64_t FieldMapId = 593;
inline constexpr int64_t FieldCardId = 594;  // a squad card with a discomfort radius of 5

struct AreaLog {
    std::vector<std::pair<int32_t, FixedVector3>> areas;  // (tick, position)
    std::vector<std::pair<EntityHandle, bool>> stunned;   // BodySetStunned in order
    struct Aura {
        int32_t player = -1;
        AssetRefCardSettings card;
        FixedVector3 position;
        std::string code;
        int32_t grade = 0;
        FixedPoint duration;
    };
    std::vector<Aura> auras;
};

struct Field {
    AreaLog areaLog;
    SimKit::Frame frame;
    std::vector<SeenDamage> damage;

    explicit Field(bool ground = false);

    static std::shared_ptr<SimKit::SimulationContext> Context(AreaLog* log);

    // A body of the team at the position with a sphere collider of radius 0.5.
    EntityHandle Body_(int32_t team, FixedVector3 position, FixedPoint health = F(1000));

    // A squad of the team with one unit per position (bodies with a UnitAttack holding one melee attack).
    EntityHandle Squad_(int32_t team, const std::vector<FixedVector3>& positions, std::vector<EntityHandle>* units = nullptr);
    [[nodiscard]] FixedPoint DamageFactor(EntityHandle unit);

    void Launch(EntityHandle shooter, FixedVector3 aim, int64_t attackId = ArrowShotId);

    void Ticks(int32_t n);

    [[nodiscard]] std::vector<EntityHandle> Projectiles();
    [[nodiscard]] std::vector<FixedPoint> TakenBy(EntityHandle troop, bool shield = false) const;
};

inline FixedVector3 P(int64_t x, int64_t y, int64_t z) { return FixedVector3{F(x), F(y), F(z)}; }

}  // namespace Halvrek::Systems::Test
