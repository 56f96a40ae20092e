#include <gtest/gtest.h>

#include "client/services/MetaSignals.h"
#include "client/shell/cheats/CheatDirectors.h"
#include "client/shell/cheats/CheatTabs.h"
#include "meta/model/MetaModel.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"

namespace Halvrek::Client::Cheats {
namespace {

namespace MS = SharedMetaModel::Signals;

TEST(CheatTexts, WinRateDeltasNumbersAndTitles) {
    const struct {
        int32_t victories, battles;
        const char* text;
    } rates[] = {{1, 3, "33%"}, {1, 8, "12%"}, {3, 8, "38%"}, {0, 0, "0%"}, {2, 2, "100%"}};
    for (const auto& r : rates) EXPECT_EQ(WinRateText(r.victories, r.battles), r.text);
    EXPECT_EQ(DeltaText(25), "+25");
    EXPECT_EQ(DeltaText(0), "0");
    EXPECT_EQ(DeltaText(-7), "-7");
    EXPECT_EQ(ParseInt("-12"), -12);
    EXPECT_EQ(ParseInt("12a"), std::nullopt);
    EXPECT_EQ(ParseInt(""), std::nullopt);
    EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
    EXPECT_EQ(AdsCheatLobbyTabViewUI::GetReadableTitle("DailyDeals"), "Daily Deals");
    EXPECT_EQ(AdsCheatLobbyTabViewUI::GetReadableTitle("ChestRVSpeedUp"), "Chest RV Speed Up");
}

SharedLogic::MetaModels::MetaModel ModelWith(int32_t battles, int32_t victories, int32_t draws, std::vector<std::pair<int32_t, int32_t>> strengths) {
    SharedLogic::MetaModels::MetaModel model;
    SharedLogic::MetaModels::GameStatisticsModel::GameStatistics statistics;
    statistics.TotalBattles = battles;
    statistics.TotalVictories = victories;
    statistics.TotalDraw = draws;
    model.gameStatistics = statistics;
    SharedLogic::MetaModels::Battle::BattleVariantsModel variants;
    for (auto [mode, strength] : strengths) {
        SharedLogic::MetaModels::Battle::BattleVariantModel variant;
        variant.BattleModeId = mode;
        SharedLogic::MetaModels::Battle::BattleVariantStatisticsModel stats;
        stats.BotStrength = strength;
        variant.Statistics = stats;
        variants.Variants->push_back(SharedLogic::Box(std::move(variant)));
    }
    model.battleVariants = variants;
    return model;
}

struct TabRig : ::testing::Test {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Signals::SignalHub hub{loop, "lobby"};
    std::shared_ptr<CommonCheatsDirector> director = std::make_shared<CommonCheatsDirector>();
    std::vector<std::string> fired;
    std::vector<Signals::SignalSubscription> subscriptions;
    struct Top final : ICheatTopUIConductor {
        void CloseTopPanel() override { ++closed; }
        int closed = 0;
    } top;

