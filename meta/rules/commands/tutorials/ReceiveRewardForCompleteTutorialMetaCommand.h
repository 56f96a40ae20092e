/*
 * Takes no arguments: the amount is read from the settings when the command runs, and a flag in
 * the tutorials model, which CheckStateTutorialMetaCommand can also set, keeps a second run from
 * paying again.
 */
#pragma once
// Pays the gems for completing the tutorials, once.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/tutorials/BaseTutorialMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Tutorials {

class ReceiveRewardForCompleteTutorialMetaCommand final : public BaseTutorialMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Tutorials.ReceiveRewardForCompleteTutorialMetaCommand";

    ReceiveRewardForCompleteTutorialMetaCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Commands::Tutorials
