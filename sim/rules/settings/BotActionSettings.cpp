/*
 * Decides whether a computer opponent's action may start and whether a point lies in the action's
 * area. Apart from the unconditional case, an activation check first matches the battle mode, then
 * asks IsPercentBattleTimePassed, and only then compares the sides' points, flags, portal health
 * or towers. The area checks of both action types pick or scale their bounds and end in the shared
 * InCircle and InRectangle, which count the border as inside. The settings themselves are only
 * read here.
 */
#include "platform/simkit/FixedMath.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/settings/BaseBotActionSettings.h"
#include "sim/rules/settings/ControlPointBotActionSettings.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/rules/settings/SquadDestructionBotActionSettings.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;
using SimKit::FixedVector3;

namespace {

const FixedPoint Two = FixedPoint::FromInt(2);

bool InCircle(FixedVector3 center, FixedVector3 point, FixedPoint radius) {
    return FixedVector3::GroundDistance(center, point) <= radius;
}
// Axis-aligned and blind to height. It takes half sizes, so callers must halve a full width first:
// with halfX 3, a point 3 away along X is still inside.
bool InRectangle(FixedVector3 center, FixedVector3 point, FixedPoint halfX, FixedPoint halfZ) {
    return SimKit::FixedMath::Abs(center.X - point.X) <= halfX && SimKit::FixedMath::Abs(center.Z - point.Z) <= halfZ;
}

}  // namespace

bool BaseBotActionSettings::IsPercentBattleTimePassed(const SimKit::Frame& frame) const {
    const BattleController& controller = Globals(frame).BattleController;
    // Without a total time there is no fraction to compute, and this return also prevents a
    // division by zero.
    if (controller.TotalBattleTime == 0) return false;
    const FixedPoint fraction = controller.BattleTimer / FixedPoint::FromInt(controller.TotalBattleTime);
    // Strictly greater: with a threshold of 0.5, a timer of 90 out of 180 does not pass yet, while
    // 91 does.
    return fraction > PercentTimeStartCheckGameMode;
}

bool BaseBotActionSettings::IsSatisfyCommonConditionActivation(SimKit::Frame& frame, int32_t opponentIdTeam) const {
    // Teams are 0 and 1; the caller names the opponent and the bot is the other one.
    const int32_t botTeam = opponentIdTeam == 0 ? 1 : 0;
    const BattleMode mode = Globals(frame).BattleMode;
    switch (CommonConditionActivation) {
        case BotCommonConditionActivation::Always:
            return true;
        case BotCommonConditionActivation::LessPoints: {
            // Points are compared only in the modes listed here; in another mode this condition
            // never activates the action.
            if (mode != BattleMode::WinPoints && mode != BattleMode::FlagPoints) return false;
            if (!IsPercentBattleTimePassed(frame)) return false;
            SimKit::EntityHandle botEntity;
            SimKit::EntityHandle opponentEntity;
            Army bot;
            Army opponent;
            // Both armies must be found, since a default Army would give a meaningless comparison.
            if (!ArmyHelper::TryGetArmy(frame, botTeam, botEntity, bot) ||
                !ArmyHelper::TryGetArmy(frame, opponentIdTeam, opponentEntity, opponent)) {
                return false;
            }
            // A tie does not count as being behind, and the same holds for flags and portal health
            // below.
            return bot.WinPoints < opponent.WinPoints;
        }
        case BotCommonConditionActivation::LessFlags: {
            if (mode != BattleMode::FlagCapture && mode != BattleMode::KingOfTheHill) return false;
            if (!IsPercentBattleTimePassed(frame)) return false;
            int32_t amount = 0;
            int32_t team0 = 0;
            int32_t team1 = 0;
            // The owner counts come back by team number, so they are mapped to own and other
            // afterwards; amount is not used here.
            BattleHelper::GetFlagOwnersData(frame, amount, team0, team1, true);
            const int32_t own = botTeam == 0 ? team0 : team1;
            const int32_t other = botTeam == 0 ? team1 : team0;
            return own < other;
        }
        case BotCommonConditionActivation::LessPortalHealth: {
            if (mode != BattleMode::EndlessDeck || !IsPercentBattleTimePassed(frame)) return false;
            FixedPoint team0;
            FixedPoint team1;
            BattleHelper::GetTeamPortalHealth(frame, team0, team1);
            return (botTeam == 0 ? team0 : team1) < (botTeam == 0 ? team1 : team0);
        }
        case BotCommonConditionActivation::OpponentPortalHealthLessThen:
            if (mode != BattleMode::EndlessDeck || !IsPercentBattleTimePassed(frame)) return false;
            // Looks at the opponent's portal alone, so the bot may be ahead or behind.
            return BattleHelper::GetPortalHealthPercent(frame, opponentIdTeam) < PercentHealthOpponentPortal;
        case BotCommonConditionActivation::AllOpponentTowersAlive: {
            if (mode != BattleMode::EndlessDeck || !IsPercentBattleTimePassed(frame)) return false;
            const MapSettings* map = FindMapSettings(frame);
            if (map == nullptr) return false;
            int32_t team0 = 0;
            int32_t team1 = 0;
            BattleHelper::GetTeamTowerCount(frame, team0, team1);
            const int32_t opponentTowers = opponentIdTeam == 0 ? team0 : team1;
            // Team 0's tower list supplies the full count for either opponent, which relies on
            // both teams having equally many towers on the map.
            return opponentTowers == static_cast<int32_t>(map->GetTeamData(0).Towers.size());
        }
    }
    // Reached only when the stored condition matches none of the cases; such an action stays
    // inactive.
    return false;
}

