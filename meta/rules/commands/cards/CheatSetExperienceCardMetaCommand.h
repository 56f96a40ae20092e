/*
 * Carries a card code and an experience value to Execute, which overwrites the matching card's
 * experience and does nothing when the collection has no such card.
 */
#pragma once
// Developer tool: sets a card's experience.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

class CheatSetExperienceCardMetaCommand final : public BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.CheatSetExperienceCardMetaCommand";

    const std::string Code;
    // The new total, not an amount to add; it is stored as given, negative values included.
    const int32_t Value;

    CheatSetExperienceCardMetaCommand(std::string code_, int32_t value_)
        : Code(std::move(code_)), Value(value_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // Lists the arguments in constructor order, so keep the two in step.
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Code, Value);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards
