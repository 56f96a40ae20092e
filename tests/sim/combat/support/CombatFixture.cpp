// The combat fixture's bodies, compiled once for every combat test.
#include "tests/sim/combat/CombatFixture.h"

#include <gtest/gtest.h>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimPhysicsSystem.h"
#include "platform/simkit/nav/SimSphereCollider.h"
#include "sim/combat/damage/AttackProcessors.h"
#include "sim/combat/damage/DamageSystem.h"
#include "sim/combat/damage/DeathSystem.h"
#include "sim/combat/damage/HealSystem.h"
#include "sim/combat/damage/UnitAttackSystem.h"
#include "sim/combat/projectiles/BallisticProjectileMovementSystem.h"
#include "sim/combat/projectiles/ProjectileSystem.h"
#include "sim/combat/projectiles/RollingProjectileSystem.h"
#include "sim/rules/settings/MeleeAttackSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "sim/rules/settings/SectorAttackSettings.h"
#include "sim/rules/settings/SectorDamageOverTimeAttackSettings.h"
#include "sim/rules/squads/SquadDeathSystem.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalLaunchProjectile.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByHeal.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"

namespace Halvrek::Systems::Test {

// Builds small scripted battles for the combat tests and records what happens in them.
// CombatContext puts a CombatDriver at the head of the system list and a recorder at its end, with
// the real damage, death and projectile systems between. On its first update the driver turns the
// Scenario into entities, and on later ones it moves the battle clock and lets each living
// attacker strike its target. CombatRun owns the frame, steps it and copies damage and death
// events out, while signals reach the SignalLog through a raw pointer that must stay valid as long
// as the context lives. RunTwice plays one scenario in two separate runs and compares the frames.
std::unique_ptr<SimKit::EntityTemplate> ArrowTemplate(int64_t id, FixedPoint radius) {
    auto arrow = std::make_unique<SimKit::EntityTemplate>();
    arrow->Id = SimKit::SimAssetId{id};
    arrow->Components.push_back(std::make_unique<SimKit::ValueComponentTemplate<SimKit::EntityTransform>>());
    SimKit::SimSphereCollider sphere;
    // Projectiles sit on layer 4 and the bodies made by Spawn on layer 3, so the two kinds can be
    // told apart by layer.
    sphere.Layer = 4;
    sphere.IsTrigger = true;
    sphere.Radius = radius;
    arrow->Components.push_back(std::make_unique<SimKit::ValueComponentTemplate<SimKit::SimSphereCollider>>(sphere));
    return arrow;
}

// A BodySpec picks its weapon by the ids given here. Tests compute expected damage from these
// numbers, so changing one of them changes the results of the scenarios that use that weapon.
std::shared_ptr<const SimKit::AssetDatabase> CombatAssets() {
    auto db = std::make_shared<SimKit::AssetDatabase>();
    auto melee = std::make_unique<MeleeAttackSettings>();
    melee->Id = SimKit::SimAssetId{MeleeId};
    melee->Container.Damage = F(50);
    melee->Container.AttackLength = F(1);
    melee->Container.MaxDistance = F(2);
    db->Add(std::move(melee));
    auto sector = std::make_unique<SectorAttackSettings>();
    sector->Id = SimKit::SimAssetId{SectorId};
    sector->Container.Damage = F(40);
    sector->Container.AttackLength = F(1);
    sector->Container.MaxDistance = F(3);
    sector->Container.DamageSector = F(45);
    db->Add(std::move(sector));
    auto dot = std::make_unique<SectorDamageOverTimeAttackSettings>();
    dot->Id = SimKit::SimAssetId{DotId};
    dot->Container.Damage = F(100);
    dot->Container.NumberOfHits = 4;
    dot->Container.AttackLength = F(2);
    dot->Container.MaxDistance = F(3);
    dot->Container.DamageSector = F(45);
    db->Add(std::move(dot));
    auto shot = std::make_unique<RangeAttackSettings>();
    shot->Id = SimKit::SimAssetId{TowerShotId};
    shot->Container.Damage = F(30);
    shot->Container.AttackLength = F(1);
    shot->Container.MaxDistance = F(10);
    // The projectile is named by id, so it can be set before the template itself joins the
    // database at the end of the function.
    shot->Container.Projectile.Id = SimKit::SimAssetId{ArrowTemplateId};
    db->Add(std::move(shot));
    // Damage, length, range and projectile equal those of the tower shot above. The two differ in
    // the cassette settings alone, so a difference in their firing comes from there.
    auto magazine = std::make_unique<RangeAttackSettings>();
    magazine->Id = SimKit::SimAssetId{MagazineShotId};
    magazine->Container.Damage = F(30);
    magazine->Container.AttackLength = F(1);
    magazine->Container.MaxDistance = F(10);
    magazine->Container.Projectile.Id = SimKit::SimAssetId{ArrowTemplateId};
    magazine->Container.cassetteSettings.Amount = 3;
    magazine->Container.cassetteSettings.ReloadTime = F(2);
    db->Add(std::move(magazine));
    db->Add(ArrowTemplate());
    return db;
}

// The scenario is taken by value and moved in, so the driver keeps its own copy and the caller's
// may go away after the context is built.
CombatDriver::CombatDriver(Scenario s) : scenario_(std::move(s)) {}

void CombatDriver::Update(SimKit::Frame& frame) {
    if (Bodies(frame).empty()) Spawn(frame);  // the physics scene may already exist
    // The clock moves before the attacks below, so an attack started in this tick already sees the
    // new time. On the first tick that is one DeltaTime, not zero.
    Globals(frame).BattleController.Time += frame.DeltaTime();
    // Specs and bodies are paired by position: bodies[i] belongs to scenario_.bodies[i], and
    // b.target indexes the same list. This holds while the filter yields bodies in spawn order and
    // no body entity has left the frame. The loop bound covers i but not b.target, which must name
    // an existing body.
    const std::vector<EntityHandle> bodies = Bodies(frame);
    for (size_t i = 0; i < scenario_.bodies.size() && i < bodies.size(); ++i) {
        const BodySpec& b = scenario_.bodies[i];
        // Attack id 0 means that Spawn gave the body no UnitAttack, and a negative target means an
        // armed body that does not strike. A dead attacker is skipped as well.
        if (b.attack == 0 || b.target < 0 || !frame.Get<Body>(bodies[i]).IsAlive()) continue;
        // The attacker's state machine leaves its attack when the target is gone.
        if (!frame.Get<Body>(bodies[static_cast<size_t>(b.target)]).IsAlive()) continue;
        // There is no pacing here: the processor is called on each tick while both sides live, and
        // the timing of the hits is left to it.
        AttackProcessor::Run(frame, bodies[i], bodies[static_cast<size_t>(b.target)], 0);
    }
}

// The handles are copied into a vector, so callers can index them and may change the frame while
// walking the result. The position in this list is the body number used by Update, Body_ and
// BodyOf.
std::vector<EntityHandle> CombatDriver::Bodies(SimKit::Frame& frame) {
    std::vector<EntityHandle> out;
    for (auto& f : frame.Filter<Body>()) out.push_back(f.Entity);
    return out;
}

std::vector<EntityHandle> CombatDriver::Squads(SimKit::Frame& frame) {
    std::vector<EntityHandle> out;
    for (auto& f : frame.Filter<Squad>()) out.push_back(f.Entity);
    return out;
}

// Squads are made before bodies because a body spec names its squad by index, and the unit must be
// entered in that squad's list as it is created.
void CombatDriver::Spawn(SimKit::Frame& frame) {
    std::vector<EntityHandle> squads;
    for (int32_t s = 0; s < scenario_.squads; ++s) {
        const EntityHandle e = frame.Create();
        Squad squad;
        // The list lives in the frame, and the component holds just a pointer to it. It is
        // allocated before the Squad is added, so the stored component already points at the list
        // filled below.
        squad.UnitsPtr = frame.AllocateList<EntityHandle>(4).Ptr();
        (void)frame.Add(e, squad);
        (void)frame.Add(e, Troop{});
        Team team;
        // Squads get team 1 whatever the scenario says. A unit's own team comes from its spec, so
        // specs that name a squad need team 1 for both to agree.
        team.ID = 1;
        team.TroopIndex = e.Index;
        (void)frame.Add(e, team);
        squads.push_back(e);
    }
    for (const BodySpec& b : scenario_.bodies) {
        const EntityHandle e = frame.Create();
        Body body;
        body.CurrentHealth = b.health;
        body.MaxHealth = b.health;
        body.Armor = b.armor;
        (void)frame.Add(e, body);
        Team team;
        team.ID = b.team;
        // A lone body is its own troop: the index is that of its own entity. Bodies with a squad
        // have this replaced further down.
        team.TroopIndex = e.Index;
        (void)frame.Add(e, team);
        SimKit::EntityTransform transform;
        transform.Position = b.position;
        (void)frame.Add(e, transform);
        SimKit::SimSphereCollider sphere;
        sphere.Layer = 3;
        (void)frame.Add(e, sphere);
        if (b.shield) {
            Shield shield;
            shield.CurrentHealth = *b.shield;
            (void)frame.Add(e, shield);
        }
        if (b.tower) (void)frame.Add(e, Tower{});
        if (b.portal) (void)frame.Add(e, Portal{});
        if (b.squad >= 0) {
            // A negative squad number means no squad. Any other must be below scenario_.squads, as
            // the index is not checked. With two squads, 0 and 1 are valid.
            const EntityHandle squadEntity = squads[static_cast<size_t>(b.squad)];
            Unit unit;
            unit.SquadOwner = squadEntity;
            (void)frame.Add(e, unit);
            frame.ResolveList(frame.Get<Squad>(squadEntity).UnitsPtr).Add(e);
            // The Team was added above with the body's own index, so the stored component is
            // changed in place to point at the squad.
            frame.TryGetPointer<Team>(e)->TroopIndex = squadEntity.Index;
        }
        if (b.attack != 0) {
            // The lookup goes through the base type, so one path serves melee, sector, damage over
            // time and range weapons. The id must be one from CombatAssets, because the result is
            // used without a null check.
            const auto* settings = frame.FindAsset<AttackSettings>(SimKit::SimAssetId{b.attack});
            Attack attack = settings->GetAttack(frame, AssetRefAttackSettings{SimKit::SimAssetId{b.attack}});
            attack.ArmorPiercingPercent = b.piercing;
            // A speed of exactly one adds no entry, which leaves the multiplier list as GetAttack
            // made it.
            if (b.speed != FixedPoint::One) frame.ResolveList(attack.SpeedMultipliersPtr).Add(b.speed);
            UnitAttack unitAttack;
            unitAttack.AttacksPtr = frame.AllocateList<Attack>(1).Ptr();
            // The attack goes into the list after its piercing and speed are set; later changes to
            // the local variable would not be the way to alter it.
            frame.ResolveList(unitAttack.AttacksPtr).Add(attack);
            unitAttack.DamageMultipliersPtr = frame.AllocateList<FixedPoint>(4).Ptr();
            (void)frame.Add(e, unitAttack);
        }
    }
}

namespace {

// Turns signals into counts and values that a test can read after the run. The log pointer must be
// set before the first signal, since the handlers use it unchecked.
class CombatRecorder : public SimKit::SignalOnlySystem, public ISignalUnitDead, public ISignalLaunchProjectile, public ISignalCheckArmyDefeated,
                       public ISignalReportCardEfficiencyByHeal {
public:
    SignalLog* log = nullptr;
    void UnitDead(SimKit::Frame& frame, EntityHandle unit, EntityHandle squad) override {
        ++log->unitDead;
        // The unit is read from the frame while the signal is handled, so this also requires that
        // a dying unit still has its Unit component at that moment.
        EXPECT_EQ(frame.Get<Unit>(unit).SquadOwner, squad);
    }
    void LaunchProjectile(SimKit::Frame&, EntityHandle, FixedVector3, Attack) override { ++log->launched; }
    void CheckArmyDefeated(SimKit::Frame& frame, int32_t team, FixedPoint) override {
        ++log->armyChecks;
        // The count starts again at each check, so the log holds the result of the last one. If
        // two squads of the team exist at the first check and one at the second, it ends at 1.
        log->squadsLeftAtCheck = 0;
        for (auto& f : frame.Filter<Squad, Team>()) log->squadsLeftAtCheck += f.Get<Team>()->ID == team ? 1 : 0;
    }
    void ReportCardEfficiencyByHeal(SimKit::Frame&, int32_t, AssetRefCardSettings, FixedPoint value) override {
        log->healReports.push_back(value);
    }
};

}  // namespace

std::shared_ptr<SimKit::SimulationContext> CombatContext(const Scenario& scenario, SignalLog* log, int32_t players) {
    RegisterBattleComponents();
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
    systems.push_back(std::make_unique<CombatDriver>(scenario));
    systems.push_back(std::make_unique<SimKit::SimPhysicsSystem>());
    systems.push_back(std::make_unique<DamageSystem>());
    systems.push_back(std::make_unique<HealSystem>());
    systems.push_back(std::make_unique<UnitAttackSystem>());
    systems.push_back(std::make_unique<DeathSystem>());
    systems.push_back(std::make_unique<SquadDeathSystem>());
    systems.push_back(std::make_unique<ProjectileSystem>());
    systems.push_back(std::make_unique<BallisticProjectileMovementSystem>());
    systems.push_back(std::make_unique<RollingProjectileSystem>());
    auto recorder = std::make_unique<CombatRecorder>();
    // The recorder keeps the bare address. CombatRun passes its own member, so a run must stay
    // where it was built; RunTwice hands it over in a unique_ptr, which moves ownership but not
    // the object.
    recorder->log = log;
    systems.push_back(std::move(recorder));
    SimKit::SimulationConfig sim;
    sim.DeltaTime = FixedPoint::FromRaw(TickRaw);
    sim.PlayerCount = players;
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(CombatAssets());
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>());
    return ctx;
}

