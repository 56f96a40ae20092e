#pragma once
// The player has seen the request to leave feedback.
#include <string_view>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class NoticeLeaveFeedbackViewedCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.NoticeLeaveFeedbackViewedCommand";

    NoticeLeaveFeedbackViewedCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // Only ever sets the flag; no notification.
    void Execute() override { metaModel().gameStatistics->NoticeLeaveFeedbackViewed = true; }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
