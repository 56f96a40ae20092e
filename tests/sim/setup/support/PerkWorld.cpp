/*
 * Runs a two-player battle on the loaded content for perk tests and lets a test act inside a tick
 * through an early and a late hook. Spawn creates squads through the regular spawn rule, while
 * Order, CancelOrder and Hit drive them by raising signals. Tick advances the frame and adds what
 * was raised to a log that EventsOf searches. PerkTwice plays a scenario in two worlds and
 * compares their checksums and logs.
 */
#include "tests/sim/setup/PerkWorld.h"

#include "platform/botai/AiDebuggerSystem.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/settings/DefaultContent.h"
#include "tests/sim/rules/LoadedBattleContent.h"
#include "tests/sim/setup/DefaultConfig.h"
#include "sim/setup/SystemSetup.h"

namespace Halvrek::Systems::Test {

// The hooks receive the addresses of this object's early and late members, so a test can assign
// them after construction. It also means the world must stay where it was built: a copied or moved
// world would keep hooks that point to the old object.
PerkWorld::PerkWorld() : frame(MakeContext(&early, &late)) {}

std::shared_ptr<const SimKit::AssetDatabase> PerkWorld::Content() { return LoadedBattleContent(); }

std::shared_ptr<SimKit::SimulationContext> PerkWorld::MakeContext(std::function<void(SimKit::Frame&)>* early,
                                                                  std::function<void(SimKit::Frame&)>* late) {
    RegisterBattleComponents();
    RuntimeConfig config = DefaultContentConfig(5);
    config.AiSettings = {};  // no state machines: the perk tests move squads and units by hand
    SimKit::SimulationConfig sim;
    sim.DeltaTime = SimKit::FixedPoint::FromRaw(PerkTickRaw);
    sim.PlayerCount = 2;
    auto systems = SystemSetup::CreateSystems(config, sim);
    // Guards the fixed position. If the order in CreateSystems changes, this check reports it,
    // where otherwise the hook would silently replace a system that the rules need.
    EXPECT_NE(dynamic_cast<BotAI::AiDebuggerSystem*>(systems[EarlyHookPosition].get()), nullptr);
    // Replacing the debugger system, and not inserting before it, keeps the indexes of the other
    // systems as they were.
    systems[EarlyHookPosition] = std::make_unique<PerkHook>(early);
    systems.push_back(std::make_unique<PerkHook>(late));
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(Content());
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    // The fixed seed gives each world the same random sequence, without which the two runs in
    // PerkTwice could differ.
    ctx->SetFrameInitializer([](SimKit::Frame& f) { Globals(f).RngSession = SimKit::FrameRandom::FromSeed(5); });
    return ctx;
}

SimKit::EntityHandle PerkWorld::Spawn(int32_t team, SimKit::FixedVector3 position, int64_t card, int32_t grade,
                                      const std::vector<int32_t>& perkGrades) {
    HandCard hand;
    hand.CardGrade = grade;
    hand.Card = AssetRefCardSettings{SimKit::SimAssetId{card}};
    SimKit::FrameList<int32_t> grades = frame.AllocateList<int32_t>(4);
    for (const int32_t g : perkGrades) grades.Add(g);
    hand.PerkGrades(grades.Ptr());
    // Team 0 gets an angle of 0 and any other team 180, so squads of teams 0 and 1 face opposite
    // ways.
    const SimKit::FixedQuaternion rotation = SimKit::FixedQuaternion::Euler(
        SimKit::FixedPoint::Zero, SimKit::FixedPoint::FromInt(team == 0 ? 0 : 180), SimKit::FixedPoint::Zero);
    return ArmySpawnSystem::SpawnSquad(frame, team, hand, position, rotation, false, {}, {});
}

void PerkWorld::Tick(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        frame.SetVerified(true);
        frame.Simulate();
        for (const auto& e : frame.EventList().Events()) {
            // The entity stays an empty handle unless the event is one of the two kinds below. It
            // has to be taken here, before the list is cleared.
            PerkEvent seen{e->Tick, e->Id, {}};
            if (e->Id == EventShieldDestroyed::ID) seen.entity = static_cast<const EventShieldDestroyed*>(e.get())->EntityRef;
            if (e->Id == EventChangeIsInvisible::ID) seen.entity = static_cast<const EventChangeIsInvisible*>(e.get())->EntityRef;
            events.push_back(seen);
        }
        frame.EventList().Clear();
    }
}

