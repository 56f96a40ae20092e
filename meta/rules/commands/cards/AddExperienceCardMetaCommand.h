#pragma once
// Card experience and glory after a battle, from the card's experience score (scaled by
// Accuracy), the battle result's multiplier and the card's base experience at its grade. A win in
// a mode that multiplies card experience triples the experience, not the glory; the glory also
// goes to the card's nation.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/battle/PlayerBattleResult.h"
#include "meta/rules/commands/cards/BaseCardMetaCommand.h"
#include "meta/rules/settings/battle/BattleMode.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

class AddExperienceCardMetaCommand final : public BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Source.MetaModel.Commands.Cards.AddExperienceCardMetaCommand";

    static constexpr int32_t Accuracy = 1'000'000;
    static constexpr int32_t BattleResultDivider = 10'000;
    static constexpr int32_t GloryDivider = 10;

    const std::string Code;
    const int32_t Value;
    const ::Halvrek::SharedLogic::PlayerData::CardsData::BattleMode BattleMode;
    const ::Halvrek::SharedLogic::Commands::Battle::PlayerBattleResult BattleResult;

    AddExperienceCardMetaCommand(std::string code_, int32_t value_,
                                 ::Halvrek::SharedLogic::PlayerData::CardsData::BattleMode battleMode_,
                                 ::Halvrek::SharedLogic::Commands::Battle::PlayerBattleResult battleResult_)
        : Code(std::move(code_)), Value(value_), BattleMode(battleMode_), BattleResult(battleResult_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Code, Value, BattleMode, BattleResult);
    }
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards
