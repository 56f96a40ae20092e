#pragma once
// Starts the next daily-login cycle once the current one has lasted as many days as it has
// rewards (a new player's first check starts the first cycle). The caller picks the row of a later
// cycle.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins {

class CheckDailyLoginRewardsCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.CheckDailyLoginRewardsCommand";

    const Wire::DateTime checkTime;
    const int32_t randomNotFirstIndex;

    CheckDailyLoginRewardsCommand(Wire::DateTime checkTime_, int32_t randomNotFirstIndex_) : checkTime(checkTime_), randomNotFirstIndex(randomNotFirstIndex_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(checkTime, randomNotFirstIndex); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins
