/*
 * Drives two battle views from simulation frames and session events. Both build themselves lazily:
 * the per-frame update returns early until the entity and its component can be read, then does the
 * one-time setup and sets isInitialized. After that the trap view refreshes its model's visibility
 * each update, while the spawn holder view stops reading frames and takes zone changes from its
 * event. Start subscribes to the events, so it needs a dispatcher, and the handlers use what the
 * setup stored. Dependencies come from TryResolve and are checked for null before use, so a
 * missing one drops a visual but not the view.
 */
#include "client/battlefield/buildings/TrapViews.h"

#include "client/battle/assets/BattlePool.h"
#include "client/battlefield/views/TroopView.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnSpawnHolderZonesChanged.h"
#include "sim/schema/frame/events/EventTrapTriggered.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

// ---- TrapView ----

void TrapView::ResolveDependency(DI::DiContainer& container) {
    assets = container.TryResolve<IViewTemplateLoader>();
    battleVfxProvider = container.TryResolve<IBattleVfxProvider>();
    settingsProvider = container.TryResolve<IUnitEffectKeys>();
    pool = container.TryResolve<BattlePool>();
}

// Null until Initialize has made a model, and still null afterwards if no template was found, so
// IsInited being true does not promise a transform.
Engine::Transform* TrapView::GetViewTransform() const {
    Engine::GameObject* model = view.Get();
    return model == nullptr ? nullptr : &model->transform();
}

void TrapView::Start() {
    // A non-zero count means Start already ran; subscribing again would play the trigger animation
    // and effect twice for one event.
    if (Dispatcher() == nullptr || events.Count() != 0) return;
    events.Add(Dispatcher()->Subscribe<EventTrapTriggered>([this](const EventTrapTriggered& e, const SimKit::SessionEvent&) {
        // The event reaches the views of all traps, so each one filters by its own entity. The
        // IsNone test keeps a view without an entity from matching an event whose reference is
        // also none.
        if (e.EntityRef == Entity() && !Entity().IsNone()) OnTriggered();
    }));
}

void TrapView::UpdateFromFrame(const SimKit::Frame& frame) {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone()) return;
    const TroopView* troopView = gameObject().GetComponent<TroopView>();
    const auto* troop = frame.TryGetPointer<Systems::Troop>(entity);
    // These checks also guard the code below: Initialize and the visibility line dereference the
    // troop and the view's data without testing them again.
    if (troopView == nullptr || !troopView->Data() || troop == nullptr) return;
    if (!isInitialized) Initialize(frame, entity);
    // Evaluated on each update because visibility can change at any time. An invisible trap gives
    // false || true on its owner's side, so it stays shown there, and false || false for the
    // opponent, so it is hidden.
    if (Engine::GameObject* model = view.Get()) model->SetActive(static_cast<bool>(troop->IsVisible) || troopView->Data()->isLocalTeam);
}

// Runs once, and only for an entity that has a Troop component in this frame, which
// UpdateFromFrame has just checked.
void TrapView::Initialize(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const auto* troop = frame.TryGetPointer<Systems::Troop>(entity);
    const auto* card = frame.FindAsset<CardSettings>(troop->Settings.Id);
    viewCode = card != nullptr ? card->Code : std::string();
    // The key is the card's code plus the suffix: a code of "Mine" would load "Mine_prefab".
    if (const Engine::GameObject* modelTemplate = assets ? assets->LoadTemplateByKey(viewCode + TemplateSuffix) : nullptr) {
        Engine::GameObject& model = world().Instantiate(*modelTemplate, &transform());
        model.transform().SetLocalPosition({});
        model.transform().SetLocalRotation(Engine::Matrix3{});
        view = Engine::Ref<Engine::GameObject>(&model);
        links = Engine::Ref<TrapLinks>(model.GetComponent<TrapLinks>());
        // Without a TrapLinks component there is no controller, and OnTriggered then skips the
        // animation but can still play the effect.
        if (const TrapLinks* l = links.Get()) animatorController = std::make_unique<TrapAnimatorController>(l->Animator());
    }
    if (battleVfxProvider && settingsProvider) battleVfxProvider->TryGetVisualEffect(settingsProvider->TriggeredEffectKey(viewCode), triggeredVFXTemplate);
    // Set even when the card, template or effect was not found, so a failed lookup is not repeated
    // every frame.
    isInitialized = true;
}

// Animation and effect are independent, so either plays without the other. The effect appears at
// the model's ground root, or at this view's own position when the links or the root are missing.
void TrapView::OnTriggered() {
    if (animatorController) animatorController->OnTriggered();
    if (triggeredVFXTemplate == nullptr || !pool) return;
    auto* effect = pool->GetSceneObject(*triggeredVFXTemplate, nullptr);
    if (effect == nullptr) return;
    const TrapLinks* l = links.Get();
    const Engine::Transform* root = l == nullptr ? nullptr : l->GroundEffectRoot();
    effect->Activate(root != nullptr ? root->position() : transform().position());
}

// ---- SpawnHolderView ----

void SpawnHolderView::ResolveDependency(DI::DiContainer& container) {
    assets = container.TryResolve<IViewTemplateLoader>();
    pool = container.TryResolve<BattlePool>();
    settingsProvider = container.TryResolve<IBattleLocationHeights>();
}

void SpawnHolderView::Start() {
    if (Dispatcher() == nullptr || events.Count() != 0) return;
    events.Add(Dispatcher()->Subscribe<EventOnSpawnHolderZonesChanged>(
        [this](const EventOnSpawnHolderZonesChanged& e, const SimKit::SessionEvent& raised) {
            // Other holders raise the same event, and two empty handles must not count as a match.
            if (e.EntityRef != Entity() || Entity().IsNone()) return;
            currentBuildingZones = raised.ReadList(e.Zones);
            // Markers on screen are set up again at once. While they are hidden it is enough to
            // store the zones, since the next ShowBuildingZones(true) reads them.
            if (buildingZonesStatus) ShowBuildingZones(true);
        }));
    events.Add(Dispatcher()->Subscribe<EventOnBattleEnded>([this](const EventOnBattleEnded&, const SimKit::SessionEvent&) { ReturnMarkers(); }));
}

void SpawnHolderView::UpdateFromFrame(const SimKit::Frame& frame) {
    const SimKit::EntityHandle entity = Entity();
    // The frame's zone list is read a single time; later changes arrive through the event
    // subscribed in Start.
    if (isInitialized || entity.IsNone()) return;
    const auto* holder = frame.TryGetPointer<SpawnHolder>(entity);
    if (holder == nullptr) return;
    currentBuildingZones = ReadFrameList(frame, holder->ZonesPtr);
    averageZHeight = settingsProvider ? settingsProvider->AverageZHeight() : 0.0f;
    if (!currentBuildingZones.empty() && assets && pool) {
        const Engine::GameObject* markerTemplate = assets->LoadTemplateByKey(BuildingZoneTemplateKey);
        IPoolableGO* poolable = markerTemplate == nullptr ? nullptr : markerTemplate->GetComponent<IPoolableGO>();
        if (poolable != nullptr) {
            for (size_t i = 0; i < currentBuildingZones.size(); ++i) {
                IPoolableGO* marker = pool->GetSceneObject(*poolable, nullptr);
                // The pool hands out its own interface, while the stored Ref needs a Component.
                // The cast gives null for a null marker as well, so one check covers both cases.
                auto* component = dynamic_cast<Engine::Component*>(marker);
                if (component == nullptr) continue;
                // Markers stay hidden until ShowBuildingZones gives them a zone.
                marker->SetActive(false);
                buildingZoneViews.emplace_back(component);
            }
        }
    }
    isInitialized = true;
}

void SpawnHolderView::ShowBuildingZones(bool status) {
    buildingZonesStatus = status;
    for (size_t i = 0; i < buildingZoneViews.size(); ++i) {
        Engine::Component* component = buildingZoneViews[i].Get();
        if (component == nullptr) continue;
        // Markers pair with zones by index, and surplus markers are hidden. With three markers and
        // two zones left, markers 0 and 1 are set up and shown and marker 2 is switched off.
        const bool show = status && i < currentBuildingZones.size();
        if (show)
            if (auto* marker = dynamic_cast<IBuildingZoneMarker*>(component)) marker->Setup(currentBuildingZones[i], averageZHeight);
        component->gameObject().SetActive(show);
    }
}

// Clearing the list after disposal matters: a later ShowBuildingZones then finds nothing to touch,
// and a second call disposes nothing twice.
void SpawnHolderView::ReturnMarkers() {
    for (auto& ref : buildingZoneViews)
        if (auto* poolable = dynamic_cast<IPoolableGO*>(ref.Get())) poolable->Dispose();
    buildingZoneViews.clear();
}

}  // namespace Halvrek::Client::Battle
