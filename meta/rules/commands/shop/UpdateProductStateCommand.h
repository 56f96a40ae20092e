#pragma once
// Brings a product's shop state up to date after a purchase: resets its first-purchase bonus,
// removes a sold special offer (not a supply pack) or content, marks a daily offer bought, updates a
// supply pack's claim day, and announces the new state at once.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/shop/UpdateShopStateCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Shop {

class UpdateProductStateCommand final : public UpdateShopStateCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Shop.UpdateProductStateCommand";

    const std::string productId;

    UpdateProductStateCommand(std::string productId_, Wire::DateTime time_)
        : UpdateShopStateCommand(time_), productId(std::move(productId_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

    // The product as it was when this run took it out of the shop (a sold special offer or content).
    [[nodiscard]] const std::optional<PurchasableProduct>& RemovedProduct() const { return removed_; }

protected:
    [[nodiscard]] CommandArgs GetArgs() const override {
        return CommandArguments::Then(CommandArguments::Args(productId), UpdateShopStateCommand::GetArgs());
    }
    void UpdateFtpBonus(const std::string& id);

private:
    std::optional<PurchasableProduct> removed_;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Shop
