// The battle scene rig's signal records and its battlefield (ground and camera).
#include "tests/client/battle/scene/BattleSceneRig.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"

namespace Halvrek::Client::Battle::Testing {

// Gives the scene something to look at and to touch, and turns the signals it fires into plain
// members a test can compare. The ground box and a camera above it are made in the world; the
// handlers append to vectors or raise counters on the scene. Signals recorded by name share one
// log, which keeps their order, while signals with values go to vectors of their own.
void BuildBattlefield(Engine::World& world) {
    Engine::GameObject& ground = world.CreateGameObject("Ground");
    ground.layer = Engine::Physics::NameToLayer(BattleField::GroundLayer);
    // The box is 1 high, so with its centre at -0.5 its top lies at 0, the height of the field.
    ground.transform().SetLocalPosition({0, -0.5f, 0});
    // 200 by 200 around the origin reaches 100 to each side, well past the field's bounds of 20
    // and 30.
    ground.AddComponent<Engine::BoxCollider>().size = {200, 1, 200};
    Engine::GameObject& camera = world.CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Engine::Camera>().fieldOfView = 60;
    camera.transform().SetLocalPosition({0, 30, 0});
    // A pitch of 90 degrees turns the camera from level to straight down on the origin.
    camera.transform().SetLocalEulerAngles({90, 0, 0});
}

void BattleScene::RecordSignalsAndField() {
    Record<AllClientsReadySignal>("all-ready");
    Record<StartBattleSignal>("start");
    Record<OnLocalPlayerInitSignal>("player-init");
    Record<PlayerDeckWarmedSignal>("player-warmed");
    Record<EnemyDeckWarmedSignal>("enemy-warmed");
    // Kept twice: the signal itself for its values, and a name in the log for its place among the
    // other signals.
    subscriptions.push_back(hub.Subscribe<FinishBattleSignal>([this](const FinishBattleSignal& s) {
        finishes.push_back(s);
        log.push_back("finish");
    }));
    subscriptions.push_back(hub.Subscribe<UpdateSimulationTimerSignal>(
        [this](const UpdateSimulationTimerSignal& s) { timers.push_back(s.Timer); }));
    subscriptions.push_back(hub.Subscribe<UpdateCountdownTimerSignal>([this](const UpdateCountdownTimerSignal&) { ++countdowns; }));
    subscriptions.push_back(hub.Subscribe<UpdateManaSignal>([this](const UpdateManaSignal& s) { mana.push_back(s.Count); }));
    // Besides being recorded, the slots are passed on to the hand controller, so the hand follows
    // the army. The handler uses the controller unchecked, so it must be built before the first
    // such signal.
    subscriptions.push_back(hub.Subscribe<UpdateArmySlotsSignal>([this](const UpdateArmySlotsSignal& s) {
        slots.push_back(s.Slots);
        handController->UpdateSlots(s.Slots);
    }));
    subscriptions.push_back(hub.Subscribe<OnApplyCardLocalPlayerSignal>(
        [this](const OnApplyCardLocalPlayerSignal& s) { appliedCards.push_back(s.Code); }));
    subscriptions.push_back(hub.Subscribe<CardAppliedSignal>([this] { ++cardsSent; }));
    subscriptions.push_back(hub.Subscribe<OnUnitDefeatSignal>([this](const OnUnitDefeatSignal&) { ++unitsDefeated; }));
    BuildBattlefield(world);
    subscriptions.push_back(hub.Subscribe<UpdateNumberOfRemainingCards>(
        [this](const UpdateNumberOfRemainingCards& s) { cardsLeft.emplace_back(s.IdTeam, s.CardsLeft); }));
}

}  // namespace Halvrek::Client::Battle::Testing
