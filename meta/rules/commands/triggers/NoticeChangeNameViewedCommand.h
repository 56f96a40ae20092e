#pragma once
// The player has seen the prompt to change the player name.
#include <string_view>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class NoticeChangeNameViewedCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.NoticeChangeNameViewedCommand";

    NoticeChangeNameViewedCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // Only ever sets the flag; no notification.
    void Execute() override { metaModel().gameStatistics->NoticeChangeNameViewed = true; }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
