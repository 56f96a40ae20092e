// The battle scene's spine against a real battle: the event bridge, the ready handshake and the battle
// manager drive a session against the computer on the built-in content from the scene load to the
// shutdown after the end.
#include <gtest/gtest.h>

#include "BattleTestKit.h"
#include "client/battlefield/views/ArmyView.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/battlefield/views/TroopView.h"
#include "sim/schema/components/Troop.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/World.h"
#include "sim/schema/components/Army.h"
#include "client/battle/scene/BattleInfoStore.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/battle/commands/ConcedeCommand.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/schema/frame/FrameGlobals.h"

namespace Halvrek::Client::Battle::Testing {

std::shared_ptr<const SimKit::AssetDatabase> BuiltInAssets() {
    static std::shared_ptr<const SimKit::AssetDatabase> assets = [] {
        std::string error;
        auto db = Systems::BattleContent::LoadDefault(Systems::BattleAiNodes::Registry(), error);
        EXPECT_NE(db, nullptr) << error;
        return db;
    }();
    return assets;
}

namespace {

constexpr double Tick = BattleSimulationUpdater::DefaultTickSeconds;

template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

// Every army entity is shown by the army view template, every troop by the troop view template.
struct ArmyTemplates final : IEntityViewTemplates {
    explicit ArmyTemplates(UI::TemplateStore& store) : store(store) {}
    [[nodiscard]] const Engine::GameObject* TemplateFor(const SimKit::Frame& frame, SimKit::EntityHandle entity) override {
        if (frame.Has<Systems::Army>(entity)) return store.Get("Views/Army");
        if (frame.Has<Systems::Troop>(entity)) return store.Get("Views/Troop");
        return nullptr;
    }
    UI::TemplateStore& store;
};

// The battle scene's services over scripted ports and a real session, run frame by frame; the army
// views come out of the entity-view updater through the templates factory.
struct BattleScene {
    BattleScene() {
        DeclareBattleSignals(hub);
        session = std::make_unique<RunnerSession>(BuiltInAssets());
        updater = std::make_unique<BattleSimulationUpdater>(loop, *session, dispatcher);
        manager = std::make_unique<BattleManager>(BattleManager::Services{loop, hub, game, *session, meta, statistics, cues, warmer, store});
        callbacks = std::make_unique<BattleSimulationCallbacks>(BattleSimulationCallbacks::Services{
            loop, hub, *manager, game, *session, player, spells, hand, tutorials, dispatcher, *updater});
        tracker = std::make_unique<BattleClientReadyTracker>(loop, hub, *session);
        handController = std::make_unique<HandController>(HandController::Services{hub, *session, *manager, field, cardFactory, pointers, marks, sceneUI, 1.5f});
        container.BindInstance<IBattleSession>(Borrow<IBattleSession>(*session));
        container.BindInstance<SimEventDispatcher>(Borrow(dispatcher));
        container.BindInstance<IArmyModel>(Borrow<IArmyModel>(*manager));
        container.BindInstance<Troops::ITroopRegistry>(Borrow<Troops::ITroopRegistry>(*manager));
        EXPECT_TRUE(container.Start().empty());
        templateStore.Add("Views/Army", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) { root.AddComponent<ArmyView>(); });
        templateStore.Add("Views/Troop", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) { root.AddComponent<TroopView>(); });
        views = std::make_unique<EntityViewUpdater>(world, *session, armyTemplates);
        views->SetCreateHook([this](const Engine::GameObject& t) -> Engine::GameObject& { return factory.InstantiateTemplate(t); });
        callbacks->Initialize();
        hook = loop.AddHook(Tasks::FrameStage::Update, [this] {
            updater->Tick();
            views->Refresh();
            manager->Tick();
            callbacks->Tick();
        });
        Record<AllClientsReadySignal>("all-ready");
        Record<StartBattleSignal>("start");
        Record<OnLocalPlayerInitSignal>("player-init");
        Record<PlayerDeckWarmedSignal>("player-warmed");
        Record<EnemyDeckWarmedSignal>("enemy-warmed");
        subscriptions.push_back(hub.Subscribe<FinishBattleSignal>([this](const FinishBattleSignal& s) {
            finishes.push_back(s);
            log.push_back("finish");
        }));
        subscriptions.push_back(hub.Subscribe<UpdateSimulationTimerSignal>(
            [this](const UpdateSimulationTimerSignal& s) { timers.push_back(s.Timer); }));
        subscriptions.push_back(hub.Subscribe<UpdateCountdownTimerSignal>([this](const UpdateCountdownTimerSignal&) { ++countdowns; }));
        subscriptions.push_back(hub.Subscribe<UpdateManaSignal>([this](const UpdateManaSignal& s) { mana.push_back(s.Count); }));
        subscriptions.push_back(hub.Subscribe<UpdateArmySlotsSignal>([this](const UpdateArmySlotsSignal& s) {
            slots.push_back(s.Slots);
            handController->UpdateSlots(s.Slots);
        }));
        subscriptions.push_back(hub.Subscribe<OnApplyCardLocalPlayerSignal>(
            [this](const OnApplyCardLocalPlayerSignal& s) { appliedCards.push_back(s.Code); }));
        subscriptions.push_back(hub.Subscribe<CardAppliedSignal>([this] { ++cardsSent; }));
        subscriptions.push_back(hub.Subscribe<OnUnitDefeatSignal>([this](const OnUnitDefeatSignal&) { ++unitsDefeated; }));
        // The battlefield: a ground box under a camera looking straight down at the middle of the map.
        Engine::GameObject& ground = world.CreateGameObject("Ground");
        ground.layer = Engine::Physics::NameToLayer(BattleField::GroundLayer);
        ground.transform().SetLocalPosition({0, -0.5f, 0});
        ground.AddComponent<Engine::BoxCollider>().size = {200, 1, 200};
        Engine::GameObject& camera = world.CreateGameObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Engine::Camera>().fieldOfView = 60;
        camera.transform().SetLocalPosition({0, 30, 0});
        camera.transform().SetLocalEulerAngles({90, 0, 0});
        subscriptions.push_back(hub.Subscribe<UpdateNumberOfRemainingCards>(
            [this](const UpdateNumberOfRemainingCards& s) { cardsLeft.emplace_back(s.IdTeam, s.CardsLeft); }));
    }
    template <class S>
    void Record(std::string name) {
        subscriptions.push_back(hub.Subscribe<S>([this, name] { log.push_back(name); }));
    }
    void Frame() { loop.RunFrame(Tick); }
    // Runs frames until the condition holds; false after the limit.
    template <class F>
    bool RunUntil(F condition, int limit = 15 * 60 * 8) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    [[nodiscard]] SimKit::SimulationSession* Session() { return session->RunningSession(); }

