#pragma once
// Raises one open perk slot a grade for card experience and runes: the card's rarity runes
// first, then its nation's, then universal ones.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

class BuyGradePerkCardMetaCommand final : public BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.BuyGradePerkCardMetaCommand";

    const std::string Code;
    const int32_t SlotIndex;

    BuyGradePerkCardMetaCommand(std::string code_, int32_t slotIndex_)
        : Code(std::move(code_)), SlotIndex(slotIndex_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Code, SlotIndex);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards
