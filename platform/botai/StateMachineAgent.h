#pragma once
// Component: the state of one entity's hierarchical state machine. All zero means no machine;
// StateMachineRuntime::Start fills it in. Only the runtime writes it.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/botai/AssetRefStateMachineGraph.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"

namespace Halvrek::BotAI {

struct StateMachineAgent {
    AssetRefStateMachineGraph Graph;  // none: no machine
    int32_t CurrentState = 0;         // the active leaf state's index in the graph
    SimKit::FrameBool Entered;        // whether the active states' enter actions have run
    uint64_t PendingEvents = 0;       // one bit per event name of the graph, taken by the next update
    SimKit::FixedPoint TimeInState;   // seconds since the active leaf was entered

    [[nodiscard]] bool HasMachine() const { return !Graph.Id.IsNone(); }

    static constexpr std::string_view TypeName = "StateMachineAgent";
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Graph", &StateMachineAgent::Graph},
        SimKit::Field{"CurrentState", &StateMachineAgent::CurrentState},
        SimKit::Field{"Entered", &StateMachineAgent::Entered},
        SimKit::Field{"PendingEvents", &StateMachineAgent::PendingEvents},
        SimKit::Field{"TimeInState", &StateMachineAgent::TimeInState},
    };
};

}  // namespace Halvrek::BotAI
