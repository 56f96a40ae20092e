/*
 * Carries the viewing time of one ad under its own wire name; Execute hands the base class the
 * AutoBattle counter and the base does the counting.
 */
#pragma once
// Counts one ad watched for auto-battles.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/ads/BaseAddViewAdCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

class AddViewAdsAutoBattleCommand final : public BaseAddViewAdCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Ads.AddViewAdsAutoBattleCommand";

    explicit AddViewAdsAutoBattleCommand(Wire::DateTime viewingDate_)
        : BaseAddViewAdCommand(viewingDate_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // Grants no tokens: those are added by AddAutoBattlesByAdsCommand, a separate command.
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
