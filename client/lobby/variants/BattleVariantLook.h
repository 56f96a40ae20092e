#pragma once
// A battle variant as the lobby's screens show it: the selector's cells and the main screen's mode button.
#include <cstdint>
#include <string>

#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Lobby {

enum class BattleVariantRewardType : int32_t { Empty = 0, Default = 1, RuneChest = 2, CardChest = 3, CardExperienceMultiplier = 4 };

// Read from the battle variants director when a screen sets itself up.
struct BattleVariantView {
    int32_t battleMode = 0;
    bool isDisabled = false, isUnlocked = false, isRewardReceived = false, isActive = false, isSpecialEvent = false;
    int32_t tokensReward = 0;
    BattleVariantRewardType rewardType = BattleVariantRewardType::Empty;
    int32_t timeToActivation = 0, timeToDeactivation = 0;
    // The variant's view content: the battle-mode and description colours, the special-event frame sprites.
    Mathf::Color battleModeColor{1, 1, 1, 1}, descriptionColor{1, 1, 1, 1};
    std::string frameTopSprite, frameBottomSprite;
    [[nodiscard]] bool Usable() const { return isUnlocked && isRewardReceived; }
};

// The battle mode's enumeration name ("WinPoints"), the key of its texts and pictures.
[[nodiscard]] const char* BattleModeName(int32_t battleMode);

}  // namespace Halvrek::Client::Lobby
