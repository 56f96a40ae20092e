#pragma once
// One delivered battle event as a line of text: "EventOnSendEmoji(PlayerIndex=1, Code="hello")".
#include <string>
#include <string_view>

#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/SimEvent.h"

namespace Halvrek::App {

[[nodiscard]] std::string DescribeEvent(const SimKit::SimEvent& event);
// A fixed-point value in decimal, four places, without floating point.
[[nodiscard]] std::string Decimal(SimKit::FixedPoint v);

// Text from outside (a peer's emoji code, a file name) as it may reach a terminal: control
// characters, quotes and backslashes escaped.
[[nodiscard]] std::string Printable(std::string_view text);

}  // namespace Halvrek::App
