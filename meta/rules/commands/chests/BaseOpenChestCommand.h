#pragma once
// Base of the commands that open one chest of a kind. They are made only by OpenChestCommand, with
// the chest's settings record itself (a static-card chest writes amounts back into it).
#include <cstdint>
#include <vector>

#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/rewards/BaseReward.h"
#include "meta/model/rewards/RewardGroup.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class BaseOpenChestCommand : public BaseMetaCommand {
public:
    const Source::RewardData::BaseReward Reward;
    GameSettingsModels::BaseChestSettings* const chestSettings;
    const int32_t VisualId;
    const ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource RewardSource;

protected:
    BaseOpenChestCommand(GameSettingsModels::BaseChestSettings* chestSettings, Source::RewardData::BaseReward reward,
                         int32_t visualId, ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : Reward(std::move(reward)), chestSettings(chestSettings), VisualId(visualId), RewardSource(rewardSource) {}
    // The settings record travels as a copy of its own kind.
    [[nodiscard]] CommandArgs GetArgs() const override;

    // Runs AddCopiesCardCommand by name (the card area owns it).
    void AddCopiesCard(const std::string& code, int32_t amount) const;
    // Queues the chest's applied-reward notice: one group, the command's visual id.
    void QueueChestNotice(Source::RewardData::RewardGroup group);
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
