/*
 * Ties one wire name to the ShopChest counter; the viewing time is kept by the base class, which
 * also does the counting.
 */
#pragma once
// Counts one ad watched for the shop chest.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/ads/BaseAddViewAdCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

class AddViewAdsShopChestCommand final : public BaseAddViewAdCommand {
public:
    // The wire reader matches on this full class name, so changing the text changes which messages
    // are accepted.
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Ads.AddViewAdsShopChestCommand";

    explicit AddViewAdsShopChestCommand(Wire::DateTime viewingDate_)
        : BaseAddViewAdCommand(viewingDate_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
