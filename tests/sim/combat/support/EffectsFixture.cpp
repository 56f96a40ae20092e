// The spell and aura fixture's bodies, compiled once for every test that uses it.
#include "tests/sim/combat/EffectsFixture.h"

#include <gtest/gtest.h>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/auras/AurasSystem.h"
#include "sim/combat/auras/CriticalHitAuraSystem.h"
#include "sim/combat/auras/HawkEyeAuraSystem.h"
#include "sim/combat/auras/HealAuraSystem.h"
#include "sim/combat/auras/HidingAuraSystem.h"
#include "sim/combat/auras/MoveAndAttackSpeedChangeAuraSystem.h"
#include "sim/combat/auras/PoisonAuraSystem.h"
#include "sim/combat/auras/SlowAndDoTAuraSystem.h"
#include "sim/combat/damage/DamageSystem.h"
#include "sim/combat/damage/DeathSystem.h"
#include "sim/combat/damage/HealSystem.h"
#include "sim/combat/spells/BerserkSpellSystem.h"
#include "sim/combat/spells/ChainLightningSpellSystem.h"
#include "sim/combat/spells/FearSpellSystem.h"
#include "sim/combat/spells/FireballSpellSystem.h"
#include "sim/combat/spells/LightningSpellSystem.h"
#include "sim/combat/spells/MeteorShowerSpellSystem.h"
#include "sim/combat/spells/PoisonSpellSystem.h"
#include "sim/combat/spells/SpellsSystem.h"
#include "sim/combat/spells/TrapDamageSpellSystem.h"
#include "sim/combat/traps/TrapDamageSystem.h"
#include "sim/combat/traps/TrapsSystem.h"
#include "sim/rules/settings/AuraGroupAsset.h"
#include "sim/rules/squads/TroopHidingSystem.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventApplySpell.h"
#include "sim/schema/frame/events/EventTroopChangeIdGrade.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalLaunchStraightProjectile.h"
#include "sim/schema/frame/signals/ISignalOnApplyBerserk.h"
#include "sim/schema/frame/signals/ISignalOnApplyFear.h"
#include "sim/schema/frame/signals/ISignalRewardWinPoints.h"
#include "sim/schema/frame/signals/ISignalSquadSetFear.h"

#include "sim/schema/components/HandCard.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"

namespace Halvrek::Systems::Test {
namespace {

// Runs spells, traps and auras on squads that stand in place, and records their effects.
// EffectsContext adds the aura group to the test's asset database and lists the driver first, then
// the spell, aura and damage systems, then the recorder. The EffectsRun constructor already plays
// the first tick, in which the driver creates the army and the squads, so a test can cast at once.
// Cast raises the spell signal between ticks, and Collect moves frame events into the run's lists
// after each cast and each tick. Signals go to the EffectsLog by raw pointer, and Twice repeats a
// scenario to compare two runs.
class EffectsRecorder : public SimKit::SignalOnlySystem,
                        public ISignalLaunchStraightProjectile,
                        public ISignalRewardWinPoints,
                        public ISignalSquadSetFear,
                        public ISignalOnApplyFear,
                        public ISignalOnApplyBerserk,
                        public ISignalCheckArmyDefeated {
public:
    EffectsLog* log = nullptr;
    void LaunchStraightProjectile(SimKit::Frame&, AssetRefEntityTemplate, const CardSettings*, FixedVector3 start, FixedVector3 target,
                                  FixedPoint, AreaDamage damage, FixedPoint delay, FixedPoint) override {
        // The record takes the delay before the damage, the reverse of the signal's parameter
        // order.
        log->launches.push_back({start, target, delay, damage});
    }
    void RewardWinPoints(SimKit::Frame&, int32_t player, FixedPoint value) override { log->rewards.emplace_back(player, value); }
    void SquadSetFear(SimKit::Frame&, EntityHandle squad, SimKit::FrameBool status) override {
        // Both setting and clearing are kept, in order, so a fear that starts and ends leaves a
        // true entry followed by a false one for the squad.
        log->fearSet.emplace_back(squad, static_cast<bool>(status));
    }
    void OnApplyFear(SimKit::Frame&, EntityHandle) override { ++log->fearApplied; }
    void OnApplyBerserk(SimKit::Frame&, EntityHandle) override { ++log->berserkApplied; }
    void CheckArmyDefeated(SimKit::Frame&, int32_t team, FixedPoint delay) override { log->armyChecks.emplace_back(team, delay); }
};

// Places the squads and the caster's army on the first tick, then keeps the battle clock.
class EffectsDriver : public SimKit::FrameSystem {
public:
    explicit EffectsDriver(std::vector<SquadSpec> squads) : squads_(std::move(squads)) {}
    void Update(SimKit::Frame& frame) override {
        // The army is created even for an empty squad list, so after the first tick the frame has
        // an entity and this does not spawn again.
        if (frame.EntityCount() == 0) Spawn(frame);
        Globals(frame).BattleController.Time += frame.DeltaTime();
    }

private:
    void Spawn(SimKit::Frame& frame) {
        const EntityHandle armyEntity = frame.Create();
        Army army;
        // A factor of one leaves the other side of a product unchanged.
        army.CardWinPointsCoefficient = FixedPoint::One;
        (void)frame.Add(armyEntity, army);
        Team armyTeam;
        (void)frame.Add(armyEntity, armyTeam);
        for (const SquadSpec& s : squads_) {
            const EntityHandle squadEntity = frame.Create();
            Squad squad;
            // The list is allocated before the squad is added, so the stored component already
            // carries the pointer through which the units are entered below.
            squad.UnitsPtr = frame.AllocateList<EntityHandle>(4).Ptr();
            (void)frame.Add(squadEntity, squad);
            Troop troop;
            troop.Type = TroopType::Group;
            troop.IdGrade = s.grade;
            troop.IsVisible = true;
            troop.IsCombat = true;
            // The troop and its transform stand where the first unit stands. Each SquadSpec
            // therefore needs at least one unit position, since front() on an empty vector is
            // undefined.
            troop.Position = s.units.front();
            (void)frame.Add(squadEntity, troop);
            Team team;
            team.ID = s.team;
            // The units below get this same Team value, so their TroopIndex leads to the squad
            // entity and not to their own.
            team.TroopIndex = squadEntity.Index;
            (void)frame.Add(squadEntity, team);
            SimKit::EntityTransform transform;
            transform.Position = s.units.front();
            (void)frame.Add(squadEntity, transform);
            SquadMotor motor;
            motor.SpeedMultipliersPtr = frame.AllocateList<FixedPoint>(4).Ptr();
            (void)frame.Add(squadEntity, motor);
            for (const FixedVector3& at : s.units) {
                const EntityHandle e = frame.Create();
                Body body;
                // Health is given per unit, not per squad: three units with a health of 100 make a
                // squad of 300.
                body.CurrentHealth = s.health;
                body.MaxHealth = s.health;
                (void)frame.Add(e, body);
                (void)frame.Add(e, team);
                SimKit::EntityTransform unitTransform;
                unitTransform.Position = at;
                (void)frame.Add(e, unitTransform);
                Unit unit;
                unit.SquadOwner = squadEntity;
                (void)frame.Add(e, unit);
                UnitAttack attack;
                attack.AttacksPtr = frame.AllocateList<Attack>(1).Ptr();
                // This attack is not made from an asset and stays at its defaults apart from an
                // empty speed list. UnitAttackSystem is not in this context, so the attack is here
                // to hold multipliers that effects change.
                Attack main;
                main.SpeedMultipliersPtr = frame.AllocateList<FixedPoint>(4).Ptr();
                frame.ResolveList(attack.AttacksPtr).Add(main);
                // The list must exist before the grade factor is added to it. The exponent is the
                // grade less 8: grade 8 gives power 0 and so a factor of one, grade 10 gives the
                // square of the base.
                attack.DamageMultipliersPtr = frame.AllocateList<FixedPoint>(4).Ptr();
                // The unit's own grade factor, as the spawn rules put it.
                frame.ResolveList(attack.DamageMultipliersPtr).Add(FixedPoint::PowInt(FixedPoint::FromRaw(72089), s.grade - 8));
                (void)frame.Add(e, attack);
                frame.ResolveList(frame.Get<Squad>(squadEntity).UnitsPtr).Add(e);
            }
        }
    }
    std::vector<SquadSpec> squads_;
};

}  // namespace

// The content is taken by non-const reference because its database may gain the aura group here.
// The context then uses that same database, not a separate one.
std::shared_ptr<SimKit::SimulationContext> EffectsContext(EffectsContent& content, const std::vector<SquadSpec>& squads,
                                                          EffectsLog* log) {
    RegisterBattleComponents();
    auto group = std::make_unique<AuraGroupAsset>();
    group->Id = AuraGroupId;
    group->Auras = content.auras;
    // Twice builds two contexts over one content, and the second finds the group already present
    // and lets its own copy go. The first group stays in force, so content.auras must be complete
    // before the first run is made.
    if (content.db->Find<AuraGroupAsset>(AuraGroupId) == nullptr) content.db->Add(std::move(group));
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
    systems.push_back(std::make_unique<EffectsDriver>(squads));
    systems.push_back(std::make_unique<SpellsSystem>());
    systems.push_back(std::make_unique<AurasSystem>());
    systems.push_back(std::make_unique<DamageSystem>());
    systems.push_back(std::make_unique<HealSystem>());
    systems.push_back(std::make_unique<DeathSystem>());
    systems.push_back(std::make_unique<BerserkSpellSystem>());
    systems.push_back(std::make_unique<FireballSpellSystem>());
    systems.push_back(std::make_unique<LightningSpellSystem>());
    systems.push_back(std::make_unique<MeteorShowerSpellSystem>());
    systems.push_back(std::make_unique<PoisonSpellSystem>());
    systems.push_back(std::make_unique<FearSpellSystem>());
    systems.push_back(std::make_unique<ChainLightningSpellSystem>());
    systems.push_back(std::make_unique<TrapDamageSpellSystem>());
    systems.push_back(std::make_unique<TrapsSystem>());
    systems.push_back(std::make_unique<TrapDamageSystem>());
    systems.push_back(std::make_unique<CriticalHitAuraSystem>());
    systems.push_back(std::make_unique<HawkEyeAuraSystem>());
    systems.push_back(std::make_unique<HealAuraSystem>());
    systems.push_back(std::make_unique<MoveAndAttackSpeedChangeAuraSystem>());
    systems.push_back(std::make_unique<PoisonAuraSystem>());
    systems.push_back(std::make_unique<SlowAndDoTAuraSystem>());
    systems.push_back(std::make_unique<HidingAuraSystem>());
    systems.push_back(std::make_unique<TroopHidingSystem>());
    auto recorder = std::make_unique<EffectsRecorder>();
    // The log has to outlive the context. EffectsRun passes its own member, so a run must not be
    // moved or copied while its frame is in use.
    recorder->log = log;
    systems.push_back(std::move(recorder));
    SimKit::SimulationConfig sim;
    sim.DeltaTime = FixedPoint::FromRaw(EffectTickRaw);
    sim.PlayerCount = 2;
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(content.db);
    RuntimeConfig config;
    // The runtime config names the aura group by id, which ties the auras of the content to this
    // battle.
    config.Auras = AuraGroupId;
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    return ctx;
}

// The seed is set before the first tick so that the whole run, that tick included, draws from it.
// After Ticks(1) the squads exist, and Squads, Units and Cast can be used.
EffectsRun::EffectsRun(EffectsContent& content, const std::vector<SquadSpec>& squads) : frame(EffectsContext(content, squads, &log)) {
    Globals(frame).RngSession = SimKit::FrameRandom::FromSeed(11);
    Ticks(1);
}

void EffectsRun::Ticks(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        frame.SetVerified(true);
        frame.Simulate();
        Collect();
    }
}

