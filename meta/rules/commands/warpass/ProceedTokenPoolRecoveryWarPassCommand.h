/*
 * Describes the recovery command to the command system: checkTime is its whole input, fixed at
 * construction and handed back by GetArgs.
 */
#pragma once
// Refills the token pool by one portion for every recovery time passed up to checkTime.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class ProceedTokenPoolRecoveryWarPassCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.ProceedTokenPoolRecoveryWarPassCommand";

    const Wire::DateTime checkTime;

    explicit ProceedTokenPoolRecoveryWarPassCommand(Wire::DateTime checkTime_)
        : checkTime(checkTime_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // Must name the constructor's arguments in the constructor's order, since the factory entry of
    // this command is declared for a single DateTime.
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(checkTime);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
