/*
 * Answers questions about the battle by scanning the frame's entities and reading the globals, and
 * keeps no state of its own between calls. Flag ownership feeds both the flag counts and the final
 * statistics, while the winner rules work purely on the two armies passed in. The rules by defeat
 * and by points are computed separately and then merged into one winner and finish type for the
 * point modes. The statistics are gathered by one entry method, whose helpers each check the
 * battle mode and leave their fields untouched when the mode does not use them.
 */
#include "sim/rules/battle/BattleHelper.h"

#include "platform/simkit/SimLog.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/battle/FrameHelper.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/BuildingZone.h"
#include "sim/schema/components/PointWithRotation.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventFlagBroughtWinPoint.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;

// With ignoreInvader the owner id alone decides, so a flag under attack still counts for its
// owner. Without it a flag owned by team 0 stops counting as soon as team 1 is the invader, a
// struggle is on, or Progress is anything other than exactly One.
bool BattleHelper::IsFlagHasOwner(const Flag& flag, int32_t allyTeamId, int32_t opponentTeamId, bool ignoreInvader) {
    if (flag.IdOwner != allyTeamId) return false;
    if (ignoreInvader) return true;
    return !flag.IsStruggle && flag.IdInvader != opponentTeamId && flag.Progress == FixedPoint::One;
}

// The total includes flags that neither side gets. With three flags, one held by each team and one
// contested, strict counting gives 3, 1 and 1, so the two team counts need not add up to the
// total.
void BattleHelper::GetFlagOwnersData(SimKit::Frame& frame, int32_t& amountFlags, int32_t& team0Flags, int32_t& team1Flags,
                                     bool ignoreInvader) {
    amountFlags = 0;
    team0Flags = 0;
    team1Flags = 0;
    for (auto& f : frame.Filter<Flag>()) {
        const Flag& flag = *f.Get<Flag>();
        ++amountFlags;
        if (IsFlagHasOwner(flag, 0, 1, ignoreInvader)) ++team0Flags;
        if (IsFlagHasOwner(flag, 1, 0, ignoreInvader)) ++team1Flags;
    }
}

bool BattleHelper::IsPointInFlag(const Flag& flag, const SimKit::EntityTransform& flagTransform, SimKit::FixedVector3 point) {
    // Compared on exact squares, so a point at the radius itself counts as inside.
    const SimKit::FixedVector3 d = point - flagTransform.Position;
    // Raw values are squared in 128 bits because a product of two 64-bit raws can exceed 64 bits.
    // Both sides of the comparison carry the same scale, so no shift back and no square root is
    // needed: a radius of 10 is raw 655360, and a point 10 away on one axis gives equal squares.
    const __int128 x = d.X.RawValue;
    const __int128 y = d.Y.RawValue;
    const __int128 z = d.Z.RawValue;
    const __int128 r = flag.Radius.RawValue;
    // Squaring would lose the sign, so without this check a radius of -1 would act like a radius
    // of 1.
    if (r < 0) return false;
    return x * x + y * y + z * z <= r * r;
}

bool BattleHelper::IsPointInAnyFlag(SimKit::Frame& frame, SimKit::FixedVector3 point) {
    for (auto& f : frame.Filter<Flag, SimKit::EntityTransform>()) {
        if (IsPointInFlag(*f.Get<Flag>(), *f.Get<SimKit::EntityTransform>(), point)) return true;
    }
    return false;
}

