#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "client/ui/common/RichTextTimer.h"
#include "client/ui/lobby/Informer.h"
#include "client/ui/lobby/LeaderboardDirector.h"
#include "client/ui/lobby/Lobby3DModelViewer.h"
#include "client/ui/lobby/LobbyPool.h"
#include "client/shell/scenes/SceneHelpers.h"
#include "meta/model/MetaModel.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Halvrek::UI::Common::RichTextTimer;
using Wire::TimeSpan;
namespace Viewer = Client::Lobby;

struct TimerWorld : ::testing::Test {
    Client::Testing::LoopRig rig;
    Engine::GameObject& object = rig.world.CreateUIObject("Label");
    Halvrek::UI::Text& label = object.AddComponent<Halvrek::UI::Text>();
    RichTextTimer* timer = nullptr;
    std::vector<std::string> shown;
    void SetUp() override {
        LocalizationTable::Current().Clear();
        timer = &object.AddComponent<RichTextTimer>();
        timer->autoStartDailyIntevalTick = false;
    }
    void TearDown() override { LocalizationTable::Current().Clear(); }
    // Runs one-second frames, noting each new text.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            rig.wall.Advance(TimeSpan(0, 0, 1));
            rig.Frame(1.0);
            if (shown.empty() || shown.back() != label.text) shown.push_back(label.text);
        }
    }
};

TEST(RichTextTimerText, TheTwoLargestUnitsWithTheTablesLetters) {
    LocalizationTable::Current().Clear();
    const struct {
        TimeSpan span;
        const char* text;
    } untranslated[] = {{TimeSpan(1, 5, 3, 0, 0), "1 5"}, {TimeSpan(0, 59, 59), "59 59"}, {TimeSpan(1, 0, 0), "1 0"}, {TimeSpan(0, 0, 7), "0 7"}};
    for (const auto& c : untranslated) EXPECT_EQ(RichTextTimer::GetTimeText(c.span), c.text);
    for (auto [k, v] : {std::pair{"D", "d"}, {"H", "h"}, {"M", "m"}, {"S", "s"}}) LocalizationTable::Current().SetText(k, v);
    EXPECT_EQ(RichTextTimer::GetTimeText(TimeSpan(1, 5, 3, 0, 0)), "1d 5h");
    EXPECT_EQ(RichTextTimer::GetTimeText(TimeSpan(0, 59, 59)), "59m 59s");
    EXPECT_EQ(RichTextTimer::GetTimeText(TimeSpan(1, 0, 0)), "1h 0m");
    LocalizationTable::Current().Clear();
}

TEST_F(TimerWorld, ACountdownTicksOncePerSecondFillsItsTemplateAndEndsWithItsCallback) {
    int ended = 0;
    timer->StartTimerEmbeddedInText(TimeSpan(0, 0, 3), "Left {timer} ({timer})", [&] { ++ended; });
    EXPECT_EQ(label.text, "Left 0 3 (0 3)"); // the first text at once
    Seconds(5);
    EXPECT_EQ(shown, (std::vector<std::string>{"Left 0 2 (0 2)", "Left 0 1 (0 1)"}));
    EXPECT_EQ(ended, 1);

    timer->StartTimer(TimeSpan(0, 1, 0), [&] { ++ended; });
    EXPECT_EQ(label.text, "1 0");
    Seconds(2);
    timer->StopTimer(); // freezes the last text
    const std::string frozen = label.text;
    Seconds(3);
    EXPECT_EQ(label.text, frozen);
    // A restart replaces the loop; the old one never ticks again.
    timer->StartTimer(TimeSpan(0, 0, 2), [&] { ++ended; });
    timer->StartTimer(TimeSpan(0, 0, 5), [&] { ++ended; });
    shown.clear();
    Seconds(6);
    EXPECT_EQ(shown, (std::vector<std::string>{"0 4", "0 3", "0 2", "0 1"}));
    EXPECT_EQ(ended, 2);
}

