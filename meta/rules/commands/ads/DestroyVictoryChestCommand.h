/*
 * Takes the current chest off offer without granting it, by clearing the active reward in the ad
 * model.
 */
#pragma once
// Withdraws the victory chest on offer.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

class DestroyVictoryChestCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Ads.DestroyVictoryChestCommand";

    DestroyVictoryChestCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    // The receiving date and the view counter keep their values; running it again changes nothing.
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
