/*
 * Gathers a finished battle's figures into one value record that can be compared and hashed. Each
 * team figure is a pair of members, so picking a side means picking a member, not indexing an
 * array. Cards, flags, points and towers are StatisticsProgress, an amount out of a total, while
 * destroyed portals are bare counts. Unlike the components, the record has no template type beside
 * it.
 */
#pragma once
// The end-of-battle statistics sent with the battle-ended event. Team0 / Team1 name the player who
// achieved the figure; figures that do not apply to the battle's mode are 0 (and 0 out of 0).
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/components/FixedString64.h"
#include "sim/schema/components/StatisticsProgress.h"
#include "sim/schema/components/ValueHash.h"

namespace Halvrek::Systems {

struct BattleStatisticsInfo {
    // The default is FlagCapture, value 0, so a record that was never filled in looks like one
    // from that mode. The mode also tells which figures apply, so set it together with them.
    Systems::BattleMode BattleMode = Systems::BattleMode::FlagCapture;
    int32_t Duration = 0;
    int32_t PortalsDestroyedTeam0 = 0;
    int32_t PortalsDestroyedTeam1 = 0;
    StatisticsProgress CardsLeftTeam0;
    StatisticsProgress CardsLeftTeam1;
    StatisticsProgress FlagsCapturedTeam0;
    StatisticsProgress FlagsCapturedTeam1;
    StatisticsProgress PointsEarnedTeam0;
    StatisticsProgress PointsEarnedTeam1;
    StatisticsProgress TowersDestroyedTeam0;
    StatisticsProgress TowersDestroyedTeam1;
    FixedString64 MapCode;

    bool operator==(const BattleStatisticsInfo&) const = default;
    // Goes through RecordValueHash under the name GetHash, as BattleResultInfo does with 1213, and
    // not through the SchemaRecordHash and GetHashCode pair used by the components.
    [[nodiscard]] int32_t GetHash() const { return RecordValueHash(*this, 1217); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"BattleMode", &BattleStatisticsInfo::BattleMode},
        SimKit::Field{"Duration", &BattleStatisticsInfo::Duration},
        SimKit::Field{"PortalsDestroyedTeam0", &BattleStatisticsInfo::PortalsDestroyedTeam0},
        SimKit::Field{"PortalsDestroyedTeam1", &BattleStatisticsInfo::PortalsDestroyedTeam1},
        SimKit::Field{"CardsLeftTeam0", &BattleStatisticsInfo::CardsLeftTeam0},
        SimKit::Field{"CardsLeftTeam1", &BattleStatisticsInfo::CardsLeftTeam1},
        SimKit::Field{"FlagsCapturedTeam0", &BattleStatisticsInfo::FlagsCapturedTeam0},
        SimKit::Field{"FlagsCapturedTeam1", &BattleStatisticsInfo::FlagsCapturedTeam1},
        SimKit::Field{"PointsEarnedTeam0", &BattleStatisticsInfo::PointsEarnedTeam0},
        SimKit::Field{"PointsEarnedTeam1", &BattleStatisticsInfo::PointsEarnedTeam1},
        SimKit::Field{"TowersDestroyedTeam0", &BattleStatisticsInfo::TowersDestroyedTeam0},
        SimKit::Field{"TowersDestroyedTeam1", &BattleStatisticsInfo::TowersDestroyedTeam1},
        SimKit::Field{"MapCode", &BattleStatisticsInfo::MapCode},
    };
};

}  // namespace Halvrek::Systems
