#pragma once
// The one-time compensation for the change of graphics: 35 gems when asked to issue it; either way
// the compensation counts as received afterwards.
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class ClaimedCompensationChangingGraphicsRewardCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.ClaimedCompensationChangingGraphicsRewardCommand";
    static constexpr int32_t CompensationGems = 35;

    const bool IsIssueAward;

    explicit ClaimedCompensationChangingGraphicsRewardCommand(bool isIssueAward) : IsIssueAward(isIssueAward) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(IsIssueAward); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
