#pragma once
// A computer-opponent action that sends squads to destroy wanted targets in an area.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "sim/rules/settings/BaseBotActionSettings.h"
#include "sim/schema/components/BotSquadDestructionConditionActivation.h"

namespace Halvrek::Systems {

class SquadDestructionBotActionSettings
    : public SimKit::AssetBase<SquadDestructionBotActionSettings, BaseBotActionSettings> {
public:
    static constexpr std::string_view ClassName = "SquadDestructionBotActionSettings";

    // One size of the area: Activation while the action is not active, Deactivation while it is.
    struct ActivationDeactivationValues {
        SimKit::FixedPoint Activation;
        SimKit::FixedPoint Deactivation;
        static constexpr auto Fields =
            SimKit::FieldTable{SimKit::Field{"Activation", &ActivationDeactivationValues::Activation},
                       SimKit::Field{"Deactivation", &ActivationDeactivationValues::Deactivation}};
    };

    BotSquadDestructionConditionActivation ConditionActivation = BotSquadDestructionConditionActivation::Always;
    BotAreaType AreaType = BotAreaType::Circle;
    SimKit::FixedVector3 Position;
    ActivationDeactivationValues Radius;
    ActivationDeactivationValues XSize;
    ActivationDeactivationValues ZSize;
    int32_t ScoreHasTarget = 0;
    int32_t ScoreNoTarget = 0;
    std::vector<std::string> Targets;  // card codes of wanted targets

    [[nodiscard]] BotActionType Type() const override { return BotActionType::SquadDestruction; }
    [[nodiscard]] SimKit::FixedVector3 GetPosition(BotPointSymmetryType symmetryType, int32_t idTeam) const {
        return BaseBotActionSettings::GetPosition(Position, symmetryType, idTeam);
    }

    // On the ground plane, each size from Activation when useActivationBounds, else Deactivation:
    // a circle holds points at most Radius away, a rectangle those within half of XSize and half of
    // ZSize; another area type holds none.
    [[nodiscard]] bool IsPointAtArea(SimKit::FixedVector3 center, SimKit::FixedVector3 point,
                                     bool useActivationBounds) const;
    [[nodiscard]] bool IsPointAtCircle(SimKit::FixedVector3 center, SimKit::FixedVector3 point,
                                       bool useActivationBounds) const;
    [[nodiscard]] bool IsPointAtRectangle(SimKit::FixedVector3 center, SimKit::FixedVector3 point,
                                          bool useActivationBounds) const;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"ConditionActivation", &SquadDestructionBotActionSettings::ConditionActivation},
        SimKit::Field{"AreaType", &SquadDestructionBotActionSettings::AreaType},
        SimKit::Field{"Position", &SquadDestructionBotActionSettings::Position},
        SimKit::Field{"Radius", &SquadDestructionBotActionSettings::Radius},
        SimKit::Field{"XSize", &SquadDestructionBotActionSettings::XSize},
        SimKit::Field{"ZSize", &SquadDestructionBotActionSettings::ZSize},
        SimKit::Field{"ScoreHasTarget", &SquadDestructionBotActionSettings::ScoreHasTarget},
        SimKit::Field{"ScoreNoTarget", &SquadDestructionBotActionSettings::ScoreNoTarget},
        SimKit::Field{"Targets", &SquadDestructionBotActionSettings::Targets},
    };
};

}  // namespace Halvrek::Systems
