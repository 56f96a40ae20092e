#pragma once
// The reward screens' templates that their tests build in code, by the template's kind (the asset's
// bytes): the components and named children each view finds.
#include <string>

namespace Halvrek::Engine {
class GameObject;
}

namespace Halvrek::Client::Testing {

// The daily login panel, a day's tile and its gold item, the consolation panel and the chest screen's
// gold counter (RewardTemplates.cpp).
void FillRewardTemplates(const std::string& kind, Engine::GameObject& root);

} // namespace Halvrek::Client::Testing
