#pragma once
// Checks of the battle scene's ports that need the battle's headers: here apart from the rig, so that
// its users need not include them.
#include <optional>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::Client::Testing {

struct PortCheck {
    std::string service;
    bool real = false;    // resolves to its real class
    bool single = false;  // every request gives the same instance
};
// The local player and the tutorials' hand-lock ports of the scope.
[[nodiscard]] std::vector<PortCheck> CheckBattlePlayerPorts(DI::DiContainer& scope);
[[nodiscard]] std::optional<bool> HandLockOf(DI::DiContainer& scope, const std::string& tutorialCode, Systems::BattleMode mode);
[[nodiscard]] std::string BattlePlayerName(DI::DiContainer& scope);

} // namespace Halvrek::Client::Testing
