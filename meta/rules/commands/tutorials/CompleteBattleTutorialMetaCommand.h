#pragma once
// Completes a battle tutorial that has a state and a settings entry; completing it again
// notifies again.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/tutorials/BaseTutorialMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Tutorials {

class CompleteBattleTutorialMetaCommand final : public BaseTutorialMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Tutorials.CompleteBattleTutorialMetaCommand";

    const std::string Code;

    explicit CompleteBattleTutorialMetaCommand(std::string code_) : Code(std::move(code_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Code);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Tutorials
