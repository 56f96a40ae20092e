#pragma once
// Placement where a squad enters the field where its card is dropped: the marker follows the pointer and
// is hidden while the pointer is over a troop or back over the hand.
#include "client/battlefield/sceneui/BaseBattleSceneUIController.h"
#include "client/battlefield/sceneui/ReserveTargetPoint.h"

namespace Halvrek::Client::Battle {

class DefaultBattleSceneUIController final : public BaseBattleSceneUIController {
public:
    using BaseBattleSceneUIController::BaseBattleSceneUIController;

    void LoadFromPool() override;
    void ReturnToPool() override;
    void Update(const SimKit::Frame&, int32_t) override {}
    void ShowSpawnArea(bool status, bool isSpell, bool isOrder) override;
    void ShowReserveTargetPoint(bool isSpell, bool status, const std::string& name, int32_t cardLevel, float radius,
                                int32_t targetMana) override;
    void ShowReserveTargetPoint(bool status, bool isCardReturn, std::shared_ptr<Troops::TroopData> targetTroopData) override;
    void SetPositionReserveTargetPoint(Mathf::Vector3 position) override;
    void ShowNotEnoughManaReserveTargetPoint(bool status, int32_t currentMana) override;

    [[nodiscard]] Effects::BasePooledObject* MapBorder() const { return mapBorder.Get(); }
    [[nodiscard]] ReserveTargetPoint* Marker() const override { return reserveTargetPoint.Get(); }

private:
    Engine::Ref<Effects::BasePooledObject> mapBorder;
    Engine::Ref<ReserveTargetPoint> reserveTargetPoint;
};

}  // namespace Halvrek::Client::Battle
