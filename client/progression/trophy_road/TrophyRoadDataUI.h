#pragma once
// The records of the trophy road list's cells: one per arena, then the endless record. The panel's
// mediator builds them; the cells show them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadRewardServices.h"
#include "client/progression/trophy_road/TrophyRoadUIServices.h"
#include "client/services/MetaServicePorts.h"
#include "client/services/TrophyRoadSystem.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Progression {

using RewardState = Services::TrophyRoadSystem::RewardState;

struct ArenaData {
    int32_t index = 0;
    bool isLocked = false;
    bool isViewed = false;
    bool isCurrent = false;
    bool isMaximum = false;
    bool isPlayAnimation = false;
    bool isLastArena = false;
    RewardState rewardState = RewardState::Locked;
    std::string sprite;
    Services::ArenaModelAndSettings settings;
    TrophyRoadThemedArena* animationArena = nullptr;
    Engine::Transform* animationArenaPoolRoot = nullptr;
    Services::GameType gameType = Services::GameType::None;  // never set by the panel
};

struct ProgressViewData {
    bool useLastArenaProgress = false;
    float currentProgressLength = 0;
    float oldProgressLength = 0;
    std::vector<int32_t> dynamicProgress;
    Services::ArenaModelAndSettings arena;
    Services::ArenaModelAndSettings nextArena;
    IUIRewardFactory* uiRewardFactory = nullptr;
    std::vector<ProgressRewardItemUI*>* rewardItemsUi = nullptr;  // the cell's reward items, set by the cell
    std::vector<RewardState> rewardStates;
};

struct AvailableCardsData {
    std::vector<std::string> availableCardsCode;
};

struct EndlessData {
    IUIRewardFactory* rewardFactory = nullptr;
    ProgressRewardItemUI* progressReward = nullptr;
    const SharedLogic::GameSettingsModels::EndlessSettings* settings = nullptr;
    RewardState availableRewardState = RewardState::Locked;
    int32_t availableRewardIndex = -1;
    bool hasAvailableReward = false;
    std::vector<int32_t> dynamicProgress;
    float currentProgressLength = 0;
    float oldProgressLength = 0;
};

struct TrophyRoadDataUI {
    int32_t rating = 0;
    int32_t maxPoints = 0;
    Mathf::Vector2 cellSize;
    std::shared_ptr<ArenaData> arena;
    std::shared_ptr<ProgressViewData> progress;
    std::shared_ptr<AvailableCardsData> cards;
    bool isEndless = false;
    std::shared_ptr<EndlessData> endless;  // shared by every record of one build
};

}  // namespace Halvrek::Client::Progression