// Works in two passes: the flags are summed per owning team first, then each army is paid its sum.
// An army holding two flags therefore gets one AddWinPoints call with twice the step instead of
// two calls.
void BattleHelper::UpdateFlagWinPoints(SimKit::Frame& frame) {
    // The velocity is points per second for one flag, so the tick length turns it into this tick's
    // share. At a velocity of 0.5 and a tick of 0.02 s a flag yields about 0.01 points.
    const FixedPoint step = GetBattleSettings(frame).Container.WinPoints.FlagWinPointsVelocity * frame.DeltaTime();
    // Team id -> points of this tick, in the order the teams first appear.
    int32_t teams[4] = {};
    FixedPoint points[4] = {};
    int32_t count = 0;
    for (auto& f : frame.Filter<Flag>()) {
        Flag& flag = *f.Get<Flag>();
        if (flag.IdOwner < 0) {
            // A flag that loses its owner also loses its unfinished fraction, so the next owner
            // starts from zero towards the next event.
            flag.AccumulatedWinPoints = FixedPoint::Zero;
            continue;
        }
        // A contested flag, or one with a foreign invader, pays nothing this tick but keeps its
        // accumulated fraction. An invader id of -1 means nobody is capturing, and the owner's own
        // id does not block the payment.
        if (flag.IsStruggle || (flag.IdInvader != flag.IdOwner && flag.IdInvader != -1)) continue;
        int32_t slot = 0;
        while (slot < count && teams[slot] != flag.IdOwner) ++slot;
        if (slot == count) {
            if (count == 4) continue;  // owners are team ids 0 to 2; a fifth distinct one cannot occur
            teams[count] = flag.IdOwner;
            points[count] = FixedPoint::Zero;
            ++count;
        }
        points[slot] += step;
        flag.AccumulatedWinPoints += step;
        // The accumulator only times the event; the armies are paid from the points array. The
        // remainder is carried over to keep the rhythm exact: 0.98 plus a step of 0.05 raises one
        // event and leaves 0.03. At most one event is raised per flag and tick.
        if (flag.AccumulatedWinPoints >= FixedPoint::One) {
            frame.Events().Raise<EventFlagBroughtWinPoint>(f.Entity);
            flag.AccumulatedWinPoints -= FixedPoint::One;
        }
    }
    // With no paying flag there is nothing to hand out, so the army pass is skipped.
    if (count == 0) return;
    for (auto& f : frame.Filter<Army, Team>()) {
        const int32_t id = f.Get<Team>()->ID;
        for (int32_t slot = 0; slot < count; ++slot) {
            if (teams[slot] != id) continue;
            Army army = *f.Get<Army>();
            army.AddWinPoints(frame, f.Entity, points[slot]);
            break;
        }
    }
}

// Both outputs are cleared first, so a side without a portal reads the same as a side whose portal
// has no health left.
void BattleHelper::GetTeamPortalHealth(SimKit::Frame& frame, FixedPoint& team0Health, FixedPoint& team1Health) {
    team0Health = FixedPoint::Zero;
    team1Health = FixedPoint::Zero;
    for (auto& f : frame.Filter<Team, Body, Portal>()) {
        const int32_t id = f.Get<Team>()->ID;
        if (id == 0) team0Health = f.Get<Body>()->CurrentHealth;
        if (id == 1) team1Health = f.Get<Body>()->CurrentHealth;
    }
}

// Takes the first matching portal. The zero for a missing portal cannot be told apart from a
// destroyed one; use TryGetPortal where that difference matters.
FixedPoint BattleHelper::GetPortalHealthPercent(SimKit::Frame& frame, int32_t teamId) {
    for (auto& f : frame.Filter<Team, Body, Portal>()) {
        if (f.Get<Team>()->ID != teamId) continue;
        return f.Get<Body>()->HealthPercent();
    }
    return FixedPoint::Zero;
}

void BattleHelper::GetTeamTowerCount(SimKit::Frame& frame, int32_t& team0Count, int32_t& team1Count) {
    team0Count = 0;
    team1Count = 0;
    for (auto& f : frame.Filter<Team, Body, Tower>()) {
        // A tower entity can still be present with its health used up, so counting entities alone
        // would overstate the standing towers.
        if (!f.Get<Body>()->IsAlive()) continue;
        const int32_t id = f.Get<Team>()->ID;
        if (id == 0) ++team0Count;
        if (id == 1) ++team1Count;
    }
}

bool BattleHelper::TryGetPortal(SimKit::Frame& frame, int32_t teamId, SimKit::EntityHandle& portal) {
    for (auto& f : frame.Filter<Team, Portal>()) {
        if (f.Get<Team>()->ID == teamId) {
            portal = f.Entity;
            return true;
        }
    }
    // The output is reset on failure so that a caller reusing a handle does not keep the portal of
    // an earlier lookup.
    portal = SimKit::EntityHandle{};
    return false;
}

bool BattleHelper::TryGetOppositePortal(SimKit::Frame& frame, int32_t allyTeamId, SimKit::EntityHandle& portal) {
    // Only meaningful for teams 0 and 1: every id other than 0 is answered with team 0's portal.
    return TryGetPortal(frame, allyTeamId == 0 ? 1 : 0, portal);
}

