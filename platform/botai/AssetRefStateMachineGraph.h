#pragma once
// Typed references to the bot-AI assets: one asset id, 0 naming none; resolved by the frame.
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/SimAssetId.h"

namespace Halvrek::BotAI {

class StateMachineGraph;
class BlackboardInitializer;

struct AssetRefStateMachineGraph {
    using AssetType = StateMachineGraph;
    SimKit::SimAssetId Id;
    constexpr bool operator==(const AssetRefStateMachineGraph&) const = default;
    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Id", &AssetRefStateMachineGraph::Id}};
};

struct AssetRefBlackboardInitializer {
    using AssetType = BlackboardInitializer;
    SimKit::SimAssetId Id;
    constexpr bool operator==(const AssetRefBlackboardInitializer&) const = default;
    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Id", &AssetRefBlackboardInitializer::Id}};
};

}  // namespace Halvrek::BotAI
