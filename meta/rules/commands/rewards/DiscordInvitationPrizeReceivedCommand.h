/*
 * Declares the command that grants the one-time community prize: its Execute adds DiscordJoinPrize
 * gems and keeps the claim as a flag in the game statistics, so a repeated run adds nothing more.
 */
#pragma once
// The one-time prize for joining the community server.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class DiscordInvitationPrizeReceivedCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.DiscordInvitationPrizeReceivedCommand";
    static constexpr int32_t DiscordJoinPrize = 100;

    DiscordInvitationPrizeReceivedCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