// Call this before SetupSpawnHolderZones for the same entity. It installs an empty zone list, so
// running it afterwards would replace the zones already set.
void BattleHelper::SetupSpawnHolderPoints(SimKit::Frame& frame, SimKit::EntityHandle entity, LaneType lane,
                                          const std::vector<MapSettings::PointWithRotation>& points) {
    SpawnHolder* holder = frame.TryGetPointer<SpawnHolder>(entity);
    if (holder == nullptr) return;
    holder->Lane = lane;
    // The list is allocated in the frame and the holder receives its pointer, so the points become
    // part of the frame's state and do not refer back to the map settings.
    SimKit::FrameList<PointWithRotation> list = frame.AllocateList<PointWithRotation>(static_cast<int32_t>(points.size()));
    for (const MapSettings::PointWithRotation& p : points) list.Add(PointWithRotation{p._position, p._rotation});
    holder->Points(list.Ptr());
    holder->Zones(frame.AllocateList<BuildingZone>(8).Ptr());
}

// Replaces whatever zone list the holder had, including the empty one from SetupSpawnHolderPoints.
// The lane and the points are left alone.
void BattleHelper::SetupSpawnHolderZones(SimKit::Frame& frame, SimKit::EntityHandle entity,
                                         const std::vector<MapSettings::BuildingZones>& zones) {
    SpawnHolder* holder = frame.TryGetPointer<SpawnHolder>(entity);
    if (holder == nullptr) return;
    SimKit::FrameList<BuildingZone> list = frame.AllocateList<BuildingZone>(static_cast<int32_t>(zones.size()));
    for (const MapSettings::BuildingZones& z : zones) list.Add(BuildingZone{z.Lane, z.BaseZone.XBorder, z.BaseZone.ZBorder});
    holder->Zones(list.Ptr());
}

int32_t BattleHelper::GetArmyWinnerByPoints(const Army& army0, const Army& army1) {
    const bool reached0 = army0.IsTargetWinPointsReached();
    const bool reached1 = army1.IsTargetWinPointsReached();
    if (reached0 && reached1) return BattleResultInfo::Draw;
    if (reached0) return 0;
    if (reached1) return 1;
    return BattleResultInfo::NoWinner;
}

// Uses two stages of defeat. IsDefeated alone already stops an army from winning, but the opponent
// wins only once IsDefeatedConfirm is set. In between the result stays open, so an opponent beaten
// during that time turns the outcome into the double-defeat case.
int32_t BattleHelper::GetArmyWinnerByDefeat(const Army& army0, const Army& army1) {
    if (army0.IsDefeated && army1.IsDefeated) {
        // When both are beaten, the side whose last card was a spell wins, provided the other
        // side's was not. If both or neither ended on a spell, it is a draw.
        if (army0.IsLastAppliedCardSpell && !army1.IsLastAppliedCardSpell) return 0;
        if (army1.IsLastAppliedCardSpell && !army0.IsLastAppliedCardSpell) return 1;
        return BattleResultInfo::Draw;
    }
    if (army1.IsDefeatedConfirm && !army0.IsDefeated) return 0;
    if (army0.IsDefeatedConfirm && !army1.IsDefeated) return 1;
    return BattleResultInfo::NoWinner;
}

// Merges defeat (d) and points (p), each 0, 1, 2 for a draw or -1 for none. Examples: d 0 with p
// -1 gives player 0 by Extermination; d 0 with p 1 gives a draw by Points; d 2 with p 1 gives
// player 1 by Points.
int32_t BattleHelper::GetArmyWinnerForPointsMode(const Army& army0, const Army& army1, BattleFinishType& finishType) {
    const int32_t d = GetArmyWinnerByDefeat(army0, army1);
    const int32_t p = GetArmyWinnerByPoints(army0, army1);
    // Agreement counts as Points, and this includes both being -1. The finish type therefore means
    // something only when the returned winner is not -1.
    if (d == p) {
        finishType = BattleFinishType::Points;
        return d;
    }
    if (d >= 0 && p == BattleResultInfo::NoWinner) {
        finishType = BattleFinishType::Extermination;
        return d;
    }
    if (d == 0 || d == 1) {
        // Both armies reached their target, so points cannot separate them and the defeat decides.
        if (p == BattleResultInfo::Draw) {
            finishType = BattleFinishType::Extermination;
            return d;
        }
        // One side beaten, the other at its target: the two rules cancel out.
        finishType = BattleFinishType::Points;
        return BattleResultInfo::Draw;
    }
    // d is 2 or -1, and p is a player or a draw other than d.
    finishType = BattleFinishType::Points;
    return p;
}

