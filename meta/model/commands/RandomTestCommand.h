#pragma once
// Sets the gold counter to one draw of the generator, without a notification. Bound to no signal;
// it exists to check that both sides draw alike.
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class RandomTestCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.RandomTestCommand";

    RandomTestCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
