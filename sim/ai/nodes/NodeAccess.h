#pragma once
// What every battle node reads first: the entity's blackboard, the battle clock, handle validity.
#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/BlackboardKey.h"
#include "platform/simkit/Frame.h"
#include "sim/rules/battle/Time.h"

namespace Halvrek::Systems::Nodes {

[[nodiscard]] inline BotAI::AgentBlackboard* Board(SimKit::Frame& frame, SimKit::EntityHandle e) {
    return frame.TryGetPointer<BotAI::AgentBlackboard>(e);
}

template <class T>
[[nodiscard]] T Read(SimKit::Frame& frame, SimKit::EntityHandle e, const BotAI::BlackboardKey& key) {
    const BotAI::AgentBlackboard* board = Board(frame, e);
    return board != nullptr ? board->Get<T>(frame, key) : T{};
}

template <class T>
void Write(SimKit::Frame& frame, SimKit::EntityHandle e, const BotAI::BlackboardKey& key, const T& value) {
    if (BotAI::AgentBlackboard* board = Board(frame, e)) board->Set(frame, key, value);
}

[[nodiscard]] inline bool IsValid(const SimKit::Frame& frame, SimKit::EntityHandle e) {
    return !e.IsNone() && frame.Exists(e);
}

[[nodiscard]] inline SimKit::FixedPoint Now(const SimKit::Frame& frame) { return Time::GetCurrentTime(frame); }

// The rate limit shared by many nodes: due when now - stamp >= rate.
[[nodiscard]] inline bool IsDue(SimKit::Frame& frame, SimKit::EntityHandle e, const BotAI::BlackboardKey& stampKey,
                                SimKit::FixedPoint rate) {
    return Now(frame) - Read<SimKit::FixedPoint>(frame, e, stampKey) >= rate;
}

}  // namespace Halvrek::Systems::Nodes
