#pragma once
// The player has seen the invitation to the community server.
#include <string_view>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class DiscordInvitationViewedCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.DiscordInvitationViewedCommand";

    DiscordInvitationViewedCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // Only ever sets the flag; no notification.
    void Execute() override { metaModel().gameStatistics->DiscordInvitationViewed = true; }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
