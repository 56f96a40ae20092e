#pragma once
#include <string_view>

namespace Halvrek::BotAI::BotAiLog {

// The simulation log channel of the bot-AI runtime.
inline constexpr std::string_view Channel = "BotAI";

}  // namespace Halvrek::BotAI::BotAiLog
