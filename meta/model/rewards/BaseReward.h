#pragma once
// A reward: what a chest, product, road step or quest gives. Settings hold rewards as data;
// the rules copy them (Clone) before changing anything.
#include <cstdint>
#include <optional>
#include <string>

#include "meta/model/rewards/RewardType.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::RewardData {

class BaseReward {
public:
    // Wire members, in order.
    ::Halvrek::SharedLogic::Source::RewardData::RewardType RewardType =
        ::Halvrek::SharedLogic::Source::RewardData::RewardType::None;
    std::optional<std::string> Code;  // null when made without one
    int32_t Value = 0;
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    int32_t StepPerArena = 0;

    BaseReward() = default;
    BaseReward(::Halvrek::SharedLogic::Source::RewardData::RewardType type, std::optional<std::string> code,
               int32_t value)
        : RewardType(type), Code(std::move(code)), Value(value) {}
    BaseReward(::Halvrek::SharedLogic::Source::RewardData::RewardType type, int32_t value)
        : RewardType(type), Value(value) {}
    BaseReward(::Halvrek::SharedLogic::Source::RewardData::RewardType type, std::optional<std::string> code)
        : RewardType(type), Code(std::move(code)) {}

    [[nodiscard]] BaseReward Clone() const { return *this; }

    // All six members equal; the code compares as exact text (null only equals null).
    [[nodiscard]] bool Equals(const BaseReward* other) const { return other != nullptr && *this == *other; }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"RewardType">(&BaseReward::RewardType),
                         Key<"Code">(&BaseReward::Code),
                         Key<"Value">(&BaseReward::Value),
                         Key<"MinValue">(&BaseReward::MinValue),
                         Key<"MaxValue">(&BaseReward::MaxValue),
                         Key<"StepPerArena">(&BaseReward::StepPerArena));
    }

    friend bool operator==(const BaseReward&, const BaseReward&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::RewardData
