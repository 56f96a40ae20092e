#pragma once
// ArmySpawnSystem: position 13 of the battle's system list, a signal-only system. Creates the army
// entity of a team from its dealt slots, and the squad of a played troop card (with its units) at a
// spawn point chosen by the battle's spawn strategy.
#include <cstdint>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "sim/rules/armies/AtPointBuildingZoneSquadSpawnController.h"
#include "sim/rules/armies/BaseSquadSpawnController.h"
#include "sim/schema/components/SquadSpawnType.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalSpawnArmy.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadAtPoint.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadFromHand.h"

namespace Halvrek::Systems {

class SquadCardSettings;

class ArmySpawnSystem : public SimKit::SignalOnlySystem,
                        public ISignalSpawnArmy,
                        public ISignalSpawnSquadFromHand,
                        public ISignalSpawnSquadAtPoint {
public:
    static constexpr SystemId Id = SystemId::ArmySpawnSystem;
    // A squad ordered to a target at most this far (ground plane) from its spawn point gets no order.
    static constexpr SimKit::FixedPoint MinOrderDistance = SimKit::FixedPoint::FromRaw(13107);  // 0.2
    // A unit's top speed relative to its squad's, so that units can catch up with their slots.
    static constexpr SimKit::FixedPoint UnitSpeedFactor = SimKit::FixedPoint::FromRaw(72089);  // 1.1

    void SpawnArmy(SimKit::Frame& frame, int32_t teamIndex, ArmySlotContainer container, SimKit::FixedPoint manaMultiplier) override;
    void SpawnSquadFromHand(SimKit::Frame& frame, int32_t playerIndex, HandCard handCard, SimKit::FrameBool hasTargetPosition,
                            SimKit::FixedVector3 targetPosition, SimKit::EntityHandle targetSquadEntity) override;
    void SpawnSquadAtPoint(SimKit::Frame& frame, int32_t playerIndex, HandCard handCard, SimKit::FixedVector3 position,
                           SimKit::FixedQuaternion rotation) override;

    // The strategy registered for a spawn type; the single-point one for any unknown value.
    [[nodiscard]] const BaseSquadSpawnController& GetSpawnController(SquadSpawnType type) const;
    // The point for a squad of this player: the target (or the target squad's position) is passed on.
    [[nodiscard]] PointWithRotation GetSquadSpawnPoint(SimKit::Frame& frame, int32_t playerIndex, bool hasTargetPosition,
                                                       SimKit::FixedVector3 targetPosition,
                                                       SimKit::EntityHandle targetSquadEntity) const;

    // The squad entity (none when the card names no squad card).
    static SimKit::EntityHandle SpawnSquad(SimKit::Frame& frame, int32_t playerIndex, const HandCard& handCard,
                                           SimKit::FixedVector3 position, SimKit::FixedQuaternion rotation,
                                           bool hasTargetPosition, SimKit::FixedVector3 targetPosition,
                                           SimKit::EntityHandle targetSquadEntity);

private:
    static void SpawnUnits(SimKit::Frame& frame, int32_t playerIndex, SimKit::EntityHandle squad, const SquadCardSettings& card,
                           const HandCard& handCard);
    static void SetupUnitAttack(SimKit::Frame& frame, SimKit::EntityHandle unit, const SquadCardSettings& card,
                                SimKit::FixedPoint gradeMultiplier);

    SinglePointSquadSpawnController singlePoint_;
    NearBuildingSquadSpawnController nearBuilding_;
    AtPointBuildingZoneSquadSpawnController atPointBuildingZone_;
};

}  // namespace Halvrek::Systems
