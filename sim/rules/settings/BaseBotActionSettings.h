#pragma once
// One utility action of the computer opponent (abstract): who may be assigned, how the score
// evolves over time, and the battle-mode condition under which the action can be active.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/components/BotActionType.h"
#include "sim/schema/components/BotAreaType.h"
#include "sim/schema/components/BotCommonConditionActivation.h"
#include "sim/schema/components/BotOrderType.h"
#include "sim/schema/components/BotPointSymmetryType.h"
#include "sim/schema/components/BotScoreOverTimeType.h"

namespace Halvrek::Systems {

class BaseBotActionSettings : public SimKit::AssetBase<BaseBotActionSettings> {
public:
    static constexpr std::string_view ClassName = "BaseBotActionSettings";

    std::string Name;
    BotOrderType OrderType = BotOrderType::Soft;
    bool DefenseModeAtEndPoint = false;
    int32_t TargetAssigners = 0;
    int32_t MaxAssigners = 0;
    std::vector<std::string> OnlyTheseAssigners;  // card codes allowed (empty: all)
    std::vector<std::string> ExcludedAssigners;   // card codes never assigned
    BotScoreOverTimeType ScoreOverTimeType = BotScoreOverTimeType::None;
    SimKit::FixedPoint ScoreOverTimeTargetValue;
    SimKit::FixedPoint ScoreOverTimeVelocity;
    BotCommonConditionActivation CommonConditionActivation = BotCommonConditionActivation::Always;
    SimKit::FixedPoint PercentTimeStartCheckGameMode;  // fraction of the battle time (0 to 1)
    SimKit::FixedPoint PercentHealthOpponentPortal;

    [[nodiscard]] virtual BotActionType Type() const = 0;

    // The battle-mode condition for the side whose opponent is opponentIdTeam.
    [[nodiscard]] bool IsSatisfyCommonConditionActivation(SimKit::Frame& frame, int32_t opponentIdTeam) const;
    // False for a total battle time of 0; else elapsed / total, as a FixedPoint fraction (integer
    // division of the raw values), strictly above PercentTimeStartCheckGameMode.
    [[nodiscard]] bool IsPercentBattleTimePassed(const SimKit::Frame& frame) const;

    // Positions are authored for team 1: team 1 keeps them; any other team gets (X, Y, -Z) with
    // Transverse and (-X, Y, -Z) with Diagonal (an unknown symmetry keeps the position).
    [[nodiscard]] static SimKit::FixedVector3 GetPosition(SimKit::FixedVector3 position,
                                                          BotPointSymmetryType symmetryType, int32_t idTeam);

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Name", &BaseBotActionSettings::Name},
        SimKit::Field{"OrderType", &BaseBotActionSettings::OrderType},
        SimKit::Field{"DefenseModeAtEndPoint", &BaseBotActionSettings::DefenseModeAtEndPoint},
        SimKit::Field{"TargetAssigners", &BaseBotActionSettings::TargetAssigners},
        SimKit::Field{"MaxAssigners", &BaseBotActionSettings::MaxAssigners},
        SimKit::Field{"OnlyTheseAssigners", &BaseBotActionSettings::OnlyTheseAssigners},
        SimKit::Field{"ExcludedAssigners", &BaseBotActionSettings::ExcludedAssigners},
        SimKit::Field{"ScoreOverTimeType", &BaseBotActionSettings::ScoreOverTimeType},
        SimKit::Field{"ScoreOverTimeTargetValue", &BaseBotActionSettings::ScoreOverTimeTargetValue},
        SimKit::Field{"ScoreOverTimeVelocity", &BaseBotActionSettings::ScoreOverTimeVelocity},
        SimKit::Field{"CommonConditionActivation", &BaseBotActionSettings::CommonConditionActivation},
        SimKit::Field{"PercentTimeStartCheckGameMode", &BaseBotActionSettings::PercentTimeStartCheckGameMode},
        SimKit::Field{"PercentHealthOpponentPortal", &BaseBotActionSettings::PercentHealthOpponentPortal},
    };
};

}  // namespace Halvrek::Systems
