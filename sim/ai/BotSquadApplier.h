#pragma once
// Where the computer plays a squad card: which slot, which opponent troop the new squad goes for
// and, for a ranged squad spawned inside the building zones, a point that keeps the target in range
// while no troop stands too close. No random draws are made here.
#include <cstdint>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/BuildingZone.h"
#include "sim/schema/components/Troop.h"

namespace Halvrek::Systems {

class CardSettings;
class SquadCardSettings;

class BaseBotSpawnTypeSquadApplier {
public:
    // A snapshot of one opponent troop.
    struct TroopData {
        SimKit::EntityHandle E;
        Systems::Troop Troop;
        const CardSettings* Settings = nullptr;
    };

    virtual ~BaseBotSpawnTypeSquadApplier() = default;
    // The outputs keep their start values (false, zero, none) when nothing is found.
    virtual void TrySetupTarget(SimKit::Frame& frame, int32_t allyTeamId, const SquadCardSettings& settings, int32_t level,
                                bool& hasTargetPosition, SimKit::FixedVector3& targetPosition,
                                SimKit::EntityHandle& targetEntity) const = 0;
    [[nodiscard]] static std::vector<TroopData> GetTroopsData(SimKit::Frame& frame, const std::vector<SimKit::EntityHandle>& troops);
};

// The spawn types with their own points leave everything to the spawn rules.
class DefaultBotSpawnTypeSquadApplier final : public BaseBotSpawnTypeSquadApplier {
public:
    void TrySetupTarget(SimKit::Frame&, int32_t, const SquadCardSettings&, int32_t, bool&, SimKit::FixedVector3&,
                        SimKit::EntityHandle&) const override {}
};

class AtPointBotSpawnTypeSquadApplier final : public BaseBotSpawnTypeSquadApplier {
public:
    // An opponent troop counts as near the zones within this distance of a zone.
    const SimKit::FixedPoint maxDistanceFindTargetFromZone = SimKit::FixedPoint::FromInt(10);
    // No opponent troop within this radius of a ranged squad's spawn point, none of the own side
    // within it / 1.5; half of it is the step by which the search distance shrinks.
    const SimKit::FixedPoint radiusCheckNoOpponentTroops = SimKit::FixedPoint::FromInt(8);
    const int32_t maxAngleFindOptimalPoisitionForRanged = 135;
    const int32_t stepAngleFindOptimalPoisitionForRanged = 20;

    void TrySetupTarget(SimKit::Frame& frame, int32_t allyTeamId, const SquadCardSettings& settings, int32_t level,
                        bool& hasTargetPosition, SimKit::FixedVector3& targetPosition,
                        SimKit::EntityHandle& targetEntity) const override;

    bool TryGetOpponentTargetByCounterCards(SimKit::Frame& frame, const SquadCardSettings& settings, int32_t level,
                                            const std::vector<TroopData>& opponentTroops, TroopData& targetTroop) const;
    bool TryGetOpponentTargetWithMinHealth(SimKit::Frame& frame, const std::vector<TroopData>& opponentTroops,
                                           TroopData& targetTroop) const;
    bool TryGetTargetPositionForRangeSquad(SimKit::Frame& frame, int32_t allyTeamId, const std::vector<BuildingZone>& zones,
                                           SimKit::FixedPoint minDistance, SimKit::FixedPoint maxDistance,
                                           const TroopData& targetTroop, SimKit::FixedVector3& position) const;
    [[nodiscard]] SimKit::FixedVector3 GetPositionForCheck(const TroopData& targetTroop, int32_t currentAngle,
                                                           SimKit::FixedVector3 fromTargetDirection,
                                                           SimKit::FixedPoint checkDistance) const;
    [[nodiscard]] SimKit::FixedPoint GetSpawnPositionWeight(const TroopData& targetTroop, SimKit::FixedVector3 spawnPosition,
                                                            int32_t angle) const;
    bool IsPositionAvailableForSpawn(SimKit::Frame& frame, int32_t allyTeamId, const std::vector<BuildingZone>& zones,
                                     int32_t currentAngle, SimKit::FixedVector3 fromTargetDirection, const TroopData& targetTroop,
                                     SimKit::FixedPoint minDistance, SimKit::FixedPoint checkDistance,
                                     SimKit::FixedVector3& position) const;
    // The raw quotient above which a found point is good enough (0.9).
    static constexpr int64_t GoodEnoughRatioRaw = 58982;
};

class BotSquadApplier {
public:
    // The first slot holding the card (false without one) and, with AtPointBuildingZone spawning,
    // the target entity and, for a ranged squad, its spawn point.
    static bool CanApply(SimKit::Frame& frame, int32_t allyTeamId, const SquadCardSettings& settings, int32_t level,
                         int32_t& slotId, bool& hasTargetPosition, SimKit::FixedVector3& targetPosition,
                         SimKit::EntityHandle& targetEntity);
};

}  // namespace Halvrek::Systems
