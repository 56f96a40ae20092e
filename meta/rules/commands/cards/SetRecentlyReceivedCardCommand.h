/*
 * Carries one card code to Execute, which clears that card's RecentlyReceived flag and leaves its
 * IsNew flag alone, as SetViewedCardCommand handles that one. Repeating the command or naming an
 * unknown card has no further effect.
 */
#pragma once
// The card is no longer shown as just received.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

class SetRecentlyReceivedCardCommand final : public BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.SetRecentlyReceivedCardCommand";

    const std::string Code;

    explicit SetRecentlyReceivedCardCommand(std::string code_) : Code(std::move(code_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // The code is the sole argument, matching the constructor.
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Code);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards
