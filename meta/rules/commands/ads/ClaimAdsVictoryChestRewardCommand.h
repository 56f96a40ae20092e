#pragma once
// Grants the victory chest on offer and withdraws it; with none on offer nothing happens.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

class ClaimAdsVictoryChestRewardCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Ads.ClaimAdsVictoryChestRewardCommand";

    ClaimAdsVictoryChestRewardCommand() = default;

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
