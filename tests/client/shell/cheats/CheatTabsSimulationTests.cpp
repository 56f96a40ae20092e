// The cheat tabs of the meta simulation, the simulation and audio, the unattended loop and the battle
// overlays.
#include <gtest/gtest.h>

#include "client/services/MetaSignals.h"
#include "client/shell/cheats/CheatDirectors.h"
#include "client/shell/cheats/CheatTabs.h"
#include "meta/model/MetaModel.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "tests/client/shell/cheats/CheatTabsRig.h"

namespace Halvrek::Client::Cheats {
namespace {

namespace MS = SharedMetaModel::Signals;
using Testing::ModelWith;
using Testing::TabRig;

// Stands in for the services the tab calls directly. It writes to the same log as the fixture's
// signal recorders, so one list shows the order of service calls and signals together.
struct SimulationServices final : ICheatMetaSimulationServices {
    explicit SimulationServices(std::vector<std::string>& log) : log(&log) {}
    int32_t Trophies() const override { return trophies; }
    int32_t Gold() const override { return gold; }
    int32_t WarPassTokens() const override { return tokens; }
    int32_t CurrentWarPassSeasonId() const override { return 4; }
    const SharedLogic::MetaModels::MetaModel* CurrentMetaModel() const override { return &model; }
    void AddTokensForBattle(LocalPlayerBattleResult r) override { log->push_back("war pass " + std::to_string(static_cast<int>(r))); }
    // Makes the rating traceable to the strength: the model's strength 6 gives 1006, which must
    // turn up in the reward call.
    std::optional<int32_t> GetBotRating(int32_t strength) const override { return 1000 + strength; }
    // Changes the balances during the call, so that the tab has something to compare: trophies go
    // from 100 to 125 and gold from 50 to 43. Tokens are left at 3.
    void IssueRewardForBattle(LocalPlayerBattleResult r, int32_t mode, int32_t rating) override {
        log->push_back("trophy road " + std::to_string(static_cast<int>(r)) + " " + std::to_string(mode) + " " + std::to_string(rating));
        trophies += 25;
        gold -= 7;
    }
    std::vector<std::string>* log;
    int32_t trophies = 100, gold = 50, tokens = 3;
    SharedLogic::MetaModels::MetaModel model = ModelWith(8, 1, 2, {{1, 6}});
};

TEST_F(TabRig, MetaSimulationTabAppliesAResultInOrderAndShowsTheDifferences) {
    Record<MS::BattleEndMetaSignal>([](const auto& s) { return "battle end " + std::to_string(s.battleResult) + " " + std::to_string(s.battleMode); });
    Record<MS::WarPassAddTokensSignal>([](const auto& s) { return "tokens " + std::to_string(s.seasonId) + " " + std::to_string(s.amount); });
    auto& tab = MakeTab<MetaSimulationCheatLobbyTabViewUI>();
    auto& object = tab.gameObject();
    // The tab writes into these text fields when shown, so each needs a widget before Show. They
    // hang on the tab's object and not in a column, which keeps them out of the row lists.
    for (auto* field : {&tab._trophyDeltaText, &tab._goldDeltaText, &tab._tokensDeltaText, &tab._trophyText, &tab._goldText, &tab._tokensText,
                        &tab._battlesCountText, &tab._victoryCountText, &tab._loseCountText, &tab._drawCountText, &tab._winRateText,
                        &tab._botStrengthText})
        *field = &Widget<UI::Text>(object, "Label");
    auto services = std::make_shared<SimulationServices>(fired);
    tab.ResolveDependency(hub, services, director);
    tab.Show();
    // No result has been simulated yet, which is shown as "-" and differs from the "0" of an
    // unchanged balance.
    EXPECT_EQ(tab._trophyDeltaText->text, "-");
    // 1 victory in 8 battles is 12.5%, and the half goes to the even neighbour, 12.
    EXPECT_EQ(tab._winRateText->text, "12%");
    EXPECT_EQ(tab._loseCountText->text, "5");
    EXPECT_EQ(tab._botStrengthText->text, "6");
    tab.OnClickSimulateBattleResult(LocalPlayerBattleResult::Draw);
    // Fixes the full order: the battle end signal, the war pass call, the trophy road call with
    // Draw as 2, mode 1 and rating 1006, and last the token signal for season 4.
    EXPECT_EQ(fired, (std::vector<std::string>{"battle end 2 1", "war pass 2", "trophy road 2 1 1006", "tokens 4 40"}));
    EXPECT_EQ(tab._trophyDeltaText->text, "+25");
    EXPECT_EQ(tab._goldDeltaText->text, "-7");
    // The token signal is only recorded here and nothing adds the 40, so the balance read
    // afterwards is still 3 and the difference is 0.
    EXPECT_EQ(tab._tokensDeltaText->text, "0");
    EXPECT_EQ(tab._trophyText->text, "125");
}

TEST_F(TabRig, SimulationAndAudioTabsBuildTheirRows) {
    hub.DeclareSignal<MS::ReceiveRewardConsolationPrizeMetaSignal>().OptionalSubscriber();
    auto& simulation = MakeTab<SimulationCheatLobbyTabViewUI>();
    simulation.ResolveDependency(hub, top, director);
    simulation.Show();
    ASSERT_EQ(Rows(*simulation._leftRoot.Get()), std::vector<std::string>{"Start simulation"});
    simulation._leftRoot->GetChild(0)->gameObject().GetComponent<UI::Button>()->Press();
    EXPECT_EQ(top.closed, 1);

    auto settings = std::make_shared<AudioSettingsSO>();
    // Two mixers with different volumes, so that a write to the wrong one would be noticed.
    settings->_audioMixers = {{"Music", 0.8f, MixerGroup::Background}, {"Fx", 1.0f, MixerGroup::Effects}};
    auto& audio = MakeTab<AudioCheatLobbyTabViewUI>();
    audio.ResolveDependency(settings);
    audio.Show();
    EXPECT_EQ(Rows(*audio._leftRoot.Get()), (std::vector<std::string>{"Background", "Effects"}));
    auto* slider = audio._leftRoot->GetChild(1)->gameObject().GetComponent<UI::Slider>();
    // The slider reaches beyond full volume, which is why 1.2 below is stored as it is and not cut
    // to 1.
    EXPECT_FLOAT_EQ(slider->maxValue, 1.25f);
    slider->SetValue(1.2f);
    EXPECT_FLOAT_EQ(settings->_audioMixers[1]._volume, 1.2f);
    EXPECT_FLOAT_EQ(settings->_audioMixers[0]._volume, 0.8f);
}

// Stamps each battle search with the loop's real time, so the test can check when a step ran as
// well as that it ran. The running flag is public for the test to switch.
struct LoopServices final : ISimulationDebugServices {
    explicit LoopServices(std::vector<std::string>& log, Tasks::FrameLoop& loop) : log(&log), loop(&loop) {}
    void FindFakePVP() override { log->push_back("battle at " + std::to_string(loop->RealtimeSinceStartup())); }
    void GenerateNewDeck() override { log->push_back("deck"); }
    bool SessionRunning() const override { return running; }
    void StopSimulationBotControl() override { log->push_back("stop bot control"); }
    std::vector<std::string>* log;
    Tasks::FrameLoop* loop;
    bool running = false;
};

TEST_F(TabRig, TheUnattendedLoopStepsLobbyBattleResultsAndStops) {
    hub.DeclareSignal<OnLobbyMainPanelLoadedSignal>();
    hub.DeclareSignal<OnBattleResultsPanelLoadedSignal>();
    Record<OpenNetworkPanelSignal>([this](const auto&) { return "network panel at " + std::to_string(loop.RealtimeSinceStartup()); });
    Record<CloseResultsBattlePanelSignal>([this](const auto&) { return "close results at " + std::to_string(loop.RealtimeSinceStartup()); });
    LoopServices services(fired, loop);
    SimulationDebugDirector debug(hub, services, *director, world);
    // Moves the real-time clock and runs one frame with the same step. Both are needed: the waits
    // are measured in real time but are only looked at when a frame runs.
    auto frame = [&](double seconds) {
        realtime.AdvanceSeconds(seconds);
        loop.RunFrame(seconds);
    };
    world.input.PressKey(Engine::KeyCode::Alpha1);
    debug.Tick(); // idle: nothing
    world.input.EndFrame();
    debug.Start();
    // The second Start must not begin another loop; one panel signal and one battle in the log
    // below show that it did not.
    debug.Start();
    EXPECT_TRUE(debug.IsRunning());
    EXPECT_EQ(world.screen.sleepTimeout, Engine::SleepTimeout::NeverSleep);
    // A frame of zero length lets the loop take its first step, which sets the time scale, without
    // using up any of the wait.
    frame(0.0);
    EXPECT_FLOAT_EQ(loop.TimeScale(), 3.0f);
    // Three frames reach 0.3 s, just short of 1/3 s; the fourth, at 0.4 s, is the first one past
    // it.
    for (int i = 0; i < 3; ++i) frame(0.1);
    EXPECT_TRUE(fired.empty()); // 1/3 s of real time has not passed yet
    frame(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"network panel at 0.400000", "battle at 0.400000"}));
    fired.clear();
    hub.Fire(OnBattleResultsPanelLoadedSignal{});
    // The results screen is seen at the next one-second check (1.0 s), then closed 5/3 s later (2.7 s).
    for (int i = 0; i < 40 && fired.empty(); ++i) frame(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"close results at 2.700000"}));
    fired.clear();
    services.running = true;
    // The key that did nothing while idle now stops the loop. With a session marked as running,
    // the stop also gives up the bot's control.
    world.input.PressKey(Engine::KeyCode::Alpha1);
    debug.Tick();
    EXPECT_FALSE(debug.IsRunning());
    EXPECT_EQ(fired.back(), "stop bot control");
    EXPECT_EQ(world.screen.sleepTimeout, SimulationDebugDirector::SleepTimeoutWhenStopped);
    // The time scale is checked only after one more frame has run following the stop.
    frame(0.1);
    EXPECT_FLOAT_EQ(loop.TimeScale(), 1.0f);
}

TEST_F(TabRig, BattleOverlaySwitchesFlipOnTheirSignals) {
    hub.DeclareSignal<CheatToggleSquadDebug>();
    hub.DeclareSignal<CheatToggleUnitDebug>();
    BattleDebugDirector overlays(hub);
    // Each signal flips its own switch and leaves the other alone: squad is fired twice and ends
    // off, unit once and ends on.
    hub.Fire(CheatToggleSquadDebug{});
    EXPECT_TRUE(overlays.SquadDebugEnabled());
    EXPECT_FALSE(overlays.UnitDebugEnabled());
    hub.Fire(CheatToggleSquadDebug{});
    hub.Fire(CheatToggleUnitDebug{});
    EXPECT_FALSE(overlays.SquadDebugEnabled());
    EXPECT_TRUE(overlays.UnitDebugEnabled());
    // The default speed, which agrees with the time scale of 3 that the unattended loop sets.
    EXPECT_EQ(director->SimulationBattleSpeed(), BattleSpeed::X3);
    director->SetBotControlsPlayer(true); // inert
    EXPECT_FALSE(director->BotControlsPlayer());
}

} // namespace
} // namespace Halvrek::Client::Cheats