BattleStatisticsInfo BattleHelper::GetBattleStatisticsInfo(SimKit::Frame& frame, const BattleResultInfo& result) {
    const FrameGlobals& globals = Globals(frame);
    const BattleController& controller = globals.BattleController;
    BattleStatisticsInfo info;
    info.BattleMode = globals.BattleMode;
    // A battle that ran out of time reports its nominal length, because the timer can have stepped
    // past it on the last tick. Other endings report whole elapsed seconds, so 95.7 becomes 95.
    info.Duration = result.FinishType == BattleFinishType::Time ? controller.TotalBattleTime : controller.BattleTimer.FloorToInt();
    GetFlagsStatistics(frame, info);
    GetPointsStatistics(frame, info);
    GetPortalsStatistics(frame, info);
    GetTowersStatistics(frame, info);
    info.CardsLeftTeam0 = ArmyHelper::GetArmyCardsLeft(frame, 0);
    info.CardsLeftTeam1 = ArmyHelper::GetArmyCardsLeft(frame, 1);
    if (const MapSettings* map = FindMapSettings(frame); map != nullptr) {
        // A name that does not fit must not abort the end of the battle: report its first 31 units.
        if (auto code = FixedString64::TryCreate(map->SceneName); code.has_value()) {
            info.MapCode = *code;
        } else {
            SimKit::SimLog::Error("Battle", "map scene name \"{}\" is longer than a map code holds", map->SceneName);
            info.MapCode.AssignFromTemplate(map->SceneName);
        }
    }
    return info;
}

void BattleHelper::GetFlagsStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info) {
    switch (Globals(frame).BattleMode) {
        case BattleMode::FlagCapture:
        case BattleMode::WinPoints:
        case BattleMode::FlagPoints:
        case BattleMode::KingOfTheHill: break;
        default: return;
    }
    int32_t all = 0;
    int32_t team0 = 0;
    int32_t team1 = 0;
    // Invaders are ignored here: a flag being contested at the final moment is still credited to
    // its owner.
    GetFlagOwnersData(frame, all, team0, team1, true);
    info.FlagsCapturedTeam0 = StatisticsProgress(team0, all);
    info.FlagsCapturedTeam1 = StatisticsProgress(team1, all);
}

void BattleHelper::GetPointsStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info) {
    switch (Globals(frame).BattleMode) {
        case BattleMode::WinPoints:
        case BattleMode::FlagPoints:
        case BattleMode::AutoBattle: break;
        default: return;
    }
    // Target and earned points are both rounded down, so 37.9 points towards a target of 100 are
    // reported as 37 of 100.
    const int32_t target = GetBattleSettings(frame).Container.WinPoints.TargetWinPoints.FloorToInt();
    StatisticsProgress* progress[2] = {&info.PointsEarnedTeam0, &info.PointsEarnedTeam1};
    for (int32_t player = 0; player < 2; ++player) {
        SimKit::EntityHandle army;
        // A player without an army is reported with 0 points against the same target.
        int32_t points = 0;
        if (FrameHelper::TryFindArmyOfPlayer(frame, player, army)) {
            if (const Army* a = frame.TryGetPointer<Army>(army); a != nullptr) points = a->WinPoints.FloorToInt();
        }
        *progress[player] = StatisticsProgress(points, target);
    }
}

// Adds to the counters instead of setting them, so info must arrive with them at zero, as it does
// from GetBattleStatisticsInfo. A second call on the same info would count each portal twice.
void BattleHelper::GetPortalsStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info) {
    if (Globals(frame).BattleMode != BattleMode::EndlessDeck) return;
    for (auto& f : frame.Filter<Portal, Team, Body>()) {
        if (f.Get<Body>()->CurrentHealth > FixedPoint::Zero) continue;
        // A destroyed portal counts for the side that does not own it.
        if (f.Get<Team>()->ID == 0) {
            ++info.PortalsDestroyedTeam1;
        } else {
            ++info.PortalsDestroyedTeam0;
        }
    }
}

void BattleHelper::GetTowersStatistics(SimKit::Frame& frame, BattleStatisticsInfo& info) {
    if (Globals(frame).BattleMode != BattleMode::EndlessDeck) return;
    const MapSettings* map = FindMapSettings(frame);
    // Team 0's tower list supplies the total for both sides, which relies on the map giving each
    // side the same number of towers.
    const int32_t total = map != nullptr ? static_cast<int32_t>(map->_team0.Towers.size()) : 0;
    int32_t standing0 = 0;
    int32_t standing1 = 0;
    GetTeamTowerCount(frame, standing0, standing1);
    // Each side is credited with the towers the other side has lost. With a total of 3 and one
    // tower of team 1 standing, team 0 has destroyed 2 of 3.
    info.TowersDestroyedTeam0 = StatisticsProgress(total - standing1, total);
    info.TowersDestroyedTeam1 = StatisticsProgress(total - standing0, total);
}

}  // namespace Halvrek::Systems
