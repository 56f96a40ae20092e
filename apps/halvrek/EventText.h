#pragma once
// One delivered battle event as a line of text: "EventOnSendEmoji(PlayerIndex=1, Code="hello")".
#include <string>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::App {

[[nodiscard]] std::string DescribeEvent(const SimKit::SimEvent& event);
// A fixed-point value in decimal, four places, without floating point.
[[nodiscard]] std::string Decimal(SimKit::FixedPoint v);

}  // namespace Halvrek::App
