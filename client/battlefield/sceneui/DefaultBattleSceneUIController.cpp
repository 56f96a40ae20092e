/*
 * Takes a map border and a placement marker from the pool, hides both, and then forwards the show,
 * move and warning calls to them. Calls go through the Refs and do nothing when these are empty.
 */
#include "client/battlefield/sceneui/DefaultBattleSceneUIController.h"

namespace Halvrek::Client::Battle {

void DefaultBattleSceneUIController::LoadFromPool() {
    mapBorder = TakeMapBorder();
    ShowSpawnArea(false, false, false);
    reserveTargetPoint = TakeFromPool<ReserveTargetPoint>(battleSceneUISO.ReserveTargetPointKey);
    // Picks the three-argument overload, whose first argument is the visibility; in the
    // six-argument one it is isSpell.
    ShowReserveTargetPoint(false, false, nullptr);
}

void DefaultBattleSceneUIController::ReturnToPool() {
    Give(mapBorder.Get());
    Give(reserveTargetPoint.Get());
    // Emptied so that later calls can't move or show an object which now belongs to the pool.
    mapBorder = {};
    reserveTargetPoint = {};
}

void DefaultBattleSceneUIController::ShowSpawnArea(bool status, bool, bool) {
    if (auto* border = mapBorder.Get()) border->SetActive(status);
}

void DefaultBattleSceneUIController::ShowReserveTargetPoint(bool isSpell, bool status, const std::string& name, int32_t cardLevel,
                                                           float radius, int32_t targetMana) {
    // Filled in before it is switched on; hiding skips this and leaves the old content.
    if (status)
        if (auto* marker = reserveTargetPoint.Get()) marker->Setup(isSpell, name, cardLevel, radius, targetMana);
    ShowReserveTargetPoint(status, false, nullptr);
}

void DefaultBattleSceneUIController::ShowReserveTargetPoint(bool status, bool, std::shared_ptr<Troops::TroopData>) {
    if (auto* marker = reserveTargetPoint.Get()) marker->SetActive(status);
}

void DefaultBattleSceneUIController::SetPositionReserveTargetPoint(Mathf::Vector3 position) {
    if (auto* marker = reserveTargetPoint.Get()) marker->SetWorldPosition(position);
}

void DefaultBattleSceneUIController::ShowNotEnoughManaReserveTargetPoint(bool status, int32_t currentMana) {
    if (auto* marker = reserveTargetPoint.Get()) marker->ShowNotEnoughMana(status, currentMana);
}

}  // namespace Halvrek::Client::Battle
