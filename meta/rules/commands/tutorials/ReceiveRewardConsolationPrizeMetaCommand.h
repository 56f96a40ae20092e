#pragma once
// Pays the consolation prize a lost battle offered and withdraws the offer.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/tutorials/BaseTutorialMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Tutorials {

class ReceiveRewardConsolationPrizeMetaCommand final : public BaseTutorialMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Tutorials.ReceiveRewardConsolationPrizeMetaCommand";

    ReceiveRewardConsolationPrizeMetaCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::Commands::Tutorials
