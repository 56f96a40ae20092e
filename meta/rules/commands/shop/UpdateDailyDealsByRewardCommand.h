#pragma once
// The reward of an ad view for the daily deals: today's daily offers are replaced by a new pick
// under the next seed offset, and none of the new offers shows as bought today.
#include <string_view>

#include "meta/rules/commands/shop/UpdateShopStateCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Shop {

class UpdateDailyDealsByRewardCommand final : public UpdateShopStateCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Shop.UpdateDailyDealsByRewardCommand";

    explicit UpdateDailyDealsByRewardCommand(Wire::DateTime time_) : UpdateShopStateCommand(time_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Shop
