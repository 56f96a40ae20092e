#pragma once
// The records of the war pass screen's cells (one per level row, then the repeatable reward), the
// reward view a cell shows for each reward and the factory that hands those views out. The reward
// screens own the views and the factory; only the operations the cells call are here.
#include <cstdint>
#include <memory>
#include <optional>

#include "client/progression/trophy_road/HandlerList.h"
#include "client/quests/WarPassSystem.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::WarPass {

// A war-pass reward view (pooled).
class WarPassRewardItemUI : public Engine::Component {
public:
    // Locked, available or obtained look; stops the bounce.
    virtual void UpdateState(ProgressRewardState state) = 0;
    // The repeating bounce of the first claimable reward.
    virtual void SetFirstAvailableState() = 0;
    virtual void CallReturnToPool() = 0;
    // The lock drawn on premium rewards while the pass is not active.
    virtual void SetBlockedImage(bool shown) = 0;
    virtual void PlayUnlockAnimation() = 0;

    WarPassRewardId warPassRewardId;
    // A tap in the Available state, and in the Locked state.
    Progression::HandlerList<WarPassRewardId, Engine::Transform&> WarPassReadyToObtainButtonClickAction;
    Progression::HandlerList<> LockedButtonClickAction;
};

class IWarPassRewardFactory {
public:
    virtual ~IWarPassRewardFactory() = default;
    // The war-pass view of the reward's type under root; rewardWithPass takes the premium-line
    // template. False when the type has none.
    virtual bool TryGetUIItemForBattlePassReward(const BaseReward& reward, Engine::Transform* root, bool rewardWithPass,
                                                 WarPassRewardItemUI*& item) = 0;
};

struct RewardData {
    WarPassRewardItemUI* reward = nullptr;  // the view now shown for it
    ProgressRewardState state = ProgressRewardState::Locked;
    bool isFirstAvailable = false;
    [[nodiscard]] bool HasReward() const { return reward != nullptr; }
};

struct WarPassDataUI {
    std::optional<WarPassLevelModelAndSettings> modelAndSettings;
    std::optional<WarPassLevelModelAndSettings> nextModelAndSettings;  // none for the repeatable record
    std::optional<BaseReward> repeatableBaseReward;
    IWarPassRewardFactory* uiRewardFactory = nullptr;
    bool isLastLevel = false;
    bool isShowBuyButton = false;
    bool isRepeatable = false;
    bool isShowBlockImage = false;
    float length = 0;
    int32_t currentPoints = 0;
    int32_t repeatableRewardMinPoints = 0;
    int32_t repeatableRewardPoints = 0;
    int32_t index = 0;
    RewardData freeReward, premiumReward, repeatableReward;

    [[nodiscard]] int32_t MinTokens() const { return modelAndSettings ? modelAndSettings->MinTokens() : 0; }
    [[nodiscard]] int32_t MaxTokens() const { return nextModelAndSettings ? nextModelAndSettings->MinTokens() : MinTokens(); }
    // Never true for the last row, whose next row is itself.
    [[nodiscard]] bool IsCurrentActive() const { return MinTokens() <= currentPoints && currentPoints < MaxTokens(); }
    [[nodiscard]] bool IsAvailable() const { return currentPoints >= MinTokens(); }
    [[nodiscard]] bool HasFreeRewardSettings() const { return modelAndSettings && HasReward(modelAndSettings->Settings->FreeRewardCode); }
    [[nodiscard]] bool HasPremiumRewardSettings() const {
        return modelAndSettings && HasReward(modelAndSettings->Settings->PremiumRewardCode);
    }
    // A reward of kind None means no reward on that side.
    [[nodiscard]] static bool HasReward(const SharedLogic::Box<BaseReward>& reward) {
        return reward.HasValue() && reward->RewardType != SharedLogic::Source::RewardData::RewardType::None;
    }
};

}  // namespace Halvrek::Client::WarPass
