/*
 * Carries a code and an experience value to Execute, which overwrites the experience of the model
 * with that code. The code is looked up in the same collection as other cards, and an unknown one
 * changes nothing.
 */
#pragma once
// Developer tool: sets a commander card's experience.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Commanders {

class CheatSetExperienceCommanderMetaCommand final
    : public ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Commanders.CheatSetExperienceCommanderMetaCommand";

    const std::string Code;
    // The new total, not an increment, stored without a range check.
    const int32_t Experience;

    CheatSetExperienceCommanderMetaCommand(std::string code_, int32_t experience_)
        : Code(std::move(code_)), Experience(experience_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // Keeps the constructor's order: code first, then experience.
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Code, Experience);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Commanders
