#pragma once
// What a quest tile and a battle-results quest line are filled from, and what a tap on a tile that
// cannot be claimed does.
#include <cstdint>
#include <string>

#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client::Progression {

enum class ClickQuestType : int32_t {
    Default = 0,
    HighlightPlayButton = 1,
    GoToCollectionForUpgrade = 2,
    GoToCollectionForSort = 3,
    GoToCollectionToSpecificCard = 4,
    GoToBattleVariants = 5,
    GoToFriends = 6,
};

struct QuestItemUIInfo {
    std::string Description;
    int32_t TokenReward = 0;
    std::string BGSprite;   // empty: none
    std::string QuestIcon;  // empty: none
    float CurrentProgress = 0;
    float PrevProgress = 0;
    float MaxProgress = 0;
    bool isComplete = false;
    bool isWarPassQuest = false;
    bool isActiveQuest = false;
    bool isAvailable = false;
    bool IsNeedStartTimer = false;
    Wire::TimeSpan UnlockTimeSpan;
    bool isPlanned = false;
    bool isViewedQuest = false;
    ClickQuestType clickQuestType = ClickQuestType::Default;

    [[nodiscard]] float NormalizedProgress() const { return CurrentProgress / MaxProgress; }
};

struct QuestItemBattleUIInfo {
    std::string Description;
    float CurrentProgress = 0;
    float PrevProgress = 0;
    float MaxProgress = 0;
    bool isComplete = false;

    [[nodiscard]] float NormalizedProgress() const { return CurrentProgress / MaxProgress; }
};

}  // namespace Halvrek::Client::Progression