    Tasks::FrameLoop loop;
    Engine::World world{loop};
    DI::DiContainer container{loop, "Battle"};
    Signals::SignalHub& hub = container.InstallSignalHub();
    UI::TemplateStore templateStore{world};
    TemplatesFactory factory{container, world, templateStore};
    ArmyTemplates armyTemplates{templateStore};
    ScriptedGame game;
    ScriptedPlayer player;
    ScriptedMeta meta;
    ScriptedStatistics statistics;
    ScriptedCues cues;
    FrameWarmer warmer{loop};
    NoSpells spells;
    HandLock hand;
    TutorialSettings tutorials;
    TempPrefs prefs;
    BattleInfoStore store{*prefs.store};
    SimEventDispatcher dispatcher;
    std::unique_ptr<RunnerSession> session;
    std::unique_ptr<BattleSimulationUpdater> updater;
    std::unique_ptr<BattleManager> manager;
    std::unique_ptr<BattleSimulationCallbacks> callbacks;
    std::unique_ptr<BattleClientReadyTracker> tracker;
    std::unique_ptr<EntityViewUpdater> views;
    BattleField field{world, BattleField::Bounds{-20, 20, -30, 30}};
    FakeFactory cardFactory;
    FakeView handView;
    NoPointers pointers;
    NoMarks marks;
    RecordedSceneUI sceneUI;
    std::unique_ptr<HandController> handController;
    std::vector<std::string> appliedCards;
    int cardsSent = 0;
    int unitsDefeated = 0;
    Tasks::FrameHook hook;
    std::vector<Signals::SignalSubscription> subscriptions;
    std::vector<std::string> log;
    std::vector<FinishBattleSignal> finishes;
    std::vector<int32_t> timers;
    int countdowns = 0;
    std::vector<float> mana;
    std::vector<std::vector<ArmyViewSlot>> slots;
    std::vector<std::pair<int32_t, int32_t>> cardsLeft;
};