// Each event is noted as a tick and id pair, whatever its type. Casts, grade changes and health
// damage are then also kept with their details.
void EffectsRun::Collect() {
    for (const auto& e : frame.EventList().Events()) {
        events.emplace_back(e->Tick, e->Id);
        if (e->Id == EventApplySpell::ID) casts.push_back(static_cast<const EventApplySpell*>(e.get())->Position);
        if (e->Id == EventTroopChangeIdGrade::ID) {
            const auto* g = static_cast<const EventTroopChangeIdGrade*>(e.get());
            gradesShown.emplace_back(g->EntityRef, g->IdGrade);
        }
        if (e->Id != EventTroopTakeDamage::ID) continue;
        const auto* d = static_cast<const EventTroopTakeDamage*>(e.get());
        // Damage to a shield does not become a hit, though it is already in events. Count can
        // therefore give more damage events than there are hits.
        if (d->View.IsShield) continue;
        // The view holds the entity index as a fixed-point number, and the shift takes its whole
        // part: a raw value of 327680 is 5 times 65536 and gives index 5. The handle is looked up
        // now, while the frame is still in the state that followed the event.
        hits.push_back({e->Tick, frame.HandleAt(static_cast<int32_t>(d->View.EntityId.RawValue >> 16)), d->View.Value,
                        static_cast<bool>(d->View.IsOverTime)});
    }
    // Without this the next Collect, from a tick or a cast, would record the same events again.
    frame.EventList().Clear();
}

