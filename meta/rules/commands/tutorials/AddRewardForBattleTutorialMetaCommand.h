#pragma once
// Gold for a battle won while the battle tutorials are not all completed: 50 for a win
// (result 0), nothing otherwise.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/tutorials/BaseTutorialMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Tutorials {

class AddRewardForBattleTutorialMetaCommand final : public BaseTutorialMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Tutorials.AddRewardForBattleTutorialMetaCommand";

    const int32_t BattleResult;

    explicit AddRewardForBattleTutorialMetaCommand(int32_t battleResult_) : BattleResult(battleResult_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleResult);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Tutorials
