#pragma once
// What the trophy road's list uses of the reward screens: the reward item of a trophy road step, the
// reward factory that hands out pooled reward items and containers, and the recycled-cell view base
// of the list. Their owners implement them; only the operations the list calls are here.
#include <functional>
#include <string>

#include "client/progression/trophy_road/HandlerList.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "meta/model/rewards/BaseReward.h"

namespace Halvrek::Client::Progression {

class TrophyRoadRewardContainerUI;

enum class TrophyRoadRewardContainerType : int32_t { First = 0, Default = 1, Last = 2 };

[[nodiscard]] std::string ContainerTypeName(TrophyRoadRewardContainerType type);

// A trophy road step's reward item (pooled).
class ProgressRewardItemUI : public Engine::Component {
public:
    using RewardState = Services::TrophyRoadSystem::RewardState;
    // Locked, available or obtained look; stops the bounce.
    virtual void UpdateState(RewardState state) = 0;
    virtual void SetFirstAvailableState() = 0;
    virtual void CallReturnToPool() = 0;
    // Hides the obtained, locked and ready-to-obtain backgrounds.
    virtual void DisableBackgrounds() = 0;
    virtual void Dispose() {}

    Services::TrophyRoadRewardId trophyRoadRewardId;
    // A tap in the Available state, and in the Locked state.
    HandlerList<Services::TrophyRoadRewardId, Engine::Transform&> TrophyRoadReadyToObtainButtonClickAction;
    HandlerList<> LockedButtonClickAction;
};

class IUIRewardFactory {
public:
    virtual ~IUIRewardFactory() = default;
    // A pooled container of the type under parent ("UI/Rewards/TrophyRoad/Container/" + type name).
    virtual TrophyRoadRewardContainerUI* GetTrophyRoadRewardContainer(TrophyRoadRewardContainerType type,
                                                                      Engine::Transform* parent) = 0;
    // The trophy-road item of the reward's type under parent; false when the type has none.
    virtual bool TryGetUIItemForTrophyroadReward(const SharedLogic::Source::RewardData::BaseReward& reward,
                                                 Engine::Transform* parent, ProgressRewardItemUI*& item) = 0;
};

// A cell of the recycled-cell list.
class RecycledCellView {
public:
    virtual ~RecycledCellView() = default;
    // The list's refresh of a visible cell.
    virtual void RefreshCellView() = 0;
};

}  // namespace Halvrek::Client::Progression