// The spell is applied at once through the signal, with no hand or mana involved and no tick
// passing. Its immediate events are collected before returning; what takes time shows up in later
// Ticks.
void EffectsRun::Cast(int64_t cardId, FixedVector3 at, int32_t grade, int32_t player) {
    HandCard card;
    card.CardGrade = grade;
    card.Card = AssetRefCardSettings{SimKit::SimAssetId{cardId}};
    frame.Signals().Raise(&ISignalApplySpell::ApplySpell, player, card, at);
    Collect();
}

std::vector<EntityHandle> EffectsRun::Squads() {
    std::vector<EntityHandle> out;
    for (auto& f : frame.Filter<Squad>()) out.push_back(f.Entity);
    return out;
}

// The squad number is a position in the current Squads() list and is not checked. If a squad
// leaves the frame, those after it move down by one. The result is a copy, so it stays usable as
// the battle goes on.
std::vector<EntityHandle> EffectsRun::Units(size_t squad) {
    SimKit::FrameList<EntityHandle> units = frame.ResolveList(frame.Get<Squad>(Squads()[squad]).UnitsPtr);
    return {units.begin(), units.end()};
}

// Counts over the whole run, including the tick played by the constructor and events raised by
// casts.
int32_t EffectsRun::Count(int32_t eventId) const {
    int32_t n = 0;
    for (const auto& e : events) n += e.second == eventId ? 1 : 0;
    return n;
}

// The scenario is played to its end on the first run and then on the second, so its function must
// not carry state from one call to the next. Checks inside it run twice as well.
void Twice(EffectsContent& content, const std::vector<SquadSpec>& squads, const std::function<void(EffectsRun&)>& scenario) {
    EffectsRun a(content, squads);
    EffectsRun b(content, squads);
    scenario(a);
    scenario(b);
    EXPECT_EQ(a.frame.CalculateChecksum(), b.frame.CalculateChecksum()) << "a second run must give the same frame";
    // The checksum compares the final frames, while this compares the way there: the same events
    // in the same order and on the same ticks.
    EXPECT_EQ(a.events, b.events);
}

}  // namespace Halvrek::Systems::Test