// Runs the battle until the battle timer reaches `untilSecond` (or the battle stops running) and checks
// every second that each live troop has a view, that a view registers its troop on its first update
// (the frame after the entity appeared), that only live troops stay registered and that the registry
// finds each troop at its place. Gives the largest number of troops seen.
size_t RunCheckingTheRegistry(BattleScene& scene, int32_t untilSecond) {
    int32_t checkedSecond = -1;
    size_t mostTroops = 0;
    for (int guard = 0; guard < 15 * 60 * 5 && (scene.timers.empty() || scene.timers.back() < untilSecond) &&
                        scene.manager->BattleState == Systems::BattleState::Running;
         ++guard) {
        scene.Frame();
        if (scene.timers.empty() || scene.timers.back() == checkedSecond || scene.Session() == nullptr) continue;
        checkedSecond = scene.timers.back();
        const SimKit::Frame& frame = scene.Session()->VerifiedFrame();
        size_t troops = 0;
        size_t pending = 0;
        for (int32_t i = 0; i < frame.EntitySlotCount(); ++i) {
            const SimKit::EntityHandle e = frame.HandleAt(i);
            if (e.IsNone() || !frame.Exists(e) || !frame.Has<Systems::Troop>(e)) continue;
            ++troops;
            Engine::GameObject* view = scene.views->ViewOf(e);
            EXPECT_NE(view, nullptr);
            if (view == nullptr || !view->GetComponent<TroopView>()->IsInitialized()) ++pending;
        }
        mostTroops = std::max(mostTroops, troops);
        EXPECT_EQ(scene.manager->Troops.size() + pending, troops) << "second " << checkedSecond;
        for (const auto& troop : scene.manager->Troops) {
            EXPECT_TRUE(frame.Exists(troop->view->Entity()));
            // A hidden opponent troop is not found by the search.
            const bool findable = troop->isLocalTeam ? !troop->IsBerserk() || troop->IsVisible() : troop->IsVisible();
            bool isAlly = false;
            EXPECT_EQ(scene.manager->GetTroopAtPoint(troop->view->Position(), 0.01f, false, isAlly) != nullptr, findable);
        }
    }
    return mostTroops;
}

// One battle from the scene load to the shutdown; the player concedes once the battle has run
// `concedeAfterSeconds` whole seconds. Gives the verified checksum at the end.
uint64_t PlayConcededBattle(BattleScene& scene, int32_t concedeAfterSeconds) {
    scene.hub.Fire(BattleSceneLoadedSignal{});
    EXPECT_TRUE(scene.session->Start());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    scene.hub.Fire(NeedUpdateArmySlotsSignal{});  // the hand controller's request on its initialisation
    RunCheckingTheRegistry(scene, concedeAfterSeconds);
    scene.Session()->SendCommand(std::make_unique<Commands::ConcedeCommand>());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Ended; }, 60));
    const uint64_t checksum = scene.Session()->VerifiedFrame().CalculateChecksum();
    return checksum;
}

