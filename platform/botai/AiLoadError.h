#pragma once
// Carries a load error's text from deep inside the bot-AI asset loaders to their entry points,
// which turn it into an error value. It never leaves this library.
#include <stdexcept>
#include <string>

namespace Halvrek::BotAI {

class AiLoadError : public std::runtime_error {
public:
    explicit AiLoadError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Halvrek::BotAI
