#pragma once
// Switches on the premium pass of the current season (the argument is not used) and adds the
// pass's auto-battle tokens.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class ActivatePremiumPassWarPassCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.ActivatePremiumPassWarPassCommand";

    const int32_t SeasonId;

    explicit ActivatePremiumPassWarPassCommand(int32_t SeasonId_)
        : SeasonId(SeasonId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(SeasonId);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
