/*
 * Names only the season; no price or count is passed in, so Execute has to take those from
 * elsewhere.
 */
#pragma once
// Buys the season's repeatable reward with the tokens above its last level.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class IssueRepeatableRewardCommandWarpass final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.IssueRepeatableRewardCommandWarpass";

    const int32_t SeasonId;

    // Explicit, so a bare number is not silently turned into a command.
    explicit IssueRepeatableRewardCommandWarpass(int32_t SeasonId_)
        : SeasonId(SeasonId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // Mirrors the constructor's parameter list; a parameter added there belongs here too, at the
    // same position.
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(SeasonId);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