TEST_F(TimerWorld, TheDailyCountdownRestartsAtMidnight) {
    rig.wall.SetUtcNow(Wire::DateTime(2026, 3, 4, 23, 59, 58, Wire::DateTimeKind::Utc));
    timer->SetDailyInterval();
    EXPECT_EQ(label.text, "0 2");
    Seconds(3);
    // At midnight the clock is read again: a whole day, then it counts down from there.
    EXPECT_EQ(shown, (std::vector<std::string>{"0 1", "1 0", "23 59"}));
    timer->SetDaysTimer(Wire::DateTime(2026, 3, 6, 12, 0, 0, Wire::DateTimeKind::Utc));
    EXPECT_EQ(label.text, "<sprite=8> 1 11"); // 1 day 11:59:59 from 00:00:01
    rig.world.Destroy(object); // ends the loop
    rig.Frames(3, 1.0);
}

struct RecordingTopLobby final : ITopLobbyConductorUI {
    void ClosePanel() override { ++closed; }
    float WidthFactor() const override { return factor; }
    int closed = 0;
    float factor = 1;
};
struct FixedLobby final : ILobbyConductorUI {
    void ClosePanel() override {}
    Halvrek::UI::Canvas* UIRootCanvas() const override { return canvas; }
    Halvrek::UI::Canvas* canvas = nullptr;
};
struct FixedMode final : Lobby::Panels::Informer::IPlayerDecksBattleMode {
    SharedLogic::PlayerData::CardsData::BattleMode CurrentBattleMode() const override {
        return SharedLogic::PlayerData::CardsData::BattleMode::KingOfTheHill;
    }
};

