// Ten minutes of battle on the full system list with every built-in spell, their auras and traps cast
// again and again: every list the effects take from the frame heap goes back to it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventApplySpell.h"
#include "sim/schema/frame/events/EventTrapTriggered.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"
#include "sim/setup/SystemSetup.h"
#include "tests/sim/rules/LoadedBattleContent.h"
#include "tests/sim/setup/DefaultConfig.h"
#include "tests/sim/setup/PerkWorld.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

constexpr int32_t TicksPerSecond = 32;
constexpr int32_t BattleSeconds = 600;
constexpr int32_t CastEvery = 15;      // seconds between two rounds of the eight spells
constexpr int32_t LastRoundAt = 540;   // a trap lives 30 s: the last ones are gone well before the end

struct HeapRun {
    uint32_t baseline = 0;
    uint32_t end = 0;
    uint32_t peak = 0;
    uint64_t checksum = 0;
    std::map<int32_t, int32_t> events;
};

HeapRun RunEffects() {
    RegisterBattleComponents();
    RuntimeConfig config = DefaultContentConfig(77);
    config.Auras = DefaultContent::Auras;
    SimKit::SimulationConfig sim;
    sim.DeltaTime = FixedPoint::FromRaw(PerkTickRaw);
    sim.PlayerCount = 2;
    auto ctx = std::make_shared<SimKit::SimulationContext>(SystemSetup::CreateSystems(config, sim), sim);
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(LoadedBattleContent());
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    ctx->SetFrameInitializer([](Frame& f) { Globals(f).RngSession = SimKit::FrameRandom::FromSeed(77); });
    Frame frame(ctx);
    // A running battle with no mode to end it: nobody waits for ready reports, nothing times out.
    Globals(frame).BattleController.State = BattleState::Running;

    // Two squads of side 1 stand in the way of every cast; they are kept alive, so the battle's own
    // lists stay the same and only the effects come and go.
    std::vector<EntityHandle> squads;
    for (const int32_t x : {-2, 2}) {
        HandCard knight;
        knight.CardGrade = 8;
        knight.Card = AssetRefCardSettings{SimKit::SimAssetId{1001}};
        squads.push_back(ArmySpawnSystem::SpawnSquad(frame, 1, knight, Ground(x, 10), SimKit::FixedQuaternion::Identity, false, {}, {}));
    }
    auto step = [&](HeapRun& run) {
        frame.SetVerified(true);
        frame.Simulate();
        for (const auto& e : frame.EventList().Events()) ++run.events[e->Id];
        frame.EventList().Clear();
        for (auto& f : frame.Filter<Unit, Body, Team>()) {
            if (f.Get<Team>()->ID == 1) f.Get<Body>()->CurrentHealth = f.Get<Body>()->MaxHealth;
        }
        run.peak = std::max(run.peak, frame.Heap().LiveListCount());
    };

    HeapRun run;
    for (int32_t i = 0; i < 2 * TicksPerSecond; ++i) step(run);
    run.baseline = frame.Heap().LiveListCount();
    constexpr std::array<int64_t, 8> Spells{1305, 1302, 1307, 1303, 1308, 1304, 1306, 1301};
    for (int32_t second = 2; second < BattleSeconds; ++second) {
        if (second % CastEvery == 0 && second <= LastRoundAt) {
            for (const int64_t spell : Spells) {
                HandCard card;
                card.CardGrade = 8;
                card.Card = AssetRefCardSettings{SimKit::SimAssetId{spell}};
                const EntityHandle squad = squads[static_cast<size_t>(spell % 2)];
                frame.Signals().Raise(&ISignalApplySpell::ApplySpell, 0, card, frame.Get<Troop>(squad).Position);
            }
        }
        for (int32_t t = 0; t < TicksPerSecond; ++t) step(run);
    }
    run.end = frame.Heap().LiveListCount();
    run.checksum = frame.CalculateChecksum();
    return run;
}

TEST(EffectsHeap, TenMinutesOfSpellsAurasAndTrapsLeaveTheFrameHeapAtItsBaseline) {
    const HeapRun first = RunEffects();
    const HeapRun second = RunEffects();
    EXPECT_EQ(first.checksum, second.checksum) << "a second run must give the same frame";
    auto seen = [&](int32_t id) { return first.events.count(id) != 0 ? first.events.at(id) : 0; };
    constexpr int32_t Rounds = (LastRoundAt - CastEvery) / CastEvery + 1;
    EXPECT_EQ(seen(EventApplySpell::ID), 8 * Rounds) << "every cast took effect";
    EXPECT_GE(seen(EventTrapTriggered::ID), Rounds) << "every trap fired";
    EXPECT_GT(seen(EventTroopTakeDamage::ID), 20 * Rounds) << "strikes, blasts, shells and aura pulses hit";
    EXPECT_GT(first.peak, first.baseline) << "the effects held lists while they ran";
    EXPECT_EQ(first.end, first.baseline) << "live lists after the last effect ended (peak " << first.peak << ")";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
