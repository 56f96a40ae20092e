// The battle scene rig's set-up and checks: here so that the tests need not compile the built-in
// content's loader, the views and the troop components.
#include "tests/client/battle/scene/BattleSceneRig.h"

#include <algorithm>

#include "client/battlefield/views/ArmyView.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/battlefield/views/TroopView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/battle/commands/ConcedeCommand.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Troop.h"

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

struct ArmyTemplates final : IEntityViewTemplates {
    explicit ArmyTemplates(UI::TemplateStore& store) : store(store) {}
    [[nodiscard]] const Engine::GameObject* TemplateFor(const SimKit::Frame& frame, SimKit::EntityHandle entity) override {
        if (frame.Has<Systems::Army>(entity)) return store.Get("Views/Army");
        if (frame.Has<Systems::Troop>(entity)) return store.Get("Views/Troop");
        return nullptr;
    }
    UI::TemplateStore& store;
};

namespace {

template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace

BattleScene::BattleScene() {
    armyTemplates = std::make_unique<ArmyTemplates>(templateStore);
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
    views = std::make_unique<EntityViewUpdater>(world, *session, *armyTemplates);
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

BattleScene::~BattleScene() = default;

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

}  // namespace Halvrek::Client::Battle::Testing
