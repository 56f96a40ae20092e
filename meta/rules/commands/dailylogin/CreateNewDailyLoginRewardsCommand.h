#pragma once
// Starts a daily-login cycle on the calendar day of checkTime: the first row for a new player, else
// the given later row (an index past the rows takes the last one), every reward locked.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins {

class CreateNewDailyLoginRewardsCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.DailyLogins.CreateNewDailyLoginRewardsCommand";

    const Wire::DateTime checkTime;
    const int32_t randomNotFirstIndex;

    CreateNewDailyLoginRewardsCommand(Wire::DateTime checkTime_, int32_t randomNotFirstIndex_) : checkTime(checkTime_), randomNotFirstIndex(randomNotFirstIndex_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(checkTime, randomNotFirstIndex); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins
