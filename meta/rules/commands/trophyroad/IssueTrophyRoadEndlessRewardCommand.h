#pragma once
// Pays one reward of the endless road; a gold reward first takes the last arena's gold range,
// which is written into the settings entry and stays there.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::TrophyRoad {

class IssueTrophyRoadEndlessRewardCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.TrophyRoad.IssueTrophyRoadEndlessRewardCommand";

    const int32_t RewardIndex;
    const int32_t RewardVisualId;

    IssueTrophyRoadEndlessRewardCommand(int32_t RewardIndex_, int32_t RewardVisualId_)
        : RewardIndex(RewardIndex_), RewardVisualId(RewardVisualId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(RewardIndex, RewardVisualId);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::TrophyRoad
