// The battle scene rig's set-up: here so that the tests need not compile the views and the troop
// components. The signal records with the battlefield, the built-in content's loader and the rig's
// checks compile in BattleSceneSignals.cpp, BattleSceneAssets.cpp and BattleSceneChecks.cpp.
#include "tests/client/battle/scene/BattleSceneRig.h"

#include <algorithm>

#include "client/battlefield/views/ArmyView.h"
#include "client/battlefield/views/EntityViewKinds.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/battlefield/views/TroopView.h"
#include "client/battlefield/views/FrameValues.h"
#include "sim/schema/components/Squad.h"

namespace Halvrek::Client::Battle::Testing {

// The production classification over the rig's template store (no downloads).
struct ArmyTemplates final : IEntityViewTemplates {
    // Only a reference to the store is kept. The scene declares its store before this object, so
    // the store is destroyed after it.
    explicit ArmyTemplates(UI::TemplateStore& store) : store(store) {}
    // The entity's kind gives the key, and the key gives the template. An entity of kind None gets
    // a null template without asking the store. A Portal is looked up under
    // ViewTemplateKey(Portal), the key the scene's constructor registers with a TroopView on it.
    [[nodiscard]] const Engine::GameObject* TemplateFor(const SimKit::Frame& frame, SimKit::EntityHandle entity) override {
        const EntityViewKind kind = ViewKindOf(frame, entity);
        return kind == EntityViewKind::None ? nullptr : store.Get(ViewTemplateKey(kind));
    }
    UI::TemplateStore& store;
};

namespace {

// Makes a shared_ptr that owns nothing: the aliasing constructor gets an empty owner, so there is
// no control block and dropping the last copy deletes nothing. The object must outlive its
// borrowers, and a weak_ptr taken from the result counts as expired at once.
template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace

// Builds the services in the order they depend on each other: session before updater and manager,
// manager before callbacks and hand controller. Only then are they bound, the container started,
// the templates added and the frame hook set.
BattleScene::BattleScene(const std::function<void(BattleScene&)>& bindMore) {
    armyTemplates = std::make_unique<ArmyTemplates>(templateStore);
    // The signals are declared on the hub before the services that take the hub are made.
    DeclareBattleSignals(hub);
    session = std::make_unique<RunnerSession>(BuiltInAssets());
    updater = std::make_unique<BattleSimulationUpdater>(loop, *session, dispatcher);
    manager = std::make_unique<BattleManager>(BattleManager::Services{loop, hub, game, *session, meta, statistics, cues, warmer, store});
    callbacks = std::make_unique<BattleSimulationCallbacks>(BattleSimulationCallbacks::Services{
        loop, hub, *manager, game, *session, player, spells, hand, tutorials, dispatcher, *updater});
    tracker = std::make_unique<BattleClientReadyTracker>(loop, hub, *session);
    handController = std::make_unique<HandController>(HandController::Services{hub, *session, *manager, field, cardFactory, pointers, marks, sceneUI, 1.5f, &touches,
                                                                                        nullptr, [this](const std::string& code) { breadcrumbs.push_back(code); }});
    // The bindings only borrow: the scene's members stay the owners. The type argument picks the
    // interface a service is found by, so the one manager answers both as army model and as troop
    // registry.
    container.BindInstance<IBattleSession>(Borrow<IBattleSession>(*session));
    container.BindInstance<SimEventDispatcher>(Borrow(dispatcher));
    container.BindInstance<IArmyModel>(Borrow<IArmyModel>(*manager));
    container.BindInstance<Troops::ITroopRegistry>(Borrow<Troops::ITroopRegistry>(*manager));
    // The last chance to bind, as the container starts next. An empty function, as the default
    // constructor gives, is skipped. The services above exist for `bindMore` to use, but `views`
    // and `hook` are not set yet.
    if (bindMore) bindMore(*this);
    EXPECT_TRUE(container.Start().empty());
    templateStore.Add("Views/Army", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) { root.AddComponent<ArmyView>(); });
    for (const EntityViewKind kind : {EntityViewKind::Troop, EntityViewKind::Portal, EntityViewKind::Tower})
        templateStore.Add(ViewTemplateKey(kind), UI::TemplateSource::Downloadable, [](Engine::GameObject& root) { root.AddComponent<TroopView>(); });
    // The soldiers', shells', flags' and map auras' views as plain scene objects: the scene tests check
    // that they come, follow and go with their entities; what they show is tested with the views.
    for (const EntityViewKind kind : {EntityViewKind::Unit, EntityViewKind::Projectile, EntityViewKind::Flag, EntityViewKind::MapAura})
        templateStore.Add(ViewTemplateKey(kind), UI::TemplateSource::Downloadable, [](Engine::GameObject&) {});
    views = std::make_unique<EntityViewUpdater>(world, *session, *armyTemplates);
    // Views are instantiated through the templates factory, which works over this scene's
    // container.
    views->SetCreateHook([this](const Engine::GameObject& t) -> Engine::GameObject& { return factory.InstantiateTemplate(t); });
    callbacks->Initialize();
    // One frame runs these in a fixed order: the simulation's updater, the views, the manager,
    // then the callbacks. The lambda holds `this`, so the scene must stay where it is, and the
    // hook is declared after these four members, so it is destroyed before them.
    hook = loop.AddHook(Tasks::FrameStage::Update, [this] {
        updater->Tick();
        views->Refresh();
        manager->Tick();
        callbacks->Tick();
    });
    // Comes last because the slots handler it subscribes calls the hand controller, which must
    // exist by then.
    RecordSignalsAndField();
}

// Defaulted here and not in the header, where ArmyTemplates and EntityViewUpdater are only forward
// declared: destroying their unique_ptrs needs the complete types.
BattleScene::~BattleScene() = default;

std::vector<SimKit::EntityHandle> LocalSquads(const BattleScene& scene) {
    std::vector<SimKit::EntityHandle> squads;
    // Empty entries and troops without a view are passed over, since the entity is read from the
    // view.
    for (const auto& troop : scene.manager->Troops)
        if (troop && troop->isLocalTeam && troop->view != nullptr && troop->IsSquad()) squads.push_back(troop->view->Entity());
    return squads;
}

// Looks before it runs a frame, so a new squad that is already registered is answered without
// moving the battle on. Even with `frames` at 0 there is one look.
std::optional<Mathf::Vector3> NewSquadOrderTarget(BattleScene& scene, const std::vector<SimKit::EntityHandle>& before, int frames) {
    for (int i = 0; i <= frames; ++i) {
        // Without a running session there is nothing to read, yet the frame below still runs, so
        // the wait can span the session's start.
        if (SimKit::SimulationSession* session = scene.Session())
            for (const SimKit::EntityHandle squad : LocalSquads(scene)) {
                if (std::find(before.begin(), before.end(), squad) != before.end()) continue;
                // A squad the verified frame does not hold gives null here. The search then goes
                // on to the next squad and tries this one again after the next frame.
                if (const auto* s = session->VerifiedFrame().TryGetPointer<Systems::Squad>(squad)) return ToVector(s->LastOrderTargetPosition);
            }
        scene.Frame();
    }
    return std::nullopt;
}

}  // namespace Halvrek::Client::Battle::Testing
