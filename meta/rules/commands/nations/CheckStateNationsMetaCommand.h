#pragma once
// Gives every nation a state (glory 0, rating 0), in the order of the nation values; existing
// states stay as they are.
#include <string_view>

#include "meta/rules/commands/nations/BaseNationMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Nations {

class CheckStateNationsMetaCommand final : public BaseNationMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Nations.CheckStateNationsMetaCommand";

    CheckStateNationsMetaCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Nations
