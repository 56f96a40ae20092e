/*
 * Puts the whole ad state back to that of a new model, creating any part that is absent.
 */
#pragma once
// Clears every counter and withdraws the victory chest.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

class ResetAllAdsCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Ads.ResetAllAdsCommand";

    ResetAllAdsCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // Needs no time argument: last-view times go to the minimum date, not to the present.
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