    template <class S>
    void Record(std::function<std::string(const S&)> describe) {
        hub.DeclareSignal<S>().OptionalSubscriber();
        subscriptions.push_back(hub.Subscribe<S>(std::function<void(const S&)>([this, describe](const S& s) { fired.push_back(describe(s)); })));
    }
    Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
        auto& c = world.CreateUIObject(name);
        c.transform().SetParent(&parent.transform());
        return c;
    }
    template <class T>
    T& Widget(Engine::GameObject& parent, const char* name) {
        return Child(parent, name).AddComponent<T>();
    }
    template <class Tab>
    Tab& MakeTab() {
        auto& object = world.CreateUIObject("Tab");
        auto& tab = object.AddComponent<Tab>();
        tab.developmentBuild = true;
        tab._leftRoot = &Child(object, "Left").transform();
        tab._rightRoot = &Child(object, "Right").transform();
        auto& input = Child(object, "InputRow");
        input.AddComponent<UI::InputField>();
        input.AddComponent<UI::Button>();
        Widget<UI::Text>(input, "Label");
        tab._inputTemplate = &input.AddComponent<InputDisplayUI>();
        auto& button = Child(object, "ButtonRow");
        button.AddComponent<UI::Button>();
        Widget<UI::Text>(button, "Label");
        tab._buttonTemplate = &button.AddComponent<ButtonDisplayUI>();
        auto& slider = Child(object, "SliderRow");
        slider.AddComponent<UI::Slider>();
        Widget<UI::Text>(slider, "Label");
        Widget<UI::Text>(slider, "Value");
        tab._sliderTemplate = &slider.AddComponent<SliderDisplayUI>();
        return tab;
    }
    // "Label=value" of each row in a column.
    static std::vector<std::string> Rows(Engine::Transform& column) {
        std::vector<std::string> rows;
        for (auto* row : column.children()) {
            if (row->gameObject().IsDestroyed()) continue;
            std::string label = row->Find("Label")->gameObject().GetComponent<UI::Text>()->text;
            if (auto* input = row->gameObject().GetComponent<UI::InputField>()) label += "=" + input->text();
            rows.push_back(label);
        }
        return rows;
    }
};

struct CommonServices final : ICheatCommonServices {
    std::vector<std::string> BattleLocationCodes() const override { return {"meadow", "hills", "coast"}; }
    int32_t CurrentVariantBattleMode() const override { return 1; }
    const SharedLogic::MetaModels::MetaModel* CurrentMetaModel() const override { return &model; }
    SharedLogic::MetaModels::MetaModel model = ModelWith(0, 0, 0, {{3, 5}, {1, 12}});
};

TEST_F(TabRig, CommonTabSelectsItsModesAndPlaysNegatesAndSets) {
    Record<CheatStartBattleSignal>([](const auto& s) { return "start " + std::to_string(static_cast<int>(s.battleMode)) + " " + s.level; });
    Record<MS::SetDynamicsVictoriesMetaSignal>([](const auto& s) { return "victories " + std::to_string(s.battleModeId) + " " + std::to_string(s.value); });
    auto& tab = MakeTab<CommonCheatLobbyTabViewUI>();
    auto& object = tab.gameObject();
    tab._locationDropdown = &Widget<Dropdown>(object, "Locations");
    tab._battleModeDropdown = &Widget<Dropdown>(object, "Modes");
    tab._battleModeDynamicVictoriesDropdown = &Widget<Dropdown>(object, "VictoryModes");
    tab._dynamicVictoriesInput = &Widget<UI::InputField>(object, "Victories");
    auto services = std::make_shared<CommonServices>();
    tab.ResolveDependency(hub, services, top, director);
    tab.Show();
    EXPECT_EQ(tab._battleModeDropdown->value(), 3);
    EXPECT_EQ(tab._battleModeDropdown->captionText, "EndlessDeck");
    EXPECT_EQ(tab._battleModeDynamicVictoriesDropdown->value(), 1);
    EXPECT_EQ(tab._locationDropdown->options, (std::vector<std::string>{"meadow", "hills", "coast"}));
    EXPECT_EQ(tab._dynamicVictoriesInput->text(), "12");
    tab.OnClickSetOppositeNumberDynamicVictories();
    EXPECT_EQ(tab._dynamicVictoriesInput->text(), "-12");
    tab.OnClickSetOppositeNumberDynamicVictories();
    EXPECT_EQ(tab._dynamicVictoriesInput->text(), "12");
    tab._battleModeDynamicVictoriesDropdown->SetValue(3);
    tab.OnBattleModeChangedDynamicVictories(3);
    EXPECT_EQ(tab._dynamicVictoriesInput->text(), "5");
    tab._dynamicVictoriesInput->SetText("x");
    tab.OnClickSetDynamicVictories(); // does not parse: nothing fired
    tab._dynamicVictoriesInput->SetText("4");
    tab.OnClickSetDynamicVictories();
    EXPECT_EQ(tab._dynamicVictoriesInput->text(), "5"); // the model's value shown again
    tab._locationDropdown->SetValue(2);
    tab.OnClickPlay();
    EXPECT_EQ(fired, (std::vector<std::string>{"victories 3 4", "start 3 coast"}));
    EXPECT_EQ(top.closed, 1);
}

struct MetaServices final : ICheatMetaServices {
    Wire::TimeSpan TimeShift() const override { return Wire::TimeSpan(2, 3, 4, 5, 0); }
    int32_t GetRunes(int32_t type) const override { return 10 + type; }
    int32_t GetBooks(int32_t type) const override { return 20 + type; }
    std::vector<std::string> CardCodes() const override { return {"knight", "archer"}; }
    int32_t CardExperience(const std::string& code) const override { return code == "archer" ? 40 : 0; }
    int32_t CardGrade(const std::string& code) const override { return code == "archer" ? 4 : -1; }
    int32_t Trophies() const override { return 300; }
    int32_t WarPassTokens() const override { return 7; }
    int32_t ExperiencePoints() const override { return 1200; }
    int32_t Gold() const override { return 55; }
    int32_t AutoBattleTokens() const override { return 2; }
};

TEST_F(TabRig, MetaTabShowsTheClockShiftCardsAndResourceRows) {
    Record<SetTimeShiftCheatSignal>([](const auto& s) { return "shift " + std::to_string(s.timeShift.Ticks() / Wire::TimeSpan::TicksPerSecond); });
    Record<CheatSetRunesSignal>([](const auto& s) { return "runes " + std::to_string(static_cast<int>(s.runeType)) + " " + std::to_string(s.amount); });
    auto& tab = MakeTab<MetaCheatLobbyTabViewUI>();
    auto& object = tab.gameObject();
    tab._timeShiftInputs._dInput = &Widget<UI::InputField>(object, "D");
    tab._timeShiftInputs._hInput = &Widget<UI::InputField>(object, "H");
    tab._timeShiftInputs._mInput = &Widget<UI::InputField>(object, "M");
    tab._timeShiftInputs._sInput = &Widget<UI::InputField>(object, "S");
    tab._runeTypeDropdown = &Widget<Dropdown>(object, "RuneType");
    tab._runesInput = &Widget<UI::InputField>(object, "Runes");
    tab._cardCodeDropdown = &Widget<Dropdown>(object, "Cards");
    tab._cardExperienceInput = &Widget<UI::InputField>(object, "CardExperience");
    tab._cardGradeInput = &Widget<UI::InputField>(object, "CardGrade");
    tab.ResolveDependency(hub, std::make_shared<MetaServices>(), director);
    tab.Show();
    EXPECT_EQ(tab._timeShiftInputs._hInput->text(), "3");
    EXPECT_EQ(tab._runesInput->text(), "10");
    EXPECT_EQ(tab.CardCodes(), (std::vector<std::string>{"archer", "knight"}));
    EXPECT_EQ(tab._cardGradeInput->text(), "5");
    tab.OnCardCodeChanged(1);
    EXPECT_EQ(tab._cardGradeInput->text(), "0"); // not owned
    EXPECT_EQ(Rows(*tab._leftRoot.Get()), (std::vector<std::string>{"Trophy=300", "WP tokens=7", "Experience=1200"}));
    EXPECT_EQ(Rows(*tab._rightRoot.Get()), (std::vector<std::string>{"Gold=55", "AB tokens=2"}));
    tab._timeShiftInputs._sInput->SetText("6");
    tab.OnClickSetTimeShift();
    tab._runeTypeDropdown->SetValue(7);
    tab._runesInput->SetText("90");
    tab.OnClickSetRunes();
    EXPECT_EQ(tab._runesInput->text(), "17");
    EXPECT_EQ(fired, (std::vector<std::string>{"shift " + std::to_string(2 * 86400 + 3 * 3600 + 4 * 60 + 6), "runes 7 90"}));
}

struct SimulationServices final : ICheatMetaSimulationServices {
    explicit SimulationServices(std::vector<std::string>& log) : log(&log) {}
    int32_t Trophies() const override { return trophies; }
    int32_t Gold() const override { return gold; }
    int32_t WarPassTokens() const override { return tokens; }
    int32_t CurrentWarPassSeasonId() const override { return 4; }
    const SharedLogic::MetaModels::MetaModel* CurrentMetaModel() const override { return &model; }
    void AddTokensForBattle(LocalPlayerBattleResult r) override { log->push_back("war pass " + std::to_string(static_cast<int>(r))); }
    std::optional<int32_t> GetBotRating(int32_t strength) const override { return 1000 + strength; }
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
    for (auto* field : {&tab._trophyDeltaText, &tab._goldDeltaText, &tab._tokensDeltaText, &tab._trophyText, &tab._goldText, &tab._tokensText,
                        &tab._battlesCountText, &tab._victoryCountText, &tab._loseCountText, &tab._drawCountText, &tab._winRateText,
                        &tab._botStrengthText})
        *field = &Widget<UI::Text>(object, "Label");
    auto services = std::make_shared<SimulationServices>(fired);
    tab.ResolveDependency(hub, services, director);
    tab.Show();
    EXPECT_EQ(tab._trophyDeltaText->text, "-");
    EXPECT_EQ(tab._winRateText->text, "12%");
    EXPECT_EQ(tab._loseCountText->text, "5");
    EXPECT_EQ(tab._botStrengthText->text, "6");
    tab.OnClickSimulateBattleResult(LocalPlayerBattleResult::Draw);
    EXPECT_EQ(fired, (std::vector<std::string>{"battle end 2 1", "war pass 2", "trophy road 2 1 1006", "tokens 4 40"}));
    EXPECT_EQ(tab._trophyDeltaText->text, "+25");
    EXPECT_EQ(tab._goldDeltaText->text, "-7");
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
    settings->_audioMixers = {{"Music", 0.8f, MixerGroup::Background}, {"Fx", 1.0f, MixerGroup::Effects}};
    auto& audio = MakeTab<AudioCheatLobbyTabViewUI>();
    audio.ResolveDependency(settings);
    audio.Show();
    EXPECT_EQ(Rows(*audio._leftRoot.Get()), (std::vector<std::string>{"Background", "Effects"}));
    auto* slider = audio._leftRoot->GetChild(1)->gameObject().GetComponent<UI::Slider>();
    EXPECT_FLOAT_EQ(slider->maxValue, 1.25f);
    slider->SetValue(1.2f);
    EXPECT_FLOAT_EQ(settings->_audioMixers[1]._volume, 1.2f);
    EXPECT_FLOAT_EQ(settings->_audioMixers[0]._volume, 0.8f);
}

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
    auto frame = [&](double seconds) {
        realtime.AdvanceSeconds(seconds);
        loop.RunFrame(seconds);
    };
    world.input.PressKey(Engine::KeyCode::Alpha1);
    debug.Tick(); // idle: nothing
    world.input.EndFrame();
    debug.Start();
    debug.Start();
    EXPECT_TRUE(debug.IsRunning());
    EXPECT_EQ(world.screen.sleepTimeout, Engine::SleepTimeout::NeverSleep);
    frame(0.0);
    EXPECT_FLOAT_EQ(loop.TimeScale(), 3.0f);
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
    world.input.PressKey(Engine::KeyCode::Alpha1);
    debug.Tick();
    EXPECT_FALSE(debug.IsRunning());
    EXPECT_EQ(fired.back(), "stop bot control");
    EXPECT_EQ(world.screen.sleepTimeout, SimulationDebugDirector::SleepTimeoutWhenStopped);
    frame(0.1);
    EXPECT_FLOAT_EQ(loop.TimeScale(), 1.0f);
}

TEST_F(TabRig, BattleOverlaySwitchesFlipOnTheirSignals) {
    hub.DeclareSignal<CheatToggleSquadDebug>();
    hub.DeclareSignal<CheatToggleUnitDebug>();
    BattleDebugDirector overlays(hub);
    hub.Fire(CheatToggleSquadDebug{});
    EXPECT_TRUE(overlays.SquadDebugEnabled());
    EXPECT_FALSE(overlays.UnitDebugEnabled());
    hub.Fire(CheatToggleSquadDebug{});
    hub.Fire(CheatToggleUnitDebug{});
    EXPECT_FALSE(overlays.SquadDebugEnabled());
    EXPECT_TRUE(overlays.UnitDebugEnabled());
    EXPECT_EQ(director->SimulationBattleSpeed(), BattleSpeed::X3);
    director->SetBotControlsPlayer(true); // inert
    EXPECT_FALSE(director->BotControlsPlayer());
}

} // namespace
} // namespace Halvrek::Client::Cheats
