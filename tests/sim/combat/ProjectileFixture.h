#pragma once
// A field for projectiles: shooters and bodies placed by hand, the kit's physics, the damage and
// death rules and the four projectile systems in their list order, a clock driver, and an optional
// ground (a box whose top is at height 0 on layer 0, the map's ground layer).
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "platform/simkit/nav/SimPhysicsScene.h"
#include "platform/simkit/nav/SimStaticColliders.h"
#include "sim/combat/perks/ChargeFirstStrikePerkSystem.h"
#include "sim/combat/perks/ChargePerkSystem.h"
#include "sim/combat/perks/CollisionPerkSystem.h"
#include "sim/combat/perks/DamageGrowthPerkSystem.h"
#include "sim/combat/perks/DamageIncreaseAfterDeathUnitPerkSystem.h"
#include "sim/combat/perks/DamageIncreaseAfterDestructionEnemyPerkSystem.h"
#include "sim/combat/perks/FirstHitKillAfterChargePerkSystem.h"
#include "sim/combat/perks/FirstStrikeAfterChargePerkSystem.h"
#include "sim/combat/perks/LastStrikePerkSystem.h"
#include "sim/combat/perks/AuraSpawnPerkSystem.h"
#include "sim/combat/perks/ShootingAtDistanceDiscomfortPerkSystem.h"
#include "sim/combat/perks/SlowdownProjectilePerkSystem.h"
#include "sim/combat/perks/StunPerkSystem.h"
#include "sim/combat/perks/TagForCollisionPerkSystem.h"
#include "sim/combat/projectiles/StraightProjectileSystem.h"
#include "platform/botai/AgentBlackboard.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/RollingProjectile.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/frame/signals/ISignalBodySetStunned.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"
#include "sim/schema/frame/signals/ISignalTakeDamageArea.h"

namespace Halvrek::Systems::Test {

inline constexpr int64_t ArrowShotId = 601;    // 100 damage, speed 10, launched 1 up, no scatter
inline constexpr int64_t ShellShotId = 602;    // 50 damage, speed 10, radius 2, rolls with 5 damage
inline constexpr int64_t ScatterShotId = 603;  // the arrow shot with scatter 1 and equal min and max distance
inline constexpr int64_t ShellTemplateId = 591;
inline constexpr int64_t GroundId = 592;
inline constexpr int64_t FieldMapId = 593;
inline constexpr int64_t FieldCardId = 594;  // a squad card with a discomfort radius of 5

inline std::shared_ptr<const SimKit::AssetDatabase> FieldAssets() {
    auto db = std::make_shared<SimKit::AssetDatabase>();
    db->Add(ArrowTemplate());
    db->Add(ArrowTemplate(ShellTemplateId, Raw(32768)));
    auto range = [](int64_t id, int64_t damage, ProjectileType type) {
        auto shot = std::make_unique<RangeAttackSettings>();
        shot->Id = SimKit::SimAssetId{id};
        shot->Container.IsMain = true;
        shot->Container.Damage = F(damage);
        shot->Container.AttackLength = F(1);
        shot->Container.MaxDistance = F(20);
        shot->Container.ProjectileSpeed = F(10);
        shot->Container.projectileType = type;
        shot->Container.Projectile.Id = SimKit::SimAssetId{type == ProjectileType::Arrow ? ArrowTemplateId : ShellTemplateId};
        return shot;
    };
    db->Add(range(ArrowShotId, 100, ProjectileType::Arrow));
    auto shell = range(ShellShotId, 50, ProjectileType::ShellOnGround);
    shell->Container.DamageRadius = F(2);
    shell->Container.IsRollingAfterTouchdown = true;
    shell->Container.RollingDamage = F(5);
    db->Add(std::move(shell));
    auto scatter = range(ScatterShotId, 100, ProjectileType::Arrow);
    scatter->Container.MaxScatter = F(1);
    scatter->Container.MinDistance = F(20);
    db->Add(std::move(scatter));
    std::string error;
    auto ground = SimKit::SimStaticColliders::FromJson(
        R"({"format": "simkit-colliders", "version": 1, "colliders": [{"shape": "box", "center": [0, -1, 0], "halfExtents": [100, 1, 100], "layer": 0}]})",
        &error);
    EXPECT_TRUE(ground.has_value()) << error;
    auto colliders = std::make_unique<SimKit::SimStaticColliders>(std::move(*ground));
    colliders->Id = SimKit::SimAssetId{GroundId};
    db->Add(std::move(colliders));
    auto card = std::make_unique<SquadCardSettings>();
    card->Id = SimKit::SimAssetId{FieldCardId};
    card->DiscomfortRadius = F(5);
    db->Add(std::move(card));
    auto map = std::make_unique<MapSettings>();
    map->Id = SimKit::SimAssetId{FieldMapId};
    map->GroundLayerMask = 1;
    db->Add(std::move(map));
    return db;
}

class FieldClock : public SimKit::FrameSystem {
public:
    void Update(SimKit::Frame& frame) override { Globals(frame).BattleController.Time += frame.DeltaTime(); }
};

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

class AreaRecorder : public SimKit::SignalOnlySystem, public ISignalTakeDamageArea, public ISignalBodySetStunned, public ISignalSpawnAuraScene {
public:
    void SpawnAuraScene(SimKit::Frame&, int32_t player, AssetRefCardSettings card, FixedVector3 position, const std::string& code, int32_t grade,
                        FixedPoint duration, SimKit::FrameBool) override {
        log->auras.push_back({player, card, position, code, grade, duration});
    }
    AreaLog* log = nullptr;
    void TakeDamageArea(SimKit::Frame& frame, FixedVector3 position, AreaDamage) override { log->areas.emplace_back(frame.Number(), position); }
    void BodySetStunned(SimKit::Frame&, EntityHandle entity, SimKit::FrameBool status) override {
        log->stunned.emplace_back(entity, static_cast<bool>(status));
    }
};

struct Field {
    AreaLog areaLog;
    SimKit::Frame frame;
    std::vector<SeenDamage> damage;

    explicit Field(bool ground = false) : frame(Context(&areaLog)) {
        Globals(frame).RngSession = SimKit::FrameRandom::FromSeed(11);
        if (ground) SimKit::SimPhysicsScene::SetStaticColliders(frame, SimKit::SimStaticCollidersRef{SimKit::SimAssetId{GroundId}});
    }

    static std::shared_ptr<SimKit::SimulationContext> Context(AreaLog* log) {
        RegisterBattleComponents();
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        systems.push_back(std::make_unique<FieldClock>());
        systems.push_back(std::make_unique<SimKit::SimPhysicsSystem>());
        systems.push_back(std::make_unique<DamageSystem>());
        systems.push_back(std::make_unique<DeathSystem>());
        systems.push_back(std::make_unique<ProjectileSystem>());
        systems.push_back(std::make_unique<BallisticProjectileMovementSystem>());
        systems.push_back(std::make_unique<RollingProjectileSystem>());
        systems.push_back(std::make_unique<StraightProjectileSystem>());
        systems.push_back(std::make_unique<ChargePerkSystem>());
        systems.push_back(std::make_unique<LastStrikePerkSystem>());
        systems.push_back(std::make_unique<StunPerkSystem>());
        systems.push_back(std::make_unique<CollisionPerkSystem>());
        systems.push_back(std::make_unique<DamageGrowthPerkSystem>());
        systems.push_back(std::make_unique<ChargeFirstStrikePerkSystem>());
        systems.push_back(std::make_unique<DamageIncreaseAfterDeathUnitPerkSystem>());
        systems.push_back(std::make_unique<FirstStrikeAfterChargePerkSystem>());
        systems.push_back(std::make_unique<FirstHitKillAfterChargePerkSystem>());
        systems.push_back(std::make_unique<AuraSpawnPerkSystem>());
        systems.push_back(std::make_unique<ShootingAtDistanceDiscomfortPerkSystem>());
        systems.push_back(std::make_unique<SlowdownProjectilePerkSystem>());
        systems.push_back(std::make_unique<DamageIncreaseAfterDestructionEnemyPerkSystem>());
        systems.push_back(std::make_unique<TagForCollisionPerkSystem>());
        auto recorder = std::make_unique<AreaRecorder>();
        recorder->log = log;
        systems.push_back(std::move(recorder));
        SimKit::SimulationConfig sim;
        sim.DeltaTime = FixedPoint::FromRaw(TickRaw);
        auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
        ctx->SetGlobals<FrameGlobals>();
        ctx->SetAssets(FieldAssets());
        RuntimeConfig config;
        config.MapSettings = SimKit::SimAssetId{FieldMapId};
        ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
        return ctx;
    }

