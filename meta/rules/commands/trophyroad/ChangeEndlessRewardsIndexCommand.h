/*
 * Carries three values from the client to the trophy-road model, where Execute writes them over
 * the stored endless state and then raises the change notice.
 */
#pragma once
// Stores the endless-road position the client chose.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::TrophyRoad {

class ChangeEndlessRewardsIndexCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.TrophyRoad.ChangeEndlessRewardsIndexCommand";

    const int32_t RewardsIndex;
    // A total, not an increment: a 5 sent while 4 is stored leaves 5, not 9.
    const int32_t CountObtainedRewards;
    const bool HasEndlessReward;

    ChangeEndlessRewardsIndexCommand(int32_t RewardsIndex_, int32_t CountObtainedRewards_, bool HasEndlessReward_)
        : RewardsIndex(RewardsIndex_), CountObtainedRewards(CountObtainedRewards_), HasEndlessReward(HasEndlessReward_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // Same order as the constructor and as the int, int, bool list in this command's table entry.
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(RewardsIndex, CountObtainedRewards, HasEndlessReward);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::TrophyRoad
