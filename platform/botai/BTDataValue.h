#pragma once
// One data value of a behaviour-tree agent (a tree's variables), as stored in its frame-heap list.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"

namespace Halvrek::BotAI {

struct BTDataValue {
    int32_t IntegerValue = 0;
    SimKit::FixedPoint FPValue;

    constexpr bool operator==(const BTDataValue&) const = default;
    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"IntegerValue", &BTDataValue::IntegerValue},
                                                      SimKit::Field{"FPValue", &BTDataValue::FPValue}};
};

}  // namespace Halvrek::BotAI
