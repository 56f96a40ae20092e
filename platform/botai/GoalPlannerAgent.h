#pragma once
// Component of a goal-oriented planner agent. The battle registers and serialises it; no system
// plans yet. World and goal states are bit sets of the planner's facts.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimAssetId.h"

namespace Halvrek::BotAI {

struct GoalPlannerAgent {
    SimKit::SimAssetId Planner;      // the planner asset
    SimKit::SimAssetId CurrentGoal;
    SimKit::SimAssetId CurrentTask;  // the plan step running now
    int32_t CurrentPlanIndex = 0;
    uint64_t WorldState = 0;
    uint64_t GoalState = 0;
    SimKit::FixedPoint LastReplanTime;

    static constexpr std::string_view TypeName = "GoalPlannerAgent";
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Planner", &GoalPlannerAgent::Planner},
        SimKit::Field{"CurrentGoal", &GoalPlannerAgent::CurrentGoal},
        SimKit::Field{"CurrentTask", &GoalPlannerAgent::CurrentTask},
        SimKit::Field{"CurrentPlanIndex", &GoalPlannerAgent::CurrentPlanIndex},
        SimKit::Field{"WorldState", &GoalPlannerAgent::WorldState},
        SimKit::Field{"GoalState", &GoalPlannerAgent::GoalState},
        SimKit::Field{"LastReplanTime", &GoalPlannerAgent::LastReplanTime},
    };
};

}  // namespace Halvrek::BotAI