// Positions are written from team 1's side and mirrored for the other team. For team 0, (3, 0, 5)
// becomes (3, 0, -5) with Transverse and (-3, 0, -5) with Diagonal; height is kept.
FixedVector3 BaseBotActionSettings::GetPosition(FixedVector3 position, BotPointSymmetryType symmetryType,
                                                int32_t idTeam) {
    if (idTeam == 1) return position;
    switch (symmetryType) {
        case BotPointSymmetryType::Transverse:
            return {position.X, position.Y, -position.Z};
        case BotPointSymmetryType::Diagonal:
            return {-position.X, position.Y, -position.Z};
    }
    return position;
}

bool SquadDestructionBotActionSettings::IsPointAtCircle(FixedVector3 center, FixedVector3 point,
                                                        bool useActivationBounds) const {
    // Separate activation and deactivation bounds let an action start and stop at different
    // distances.
    return InCircle(center, point, useActivationBounds ? Radius.Activation : Radius.Deactivation);
}

bool SquadDestructionBotActionSettings::IsPointAtRectangle(FixedVector3 center, FixedVector3 point,
                                                           bool useActivationBounds) const {
    const FixedPoint x = useActivationBounds ? XSize.Activation : XSize.Deactivation;
    const FixedPoint z = useActivationBounds ? ZSize.Activation : ZSize.Deactivation;
    // XSize and ZSize are full widths: an XSize of 6 reaches 3 to each side of the center.
    return InRectangle(center, point, x / Two, z / Two);
}

bool SquadDestructionBotActionSettings::IsPointAtArea(FixedVector3 center, FixedVector3 point,
                                                      bool useActivationBounds) const {
    switch (AreaType) {
        case BotAreaType::Circle:
            return IsPointAtCircle(center, point, useActivationBounds);
        case BotAreaType::Rectangle:
            return IsPointAtRectangle(center, point, useActivationBounds);
    }
    return false;
}

bool ControlPointBotActionSettings::IsPointAtArea(FixedVector3 center, FixedVector3 point,
                                                  FixedPoint multiplier) const {
    switch (AreaType) {
        case BotAreaType::Circle:
            return InCircle(center, point, multiplier * Radius);
        case BotAreaType::Rectangle:
            // The multiplier scales the reach from the center, just as it scales the radius above:
            // XSize 8 with multiplier 1.5 reaches 6 to each side. A multiplier of 1 gives the
            // configured area.
            return InRectangle(center, point, multiplier * (XSize / Two), multiplier * (ZSize / Two));
    }
    return false;
}

}  // namespace Halvrek::Systems
