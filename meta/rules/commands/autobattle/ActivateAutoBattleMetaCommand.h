#pragma once
// Takes one auto-battle token for a battle; a battle that already holds one takes no second.
// Answers through the can-activate notice.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class ActivateAutoBattleMetaCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Battle.ActivateAutoBattleMetaCommand";

    const std::string BattleGuid;

    explicit ActivateAutoBattleMetaCommand(std::string BattleGuid_)
        : BattleGuid(std::move(BattleGuid_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleGuid);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
