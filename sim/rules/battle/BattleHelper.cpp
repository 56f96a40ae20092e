#include "sim/rules/battle/BattleHelper.h"

#include "platform/simkit/SimLog.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/battle/FrameHelper.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;

bool BattleHelper::IsFlagHasOwner(const Flag& flag, int32_t allyTeamId, int32_t opponentTeamId, bool ignoreInvader) {
    if (flag.IdOwner != allyTeamId) return false;
    if (ignoreInvader) return true;
    return !flag.IsStruggle && flag.IdInvader != opponentTeamId && flag.Progress == FixedPoint::One;
}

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

BattleStatisticsInfo BattleHelper::GetBattleStatisticsInfo(SimKit::Frame& frame, const BattleResultInfo& result) {
    const FrameGlobals& globals = Globals(frame);
    const BattleController& controller = globals.BattleController;
    BattleStatisticsInfo info;
    info.BattleMode = globals.BattleMode;
    info.Duration = result.FinishType == BattleFinishType::Time ? controller.TotalBattleTime : controller.BattleTimer.FloorToInt();
    GetFlagsStatistics(frame, info);
    GetPointsStatistics(frame, info);
    GetPortalsStatistics(frame, info);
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
    const int32_t target = GetBattleSettings(frame).Container.WinPoints.TargetWinPoints.FloorToInt();
    StatisticsProgress* progress[2] = {&info.PointsEarnedTeam0, &info.PointsEarnedTeam1};
    for (int32_t player = 0; player < 2; ++player) {
        SimKit::EntityHandle army;
        int32_t points = 0;
        if (FrameHelper::TryFindArmyOfPlayer(frame, player, army)) {
            if (const Army* a = frame.TryGetPointer<Army>(army); a != nullptr) points = a->WinPoints.FloorToInt();
        }
        *progress[player] = StatisticsProgress(points, target);
    }
}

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

}  // namespace Halvrek::Systems
