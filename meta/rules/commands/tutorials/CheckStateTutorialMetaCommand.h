#pragma once
// Gives every tutorial of the settings a state; with tutorials switched off, completes every
// state the settings know and marks the completion reward as received, so it is never paid.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/tutorials/BaseTutorialMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Tutorials {

class CheckStateTutorialMetaCommand final : public BaseTutorialMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Tutorials.CheckStateTutorialMetaCommand";

    CheckStateTutorialMetaCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Commands::Tutorials