    // A body of the team at the position with a sphere collider of radius 0.5.
    EntityHandle Body_(int32_t team, FixedVector3 position, FixedPoint health = F(1000)) {
        const EntityHandle e = frame.Create();
        Body body;
        body.CurrentHealth = health;
        body.MaxHealth = health;
        (void)frame.Add(e, body);
        Team t;
        t.ID = team;
        t.TroopIndex = e.Index;
        (void)frame.Add(e, t);
        SimKit::EntityTransform transform;
        transform.Position = position;
        (void)frame.Add(e, transform);
        SimKit::SimSphereCollider sphere;
        sphere.Layer = 3;
        (void)frame.Add(e, sphere);
        return e;
    }

    // A squad of the team with one unit per position (bodies with a UnitAttack holding one melee attack).
    EntityHandle Squad_(int32_t team, const std::vector<FixedVector3>& positions, std::vector<EntityHandle>* units = nullptr) {
        const EntityHandle squad = frame.Create();
        Squad s;
        s.UnitsPtr = frame.AllocateList<EntityHandle>(8).Ptr();
        s.UnitRadius = Raw(32768);
        (void)frame.Add(squad, s);
        Troop troop;
        troop.Position = positions.empty() ? FixedVector3{} : positions[0];
        troop.Settings.Id = SimKit::SimAssetId{FieldCardId};
        (void)frame.Add(squad, troop);
        (void)frame.Add(squad, SquadAttack{});
        Team t;
        t.ID = team;
        t.TroopIndex = squad.Index;
        (void)frame.Add(squad, t);
        SquadMotor motor;
        motor.SpeedMultipliersPtr = frame.AllocateList<FixedPoint>(8).Ptr();
        motor.DefaultMaxSpeed = F(2);
        (void)frame.Add(squad, motor);
        (void)frame.Add(squad, BotAI::AgentBlackboard{});
        for (const FixedVector3& p : positions) {
            const EntityHandle u = Body_(team, p, F(100));
            frame.TryGetPointer<Team>(u)->TroopIndex = squad.Index;
            Unit unit;
            unit.SquadOwner = squad;
            (void)frame.Add(u, unit);
            UnitAttack attack;
            attack.AttacksPtr = frame.AllocateList<Attack>(4).Ptr();
            const auto* settings = frame.FindAsset<AttackSettings>(SimKit::SimAssetId{ArrowShotId});
            frame.ResolveList(attack.AttacksPtr).Add(settings->GetAttack(frame, AssetRefAttackSettings{SimKit::SimAssetId{ArrowShotId}}));
            attack.DamageMultipliersPtr = frame.AllocateList<FixedPoint>(8).Ptr();
            (void)frame.Add(u, attack);
            UnitMotor unitMotor;
            unitMotor.Radius = F(1);
            (void)frame.Add(u, unitMotor);
            (void)frame.Add(u, BotAI::AgentBlackboard{});
            frame.ResolveList(frame.Get<Squad>(squad).UnitsPtr).Add(u);
            if (units != nullptr) units->push_back(u);
        }
        return squad;
    }
    [[nodiscard]] FixedPoint DamageFactor(EntityHandle unit) { return frame.Get<UnitAttack>(unit).GetDamageMultiplier(frame); }

    void Launch(EntityHandle shooter, FixedVector3 aim, int64_t attackId = ArrowShotId) {
        const auto* settings = frame.FindAsset<AttackSettings>(SimKit::SimAssetId{attackId});
        const Attack attack = settings->GetAttack(frame, AssetRefAttackSettings{SimKit::SimAssetId{attackId}});
        frame.Signals().Raise(&ISignalLaunchProjectile::LaunchProjectile, shooter, aim, attack);
    }

    void Ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            frame.SetVerified(true);
            frame.Simulate();
            for (const auto& e : frame.EventList().Events()) {
                if (e->Id == EventTroopTakeDamage::ID) {
                    const auto* d = static_cast<const EventTroopTakeDamage*>(e.get());
                    damage.push_back({e->Tick, d->EntityRef, static_cast<bool>(d->View.IsShield), d->View.Value});
                }
            }
            frame.EventList().Clear();
        }
    }

    [[nodiscard]] std::vector<EntityHandle> Projectiles() {
        std::vector<EntityHandle> out;
        for (auto& f : frame.Filter<Projectile>()) out.push_back(f.Entity);
        return out;
    }
    [[nodiscard]] std::vector<FixedPoint> TakenBy(EntityHandle troop, bool shield = false) const {
        std::vector<FixedPoint> out;
        for (const SeenDamage& d : damage) {
            if (d.troop == troop && d.shield == shield) out.push_back(d.value);
        }
        return out;
    }
};

inline FixedVector3 P(int64_t x, int64_t y, int64_t z) { return FixedVector3{F(x), F(y), F(z)}; }

}  // namespace Halvrek::Systems::Test
