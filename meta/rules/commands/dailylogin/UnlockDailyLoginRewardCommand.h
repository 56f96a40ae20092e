/*
 * Declares the command that unlocks one reward, given by its index in the current cycle; the index
 * is fixed at construction and read when the command executes.
 */
#pragma once
// Unlocks a reward of the current cycle.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins {

class UnlockDailyLoginRewardCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.UnlockDailyLoginRewardCommand";

    const int32_t rewardIndex;

    explicit UnlockDailyLoginRewardCommand(int32_t rewardIndex_) : rewardIndex(rewardIndex_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // Holds the single constructor argument, matching the one int32_t in this command's table
    // entry.
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(rewardIndex); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins
