#pragma once
// Adds to the gold counter (no bound) and tells listeners where the currency came from.
#include <cstdint>
#include <memory>
#include <string_view>

#include "meta/model/common/RewardSource.h"
#include "meta/rules/commands/resources/BaseAddResourceCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class AddGoldCommand final : public BaseAddResourceCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand";

    const ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource RewardSource;

    AddGoldCommand(int32_t amount, ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseAddResourceCommand(amount), RewardSource(rewardSource) {}
    // A transaction lists the own field first: (RewardSource, amount).
    static std::unique_ptr<AddGoldCommand> FromTransaction(::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource,
                                                  int32_t amount) {
        return std::make_unique<AddGoldCommand>(amount, rewardSource);
    }

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override {
        return CommandArguments::Then(CommandArguments::Args(RewardSource), BaseAddResourceCommand::GetArgs());
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
