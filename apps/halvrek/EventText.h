#pragma once
// One delivered battle event as a line of text: "EventOnSendEmoji(PlayerIndex=1, Code="hello")".
#include <string>

#include "platform/simkit/SimEvent.h"

namespace Halvrek::App {

[[nodiscard]] std::string DescribeEvent(const SimKit::SimEvent& event);

}  // namespace Halvrek::App
