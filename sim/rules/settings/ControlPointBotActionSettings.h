/*
 * Holds the tuning data of a control-point action as plain public fields, which the Fields table
 * binds to their names in the content. Two methods turn that data into answers about the map.
 * GetPosition passes the stored Position to the base class together with a symmetry type and a
 * team, and IsPointAtArea tests a point against an area around a center that the caller supplies.
 */
#pragma once
// A computer-opponent action that holds a point of the map, scored by the state of a linked flag.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "sim/rules/settings/BaseBotActionSettings.h"
#include "sim/schema/components/BotControlPointConditionActivation.h"
#include "sim/schema/components/BotControlPointLink.h"

namespace Halvrek::Systems {

class ControlPointBotActionSettings
    : public SimKit::AssetBase<ControlPointBotActionSettings, BaseBotActionSettings> {
public:
    static constexpr std::string_view ClassName = "ControlPointBotActionSettings";

    BotControlPointConditionActivation ConditionActivation = BotControlPointConditionActivation::Always;
    BotAreaType AreaType = BotAreaType::Circle;
    SimKit::FixedVector3 Position;
    // The sizes are fixed-point, a raw integer with 65536 standing for 1.0, so a size of 2.5 is
    // held as raw 163840.
    SimKit::FixedPoint Radius;
    SimKit::FixedPoint XSize;
    SimKit::FixedPoint ZSize;
    BotControlPointLink Link = BotControlPointLink::Simple;
    int32_t SimpleScoreActive = 0;
    int32_t FlagScoreNeutral = 0;
    int32_t FlagScoreOur = 0;
    int32_t FlagScoreOther = 0;
    int32_t FlagScoreStruggle = 0;
    int32_t ScoreNotActive = 0;

    [[nodiscard]] BotActionType Type() const override { return BotActionType::ControlPoint; }
    // This overload hides the base's GetPosition, so the base call has to be qualified;
    // unqualified, the name would find just this two-parameter form and the three arguments would
    // not compile.
    [[nodiscard]] SimKit::FixedVector3 GetPosition(BotPointSymmetryType symmetryType, int32_t idTeam) const {
        return BaseBotActionSettings::GetPosition(Position, symmetryType, idTeam);
    }

    // As the squad-destruction area, with the single sizes scaled by multiplier.
    [[nodiscard]] bool IsPointAtArea(SimKit::FixedVector3 center, SimKit::FixedVector3 point,
                                     SimKit::FixedPoint multiplier) const;

    // The table has to stay below the members it points to, because the initializer of a static
    // member sees only what is declared above it. A field added to the class needs an entry here
    // too, or it cannot be reached by name.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"ConditionActivation", &ControlPointBotActionSettings::ConditionActivation},
        SimKit::Field{"AreaType", &ControlPointBotActionSettings::AreaType},
        SimKit::Field{"Position", &ControlPointBotActionSettings::Position},
        SimKit::Field{"Radius", &ControlPointBotActionSettings::Radius},
        SimKit::Field{"XSize", &ControlPointBotActionSettings::XSize},
        SimKit::Field{"ZSize", &ControlPointBotActionSettings::ZSize},
        SimKit::Field{"Link", &ControlPointBotActionSettings::Link},
        SimKit::Field{"SimpleScoreActive", &ControlPointBotActionSettings::SimpleScoreActive},
        SimKit::Field{"FlagScoreNeutral", &ControlPointBotActionSettings::FlagScoreNeutral},
        SimKit::Field{"FlagScoreOur", &ControlPointBotActionSettings::FlagScoreOur},
        SimKit::Field{"FlagScoreOther", &ControlPointBotActionSettings::FlagScoreOther},
        SimKit::Field{"FlagScoreStruggle", &ControlPointBotActionSettings::FlagScoreStruggle},
        SimKit::Field{"ScoreNotActive", &ControlPointBotActionSettings::ScoreNotActive},
    };
};

}  // namespace Halvrek::Systems