// Searches the whole log in the order of raising. Tick only appends to it, so events from earlier
// ticks count too.
std::vector<PerkEvent> PerkWorld::EventsOf(int32_t id) const {
    std::vector<PerkEvent> out;
    for (const PerkEvent& e : events) {
        if (e.id == id) out.push_back(e);
    }
    return out;
}

// Returns a snapshot of the handles. Later ticks do not update it, so fetch it again after units
// may have died. The entity must have a Squad component.
std::vector<SimKit::EntityHandle> PerkWorld::Units(SimKit::EntityHandle squad) {
    std::vector<SimKit::EntityHandle> out;
    for (const SimKit::EntityHandle u : frame.ResolveList(frame.Get<Squad>(squad).Units())) out.push_back(u);
    return out;
}

// Gives the single multipliers and not their product, so a test can see which factors are in
// force.
std::vector<SimKit::FixedPoint> PerkWorld::MoveFactors(SimKit::EntityHandle squad) {
    std::vector<SimKit::FixedPoint> out;
    for (const SimKit::FixedPoint f : frame.ResolveList(frame.Get<SquadMotor>(squad).SpeedMultipliers())) out.push_back(f);
    return out;
}

// The team id is read from the squad itself, so an order cannot go out under the wrong team. The
// last handle is left empty.
void PerkWorld::Order(SimKit::EntityHandle squad, OrderType type, SimKit::FixedVector3 target) {
    frame.Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, frame.Get<Team>(squad).ID, squad, static_cast<int32_t>(type), target,
                          SimKit::EntityHandle{});
}

void PerkWorld::CancelOrder(SimKit::EntityHandle squad) { frame.Signals().Raise(&ISignalSquadCancelOrder::SquadCancelOrder, squad); }

// Takes the frame as a parameter so that a hook can call it with the frame it was handed in the
// middle of a tick.
void PerkWorld::Hit(SimKit::Frame& f, SimKit::EntityHandle target, SimKit::FixedPoint value, DamageType type,
                    SimKit::EntityHandle owner, SimKit::FixedPoint projectileSpeed) {
    Damage damage;
    damage.DamageType = type;
    damage.ImpulseType = type == DamageType::Arrow ? DamageImpulseType::Shot : DamageImpulseType::Hit;
    damage.Value = value;
    damage.ValueModifier = SimKit::FixedPoint::One;
    damage.Owner = owner;
    // The team is fixed at 1 and is not derived from the owner handle, whichever entity is passed.
    damage.IdTeamOwner = 1;
    damage.ProjectileSpeed = projectileSpeed;
    damage.ArmorPiercingPercent = SimKit::FixedPoint::One;
    f.Signals().Raise(&ISignalTakeDamage::TakeDamage, target, damage);
}

// Returns the first match in the filter's order, or an empty handle when the team has no squad.
// With several squads in a team the caller cannot choose which one comes back.
SimKit::EntityHandle SquadOfTeam(SimKit::Frame& frame, int32_t team) {
    for (auto& f : frame.Filter<Squad, Team>()) {
        if (f.Get<Team>()->ID == team) return f.Entity;
    }
    return {};
}

// The scenario finishes in the first world before it starts in the second. Anything it captures by
// reference carries over, so a counter must be reset at the start of the scenario or the runs will
// differ.
std::unique_ptr<PerkWorld> PerkTwice(const std::function<void(PerkWorld&)>& scenario) {
    auto first = std::make_unique<PerkWorld>();
    PerkWorld second;
    scenario(*first);
    scenario(second);
    EXPECT_EQ(first->frame.CalculateChecksum(), second.frame.CalculateChecksum()) << "a second run must give the same frame";
    EXPECT_EQ(first->events, second.events);
    return first;
}

}  // namespace Halvrek::Systems::Test
