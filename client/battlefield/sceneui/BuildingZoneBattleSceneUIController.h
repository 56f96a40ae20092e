#pragma once
// Placement where a squad enters at the point of the own portal's building zones nearest to the drop
// point: while a squad card is aimed the marker sits at that spawn point and a preview arrow runs from
// it to the pointer or to the enemy troop under the pointer; the zones are shown while it is aimed.
#include "client/battlefield/effects/OrderTrajectory.h"
#include "client/battlefield/sceneui/BaseBattleSceneUIController.h"
#include "client/battlefield/sceneui/ReserveTargetPoint.h"
#include "client/battlefield/sceneui/SceneUIPorts.h"
#include "sim/rules/armies/AtPointBuildingZoneSquadSpawnController.h"

namespace Halvrek::Client::Battle {

class BuildingZoneBattleSceneUIController final : public BaseBattleSceneUIController {
public:
    BuildingZoneBattleSceneUIController(Services services, ISceneTroops& battleManager)
        : BaseBattleSceneUIController(services), battleManager(battleManager) {}

    void LoadFromPool() override;
    void ReturnToPool() override;
    void Update(const SimKit::Frame& f, int32_t playerIndex) override;
    void ShowSpawnArea(bool status, bool isSpell, bool isOrder) override;
    void ShowReserveTargetPoint(bool isSpell, bool status, const std::string& name, int32_t cardLevel, float radius,
                                int32_t targetMana) override;
    void ShowReserveTargetPoint(bool status, bool isCardReturn, std::shared_ptr<Troops::TroopData> targetTroopData) override;
    void SetPositionReserveTargetPoint(Mathf::Vector3 position) override { reserveDesiredPosition = position; }
    void ShowNotEnoughManaReserveTargetPoint(bool status, int32_t currentMana) override;

    [[nodiscard]] Effects::BasePooledObject* MapBorder() const { return mapBorder.Get(); }
    [[nodiscard]] ReserveTargetPoint* Marker() const override { return reserveSpawnPoint.Get(); }
    [[nodiscard]] Effects::OrderProjectileTrajectory* PreviewArrow() const { return orderProjectileTrajectory.Get(); }

private:
    // The target troop while it is still registered and its view exists.
    [[nodiscard]] std::shared_ptr<Troops::TroopData> LiveTargetTroop() const;

    ISceneTroops& battleManager;
    Systems::AtPointBuildingZoneSquadSpawnController squadSpawnController;
    Engine::Ref<Effects::BasePooledObject> mapBorder;
    bool reserveIsSpell = false;
    std::weak_ptr<Troops::TroopData> reserveTargetTroopData;
    Mathf::Vector3 reserveDesiredPosition;
    bool reserveStatus = false;
    Engine::Ref<ReserveTargetPoint> reserveSpawnPoint;
    bool reserveSpawnPointIsActive = false;
    bool reserveSpawnPointStatus = false;
    Engine::Ref<Effects::OrderProjectileTrajectory> orderProjectileTrajectory;
};

}  // namespace Halvrek::Client::Battle
