#pragma once
// Stateless battle queries and rules: flags and their win points, portals and towers, the winner
// rules of defeat and points, and the end-of-battle statistics.
#include <cstdint>
#include <vector>

#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/BattleFinishType.h"

#include "platform/simkit/Frame.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/components/BattleStatisticsInfo.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/LaneType.h"
#include "sim/rules/settings/MapSettings.h"

namespace Halvrek::Systems {

class BattleHelper {
public:
    // Whether the ally owns the flag; unless ignoreInvader, only when the flag is not contested, the
    // opponent is not inside and the capture is complete.
    [[nodiscard]] static bool IsFlagHasOwner(const Flag& flag, int32_t allyTeamId, int32_t opponentTeamId, bool ignoreInvader);
    // Counts every flag, and those owned by each player.
    static void GetFlagOwnersData(SimKit::Frame& frame, int32_t& amountFlags, int32_t& team0Flags, int32_t& team1Flags,
                                  bool ignoreInvader);
    // 3D distance from the flag to the point within the flag's radius (the radius included).
    [[nodiscard]] static bool IsPointInFlag(const Flag& flag, const SimKit::EntityTransform& flagTransform,
                                            SimKit::FixedVector3 point);
    [[nodiscard]] static bool IsPointInAnyFlag(SimKit::Frame& frame, SimKit::FixedVector3 point);
    // Pays the flags' win points of this tick to the owners' armies (point modes).
    static void UpdateFlagWinPoints(SimKit::Frame& frame);

    // Health of each side's portal (0 without one; the last found when a side has several).
    static void GetTeamPortalHealth(SimKit::Frame& frame, SimKit::FixedPoint& team0Health, SimKit::FixedPoint& team1Health);
    [[nodiscard]] static SimKit::FixedPoint GetPortalHealthPercent(SimKit::Frame& frame, int32_t teamId);
    // Standing towers (health above 0) of each side.
    static void GetTeamTowerCount(SimKit::Frame& frame, int32_t& team0Count, int32_t& team1Count);
    static bool TryGetPortal(SimKit::Frame& frame, int32_t teamId, SimKit::EntityHandle& portal);
    static bool TryGetOppositePortal(SimKit::Frame& frame, int32_t allyTeamId, SimKit::EntityHandle& portal);

    // When the entity has a SpawnHolder: its lane, a new list with a copy of each point in order and
    // a new empty zone list with room for 8.
    static void SetupSpawnHolderPoints(SimKit::Frame& frame, SimKit::EntityHandle entity, LaneType lane,
                                       const std::vector<MapSettings::PointWithRotation>& points);
    // When the entity has a SpawnHolder: a new zone list, one zone per map entry in order, each the
    // entry's lane and the borders of its base zone.
    static void SetupSpawnHolderZones(SimKit::Frame& frame, SimKit::EntityHandle entity,
                                      const std::vector<MapSettings::BuildingZones>& zones);

    // 2 when both reached their target, else the player who did, else -1.
    [[nodiscard]] static int32_t GetArmyWinnerByPoints(const Army& army0, const Army& army1);
    // The winner by the defeat flags: 0, 1, 2 (both beaten alike) or -1.
    [[nodiscard]] static int32_t GetArmyWinnerByDefeat(const Army& army0, const Army& army1);
    // Winner (-1 for none) and finish type of the point modes, from defeat and points together.
    static int32_t GetArmyWinnerForPointsMode(const Army& army0, const Army& army1, BattleFinishType& finishType);

    // The statistics of a battle that ends with this result.
    [[nodiscard]] static BattleStatisticsInfo GetBattleStatisticsInfo(SimKit::Frame& frame, const BattleResultInfo& result);
    static void GetFlagsStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info);
    static void GetPointsStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info);
    static void GetPortalsStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info);
    static void GetTowersStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info);
};

}  // namespace Halvrek::Systems
