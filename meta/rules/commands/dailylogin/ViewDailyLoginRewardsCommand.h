/*
 * Declares the command that stores the moment the rewards were viewed; the time comes from the
 * caller, not from a clock read during execution.
 */
#pragma once
// Records when the player last looked at the daily-login rewards.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins {

class ViewDailyLoginRewardsCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.ViewDailyLoginRewardsCommand";

    const Wire::DateTime time;

    explicit ViewDailyLoginRewardsCommand(Wire::DateTime time_) : time(time_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // Passes the time exactly as the constructor received it, matching the single DateTime in this
    // command's table entry.
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(time); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins
