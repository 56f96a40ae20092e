#pragma once
// Base of the commands that add to a currency counter (no bound) and tell listeners where the
// currency came from. A transaction lists the own field first: (RewardSource, amount).
#include <cstdint>
#include <memory>

#include "meta/model/common/RewardSource.h"
#include "meta/rules/commands/resources/BaseAddResourceCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

template <class Self>
class BaseAddCurrencyCommand : public BaseAddResourceCommand {
public:
    const ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource RewardSource;

    static std::unique_ptr<Self> FromTransaction(::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource,
                                                 int32_t amount) {
        return std::make_unique<Self>(amount, rewardSource);
    }

protected:
    BaseAddCurrencyCommand(int32_t amount, ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseAddResourceCommand(amount), RewardSource(rewardSource) {}

    [[nodiscard]] CommandArgs GetArgs() const override {
        return CommandArguments::Then(CommandArguments::Args(RewardSource), BaseAddResourceCommand::GetArgs());
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
