#pragma once
// Restarts the current cycle from the calendar day of restartDate with the same row, every reward
// locked and unobtained again.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins {

class ResetActiveDailyLoginRewardCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.ResetActiveDailyLoginRewardCommand";

    const Wire::DateTime restartDate;

    explicit ResetActiveDailyLoginRewardCommand(Wire::DateTime restartDate_) : restartDate(restartDate_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(restartDate); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins
