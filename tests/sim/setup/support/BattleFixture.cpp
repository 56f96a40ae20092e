/*
 * Builds a simulation context for battle tests from a set of options, steps a frame one tick at a
 * time and gathers the events that each tick raised. MakeContext fills the settings assets and
 * both configs, then hands the systems to the context. SimulateTick moves events out of the frame
 * into vectors that outlive the tick, and BattleRun::Tick applies it to the run's own frame and
 * input. Twice plays one scenario on two fresh runs and compares them, so a result that differs
 * between equal runs shows up as a failure.
 */
#include "tests/sim/setup/BattleFixture.h"

#include "sim/setup/SystemSetup.h"

namespace Halvrek::Systems::Test {

std::shared_ptr<SimKit::SimulationContext> MakeContext(const BattleOptions& o,
                                                       std::vector<std::unique_ptr<SimKit::SimulationSystem>> extra) {
    RegisterBattleComponents();
    RuntimeConfig config;
    config.BattleSettings = BattleSettingsId;
    config.MapSettings = MapSettingsId;
    config.IsTutorial = o.tutorial;
    config.BotControlsPlayer = o.botControlsPlayer;
    SimKit::SimulationConfig sim;
    sim.DeltaTime = SimKit::FixedPoint::FromRaw(TickRaw);
    sim.PlayerCount = o.players;

    auto assets = std::make_shared<SimKit::AssetDatabase>();
    auto battle = std::make_unique<BattleSettings>();
    battle->Id = BattleSettingsId;
    battle->BattleMode = o.mode;
    battle->Container.Main.Countdown = o.countdown;
    battle->Container.Main.Time = o.length;
    battle->Container.Hand.HandSystemType = o.hand;
    battle->Container.Hand.SquadSpawnType = o.spawn;
    battle->Container.WinPoints.TargetWinPoints = o.targetWinPoints;
    assets->Add(std::move(battle));
    auto map = std::make_unique<MapSettings>();
    map->Id = MapSettingsId;
    map->SceneName = o.scene;
    assets->Add(std::move(map));

    auto systems = SystemSetup::CreateSystems(config, sim);
    // Extra systems go behind the battle's own, so the positions that CreateSystems gave the
    // built-in ones do not shift.
    for (auto& e : extra) systems.push_back(std::move(e));
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(assets);
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    return ctx;
}

void SimulateTick(SimKit::Frame& frame, const SimKit::ISessionInput& input, bool verified, std::vector<RaisedEvent>& events,
                  std::vector<EventOnBattleEnded>& ended) {
    frame.SetVerified(verified);
    frame.SetInput(&input);
    frame.Simulate();
    // The frame was given only a pointer to the input. Clearing it leaves no pointer to an object
    // that may be gone before the next tick.
    frame.SetInput(nullptr);
    for (const auto& e : frame.EventList().Events()) {
        events.push_back({e->Tick, e->Id});
        // The id alone decides the cast. The event is copied out because the Clear below empties
        // the list.
        if (e->Id == EventOnBattleEnded::ID) ended.push_back(*static_cast<const EventOnBattleEnded*>(e.get()));
    }
    frame.EventList().Clear();
}

void BattleRun::Tick(bool verified) { SimulateTick(frame, input, verified, events, ended); }

std::unique_ptr<BattleRun> Twice(const BattleOptions& options, const std::function<void(BattleRun&)>& scenario) {
    auto first = std::make_unique<BattleRun>(options);
    BattleRun second(options);
    scenario(*first);
    scenario(second);
    EXPECT_EQ(first->frame.CalculateChecksum(), second.frame.CalculateChecksum()) << "a second run must give the same frame";
    EXPECT_EQ(first->events.size(), second.events.size());
    // A failed EXPECT_EQ on the sizes does not end the test, so the loop stops at the shorter
    // list: with 3 and 5 events it compares indexes 0 to 2.
    for (size_t i = 0; i < first->events.size() && i < second.events.size(); ++i) {
        EXPECT_EQ(first->events[i].tick, second.events[i].tick);
        EXPECT_EQ(first->events[i].id, second.events[i].id);
    }
    return first;
}

}  // namespace Halvrek::Systems::Test
