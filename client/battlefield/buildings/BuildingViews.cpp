/*
 * Keeps a building's picture in step with the simulation along two routes. Events, subscribed in
 * Start, drive the damage and destruction reactions, while UpdateFromFrame spawns the model, takes
 * over the team, shows the side and passes on health. The frame route is written to be repeated:
 * each stage remembers that it is done and is tried again until its data is there. Services are
 * resolved as optional, so each use checks for them.
 */
#include "client/battlefield/buildings/BuildingViews.h"

#include "client/battle/scene/BattleManager.h"
#include "client/battlefield/units/UnitShape.h"
#include "client/battlefield/views/TroopView.h"
#include "platform/engine/World.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

bool BattleManagerRunState::IsBattleRunning() const { return manager_.BattleState == Systems::BattleState::Running; }

// The trigger names are hashed once here, so the calls below pass the stored hashes.
BaseBuildingAnimatorController::BaseBuildingAnimatorController(Engine::Animator* animator)
    : animator(animator),
      onTakeDamageHash(Engine::Animator::StringToHash("OnTakeDamage")),
      isDestroyedHash(Engine::Animator::StringToHash("IsDestroyed")) {}

void BaseBuildingAnimatorController::OnTakeDamage() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(onTakeDamageHash);
}

void BaseBuildingAnimatorController::OnDestroyed() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(isDestroyedHash);
}

BaseBuildingVFXController::BaseBuildingVFXController(Engine::Transform* groundEffectRoot, const std::string& deathEffectKey,
                                                     BaseSceneObjectsPool& battlePool, const IBattleVfxProvider& battleVfxProvider)
    : groundEffectRoot(groundEffectRoot), battlePool(battlePool) {
    // The template is looked up once, at construction; PlayDeathEffect does nothing while it is
    // null.
    battleVfxProvider.TryGetVisualEffect(deathEffectKey, deathVFXTemplate);
}

void BaseBuildingVFXController::PlayDeathEffect() {
    if (deathVFXTemplate == nullptr) return;
    auto* effect = battlePool.GetSceneObject(*deathVFXTemplate, nullptr);
    if (effect == nullptr) return;
    const Engine::Transform* root = groundEffectRoot.Get();
    // If the ground root has been destroyed, the effect plays at the world origin.
    effect->Activate(root != nullptr ? root->position() : Engine::Vector3{});
}

void BaseBuildingView::ResolveDependency(DI::DiContainer& container) {
    battleUnitProvider = container.TryResolve<IBattleUnitProvider>();
    battleResourceWarmer = container.TryResolve<IBattleWarmState>();
    battleManager = container.TryResolve<IBattleRunState>();
}

TroopView* BaseBuildingView::Troop() const { return gameObject().GetComponent<TroopView>(); }

Engine::Transform* BaseBuildingView::GetViewTransform() const {
    Engine::GameObject* model = view.Get();
    return model == nullptr ? nullptr : &model->transform();
}

void BaseBuildingView::Start() {
    // A non-empty events means that the subscriptions exist, so a second Start does not make the
    // building react twice.
    if (Dispatcher() == nullptr || events.Count() != 0) return;
    events.Add(Dispatcher()->Subscribe<EventTroopTakeDamage>([this](const EventTroopTakeDamage& e, const SimKit::SessionEvent&) {
        // The dispatcher's events can concern other entities, hence the comparison. The IsNone
        // check is needed because a view without an entity would otherwise match an event that
        // names none.
        if (e.EntityRef == Entity() && !Entity().IsNone() && animatorController) animatorController->OnTakeDamage();
    }));
    events.Add(Dispatcher()->Subscribe<EventBodyDead>([this](const EventBodyDead& e, const SimKit::SessionEvent&) {
        if (e.EntityRef == Entity() && !Entity().IsNone()) OnDead();
    }));
}

// The linked objects are switched off whether or not there is an animator controller.
void BaseBuildingView::OnDead() {
    if (const BaseBuildingLinks* links = buildingLinks.Get())
        for (Engine::Transform* t : links->ObjectsForDisableOnDestruction()) t->gameObject().SetActive(false);
    if (animatorController) animatorController->OnDestroyed();
}

void BaseBuildingView::UpdateFromFrame(const SimKit::Frame& frame) {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone()) return;
    // Until warming is done nothing below runs, health included.
    if (!battleResourceWarmer || !battleResourceWarmer->IsWarmed()) return;
    // A null instance leaves viewSpawned false, so the next frame asks again. Team and health do
    // not wait for the model.
    if (!viewSpawned) {
        Engine::GameObject* instance = battleUnitProvider ? battleUnitProvider->GetInstanceByCode(ViewTemplateKey(), &transform()) : nullptr;
        if (instance != nullptr) {
            // The pose is reset so that the model sits exactly on the building, whatever local
            // pose it arrived with.
            instance->transform().SetLocalPosition({});
            instance->transform().SetLocalRotation(Engine::Matrix3{});
            view = Engine::Ref<Engine::GameObject>(instance);
            SetLinksOnCreateView();
            viewSpawned = true;
        }
    }
    if (!isInitialized) {
        const TroopView* troop = Troop();
        const auto* team = frame.TryGetPointer<Team>(entity);
        // Returns before the health update too, so no health is shown until the troop data and the
        // team are both there.
        if (troop == nullptr || !troop->Data() || !frame.Has<Systems::Troop>(entity) || team == nullptr) return;
        idTeam = team->ID;
        isInitialized = true;
    }
    // The building's picture in its side's colour, as its banner and the soldiers' figures tell the sides;
    // the model may come after the troop data, so this is done until both are there.
    Engine::GameObject* model = view.Get();
    const TroopView* troop = Troop();
    if (!sideShown && model != nullptr && troop != nullptr && troop->Data())
        if (auto* shape = model->GetComponent<UnitShape>()) {
            shape->SetSide(troop->Data()->isLocalTeam);
            sideShown = true;
        }
    // RawValue is fixed point with 16 fractional bits: 98304 / 65536 = 1.5. The division is done
    // in double and narrowed to float afterwards.
    if (const auto* body = frame.TryGetPointer<Body>(entity))
        UpdateHealth(static_cast<float>(static_cast<double>(body->CurrentHealth.RawValue) / 65536.0));
}

void BaseBuildingView::OnDisable() {
    // Shows zero health only if the building goes while the battle runs; at other times the last
    // value stays.
    if (battleManager && battleManager->IsBattleRunning()) UpdateHealth(0);
    if (BaseBuildingLinks* links = buildingLinks.Get()) {
        Engine::Transform& t = links->transform();
        // The world pose is read before the parent is dropped and written back after, so the links
        // object stays where it stood. Without a parent its local rotation is its world rotation,
        // so SetLocalRotation restores it.
        const Engine::Vector3 where = t.position();
        const Engine::Matrix3 rotation = t.rotation();
        t.SetParent(nullptr);
        t.SetPosition(where);
        t.SetLocalRotation(rotation);
    }
}

}  // namespace Halvrek::Client::Battle
