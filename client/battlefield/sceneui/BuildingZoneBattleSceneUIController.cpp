/*
 * Splits placement into requests and drawing. The calls that aim a card store what is wanted, and
 * Update compares that with what is active, switches the marker and arrow, and computes where they
 * go. A spell's marker sits at the pointer, a squad's at the point given by the simulation's spawn
 * strategy. LoadFromPool must come first: the scene objects are held by references that are empty
 * before it and again after ReturnToPool, and empty references are skipped.
 */
#include "client/battlefield/sceneui/BuildingZoneBattleSceneUIController.h"

#include "client/battlefield/buildings/TrapViews.h"
#include "client/battlefield/views/FrameValues.h"
#include "platform/simkit/Frame.h"

namespace Halvrek::Client::Battle {

namespace {

// Scales by 65536, the raw units of one whole: 1.5 becomes 98304. The cast cuts toward zero, so
// anything finer than 1/65536 is lost.
SimKit::FixedPoint ToFixed(float v) { return SimKit::FixedPoint::FromRaw(static_cast<int64_t>(static_cast<double>(v) * 65536.0)); }

void Switch(Client::IPoolableGO* object, bool status) {
    if (object != nullptr) object->SetActive(status);
}

}  // namespace

void BuildingZoneBattleSceneUIController::LoadFromPool() {
    mapBorder = TakeMapBorder();
    // This hides the portal's building zones as well as the border.
    ShowSpawnArea(false, false, false);
    reserveSpawnPoint = TakeFromPool<ReserveTargetPoint>(battleSceneUISO.ReserveTargetPointKey);
    Switch(reserveSpawnPoint.Get(), false);
    orderProjectileTrajectory = TakeFromPool<Effects::OrderProjectileTrajectory>(battleSceneUISO.OrderTrajectoryKey);
    Switch(orderProjectileTrajectory.Get(), false);
    reserveSpawnPointIsActive = false;
}

void BuildingZoneBattleSceneUIController::ReturnToPool() {
    Give(mapBorder.Get());
    Give(reserveSpawnPoint.Get());
    Give(orderProjectileTrajectory.Get());
    mapBorder = {};
    reserveSpawnPoint = {};
    orderProjectileTrajectory = {};
}

void BuildingZoneBattleSceneUIController::ShowSpawnArea(bool status, bool isSpell, bool isOrder) {
    Switch(mapBorder.Get(), status);
    // Zones belong to squad cards; showing the border for a spell or an order leaves them as they are.
    if (status && (isSpell || isOrder)) return;
    // Reached for squad cards and for every hide, whatever the card kind. Without an existing
    // portal view there are no zones to switch.
    std::shared_ptr<Troops::TroopData> portal;
    if (!battleManager.TryGetPortal(battleManager.LocalPlayerIdTeam(), portal) || !portal || portal->view == nullptr ||
        !portal->view->Exists())
        return;
    auto* view = dynamic_cast<Engine::Component*>(portal->view);
    auto* holder = view == nullptr ? nullptr : view->gameObject().GetComponent<SpawnHolderView>();
    if (holder != nullptr) holder->ShowBuildingZones(status);
}

void BuildingZoneBattleSceneUIController::ShowReserveTargetPoint(bool isSpell, bool status, const std::string& name, int32_t cardLevel,
                                                                 float radius, int32_t targetMana) {
    if (status)
        if (auto* marker = reserveSpawnPoint.Get()) marker->Setup(isSpell, name, cardLevel, radius, targetMana);
    reserveStatus = status;
    reserveIsSpell = isSpell;
    // No troop is passed on, so a new request drops the former target.
    ShowReserveTargetPoint(status, false, nullptr);
}

void BuildingZoneBattleSceneUIController::ShowReserveTargetPoint(bool, bool isCardReturn,
                                                                 std::shared_ptr<Troops::TroopData> targetTroopData) {
    reserveTargetTroopData = targetTroopData;
    // The unnamed first argument is ignored; the stored reserveStatus decides. With a card aimed,
    // isCardReturn true hides the marker on the next Update and false brings it back without
    // another Setup.
    reserveSpawnPointStatus = reserveStatus && !isCardReturn;
}

void BuildingZoneBattleSceneUIController::ShowNotEnoughManaReserveTargetPoint(bool status, int32_t currentMana) {
    if (auto* marker = reserveSpawnPoint.Get()) marker->ShowNotEnoughMana(status, currentMana);
}

std::shared_ptr<Troops::TroopData> BuildingZoneBattleSceneUIController::LiveTargetTroop() const {
    // Only a weak reference is kept, so the troop may have left since it was stored; Find confirms
    // that it is still registered, and its view is checked separately.
    std::shared_ptr<Troops::TroopData> troop = battleManager.Find(reserveTargetTroopData.lock().get());
    return troop && troop->view != nullptr && troop->view->Exists() ? troop : nullptr;
}

void BuildingZoneBattleSceneUIController::Update(const SimKit::Frame& f, int32_t playerIndex) {
    // Objects are switched only when the wanted state changes, not on every frame.
    if (reserveSpawnPointStatus != reserveSpawnPointIsActive) {
        Switch(reserveSpawnPoint.Get(), reserveSpawnPointStatus);
        Switch(orderProjectileTrajectory.Get(), reserveSpawnPointStatus);
        reserveSpawnPointIsActive = reserveSpawnPointStatus;
    }
    if (!reserveSpawnPointStatus) return;
    ReserveTargetPoint* marker = reserveSpawnPoint.Get();
    if (reserveIsSpell) {
        if (marker != nullptr) marker->SetWorldPosition(reserveDesiredPosition);
        return;
    }
    const SimKit::FixedVector3 desired{ToFixed(reserveDesiredPosition.x), ToFixed(reserveDesiredPosition.y), ToFixed(reserveDesiredPosition.z)};
    // With a target position the strategy only reads the frame (it draws no random numbers).
    const Mathf::Vector3 point =
        ToVector(squadSpawnController.GetPoint(const_cast<SimKit::Frame&>(f), playerIndex, true, desired).Position);
    if (marker != nullptr) marker->SetWorldPosition(point);
    Effects::OrderProjectileTrajectory* arrow = orderProjectileTrajectory.Get();
    if (arrow == nullptr) return;
    arrow->SetWorldPosition(point);
    const std::shared_ptr<Troops::TroopData> target = LiveTargetTroop();
    // Read anew on each update, so the arrow follows a moving troop and falls back to the pointer
    // once the troop is gone.
    arrow->SetTarget(target ? target->view->Position() : reserveDesiredPosition);
}

}  // namespace Halvrek::Client::Battle
