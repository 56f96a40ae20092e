// The projectile field's bodies, compiled once for every test that uses it.
#include "tests/sim/combat/ProjectileFixture.h"

#include <gtest/gtest.h>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimPhysicsSystem.h"
#include "platform/simkit/nav/SimSphereCollider.h"
#include "sim/combat/damage/DamageSystem.h"
#include "sim/combat/damage/DeathSystem.h"
#include "sim/combat/projectiles/BallisticProjectileMovementSystem.h"
#include "sim/combat/projectiles/ProjectileSystem.h"
#include "sim/combat/projectiles/RollingProjectileSystem.h"
#include "sim/rules/settings/RangeAttackSettings.h"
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

#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "sim/schema/frame/signals/ISignalLaunchProjectile.h"

namespace Halvrek::Systems::Test {

namespace {

// Provides a field on which tests place bodies and squads by hand and fire single shots at chosen
// points. The Field constructor builds the context over these assets and lays the ground if asked.
// Body_ and Squad_ then write entities straight into the frame, Launch raises the projectile
// signal, and Ticks steps the battle and gathers damage events. Area damage, stuns and aura spawns
// arrive as signals and go to the AreaLog through a raw pointer, so that log must live as long as
// the context. No system here spawns anything on its own: an empty field stays empty until the
// test fills it.
std::shared_ptr<const SimKit::AssetDatabase> FieldAssets() {
    auto db = std::make_shared<SimKit::AssetDatabase>();
    db->Add(ArrowTemplate());
    // Shells get a template of their own, with its own id and collider radius, so a shell in
    // flight can differ in size from an arrow.
    db->Add(ArrowTemplate(ShellTemplateId, Raw(32768)));
    // Common ground for the three shots: same range, speed and attack length. The callers change
    // the returned settings before adding them to the database.
    auto range = [](int64_t id, int64_t damage, ProjectileType type) {
        auto shot = std::make_unique<RangeAttackSettings>();
        shot->Id = SimKit::SimAssetId{id};
        shot->Container.IsMain = true;
        shot->Container.Damage = F(damage);
        shot->Container.AttackLength = F(1);
        shot->Container.MaxDistance = F(20);
        shot->Container.ProjectileSpeed = F(10);
        shot->Container.projectileType = type;
        // Arrow takes the arrow template and any other type the shell template.
        shot->Container.Projectile.Id = SimKit::SimAssetId{type == ProjectileType::Arrow ? ArrowTemplateId : ShellTemplateId};
        return shot;
    };
    db->Add(range(ArrowShotId, 100, ProjectileType::Arrow));
    auto shell = range(ShellShotId, 50, ProjectileType::ShellOnGround);
    shell->Container.DamageRadius = F(2);
    shell->Container.IsRollingAfterTouchdown = true;
    // Rolling damage is a tenth of the shell's direct damage, 5 against 50, so a test can tell by
    // the value which of the two hit.
    shell->Container.RollingDamage = F(5);
    db->Add(std::move(shell));
    auto scatter = range(ScatterShotId, 100, ProjectileType::Arrow);
    scatter->Container.MaxScatter = F(1);
    // This equals the MaxDistance of 20 set by the lambda, so the scatter shot has its minimum and
    // maximum at the same distance.
    scatter->Container.MinDistance = F(20);
    db->Add(std::move(scatter));
    std::string error;
    // The box is centred at height -1 with a half height of 1, so its top lies at height 0. It
    // reaches 100 to each side along both ground axes; positions beyond that have no floor under
    // them.
    auto ground = SimKit::SimStaticColliders::FromJson(
        R"({"format": "simkit-colliders", "version": 1, "colliders": [{"shape": "box", "center": [0, -1, 0], "halfExtents": [100, 1, 100], "layer": 0}]})",
        &error);
    EXPECT_TRUE(ground.has_value()) << error;
    auto colliders = std::make_unique<SimKit::SimStaticColliders>(std::move(*ground));
    // The colliders come from JSON without an asset id, so it is set here, before they join the
    // database. The Field constructor refers to them by this id.
    colliders->Id = SimKit::SimAssetId{GroundId};
    db->Add(std::move(colliders));
    auto card = std::make_unique<SquadCardSettings>();
    card->Id = SimKit::SimAssetId{FieldCardId};
    // Squad_ gives this card to its troops, so a radius of 5 applies to each squad made on the
    // field.
    card->DiscomfortRadius = F(5);
    db->Add(std::move(card));
    auto map = std::make_unique<MapSettings>();
    map->Id = SimKit::SimAssetId{FieldMapId};
    // The mask has bit 0 set, which matches layer 0 of the ground box above. Bodies on layer 3
    // would need the value 8 and are thus not ground.
    map->GroundLayerMask = 1;
    db->Add(std::move(map));
    return db;
}

// Stands in the place of a driver: it moves the battle clock and touches no entity. Placing and
// shooting are left to the test.
class FieldClock : public SimKit::FrameSystem {
public:
    void Update(SimKit::Frame& frame) override { Globals(frame).BattleController.Time += frame.DeltaTime(); }
};

// Notes signals in the order they come. The log pointer is used unchecked and must be set before
// the context runs.
class AreaRecorder : public SimKit::SignalOnlySystem, public ISignalTakeDamageArea, public ISignalBodySetStunned, public ISignalSpawnAuraScene {
public:
    void SpawnAuraScene(SimKit::Frame&, int32_t player, AssetRefCardSettings card, FixedVector3 position, const std::string& code, int32_t grade,
                        FixedPoint duration, SimKit::FrameBool) override {
        log->auras.push_back({player, card, position, code, grade, duration});
    }
    AreaLog* log = nullptr;
    // The frame number is stored with the position, so a test can check when a shot landed as well
    // as where. The damage itself is not kept here.
    void TakeDamageArea(SimKit::Frame& frame, FixedVector3 position, AreaDamage) override { log->areas.emplace_back(frame.Number(), position); }
    void BodySetStunned(SimKit::Frame&, EntityHandle entity, SimKit::FrameBool status) override {
        log->stunned.emplace_back(entity, static_cast<bool>(status));
    }
};

}  // namespace

// The seed and the ground are set before any tick. Without ground the collider asset is still in
// the database, but the scene gets no static colliders from it.
Field::Field(bool ground) : frame(Context(&areaLog)) {
    Globals(frame).RngSession = SimKit::FrameRandom::FromSeed(11);
    if (ground) SimKit::SimPhysicsScene::SetStaticColliders(frame, SimKit::SimStaticCollidersRef{SimKit::SimAssetId{GroundId}});
}

std::shared_ptr<SimKit::SimulationContext> Field::Context(AreaLog* log) {
    RegisterBattleComponents();
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
    // The clock is first in the list and the recorder last. UnitAttackSystem is not among the
    // systems, so units do not open fire through it; shots come from Launch.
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
    // The config names the map asset, which is how the ground mask from FieldAssets becomes known
    // to the battle.
    config.MapSettings = SimKit::SimAssetId{FieldMapId};
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    return ctx;
}

// Makes a body that is its own troop, with TroopIndex set to its own entity. Squad_ builds its
// units on this and then redirects the index. The body has no UnitAttack, so DamageFactor must not
// be asked about one made directly.
EntityHandle Field::Body_(int32_t team, FixedVector3 position, FixedPoint health) {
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

// Makes the squad first and then one unit per position, so each unit can point back to its owner.
// The handles are appended to units if it is not null; an empty vector passed in ends up with
// units[k] standing at positions[k].
EntityHandle Field::Squad_(int32_t team, const std::vector<FixedVector3>& positions, std::vector<EntityHandle>* units) {
    const EntityHandle squad = frame.Create();
    Squad s;
    s.UnitsPtr = frame.AllocateList<EntityHandle>(8).Ptr();
    s.UnitRadius = Raw(32768);
    (void)frame.Add(squad, s);
    Troop troop;
    // An empty position list is allowed: it gives a squad without units whose troop has a default
    // position.
    troop.Position = positions.empty() ? FixedVector3{} : positions[0];
    troop.Settings.Id = SimKit::SimAssetId{FieldCardId};
    (void)frame.Add(squad, troop);
    (void)frame.Add(squad, SquadAttack{});
    Team t;
    t.ID = team;
    t.TroopIndex = squad.Index;
    (void)frame.Add(squad, t);
    SquadMotor motor;
    // The list starts empty with room for slowdowns and speedups that perks add while the battle
    // runs.
    motor.SpeedMultipliersPtr = frame.AllocateList<FixedPoint>(8).Ptr();
    motor.DefaultMaxSpeed = F(2);
    (void)frame.Add(squad, motor);
    (void)frame.Add(squad, BotAI::AgentBlackboard{});
    for (const FixedVector3& p : positions) {
        // Health is 100, the same number as the damage of the arrow shot the units carry.
        const EntityHandle u = Body_(team, p, F(100));
        // Body_ has already stored the unit's own index, so the component is changed in place to
        // make damage to the unit count for its squad.
        frame.TryGetPointer<Team>(u)->TroopIndex = squad.Index;
        Unit unit;
        unit.SquadOwner = squad;
        (void)frame.Add(u, unit);
        UnitAttack attack;
        attack.AttacksPtr = frame.AllocateList<Attack>(4).Ptr();
        const auto* settings = frame.FindAsset<AttackSettings>(SimKit::SimAssetId{ArrowShotId});
        // GetAttack is called anew for each unit, so each gets an Attack of its own. FindAsset
        // relies on FieldAssets having the arrow shot, as the result is not checked.
        frame.ResolveList(attack.AttacksPtr).Add(settings->GetAttack(frame, AssetRefAttackSettings{SimKit::SimAssetId{ArrowShotId}}));
        attack.DamageMultipliersPtr = frame.AllocateList<FixedPoint>(8).Ptr();
        (void)frame.Add(u, attack);
        UnitMotor unitMotor;
        unitMotor.Radius = F(1);
        (void)frame.Add(u, unitMotor);
        (void)frame.Add(u, BotAI::AgentBlackboard{});
        // The link goes both ways: the unit names its squad as owner, and the squad lists the
        // unit. Systems may start from either side, so a unit needs both.
        frame.ResolveList(frame.Get<Squad>(squad).UnitsPtr).Add(u);
        if (units != nullptr) units->push_back(u);
    }
    return squad;
}
// Read from the frame at each call, so it shows the multipliers as they stand now. The unit must
// have a UnitAttack, as those made by Squad_ do.
FixedPoint Field::DamageFactor(EntityHandle unit) { return frame.Get<UnitAttack>(unit).GetDamageMultiplier(frame); }

// Fires at once, outside any tick and without regard to attack timing. The Attack is built from
// the settings of attackId, not taken from the shooter's UnitAttack, so changes to the stored
// attack do not affect this shot. The id must be one of the three shots in FieldAssets.
void Field::Launch(EntityHandle shooter, FixedVector3 aim, int64_t attackId) {
    const auto* settings = frame.FindAsset<AttackSettings>(SimKit::SimAssetId{attackId});
    const Attack attack = settings->GetAttack(frame, AssetRefAttackSettings{SimKit::SimAssetId{attackId}});
    frame.Signals().Raise(&ISignalLaunchProjectile::LaunchProjectile, shooter, aim, attack);
}

void Field::Ticks(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        frame.SetVerified(true);
        frame.Simulate();
        for (const auto& e : frame.EventList().Events()) {
            if (e->Id == EventTroopTakeDamage::ID) {
                const auto* d = static_cast<const EventTroopTakeDamage*>(e.get());
                // The tick is kept with the value, so tests can check the moment of impact. The
                // shield flag lets TakenBy separate the two kinds of damage.
                damage.push_back({e->Tick, d->EntityRef, static_cast<bool>(d->View.IsShield), d->View.Value});
            }
        }
        // The list is emptied after each step; otherwise the next pass would add the same damage
        // again.
        frame.EventList().Clear();
    }
}

// Shows the projectiles present at this moment. It is empty before the first shot, and a
// projectile drops out once its entity is gone.
std::vector<EntityHandle> Field::Projectiles() {
    std::vector<EntityHandle> out;
    for (auto& f : frame.Filter<Projectile>()) out.push_back(f.Entity);
    return out;
}
// Values come in the order they were dealt since the field was made. One call returns either
// shield or health damage, never both, so a total needs two calls. A troop that took none gives an
// empty list.
std::vector<FixedPoint> Field::TakenBy(EntityHandle troop, bool shield) const {
    std::vector<FixedPoint> out;
    for (const SeenDamage& d : damage) {
        if (d.troop == troop && d.shield == shield) out.push_back(d.value);
    }
    return out;
}

}  // namespace Halvrek::Systems::Test
