#pragma once
// Component of a behaviour-tree agent. The battle registers and serialises it; no system runs trees
// yet. Its five runtime lists belong to the agent: AiAgentSystem frees them when it is removed.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/botai/BTDataValue.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameHeapRef.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/SimAssetId.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::BotAI {

struct BehaviourTreeAgent {
    SimKit::SimAssetId Tree;         // the behaviour-tree asset
    SimKit::SimAssetId Current;      // the node running now
    SimKit::FrameListPtr<SimKit::SimAssetId> ActiveServices;     // services of the running branch
    SimKit::FrameListPtr<BTDataValue> DataValues;                // the tree's variables
    SimKit::FrameListPtr<SimKit::SimAssetId> DynamicComposites;  // composites re-evaluated each tick
    SimKit::FrameListPtr<uint8_t> NodesStatus;                   // status per node of the tree
    SimKit::FrameListPtr<SimKit::FixedPoint> ServicesEndTimes;   // when each active service runs next

    static constexpr std::string_view TypeName = "BehaviourTreeAgent";
    // Removal handler: the list references go; AiAgentSystem has freed the lists by then.
    static void OnRemoved(SimKit::Frame&, SimKit::EntityHandle, BehaviourTreeAgent* c) {
        c->ActiveServices = {};
        c->DataValues = {};
        c->DynamicComposites = {};
        c->NodesStatus = {};
        c->ServicesEndTimes = {};
    }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Tree", &BehaviourTreeAgent::Tree},
        SimKit::Field{"Current", &BehaviourTreeAgent::Current},
        SimKit::Field{"ActiveServices", &BehaviourTreeAgent::ActiveServices},
        SimKit::Field{"DataValues", &BehaviourTreeAgent::DataValues},
        SimKit::Field{"DynamicComposites", &BehaviourTreeAgent::DynamicComposites},
        SimKit::Field{"NodesStatus", &BehaviourTreeAgent::NodesStatus},
        SimKit::Field{"ServicesEndTimes", &BehaviourTreeAgent::ServicesEndTimes},
    };
};

}  // namespace Halvrek::BotAI
