#pragma once
// War-pass tokens of a battle: the result's tokens, as far as the token pool holds them, each
// doubled by one token doubler while the player has any.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class AddTokensForBattleWarPassCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.AddTokensForBattleWarPassCommand";

    const int32_t battleResult;
    const Wire::DateTime addTime;

    AddTokensForBattleWarPassCommand(int32_t battleResult_, Wire::DateTime addTime_)
        : battleResult(battleResult_), addTime(addTime_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(battleResult, addTime);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