TEST(BattleSceneTest, ARealBattleRunsFromTheSceneLoadToTheShutdownAfterItsEnd) {
    BattleScene scene;
    const uint64_t first = PlayConcededBattle(scene, 30);

    // The four ready conditions came, then the simulation counted down and started the battle.
    EXPECT_EQ(scene.tracker->SentCount(), 1);
    EXPECT_TRUE(scene.tracker->AllSignalsReady());
    const std::vector<std::string> opening(scene.log.begin(), scene.log.begin() + 5);
    EXPECT_EQ(opening, (std::vector<std::string>{"player-init", "player-warmed", "enemy-warmed", "all-ready", "start"}));
    EXPECT_GT(scene.countdowns, 0);
    // The army views handed both starting decks over: the player's three cards, the computer's generated five.
    EXPECT_EQ(scene.warmer.warmed, (std::vector<size_t>{3, 5}));
    ASSERT_TRUE(scene.manager->FullLocalPlayerDeck.has_value());
    EXPECT_EQ((*scene.manager->FullLocalPlayerDeck)[0].Amount, 2);
    EXPECT_EQ(scene.statistics.enemyCosts.size(), 1u);

    // The local army's mana, hand and both armies' remaining cards reached the HUD's signals.
    ASSERT_FALSE(scene.mana.empty());
    for (size_t i = 1; i < scene.mana.size(); ++i) EXPECT_NE(scene.mana[i], scene.mana[i - 1]);
    ASSERT_FALSE(scene.slots.empty());
    for (const auto& hand : scene.slots)
        for (const ArmyViewSlot& slot : hand) EXPECT_TRUE(slot.CardCode == "knight" || slot.CardCode == "archer" || slot.CardCode == "fireball");
    const auto team = [&](int32_t id) {
        return std::any_of(scene.cardsLeft.begin(), scene.cardsLeft.end(), [&](const auto& c) { return c.first == id; });
    };
    EXPECT_TRUE(team(0));
    EXPECT_TRUE(team(1));

    // The battle timer came once per whole second, from 0 up.
    ASSERT_GE(scene.timers.size(), 4u);
    for (size_t i = 0; i < scene.timers.size(); ++i) EXPECT_EQ(scene.timers[i], static_cast<int32_t>(i));

    // The start: statistics, breadcrumb, jingle, cached player data, the location mark, the animals.
    EXPECT_EQ(scene.statistics.started, 1);
    ASSERT_EQ(scene.meta.breadcrumbs.size(), 1u);
    EXPECT_EQ(scene.meta.breadcrumbs[0],
              "location: meadow; battleMode: 1; gameType: FakeMultiplayer; playerDeck: knight,1,2,;archer,1,2,;fireball,1,1,; "
              "opponentDeck: spearman,0,1,;trap,0,1,;knight,0,1,;lightning,0,1,;horseman,4,1,.");
    EXPECT_EQ(scene.meta.cached, 1);
    EXPECT_EQ(scene.meta.resetLocations, (std::vector<std::string>{"meadow"}));

    // The conceding player lost: reward, result record, statistics and the finish signal.
    ASSERT_EQ(scene.finishes.size(), 1u);
    const FinishBattleSignal& finish = scene.finishes[0];
    EXPECT_FALSE(finish.LocalPlayerWin);
    EXPECT_EQ(finish.BattleResultInfo.FinishType, Systems::BattleFinishType::Concede);
    EXPECT_EQ(finish.BattleResultInfo.IdWinner, 1);
    EXPECT_EQ(finish.GameType, GameType::FakeMultiplayer);
    EXPECT_EQ(finish.BattleMode, Systems::BattleMode::WinPoints);
    EXPECT_EQ(scene.meta.applied, (std::vector<LocalPlayerBattleResult>{LocalPlayerBattleResult::Lose}));
    ASSERT_EQ(scene.meta.sent.size(), 1u);
    const auto& record = scene.meta.sent[0];
    EXPECT_EQ(record.winnerId, 1);
    EXPECT_EQ(record.battleId, "room-7");
    EXPECT_TRUE(record.vsBot);
    ASSERT_TRUE(record.players.has_value());
    ASSERT_EQ(record.players->size(), 2u);
    EXPECT_EQ((*record.players)[0]->teamId, 0);
    EXPECT_EQ((*record.players)[1]->teamId, 1);
    EXPECT_EQ(scene.statistics.finishedWin, (std::vector<bool>{false}));
    EXPECT_EQ(scene.meta.victoryChestsCreated, 0);
    EXPECT_EQ(scene.cues.calls, (std::vector<std::string>{"start-jingle", "animals", "camera-finish", "lose-jingle"}));

    // The saved record was replaced by the completed one without result data.
    const auto saved = scene.store.GetBattleStatus();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->battleStatus, BattleStatus::Completed);
    EXPECT_FALSE(saved->battleResultData.has_value());

    // Five seconds of engine time after the end the simulation is shut down.
    EXPECT_TRUE(scene.callbacks->ShutdownPending());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.Session() == nullptr; }, 15 * 6));
    EXPECT_EQ(scene.session->shutdowns, 1);

    // The same battle again gives the same frame.
    BattleScene again;
    EXPECT_EQ(PlayConcededBattle(again, 30), first);
}

// Drags the first card of the hand onto the middle of the battlefield once the battle has run a few
// seconds; gives the verified checksum once the simulation has applied it.
uint64_t PlayFirstCard(BattleScene& scene, std::string& playedCode) {
    scene.hub.Fire(BattleSceneLoadedSignal{});
    EXPECT_TRUE(scene.session->Start());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    scene.handController->Initialize(scene.handView, {4, false, true});
    EXPECT_TRUE(scene.RunUntil([&] { return !scene.timers.empty() && scene.timers.back() >= 4; }));
    EXPECT_FALSE(scene.handController->VisibleSlots().empty());
    if (scene.handController->VisibleSlots().empty()) return 0;
    const HandSlotData& first = scene.handController->VisibleSlots()[0];
    playedCode = first.CardCode;
    const int32_t id = first.Indices.back();
    scene.pointers.position = {500, 540, 0};  // the screen's middle: the map's centre
    scene.handController->SelectSlot(id, 0, {first.CardCode, 0, first.CardCode == "fireball", 0, {}}, first.CardGrade);
    scene.handController->DragSlot(id);
    scene.handController->DragSlot(id);
    scene.handController->UnselectSlot(id);
    EXPECT_TRUE(scene.RunUntil([&] { return !scene.appliedCards.empty(); }, 30));
    // The player's squad meets the computer's: troops die and leave the registry on the way.
    EXPECT_GT(RunCheckingTheRegistry(scene, 60), 0u);
    EXPECT_GT(scene.unitsDefeated, 0);
    return scene.Session() != nullptr ? scene.Session()->VerifiedFrame().CalculateChecksum() : 0;
}

TEST(BattleSceneTest, ACardDraggedOntoTheFieldIsPlayedThroughTheSimulation) {
    BattleScene scene;
    scene.world.screen.SetResolution(1000, 1080, true);
    std::string code;
    const uint64_t checksum = PlayFirstCard(scene, code);
    EXPECT_EQ(scene.cardsSent, 1);
    EXPECT_EQ(scene.appliedCards, (std::vector<std::string>{code}));
    const Mathf::Vector3 aimed = scene.handController->LastTargetPosition();
    EXPECT_NEAR(aimed.x, 0, 1e-3f);
    EXPECT_NEAR(aimed.y, 0, 1e-3f);
    EXPECT_NEAR(aimed.z, 0, 1e-3f);
    int32_t selected = 0;
    EXPECT_FALSE(scene.handController->TryGetCurrentSlotID(selected));
    EXPECT_EQ(scene.handView.draggable, nullptr);

    BattleScene again;
    again.world.screen.SetResolution(1000, 1080, true);
    std::string againCode;
    EXPECT_EQ(PlayFirstCard(again, againCode), checksum);
    EXPECT_EQ(againCode, code);
}

TEST(BattleSceneTest, TheRecordSavedAtTheStartIsInProgressWithTheOpponentAsWinner) {
    BattleScene scene;
    scene.hub.Fire(BattleSceneLoadedSignal{});
    ASSERT_TRUE(scene.session->Start());
    ASSERT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    const auto saved = scene.store.GetBattleStatus();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->battleStatus, BattleStatus::InProgress);
    EXPECT_EQ(saved->locationCode, "meadow");
    ASSERT_TRUE(saved->battleResultData.has_value());
    EXPECT_EQ(saved->battleResultData->winnerId, 1);
    EXPECT_EQ(saved->battleResultData->battleTimeLength, Wire::TimeSpan::FromSeconds(0));
    const uint64_t checksum = scene.Session()->VerifiedFrame().CalculateChecksum();

    BattleScene again;
    again.hub.Fire(BattleSceneLoadedSignal{});
    ASSERT_TRUE(again.session->Start());
    ASSERT_TRUE(again.RunUntil([&] { return again.manager->BattleState == Systems::BattleState::Running; }));
    EXPECT_EQ(again.Session()->VerifiedFrame().CalculateChecksum(), checksum);
}

TEST(BattleSceneTest, ADeckThatIsNeverWarmedKeepsTheClientFromBecomingReady) {
    BattleScene scene;
    scene.warmer.frames = -1;
    scene.hub.Fire(BattleSceneLoadedSignal{});
    ASSERT_TRUE(scene.session->Start());
    for (int i = 0; i < 15 * 4; ++i) scene.Frame();
    EXPECT_EQ(scene.tracker->SentCount(), 0);
    EXPECT_TRUE(scene.tracker->IsReady(2));
    EXPECT_TRUE(scene.tracker->IsReady(3));
    EXPECT_FALSE(scene.tracker->IsReady(0));
    EXPECT_EQ(scene.manager->BattleState, Systems::BattleState::Waiting);
    const auto& controller = scene.Session()->VerifiedFrame().Global<Systems::FrameGlobals>().BattleController;
    EXPECT_FALSE(static_cast<bool>(controller.AllClientsReady));
    const uint64_t checksum = scene.Session()->VerifiedFrame().CalculateChecksum();

    BattleScene again;
    again.warmer.frames = -1;
    again.hub.Fire(BattleSceneLoadedSignal{});
    ASSERT_TRUE(again.session->Start());
    for (int i = 0; i < 15 * 4; ++i) again.Frame();
    EXPECT_EQ(again.Session()->VerifiedFrame().CalculateChecksum(), checksum);
}

TEST(BattleSceneTest, ATutorialBattleWhoseSettingsLockTheHandLocksItAtOnce) {
    struct Case {
        GameType type;
        std::optional<bool> settingsLock;
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {GameType::Tutorial, true, true},
        {GameType::Tutorial, false, std::nullopt},
        {GameType::Tutorial, std::nullopt, std::nullopt},
        {GameType::Training, true, std::nullopt},
    };
    for (const Case& c : cases) {
        Tasks::FrameLoop loop;
        Signals::SignalHub hub{loop, "battle"};
        DeclareBattleSignals(hub);
        ScriptedGame game;
        game.type = c.type;
        game.tutorial = "first";
        RunnerSession session(BuiltInAssets());
        SimEventDispatcher dispatcher;
        BattleSimulationUpdater updater(loop, session, dispatcher);
        ScriptedMeta meta;
        ScriptedStatistics statistics;
        ScriptedCues cues;
        FrameWarmer warmer(loop);
        TempPrefs prefs;
        BattleInfoStore store(*prefs.store);
        BattleManager manager({loop, hub, game, session, meta, statistics, cues, warmer, store});
        ScriptedPlayer player;
        NoSpells spells;
        HandLock hand;
        TutorialSettings tutorials;
        tutorials.lock = c.settingsLock;
        BattleSimulationCallbacks callbacks({loop, hub, manager, game, session, player, spells, hand, tutorials, dispatcher, updater});
        callbacks.Initialize();
        EXPECT_EQ(hand.locked, c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(dispatcher.SubscriptionCount(), 14u);
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