TEST_F(TimerWorld, InformerShowsTheBubbleOfTheCodeBesideTheTap) {
    namespace Inf = Lobby::Panels::Informer;
    Signals::SignalHub hub(rig.loop, "lobby");
    hub.DeclareSignal<Inf::OpenInformerPanelSignal>();
    std::vector<Inf::OpenInformerPanelSignal> taps;
    auto tapSubscription = hub.Subscribe<Inf::OpenInformerPanelSignal>(
        std::function<void(const Inf::OpenInformerPanelSignal&)>([&](const auto& s) { taps.push_back(s); }));
    auto& buttonObject = rig.world.CreateUIObject("Info");
    buttonObject.transform().SetLocalPosition({10, 20, 0});
    auto& button = buttonObject.AddComponent<Halvrek::UI::Button>();
    auto& informerButton = buttonObject.AddComponent<Inf::InformerLobbyButtonUI>();
    informerButton._code = "player-deck-informer";
    informerButton.SetSignalHub(hub);
    rig.Frame();
    button.Press();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].Code, "player-deck-informer");
    EXPECT_EQ(taps[0].Position, (Engine::Vector3{10, 20, 0}));

    auto& popup = rig.world.CreateUIObject("Informers");
    auto& view = popup.AddComponent<Inf::InformerLobbyPanelViewUI>();
    auto bubble = [&](const char* code, Inf::DependencyType type, Engine::Vector3 offset) -> Inf::InformerViewUI& {
        auto& o = rig.world.CreateUIObject(code);
        o.transform().SetParent(&popup.transform());
        auto& b = o.AddComponent<Inf::InformerViewUI>();
        for (const char* name : {"Label", "Description"}) {
            auto& t = rig.world.CreateUIObject(name);
            t.transform().SetParent(&o.transform());
            t.AddComponent<Halvrek::UI::Text>().text = std::string("authored ") + name;
        }
        b._labelText.Set(b, o.transform().GetChild(0)->gameObject().GetComponent<Halvrek::UI::Text>());
        b._descriptionText.Set(b, o.transform().GetChild(1)->gameObject().GetComponent<Halvrek::UI::Text>());
        view._informerViews.push_back({code, type, {}, offset});
        view._informerViews.back()._view.Set(view, &b);
        return b;
    };
    auto& deck = bubble("player-deck-informer", Inf::DependencyType::Common, {0, 100, 0});
    auto& mode = bubble("mode-selector-informer", Inf::DependencyType::BattleMode, {50, 0, 0});
    auto& twin = bubble("mode-selector-informer", Inf::DependencyType::BattleMode, {0, 0, 0});
    auto top = std::make_shared<RecordingTopLobby>();
    auto lobby = std::make_shared<FixedLobby>();
    Inf::InformerLobbyPanelMediatorUI mediator(view, top, lobby, std::make_shared<FixedMode>(), nullptr);
    mediator.Initialize();

    top->factor = 2; // the overlay root at half scale
    mediator.UpdatePanel("player-deck-informer", {10, 20, 0});
    EXPECT_TRUE(deck.gameObject().activeSelf());
    EXPECT_FALSE(mode.gameObject().activeSelf());
    EXPECT_EQ(deck.transform().position(), (Engine::Vector3{10, 70, 0}));
    EXPECT_EQ(deck._labelText.Get(deck)->text, "authored Label"); // a common informer keeps its texts

    LocalizationTable::Current().SetText("Informers/Lobby/mode-selector-informer/KingOfTheHill/Label", "Hold the hill");
    LocalizationTable::Current().SetText("Informers/Lobby/mode-selector-informer/Description", "Any mode");
    mediator.UpdatePanel("mode-selector-informer", {0, 0, 0});
    EXPECT_TRUE(mode.gameObject().activeSelf());
    EXPECT_TRUE(twin.gameObject().activeSelf()); // both shown, only the first placed and filled
    EXPECT_EQ(mode._labelText.Get(mode)->text, "Hold the hill");
    EXPECT_EQ(mode._descriptionText.Get(mode)->text, "Any mode");
    EXPECT_EQ(twin._labelText.Get(twin)->text, "authored Label");
    EXPECT_EQ(mode.transform().position(), (Engine::Vector3{25, 0, 0}));
    LocalizationTable::Current().Clear();
    mediator.UpdatePanel("mode-selector-informer", {0, 0, 0});
    EXPECT_EQ(mode._labelText.Get(mode)->text, "");
    mediator.UpdatePanel("nobody", {0, 0, 0});
    for (auto* b : {&deck, &mode, &twin}) EXPECT_FALSE(b->gameObject().activeSelf());
    view.OnClickCloseButton();
    EXPECT_EQ(top->closed, 1);
}

struct ScriptedBoards final : Leaderboard::ILeaderboardHub {
    Tasks::Task<std::optional<SharedLogic::Messages::LeaderboardEntries::Boards>> LoadLeaderboards(Text region) override {
        regions.push_back(region.value_or(""));
        co_return std::nullopt;
    }
    Tasks::Task<bool> AddLeaderboardEntry(SharedLogic::Messages::LeaderboardEntry entry) override {
        sent.push_back(entry);
        co_return false;
    }
    Tasks::Task<std::optional<SharedLogic::Messages::PlayerProfileData>> LoadRemotePlayerProfile(Text userId) override {
        profiles.push_back(userId.value_or(""));
        co_return SharedLogic::Messages::PlayerProfileData{};
    }
    std::vector<std::string> regions, profiles;
    std::vector<SharedLogic::Messages::LeaderboardEntry> sent;
};
struct Player final : Leaderboard::ILeaderboardPlayer {
    std::optional<std::string> UserId() const override { return "u9"; }
    std::string Name() const override { return name; }
    int32_t IdAvatar() const override { return 7; }
    std::string name = "Ada";
};
struct ModelHolder final : IMetaModelHolder {
    SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override { return &model; }
    Signals::SignalSubscription SubscribeMetaModelUpdated(std::function<void(SharedLogic::MetaModels::MetaModel&)>) override { return {}; }
    SharedLogic::MetaModels::MetaModel model;
};

