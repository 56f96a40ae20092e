/*
 * Carries a code and a grade to Execute, which writes the grade straight into the matching model
 * and ignores a code the collection lacks.
 */
#pragma once
// Developer tool: sets a commander card's grade, unbounded and without a perk check.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Commanders {

class CheatSetGradeCommanderMetaCommand final
    : public ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Commanders.CheatSetGradeCommanderMetaCommand";

    const std::string Code;
    // Stored as given, whereas the card counterpart limits its value to the rarity's start and
    // maximum grades.
    const int32_t Grade;

    CheatSetGradeCommanderMetaCommand(std::string code_, int32_t grade_)
        : Code(std::move(code_)), Grade(grade_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // The argument order mirrors the constructor, so change both together.
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Code, Grade);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Commanders
