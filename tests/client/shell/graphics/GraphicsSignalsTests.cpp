/*
 * Drives the quality director through the signal hub and scene loads instead of direct calls. The
 * fixture declares the signals and subscribes its counters before Make builds a director and
 * connects it, so the level-set signals are counted from the start. Two hooks carry the
 * compensation: one answers whether it was received, the other records claims. A slow battle
 * lowers the level and opens the offer, while a player's own choice can give it up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client {
namespace {

using L = GraphicsQualityLevel;

// The director on the hub: battle start and end, slow windows, the level-set signals and the
// graphics-change compensation.
class GraphicsSignalsTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::SceneManager scenes{world, 1};
    Signals::SignalHub hub{loop, "Application"};
    GraphicsQualitySettingsSO settings;
    int watches = 0, stops = 0, autoSignals = 0, manualSignals = 0;
    bool compensationReceived = false;
    std::vector<bool> claims;
    // Declared after the hub, so the subscriptions are destroyed before it.
    std::vector<Signals::SignalSubscription> subscriptions;

    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("halvrek-graphics-signals-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
        PlayerPrefsHelper::SetStore(store.get());
        hub.DeclareSignal<StartBattleSignal>().OptionalSubscriber();
        hub.DeclareSignal<FinishBattleSignal>().OptionalSubscriber();
        hub.DeclareSignal<LowPerformanceDetectedSignal>().OptionalSubscriber();
        hub.DeclareSignal<AutoLevelGraphicsQualitySetSignal>().OptionalSubscriber();
        hub.DeclareSignal<ManuallyLevelGraphicsQualitySetSignal>().OptionalSubscriber();
        subscriptions.push_back(hub.Subscribe<AutoLevelGraphicsQualitySetSignal>(std::function<void()>([this] { ++autoSignals; })));
        subscriptions.push_back(hub.Subscribe<ManuallyLevelGraphicsQualitySetSignal>(std::function<void()>([this] { ++manualSignals; })));
        // No chip rows: whatever the device is called, a first start gives High.
        settings._defaultLevelSettings = {L::High, {}};
        settings._autoLevelSettings = {true, 5, 10, {{L::High, {{L::Low, 10, 20}}}}};
        GraphicsQualitySettingsSO::GraphicsQualityLevelSettings high;
        high._level = L::High;
        high._lobbySettings._targetFrameRate = 30;
        high._battleSettings._targetFrameRate = 60;
        settings._levelSettings = {high};
        // Empty builders are enough, as the tests look just at the active scene and the settings
        // applied on its load.
        for (const char* name : {"StartScene", "Lobby", "Meadow"}) scenes.Install(name, [](Engine::World&, Engine::Scene&) {});
    }
    void TearDown() override {
        PlayerPrefsHelper::SetStore(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::unique_ptr<GraphicsQualityDirector> Make() {
        GraphicsQualityDirector::Hooks hooks;
        hooks.startWatch = [this](const GraphicsQualityDirector::Watch&) { ++watches; };
        hooks.stopWatch = [this] { ++stops; };
        hooks.compensationReceived = [this] { return compensationReceived; };
        hooks.claimCompensation = [this](bool award) { claims.push_back(award); };
        auto director = std::make_unique<GraphicsQualityDirector>(world, settings, hooks);
        // From here on, battle signals on the hub and loads of this scene manager reach the
        // director.
        director->ConnectSignals(hub, &scenes);
        return director;
    }
};

TEST_F(GraphicsSignalsTest, ASlowBattleOnTheHubLowersOnceAndOffersTheCompensation) {
    auto director = Make();
    EXPECT_FALSE(director->NeedShowCompensationChangingGraphics());
    hub.Fire(StartBattleSignal{});
    EXPECT_EQ(watches, 1);
    // 12.5 lies in the 10 to 20 row, so the level becomes Low, even though Low has no entry in
    // _levelSettings.
    hub.Fire(LowPerformanceDetectedSignal{12.5});
    EXPECT_EQ(director->CurrentLevel(), L::Low);
    EXPECT_EQ(autoSignals, 1);
    EXPECT_EQ(manualSignals, 0);
    EXPECT_TRUE(director->NeedShowCompensationChangingGraphics());
    hub.Fire(FinishBattleSignal{});
    EXPECT_EQ(stops, 2); // the lowering and the battle's end
    compensationReceived = true;
    EXPECT_FALSE(director->NeedShowCompensationChangingGraphics());

    hub.Fire(StartBattleSignal{});
    EXPECT_EQ(watches, 1); // no more watching
}

// A choice from the options gives up the compensation, as a claim with award false, if no level
// was set before and none was received. Otherwise no claim is made.
TEST_F(GraphicsSignalsTest, APlayerChoiceBeforeAnyChangeGivesUpTheCompensation) {
    struct Case {
        bool levelSetBefore;
        bool received;
        std::vector<bool> claims;
    };
    for (const Case& c : {Case{false, false, {false}}, Case{true, false, {}}, Case{false, true, {}}}) {
        // Each case starts like a first launch; a level kept from the case before would change
        // what is tested.
        store->DeleteAll();
        claims.clear();
        manualSignals = 0;
        compensationReceived = c.received;
        auto director = Make();
        if (c.levelSetBefore) director->SetLevel(L::Medium);
        director->SetLevelFromOptions(L::Low);
        EXPECT_EQ(claims, c.claims);
        EXPECT_EQ(director->CurrentLevel(), L::Low);
        EXPECT_EQ(store->GetInt(GraphicsQualityDirector::LevelKey, -1), static_cast<int>(L::Low));
        // Still one where SetLevel ran first: SetLevel by itself does not announce a manual
        // choice.
        EXPECT_EQ(manualSignals, 1);
    }
}

// At level High, Lobby takes the lobby rate of 30 and Meadow the battle rate of 60. Loading is
// asynchronous, so a few frames have to run before the settings are looked at.
TEST_F(GraphicsSignalsTest, SceneLoadsApplyTheSceneSettings) {
    auto director = Make();
    scenes.LoadSceneAsync("Lobby");
    for (int i = 0; i < 4; ++i) loop.RunFrame(0.1);
    ASSERT_EQ(world.activeScene().name(), "Lobby");
    EXPECT_EQ(world.renderSettings.targetFrameRate, 30);
    scenes.LoadSceneAsync("Meadow");
    for (int i = 0; i < 4; ++i) loop.RunFrame(0.1);
    EXPECT_EQ(world.renderSettings.targetFrameRate, 60);
}

} // namespace
} // namespace Halvrek::Client
