#pragma once
// Pays the free reward of a war-pass level once the season's tokens reach the level.
// Neither the obtained flag nor the level's unlock is checked: the client claims each reward once.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/warpass/BaseIssueRewardCommandWarPass.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class IssueFreeRewardCommandBaseIssueRewardCommandWarPass final : public BaseIssueRewardCommandWarPass {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.IssueFreeRewardCommandBaseIssueRewardCommandWarPass";

    IssueFreeRewardCommandBaseIssueRewardCommandWarPass(int32_t seasonId, int32_t level)
        : BaseIssueRewardCommandWarPass(seasonId, level) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
