#pragma once
// A battle on the full system list with the built-in content, stepped directly (tick 1/32 s), for the
// perks' rules over time. Squads are spawned by the army rules; nothing here makes them walk or fight
// on their own, so the tests give orders, set motor targets and deal hits themselves, through the
// battle's own entry points. Two hooks carry the test's work: one at position 10 (in the place of the
// agent debugger, before every system that deals hits in a battle) and one after the last system
// (later than every system, auras included).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/botai/AiDebuggerSystem.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationContext.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/DefaultContent.h"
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
#include "sim/setup/SystemSetup.h"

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

    PerkWorld() : frame(MakeContext(&early, &late)) {}

    static std::shared_ptr<const SimKit::AssetDatabase> Content() {
        static const std::shared_ptr<const SimKit::AssetDatabase> db = [] {
            std::string error;
            auto loaded = BattleContent::LoadDefault(BattleAiNodes::Registry(), error);
            EXPECT_NE(loaded, nullptr) << error;
            return loaded;
        }();
        return db;
    }

    static std::shared_ptr<SimKit::SimulationContext> MakeContext(std::function<void(SimKit::Frame&)>* early,
                                                                  std::function<void(SimKit::Frame&)>* late) {
        RegisterBattleComponents();
        RuntimeConfig config;
        config.Seed = 5;
        config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::WinPoints);
        config.MapSettings = DefaultContent::MapSettings;
        config.Cards = DefaultContent::Cards;
        config.Meta = DefaultContent::Meta;
        config.PrototypeAssetRefs = DefaultContent::Prototypes;
        config.Perks = DefaultContent::Perks;
        SimKit::SimulationConfig sim;
        sim.DeltaTime = SimKit::FixedPoint::FromRaw(PerkTickRaw);
        sim.PlayerCount = 2;
        auto systems = SystemSetup::CreateSystems(config, sim);
        EXPECT_NE(dynamic_cast<BotAI::AiDebuggerSystem*>(systems[EarlyHookPosition].get()), nullptr);
        systems[EarlyHookPosition] = std::make_unique<PerkHook>(early);
        systems.push_back(std::make_unique<PerkHook>(late));
        auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
        ctx->SetGlobals<FrameGlobals>();
        ctx->SetAssets(Content());
        ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
        ctx->SetFrameInitializer([](SimKit::Frame& f) { Globals(f).RngSession = SimKit::FrameRandom::FromSeed(5); });
        return ctx;
    }

    // A squad of the card (1001 knight, 1003 archer) for the team, facing +Z for team 0 and -Z for team 1.
    SimKit::EntityHandle Spawn(int32_t team, SimKit::FixedVector3 position, int64_t card = 1001, int32_t grade = 8,
                               const std::vector<int32_t>& perkGrades = {}) {
        HandCard hand;
        hand.CardGrade = grade;
        hand.Card = AssetRefCardSettings{SimKit::SimAssetId{card}};
        SimKit::FrameList<int32_t> grades = frame.AllocateList<int32_t>(4);
        for (const int32_t g : perkGrades) grades.Add(g);
        hand.PerkGrades(grades.Ptr());
        const SimKit::FixedQuaternion rotation = SimKit::FixedQuaternion::Euler(
            SimKit::FixedPoint::Zero, SimKit::FixedPoint::FromInt(team == 0 ? 0 : 180), SimKit::FixedPoint::Zero);
        return ArmySpawnSystem::SpawnSquad(frame, team, hand, position, rotation, false, {}, {});
    }

    void Tick(int32_t n = 1) {
        for (int32_t i = 0; i < n; ++i) {
            frame.SetVerified(true);
            frame.Simulate();
            for (const auto& e : frame.EventList().Events()) {
                PerkEvent seen{e->Tick, e->Id, {}};
                if (e->Id == EventShieldDestroyed::ID) seen.entity = static_cast<const EventShieldDestroyed*>(e.get())->EntityRef;
                if (e->Id == EventChangeIsInvisible::ID) seen.entity = static_cast<const EventChangeIsInvisible*>(e.get())->EntityRef;
                events.push_back(seen);
            }
            frame.EventList().Clear();
        }
    }
    [[nodiscard]] int32_t Now() const { return frame.Number(); }
    [[nodiscard]] std::vector<PerkEvent> EventsOf(int32_t id) const {
        std::vector<PerkEvent> out;
        for (const PerkEvent& e : events) {
            if (e.id == id) out.push_back(e);
        }
        return out;
    }

    [[nodiscard]] std::vector<SimKit::EntityHandle> Units(SimKit::EntityHandle squad) {
        std::vector<SimKit::EntityHandle> out;
        for (const SimKit::EntityHandle u : frame.ResolveList(frame.Get<Squad>(squad).Units())) out.push_back(u);
        return out;
    }
    [[nodiscard]] std::vector<SimKit::FixedPoint> MoveFactors(SimKit::EntityHandle squad) {
        std::vector<SimKit::FixedPoint> out;
        for (const SimKit::FixedPoint f : frame.ResolveList(frame.Get<SquadMotor>(squad).SpeedMultipliers())) out.push_back(f);
        return out;
    }

    // An order as a player's command gives it (the squad's blackboard), for the squad's own player.
    void Order(SimKit::EntityHandle squad, OrderType type, SimKit::FixedVector3 target = {}) {
        frame.Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, frame.Get<Team>(squad).ID, squad, static_cast<int32_t>(type), target,
                              SimKit::EntityHandle{});
    }
    void CancelOrder(SimKit::EntityHandle squad) { frame.Signals().Raise(&ISignalSquadCancelOrder::SquadCancelOrder, squad); }

    // One hit through the damage pipeline, from owner (a troop, or none). It pierces armour, so what
    // the shield lets through reaches the body unchanged.
    static void Hit(SimKit::Frame& f, SimKit::EntityHandle target, SimKit::FixedPoint value, DamageType type = DamageType::Melee,
                    SimKit::EntityHandle owner = {}, SimKit::FixedPoint projectileSpeed = {}) {
        Damage damage;
        damage.DamageType = type;
        damage.ImpulseType = type == DamageType::Arrow ? DamageImpulseType::Shot : DamageImpulseType::Hit;
        damage.Value = value;
        damage.ValueModifier = SimKit::FixedPoint::One;
        damage.Owner = owner;
        damage.IdTeamOwner = 1;
        damage.ProjectileSpeed = projectileSpeed;
        damage.ArmorPiercingPercent = SimKit::FixedPoint::One;
        f.Signals().Raise(&ISignalTakeDamage::TakeDamage, target, damage);
    }

    std::function<void(SimKit::Frame&)> early;
    std::function<void(SimKit::Frame&)> late;
    SimKit::Frame frame;
    std::vector<PerkEvent> events;
};

// The first squad of the team in entity order.
inline SimKit::EntityHandle SquadOfTeam(SimKit::Frame& frame, int32_t team) {
    for (auto& f : frame.Filter<Squad, Team>()) {
        if (f.Get<Team>()->ID == team) return f.Entity;
    }
    return {};
}

// Plays the scenario on two fresh worlds; both must end in the same frame with the same events.
inline std::unique_ptr<PerkWorld> PerkTwice(const std::function<void(PerkWorld&)>& scenario) {
    auto first = std::make_unique<PerkWorld>();
    PerkWorld second;
    scenario(*first);
    scenario(second);
    EXPECT_EQ(first->frame.CalculateChecksum(), second.frame.CalculateChecksum()) << "a second run must give the same frame";
    EXPECT_EQ(first->events, second.events);
    return first;
}

}  // namespace Halvrek::Systems::Test
