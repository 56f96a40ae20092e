#pragma once
// Plays rewards the model has already granted: chest-opening panels for chests, single cards, runes
// and emojis one after another (each waits for the player to close it), the war-pass purchase
// animation, then the currency fly-ins of the summed gold, gems and token doublers. It changes no
// model state. Each screen that shows rewards creates its own instance.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/model/rewards/RewardGroup.h"
#include "platform/mathf/Vector.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {

using RewardGroup = SharedLogic::Source::RewardData::RewardGroup;
using BaseReward = SharedLogic::Source::RewardData::BaseReward;
using RewardType = SharedLogic::Source::RewardData::RewardType;

// An open chest-opening panel.
class IChestPanel {
public:
    virtual ~IChestPanel() = default;
    // The player has closed it (its back action ran).
    [[nodiscard]] virtual bool IsCompleted() const = 0;
    virtual void Dispose() = 0;
};

// What the director needs of the lobby's screens.
class IRewardPanels {
public:
    virtual ~IRewardPanels() = default;
    // A free screen outside the stack.
    virtual std::shared_ptr<IChestPanel> OpenChestPanel(const RewardGroup& group, bool hideHeader) = 0;
    virtual std::shared_ptr<IChestPanel> OpenChestPanel(const BaseReward& reward, bool autoHideInEnd) = 0;
    // On top of the lobby stack.
    virtual std::shared_ptr<IChestPanel> OpenChestPanelOnTop(const RewardGroup& group, bool hideHeader) = 0;
    // Opens the war-pass panel on top of the stack and starts its purchase animation.
    virtual void ShowBuyWarPassAnimation(const std::string& warpassCode, int delayMs) = 0;
};

class RewardAnimationDirector {
public:
    // The presentation order of reward types; types missing from it sort first.
    static int AnimationOrder(RewardType type);

    RewardAnimationDirector(IRewardPanels& panels, Signals::SignalHub& hub, Tasks::FrameLoop& loop)
        : panels_(panels), hub_(hub), loop_(loop) {}

    // The whole sequence; the currencies fly in from productPosition.
    Tasks::Task<void> PlayRewardsAnimation(Mathf::Vector3 productPosition, std::vector<RewardGroup> rewardGroups);
    // One group in the chest panel on top of the stack; callBack after the player closed it.
    void PlayChestRewardAnimation(const RewardGroup& rewardGroup, std::function<void()> callBack);
    void PlayCurrencyGainReward(Mathf::Vector3 startPos, int32_t gems, int32_t gold, int32_t tokenDoublers);

private:
    // The chest panel of a chest, card, rune or emoji group; none for other types.
    std::shared_ptr<IChestPanel> OpenPanel(const RewardGroup& group);
    Tasks::Task<void> PlayChest(RewardGroup rewardGroup, std::function<void()> callBack);

    IRewardPanels& panels_;
    Signals::SignalHub& hub_;
    Tasks::FrameLoop& loop_;
};

}  // namespace Halvrek::Client