TEST(LeaderboardDirector, RowsAreBuiltAtTheMomentOfEachCall) {
    auto hub = std::make_shared<ScriptedBoards>();
    auto player = std::make_shared<Player>();
    ModelHolder holder;
    SharedLogic::MetaModels::GameProgression progression;
    SharedLogic::MetaModels::GameProgressionModel::ExperienceModel::ExperienceModel experience;
    experience.points = 340;
    progression.ExperienceModel = experience;
    SharedLogic::MetaModels::GameProgressionModel::TrophyRoadModel road;
    road.Trophies = SharedLogic::MetaModels::ResourceModel::BaseResourceModel(1200);
    progression.TrophyRoadModel = road;
    holder.model.gameProgression = progression;
    Engine::DeviceInfo device;
    device.regionName = "FR";
    Leaderboard::LeaderboardDirector director(hub, holder, player, device);

    const auto entry = director.GetMyEntry();
    EXPECT_EQ(entry.userId, "u9");
    EXPECT_EQ(entry.region, "FR");
    EXPECT_EQ(entry.trophyPoints, 1200);
    EXPECT_EQ(entry.avatar, "7");
    EXPECT_EQ(entry.nickname, "Ada");
    EXPECT_EQ(entry.experience, 340);

    director.SaveResult();
    player->name = "Bo";
    device.regionName = "DE";
    director.SaveResult();
    ASSERT_EQ(hub->sent.size(), 2u);
    EXPECT_EQ(hub->sent[0].nickname, "Ada");
    EXPECT_EQ(hub->sent[1].nickname, "Bo");
    EXPECT_EQ(hub->sent[1].region, "DE");
    auto boards = director.LoadLeaderboards();
    ASSERT_TRUE(boards.IsCompleted());
    EXPECT_FALSE(boards.GetResult().has_value());
    EXPECT_EQ(hub->regions, std::vector<std::string>{"DE"});
    auto profile = director.LoadPlayerData("u3");
    EXPECT_EQ(hub->profiles, std::vector<std::string>{"u3"});
}

struct ViewerFixture : ::testing::Test {
    static void SetUpTestSuite() {
        Builders()["unit"] = [](Engine::GameObject& root) {
            auto& controller = root.AddComponent<Viewer::Lobby3DModelController>();
            auto& animated = root.world().CreateGameObject("Body");
            animated.transform().SetParent(&root.transform());
            controller._animators.emplace_back();
            controller._animators.back().Set(controller, &animated.AddComponent<Engine::Animator>());
        };
        Builders()["stage"] = [](Engine::GameObject& root) { root.AddComponent<Client::SceneFor3DModelController>(); };
    }
    void SetUp() override {
        shelf.Add("archer", Cards::Rarity::Rare, Cards::CardType::Swordsman, 1);
        shelf.Add("druid", Cards::Rarity::Common, Cards::CardType::Swordsman, 1, 3, Cards::Nation::Celt);
        shelf.ViewOf("archer")._3DUnitAngle = 30;
        auto& world = rig.rig.world;
        auto& mainCameraObject = world.CreateGameObject("Main");
        mainCameraObject.tag = "MainCamera";
        mainCamera = &mainCameraObject.AddComponent<Engine::Camera>();
        auto& viewerCamera = world.CreateGameObject("ViewerCamera");
        auto& camera = viewerCamera.AddComponent<Engine::Camera>();
        camera.orthographic = true;
        viewerCamera.SetActive(false);
        auto& modelRootObject = world.CreateGameObject("ModelRoot");
        auto& sceneRoot = world.CreateGameObject("SceneRoot");
        auto& upgrade = world.CreateGameObject("UpgradeFx");
        auto& animation = upgrade.AddComponent<Engine::Animation>();
        animation.clips = {{"upgrade", 0.5f}};
        upgrade.SetActive(false);
        auto& directorObject = world.CreateGameObject("Viewer");
        director = &directorObject.AddComponent<Viewer::Lobby3DModelViewerDirector>();
        director->_modelViewerCamera = &camera;
        director->_modelRootTransform = &modelRootObject.transform();
        director->_sceneRootTransform = &sceneRoot.transform();
        director->_modelRootGO = &modelRootObject;
        director->_upgradeAnimation = &animation;
        director->_endPosition = {5, 0, 0};
        director->_endUnitScale = 0.8f;
        lobby.canvas = &world.CreateUIObject("LobbyRoot").AddComponent<Halvrek::UI::Canvas>();
        lobby.canvas->renderMode = Halvrek::UI::RenderMode::ScreenSpaceCamera;
        hub.DeclareSignal<Viewer::ShowCard3DModelSignal>();
        hub.DeclareSignal<Viewer::HideCard3DModelSignal>();
        hub.DeclareSignal<Viewer::Show3DCardUpgradeSignal>();
        hub.DeclareSignal<Viewer::ShowPerkUpgradeSignal>();
        hub.DeclareSignal<Viewer::Change3DModelPositionSignal>();
        director->Inject({&hub, &lobby, &rig.provider, &lookup, &tweens});
        rig.rig.Frame();
    }
    [[nodiscard]] float ModelTurn() const { return director->_modelRootTransform.Get()->localEulerAngles().y; }

