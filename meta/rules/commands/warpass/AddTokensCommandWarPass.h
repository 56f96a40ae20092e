/*
 * Holds the season and the token amount as constants fixed at construction, and hands them back
 * through GetArgs.
 */
#pragma once
// Adds war-pass tokens to a season and opens the levels the current season now reaches.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class AddTokensCommandWarPass final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.AddTokensCommandWarPass";

    const int32_t SeasonId;
    const int32_t Amount;

    AddTokensCommandWarPass(int32_t SeasonId_, int32_t Amount_)
        : SeasonId(SeasonId_), Amount(Amount_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // SeasonId comes before Amount, as in the constructor. Both are int32_t, so a swapped order
    // would still compile and would exchange season and amount unnoticed.
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(SeasonId, Amount);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
