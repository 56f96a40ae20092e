#pragma once
// Daily refill: on the first check of a later calendar day the counter is set (not raised) to the
// daily amount, plus the premium pass's share while the current season's pass is active.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class CheckStateAutoBattleMetaCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.CheckStateAutoBattleMetaCommand";

    const Wire::DateTime Time;

    explicit CheckStateAutoBattleMetaCommand(Wire::DateTime Time_)
        : Time(Time_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Time);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
