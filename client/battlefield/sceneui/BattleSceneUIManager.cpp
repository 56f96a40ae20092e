/*
 * Turns battle calls and signals into marks in the scene, using pooled objects. Each Tick first
 * tries to create the placement controller, then feeds it the verified frame and finally refreshes
 * banner fading; placement calls are forwarded to that controller and dropped until it exists.
 * Order arrows are recorded by the address of their troop, and an arrow that hides itself reports
 * back through its Hide handler so that its record goes too. Initialize must run before arrows or
 * tap effects can appear, since it looks up their templates.
 */
#include "client/battlefield/sceneui/BattleSceneUIManager.h"

#include "client/battlefield/sceneui/BuildingZoneBattleSceneUIController.h"
#include "client/battlefield/sceneui/DefaultBattleSceneUIController.h"
#include "client/battlefield/sceneui/ReserveTargetPoint.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "platform/engine/World.h"
#include "sim/rules/settings/SettingsAccess.h"

namespace Halvrek::Client::Battle {

namespace {

template <class T>
T* TemplateComponent(IViewTemplateLoader& assets, const std::string& key) {
    const Engine::GameObject* objectTemplate = assets.LoadTemplateByKey(key);
    return objectTemplate == nullptr ? nullptr : objectTemplate->GetComponent<T>();
}

}  // namespace

BattleSceneUIManager::~BattleSceneUIManager() { *alive_ = false; }

// ---- life ----

void BattleSceneUIManager::Initialize() {
    finishBattle_ = services_.hub.Subscribe<FinishBattleSignal>(std::function<void()>([this] { ReturnToPoolObjects(); }));
    if (services_.gameDirector.CurrentGameType() == GameType::Tutorial) services_.visualEffectProvider.PrepareTutorialEffects();
    tapEffectTemplate = TemplateComponent<Effects::TapEffect>(services_.assets, services_.battleSceneUISO.TapEffectKey);
    orderTrajectoryTemplate =
        TemplateComponent<Effects::OrderProjectileTrajectory>(services_.assets, services_.battleSceneUISO.OrderTrajectoryKey);
}

void BattleSceneUIManager::Tick() {
    TryCreateController();
    if (uiController)
        if (const SimKit::Frame* frame = services_.frames.VerifiedFrame())
            uiController->Update(*frame, services_.battleManager.LocalPlayerIdTeam());
    UpdateBannerFading();
}

void BattleSceneUIManager::Dispose() {
    finishBattle_.Dispose();
    HideTutorialEffects();
}

void BattleSceneUIManager::ReturnToPoolObjects() {
    // The controller itself is kept and uiControllerInitialized stays true, so no later tick
    // builds a second one or repeats LoadFromPool.
    if (uiController) uiController->ReturnToPool();
}

void BattleSceneUIManager::TryCreateController() {
    if (uiControllerInitialized) return;
    // The spawn type that picks the controller is read from the simulation's settings, so creation
    // waits, tick after tick, for a verified frame. Once the flag is set at the end, one root and
    // one controller serve from then on.
    const SimKit::Frame* frame = services_.frames.VerifiedFrame();
    if (frame == nullptr) return;
    const Systems::SquadSpawnType spawnType = Systems::GetBattleSettings(*frame).Container.Hand.SquadSpawnType;
    Engine::GameObject& root = services_.world.CreateGameObject(SceneUIRootName);
    const BaseBattleSceneUIController::Services controllerServices{&root.transform(), services_.battleSceneUISO, services_.pool,
                                                                   services_.battleLocations, services_.assets};
    if (spawnType == Systems::SquadSpawnType::AtPointBuildingZone)
        uiController = std::make_unique<BuildingZoneBattleSceneUIController>(controllerServices, services_.battleManager);
    else
        uiController = std::make_unique<DefaultBattleSceneUIController>(controllerServices);
    uiController->LoadFromPool();
    uiControllerInitialized = true;
}

// One selected banner fades its whole team, itself included: with only a local banner selected,
// local troops get FadeBanner(true) and opponents FadeBanner(false).
void BattleSceneUIManager::UpdateBannerFading() {
    const auto& troops = services_.battleManager.Troops();
    bool fadeLocal = false, fadeOpponent = false;
    for (const auto& troop : troops) {
        if (!troop || troop->view == nullptr || !troop->view->IsBannerSelected()) continue;
        (troop->isLocalTeam ? fadeLocal : fadeOpponent) = true;
    }
    const auto amount = static_cast<int32_t>(troops.size());
    // The troop count is compared as well, because a troop that joins while a banner is selected
    // changes neither flag yet needs the fade: going from 5 to 6 troops runs the loop again.
    if (fadeLocal == lastFadeLocalTeam && fadeOpponent == lastFadeOpponentTeam && amount == lastAmountTroops) return;
    for (const auto& troop : troops)
        if (troop && troop->view != nullptr) troop->view->FadeBanner(troop->isLocalTeam ? fadeLocal : fadeOpponent);
    lastFadeLocalTeam = fadeLocal;
    lastFadeOpponentTeam = fadeOpponent;
    lastAmountTroops = amount;
}

// ---- placement ----

void BattleSceneUIManager::ShowMapBorder(bool status, bool isSpell, bool isOrder) {
    if (uiController) uiController->ShowSpawnArea(status, isSpell, isOrder);
}

void BattleSceneUIManager::ShowReserveTargetPoint(bool isSpell, bool status, const std::string& name, int32_t cardLevel, float radius,
                                                  int32_t targetMana) {
    if (uiController) uiController->ShowReserveTargetPoint(isSpell, status, name, cardLevel, radius, targetMana);
}

void BattleSceneUIManager::ShowReserveTargetPoint(bool status, bool isCardReturn, const Troops::TroopData* targetTroopData) {
    if (uiController) uiController->ShowReserveTargetPoint(status, isCardReturn, services_.battleManager.Find(targetTroopData));
}

void BattleSceneUIManager::ShowReserveTargetPointPicture(const std::string& sprite) {
    if (ReserveTargetPoint* marker = uiController ? uiController->Marker() : nullptr) marker->SetCardPicture(sprite);
}

void BattleSceneUIManager::SetPositionReserveTargetPoint(Mathf::Vector3 position) {
    if (uiController) uiController->SetPositionReserveTargetPoint(position);
}

void BattleSceneUIManager::ShowNotEnoughManaReserveTargetPoint(bool status, int32_t currentMana) {
    if (uiController) uiController->ShowNotEnoughManaReserveTargetPoint(status, currentMana);
}

// ---- order arrows ----

void BattleSceneUIManager::ShowOrderTrajectory(const Troops::TroopData& troop) {
    // Any earlier arrow of this troop is given up first, so the record written below does not
    // overwrite one that is still showing.
    HideOrderTrajectory(troop);
    // The arrow follows the registered record; a troop that is not registered gets none.
    std::shared_ptr<Troops::TroopData> owner = services_.battleManager.Find(&troop);
    if (!owner || orderTrajectoryTemplate == nullptr) return;
    Effects::OrderProjectileTrajectory* arrow = services_.pool.GetSceneObject(*orderTrajectoryTemplate, nullptr);
    if (arrow == nullptr) return;
    arrow->Setup(owner);
    // The handler may be called after the manager is gone. It holds the flag weakly: the
    // destructor sets it to false, and once alive_ is destroyed the lock fails, so the captured
    // this is not used in either case.
    std::weak_ptr<bool> alive = alive_;
    arrow->Hide = [this, alive, arrow](const std::shared_ptr<Troops::TroopData>&) {
        if (auto live = alive.lock(); live && *live) OnTrajectoryHide(arrow);
    };
    orderTrajectories[&troop] = arrow;
}

void BattleSceneUIManager::OnTrajectoryHide(const Effects::OrderProjectileTrajectory* arrow) {
    // The map is keyed by troop, so the arrow is found by a linear search. HideOrderTrajectory
    // erases the entry the loop stands on, which is why the function must return right after it.
    for (const auto& [troop, recorded] : orderTrajectories) {
        if (recorded.Get() != arrow) continue;
        hidingArrow_ = arrow;
        HideOrderTrajectory(*troop);
        hidingArrow_ = nullptr;
        return;
    }
}

void BattleSceneUIManager::HideOrderTrajectory(const Troops::TroopData& troop) {
    auto it = orderTrajectories.find(&troop);
    if (it == orderTrajectories.end()) return;
    Effects::OrderProjectileTrajectory* arrow = it->second.Get();
    // The record goes before Dispose, so a Hide event raised during disposal would find nothing to
    // handle again.
    orderTrajectories.erase(it);
    if (arrow == nullptr) return;
    // Assigning to Hide destroys the stored handler and its captures; when this call came from
    // that very handler they are still in use, so it is left in place.
    if (arrow != hidingArrow_) arrow->Hide = nullptr;
    arrow->Dispose();
}

void BattleSceneUIManager::UpdateOrderTrajectory(const Troops::TroopData& troop, Mathf::Vector3 targetPosition) {
    Effects::OrderProjectileTrajectory* arrow = nullptr;
    if (TryGetOrderTrajectory(&troop, arrow)) arrow->SetTarget(targetPosition);
}

void BattleSceneUIManager::UpdateOrderTrajectory(const Troops::TroopData& troop, const Troops::TroopData& targetTroop) {
    Effects::OrderProjectileTrajectory* arrow = nullptr;
    if (!TryGetOrderTrajectory(&troop, arrow)) return;
    // A registered target is passed as its record; an unregistered one gives only its view's
    // present position, a fixed point. Without a view no new target is set.
    if (std::shared_ptr<Troops::TroopData> target = services_.battleManager.Find(&targetTroop))
        arrow->SetTarget(std::move(target));
    else if (targetTroop.view != nullptr)
        arrow->SetTarget(targetTroop.view->Position());
}

void BattleSceneUIManager::HideAlphaOrderTrajectory(const Troops::TroopData& troop) {
    Effects::OrderProjectileTrajectory* arrow = nullptr;
    if (TryGetOrderTrajectory(&troop, arrow)) arrow->HideAlpha();
}

bool BattleSceneUIManager::TryGetOrderTrajectory(const Troops::TroopData* troop, Effects::OrderProjectileTrajectory*& trajectory) const {
    trajectory = nullptr;
    if (troop == nullptr) return false;
    auto it = orderTrajectories.find(troop);
    if (it == orderTrajectories.end()) return false;
    // A record can outlive its arrow, so a found entry still counts as a failure when its
    // reference is empty. On true the pointer is never null.
    trajectory = it->second.Get();
    return trajectory != nullptr;
}

// ---- tap effect ----

void BattleSceneUIManager::ShowTapEffect(Mathf::Vector3 position) {
    if (tapEffectTemplate == nullptr) return;
    if (Effects::TapEffect* tap = services_.pool.GetSceneObject(*tapEffectTemplate, nullptr)) tap->SetWorldPosition(position);
}

// ---- tutorial ----

void BattleSceneUIManager::HighlightTutorialTargetPoint(Mathf::Vector3 position) {
    ShowTutorialHighlight(services_.battleSceneUISO._tutorial._targetPointHighlightKey, position);
}

void BattleSceneUIManager::HighlightTutorialFlag(Mathf::Vector3 position) {
    ShowTutorialHighlight(services_.battleSceneUISO._tutorial._flagHighlightKey, position);
}

void BattleSceneUIManager::HighlightTutorialBuilding(Mathf::Vector3 position) {
    ShowTutorialHighlight(services_.battleSceneUISO._tutorial._buildingHighlightKey, position);
}

void BattleSceneUIManager::HighlightTutorialSquadViewRadius(Mathf::Vector3 position, const std::string& code) {
    ShowTutorialHighlight(services_.battleSceneUISO._tutorial._squadViewRadiusPrefixKey + code, position);
}

void BattleSceneUIManager::ShowTutorialHighlight(const std::string& key, Mathf::Vector3 position) {
    TutorialSceneHighlightEffect* highlightTemplate = nullptr;
    if (!services_.visualEffectProvider.TryGetVisualEffect(key, highlightTemplate)) return;
    TutorialSceneHighlightEffect* highlight = services_.pool.GetSceneObject(*highlightTemplate, nullptr);
    if (highlight == nullptr) return;
    highlight->transform().SetPosition(position);
    // The tween manager must be in place before Activate, because a ring without one resizes at
    // once.
    highlight->tweens = services_.tweens;
    highlight->Activate();
    tutorialEffects.emplace_back(highlight);
}

void BattleSceneUIManager::HideTutorialEffects() {
    // Rings that no longer exist are skipped. Clearing the list leaves a repeated call with
    // nothing to do, such as Dispose after the tutorial has already hidden them.
    for (const auto& ref : tutorialEffects)
        if (TutorialSceneHighlightEffect* highlight = ref.Get()) highlight->Deactivate();
    tutorialEffects.clear();
}

void BattleSceneUIManager::SetTutorialSpawnSquadTargetPosition(const std::string& code, Mathf::Vector3 position) {
    // There is a single slot: a second call replaces the first position even if it was never
    // fetched.
    tutorialSpawnSquadTargetPosition = TutorialSpawnSquadTargetPosition{code, position};
}

bool BattleSceneUIManager::TryGetTutorialSpawnSquadTargetPosition(const std::string& code, Mathf::Vector3& position) {
    position = {};
    // Another code leaves the stored position waiting; a match hands it out once, so asking again
    // for the same code fails until a new position is set.
    if (!tutorialSpawnSquadTargetPosition || tutorialSpawnSquadTargetPosition->code != code) return false;
    position = tutorialSpawnSquadTargetPosition->position;
    tutorialSpawnSquadTargetPosition.reset();
    return true;
}

}  // namespace Halvrek::Client::Battle