// The seed is fixed and set before the first tick, so two runs of one scenario draw the same
// random numbers.
CombatRun::CombatRun(const Scenario& s) : frame(CombatContext(s, &log)) { Globals(frame).RngSession = SimKit::FrameRandom::FromSeed(7); }

void CombatRun::Ticks(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        frame.SetVerified(true);
        frame.Simulate();
        for (const auto& e : frame.EventList().Events()) {
            // The id check is what makes the static_cast below it valid. Shield and health damage
            // go into one list, told apart by the flag.
            if (e->Id == EventTroopTakeDamage::ID) {
                const auto* d = static_cast<const EventTroopTakeDamage*>(e.get());
                damage.push_back({e->Tick, d->EntityRef, static_cast<bool>(d->View.IsShield), d->View.Value});
            } else if (e->Id == EventBodyDead::ID) {
                dead.emplace_back(e->Tick, static_cast<const EventBodyDead*>(e.get())->EntityRef);
            }
        }
        // Events are copied out after each step and then dropped, so the next pass does not record
        // them a second time.
        frame.EventList().Clear();
    }
}

EntityHandle CombatRun::Body_(size_t i) { return CombatDriver::Bodies(frame)[i]; }

Body CombatRun::BodyOf(size_t i) { return frame.Get<Body>(Body_(i)); }

// Both runs take the same number of ticks before anything is compared. The checks are EXPECTs, so
// a mismatch fails the test but still returns the first run for further checks.
std::unique_ptr<CombatRun> RunTwice(const Scenario& s, int32_t n) {
    auto a = std::make_unique<CombatRun>(s);
    CombatRun b(s);
    a->Ticks(n);
    b.Ticks(n);
    EXPECT_EQ(a->frame.CalculateChecksum(), b.frame.CalculateChecksum()) << "a second run must give the same frame";
    EXPECT_EQ(a->damage.size(), b.damage.size());
    EXPECT_EQ(a->dead.size(), b.dead.size());
    return a;
}

}  // namespace Halvrek::Systems::Test
