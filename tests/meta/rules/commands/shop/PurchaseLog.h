/*
 * Gives the purchase tests a common clock, a recorder for shop events and builders for
 * trigger-started offers. A test adds offers made by Special, calls StartOffers so that their
 * trigger has fired, and runs a shop update to list them. A ShopLog records from the moment Watch
 * is called, so events of earlier commands are missing from it.
 */
#pragma once
// The purchase tests' calendar, shop log and offers, shared by the purchase test files.
#include <optional>
#include <string>
#include <vector>

#include "meta/rules/commands/shop/BuyProductCommand.h"
#include "meta/rules/commands/shop/UpdateProductStateCommand.h"
#include "meta/rules/commands/shop/UpdateShopStateCommand.h"
#include "tests/meta/rules/commands/shop/ShopFixture.h"

namespace Halvrek::SharedLogic::ShopTesting {

using Halvrek::SharedLogic::MetaModels::Commands::Shop::BuyProductCommand;
using Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateProductStateCommand;
using Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateShopStateCommand;
using Halvrek::SharedLogic::MetaModels::Shop::PurchaseRefusal;
using Halvrek::SharedLogic::MetaModels::Shop::PurchaseRefusalReason;
using Halvrek::Wire::TimeSpan;
using Strings = std::vector<std::string>;

inline const DateTime Day = At(2026, 5, 4, 10);

// Counts from midnight of 4 May, not from Day, so the hour is a time of day: DaysLater(1, 8) is 5
// May 08:00, DaysLater(0) equals Day, and hour 0 gives the midnight that supply pack calendars
// use.
inline DateTime DaysLater(int32_t days, int32_t hour = 10) {
    return At(2026, 5, 4).AddTicks(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour);
}

// What the shop announced, in order.
struct ShopLog {
    std::vector<PurchaseRefusal> refusals;
    std::vector<std::string> stateUpdates;
    std::vector<std::string> bought;  // "<product id>:<reward value>:<visual id>"
    std::vector<Halvrek::SharedLogic::Shop::PaymentData> payments;

    // The handlers capture this, so the log must stay at its address and outlive every event the
    // run still raises; don't copy or move it after this call.
    void Watch(ShopRun& run) {
        run.ShopState().OnPurchaseRefused.Subscribe([this](PurchaseRefusal r) { refusals.push_back(r); });
        run.ShopState().OnProductStateUpdated.Subscribe([this](const MetaModels::Shop::PurchaseResult& r) {
            stateUpdates.push_back(*r.productId + (r.isSuccess ? ":ok" : ":failed"));
        });
        run.ShopState().OnBuyProductEvent.Subscribe([this](const BaseReward* reward, const PurchasableProduct* product,
                                                           int32_t visual) {
            bought.push_back(*product->productId + ":" + std::to_string(reward->Value) + ":" + std::to_string(visual));
        });
        run.model.gameResources->OnCurrencyPayment.Subscribe(
            [this](Halvrek::SharedLogic::Shop::PaymentData p) { payments.push_back(p); });
    }
};

// A special offer sold by a trigger with a long duration.
inline PurchasableProduct Special(std::string id, CurrencyType currency, std::string price, BaseReward reward) {
    auto p = Product(std::move(id), ShopItemCategory::SpecialOffers, currency, std::move(price), std::move(reward));
    p.activationTrigger = "Start";
    // 60 days in the days.hours:minutes:seconds form. Counted from the trigger date of 1 May, it
    // reaches 30 June, well past the dates the tests use.
    p.duration = "60.00:00:00";
    return p;
}

inline void StartOffers(ShopRun& run) {
    Common::GameTrigger t;
    // Must match the activationTrigger set in Special, or the offers have no trigger to start
    // them.
    t.triggerId = "Start";
    t.activationDate = At(2026, 5, 1);
    run.model.metaGameTriggers->values->emplace_back(t);
}

// Returns a pointer into the run's own product lists, or null when the id is not listed. Look the
// product up again after a command that may rebuild the lists.
inline PurchasableProduct* Find(ShopRun& run, const std::string& id) {
    for (auto* p : run.Items().GetAll())
        if (p->productId == id) return p;
    return nullptr;
}

}  // namespace Halvrek::SharedLogic::ShopTesting
