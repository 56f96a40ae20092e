#pragma once
// Pays the premium reward of a war-pass level while the season's premium pass is active.
// Neither the obtained flag nor the level's unlock is checked: the client claims each reward once.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/warpass/BaseIssueRewardCommandWarPass.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class IssuePremiumRewardCommandBaseIssueRewardCommandWarPass final : public BaseIssueRewardCommandWarPass {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.IssuePremiumRewardCommandBaseIssueRewardCommandWarPass";

    IssuePremiumRewardCommandBaseIssueRewardCommandWarPass(int32_t seasonId, int32_t level)
        : BaseIssueRewardCommandWarPass(seasonId, level) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
