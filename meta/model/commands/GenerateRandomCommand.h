#pragma once
// Advances the shared generator by one draw: the client runs it after every model installation.
// It draws v and gives itself a generator seeded with v; the runner keeps its own generator, so
// the lasting effect is one draw further in the model's stored state.
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class GenerateRandomCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.GenerateRandomCommand";

    GenerateRandomCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
