#pragma once
// Base of the per-type reward commands: each turns one reward into one resource or unlock command.
// Every subclass is built from (reward, visual id, reward source), so the reward map can run any of
// them by name.
#include <cstdint>

#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/rewards/BaseReward.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class BaseApplyRewardCommand : public BaseMetaCommand {
public:
    const Source::RewardData::BaseReward Reward;
    const int32_t VisualId;
    const ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource RewardSource;

protected:
    BaseApplyRewardCommand(Source::RewardData::BaseReward reward, int32_t visualId,
                           ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : Reward(std::move(reward)), VisualId(visualId), RewardSource(rewardSource) {}
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(Reward, VisualId, RewardSource); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
