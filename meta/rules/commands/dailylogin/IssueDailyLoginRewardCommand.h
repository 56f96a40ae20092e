#pragma once
// Marks a reward of the current cycle obtained and applies it from the cycle's row; the caller
// offers only unlocked rewards that are not yet obtained.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins {

class IssueDailyLoginRewardCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.IssueDailyLoginRewardCommand";

    const int32_t rewardIndex;

    explicit IssueDailyLoginRewardCommand(int32_t rewardIndex_) : rewardIndex(rewardIndex_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(rewardIndex); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins
