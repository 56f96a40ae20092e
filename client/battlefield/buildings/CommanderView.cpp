/*
 * Brings a commander's model to life from simulation data and passes simulation events on to it.
 * Each view update tries a one-time setup from the verified frame until the entity's components
 * and card can be read, then hands the session to the model's controllers. The event subscriptions
 * are made separately in Start, so an event can arrive before the controllers exist; each path
 * that uses them checks for null first.
 */
#include "client/battlefield/buildings/CommanderView.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

void CommanderView::ResolveDependency(DI::DiContainer& container) {
    battleManager = container.TryResolve<Troops::ITroopRegistry>();
    battleAudio = container.TryResolve<IBattleSounds>();
    assets = container.TryResolve<IViewTemplateLoader>();
    controllersFactory = container.TryResolve<IUnitModelControllersFactory>();
}

Engine::Transform* CommanderView::GetViewTransform() const {
    Engine::GameObject* model = view.Get();
    return model == nullptr ? nullptr : &model->transform();
}

void CommanderView::Start() {
    // The count check keeps a repeated Start from subscribing twice, which would run OnDeath twice
    // for one death.
    if (Dispatcher() == nullptr || events.Count() != 0) return;
    events.Add(Dispatcher()->Subscribe<EventBodyDead>([this](const EventBodyDead& e, const SimKit::SessionEvent&) {
        if (e.EntityRef == Entity() && !Entity().IsNone()) OnDeath();
    }));
    events.Add(Dispatcher()->Subscribe<EventOnBattleEnded>([this](const EventOnBattleEnded& e, const SimKit::SessionEvent&) {
        if (controllers) controllers->OnBattleEnd(e);
    }));
}

void CommanderView::OnUpdateView(SimKit::SimulationSession& game) {
    if (Entity().IsNone()) return;
    if (!isInitialized) InitializeFromFrame(game.VerifiedFrame());
    if (controllers) controllers->OnUpdateView(game);
}

void CommanderView::InitializeFromFrame(const SimKit::Frame& frame) {
    const SimKit::EntityHandle entity = Entity();
    if (isInitialized || entity.IsNone()) return;
    const auto* team = frame.TryGetPointer<Team>(entity);
    const auto* troop = frame.TryGetPointer<Troop>(entity);
    // Returning here leaves isInitialized false, so the next update tries again; the same holds
    // for a card not found below.
    if (team == nullptr || troop == nullptr || !frame.Has<Commander>(entity)) return;
    const auto* card = frame.FindAsset<CommanderCardSettings>(troop->Settings.Id);
    if (card == nullptr) return;
    unitCode = card->Code;
    const Engine::GameObject* modelTemplate = assets ? assets->LoadTemplateByKey(unitCode + TemplateSuffix) : nullptr;
    if (modelTemplate != nullptr) {
        Engine::GameObject& model = world().Instantiate(*modelTemplate, &transform());
        model.transform().SetLocalPosition({});
        model.transform().SetLocalRotation(Engine::Matrix3{});
        view = Engine::Ref<Engine::GameObject>(&model);
        const auto* entityView = gameObject().GetComponent<SimEntityView>();
        const bool isLocal = battleManager && team->ID == battleManager->GetLocalPlayerIdTeam();
        if (controllersFactory && entityView != nullptr) controllers = controllersFactory->CreateCommanderControllers(model, frame, *entityView, isLocal);
    }
    // Set even when no template was loaded: the view then reports itself as initialised with its
    // code, but has no model or controllers, and the load is not repeated every update.
    isInitialized = true;
}

void CommanderView::OnDeath() {
    // Without controllers there is no sound key to ask for, so the death passes silently.
    if (!controllers) return;
    if (battleAudio) battleAudio->PlaySoundByKey(controllers->DeadSoundKey(), transform().position());
    controllers->OnDeath();
}

}  // namespace Halvrek::Client::Battle