    WidgetRig rig{{{"LobbyModel/archer", "archer.tpl", {}, "template:unit"},
                   {"LobbyModel/druid", "druid.tpl", {}, "template:unit"},
                   {"LobbyModel/3DScene/Rome", "rome.tpl", {}, "template:stage"}}};
    CardShelf shelf;
    struct Lookup final : ICardsLookup {
        explicit Lookup(CardShelf& s) : shelf(&s) {}
        bool TryGetCard(const std::string& code, Cards::Card*& card) override { return (card = shelf->Find(code)) != nullptr; }
        bool TryGetCardPrototype(const std::string& code, const Cards::CardPrototype*& p) override { return (p = shelf->Find(code)) != nullptr; }
        CardShelf* shelf;
    } lookup{shelf};
    Signals::SignalHub hub{rig.rig.loop, "lobby"};
    FixedLobby lobby;
    Engine::TweenManager tweens{rig.rig.loop};
    Engine::Camera* mainCamera = nullptr;
    Viewer::Lobby3DModelViewerDirector* director = nullptr;
};

TEST_F(ViewerFixture, ShowTurnMoveAsideAndHide) {
    hub.Fire(Viewer::ShowCard3DModelSignal{"archer", Cards::Nation::Rome});
    EXPECT_FALSE(mainCamera->enabled());
    ASSERT_NE(director->ModelGO(), nullptr);
    ASSERT_NE(director->SceneGO(), nullptr);
    EXPECT_TRUE(director->_modelViewerCamera.Get()->gameObject().activeSelf());
    EXPECT_TRUE(director->CanRotate());
    EXPECT_FLOAT_EQ(director->CurrentAngle(), 30);

    rig.rig.world.input.pointerHeld = true;
    rig.rig.world.input.axes["Mouse X"] = 0.2f;
    rig.rig.Frame(0.1); // 0.1 x (0.2 x 1.5 x 100) = 3 degrees
    EXPECT_NEAR(director->CurrentAngle(), 33, 1e-4);
    EXPECT_NEAR(ModelTurn(), 360 - 33, 1e-3);

    hub.Fire(Viewer::Change3DModelPositionSignal{true});
    EXPECT_FALSE(director->CanRotate());
    EXPECT_FLOAT_EQ(director->CurrentAngle(), 30);
    rig.rig.Frames(5, 0.1);
    EXPECT_NEAR(ModelTurn(), 360 - 50, 1e-2); // 20 degrees further while aside
    EXPECT_NEAR(director->_modelRootGO.Get()->transform().localPosition().x, 5, 1e-4);
    EXPECT_NEAR(director->_modelRootTransform.Get()->localScale().x, 0.8f, 1e-4);
    rig.rig.Frames(2, 0.1); // dragging aside turns nothing
    EXPECT_NEAR(ModelTurn(), 360 - 50, 1e-2);

    rig.rig.world.input.pointerHeld = false;
    hub.Fire(Viewer::Change3DModelPositionSignal{false});
    rig.rig.Frame(0.1);
    EXPECT_NEAR(ModelTurn(), 360 - 30, 1e-3);

    hub.Fire(Viewer::Show3DCardUpgradeSignal{});
    EXPECT_TRUE(director->UpgradeRunning());
    auto* animator = director->ModelGO()->transform().GetChild(0)->gameObject().GetComponent<Engine::Animator>();
    EXPECT_EQ(animator->currentState(), "Upgrade");
    EXPECT_TRUE(director->_upgradeAnimation.Get()->gameObject().activeSelf());
    rig.rig.Frames(8, 0.1);
    EXPECT_FALSE(director->UpgradeRunning());
    EXPECT_FALSE(director->_upgradeAnimation.Get()->gameObject().activeSelf());

    hub.Fire(Viewer::HideCard3DModelSignal{});
    EXPECT_TRUE(mainCamera->enabled());
    EXPECT_EQ(lobby.canvas->renderMode, Halvrek::UI::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(director->ModelGO(), nullptr);
    EXPECT_FALSE(director->_modelRootGO.Get()->activeSelf());
    EXPECT_FALSE(director->CanRotate());
}

TEST_F(ViewerFixture, AMissingStageLeavesOnlyTheModelAndTheCameraSizeFollowsTheAspect) {
    hub.Fire(Viewer::ShowCard3DModelSignal{"druid", Cards::Nation::Celt});
    EXPECT_NE(director->ModelGO(), nullptr);
    EXPECT_EQ(director->SceneGO(), nullptr);
    hub.Fire(Viewer::ShowPerkUpgradeSignal{}); // no stage: nothing to animate
    auto* camera = director->_modelViewerCamera.Get();
    const struct {
        int width, height;
        float size;
    } screens[] = {{1333, 1000, 15 * (1624.0f / 750.0f) / 1.333f}, {1750, 1000, 15}, {2200, 1000, 15}, {1000, 1000, 15 * (1624.0f / 750.0f)}};
    for (const auto& s : screens) {
        rig.rig.world.screen.width = s.width;
        rig.rig.world.screen.height = s.height;
        director->SetupCameraSize();
        EXPECT_NEAR(camera->orthographicSize, s.size, 1e-3) << s.width;
    }
}

TEST(LobbyWarmerProxy, WarmsTheLatestRegisteredWarmerOnly) {
    struct Warmer final : Lobby::ILobbyResourceWarmer {
        void Warm() override { ++warmed; }
        int warmed = 0;
    } first, second;
    Lobby::LobbyWarmerProxy proxy;
    proxy.Warm(); // nothing registered yet
    proxy.SetWarmer(&first);
    proxy.SetWarmer(&second);
    proxy.Warm();
    EXPECT_EQ(first.warmed, 0);
    EXPECT_EQ(second.warmed, 1);
}

TEST(LobbyCameraDirector, PlaysItsClipOnceAndSwitchesItOff) {
    Client::Testing::LoopRig rig;
    auto& object = rig.world.CreateGameObject("LobbyCamera");
    auto& animation = object.AddComponent<Engine::Animation>();
    animation.clips = {{"intro", 0.3f}, {"outro", 0.2f}};
    animation.wrapMode = Engine::WrapMode::Loop;
    animation.SetEnabled(false);
    auto& director = object.AddComponent<Halvrek::Lobby::LobbyCameraDirector>();
    director._animation = &animation;
    director.PlayAnimation("outro");
    EXPECT_TRUE(animation.enabled());
    EXPECT_EQ(animation.playingClip(), "outro");
    EXPECT_TRUE(director.Running());
    rig.Frames(4, 0.1);
    EXPECT_FALSE(director.Running());
    EXPECT_FALSE(animation.enabled());
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
