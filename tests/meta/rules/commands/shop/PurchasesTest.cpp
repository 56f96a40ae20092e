#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "meta/rules/commands/shop/BuyProductCommand.h"
#include "meta/rules/commands/shop/UpdateProductStateCommand.h"
#include "meta/rules/commands/shop/UpdateShopStateCommand.h"
#include "tests/meta/rules/commands/shop/ShopFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::ShopTesting;
using Halvrek::SharedLogic::MetaModels::Commands::Shop::BuyProductCommand;
using Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateProductStateCommand;
using Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateShopStateCommand;
using Halvrek::SharedLogic::MetaModels::Shop::PurchaseRefusal;
using Halvrek::SharedLogic::MetaModels::Shop::PurchaseRefusalReason;
using Halvrek::Wire::TimeSpan;
using Strings = std::vector<std::string>;

namespace {

const DateTime Day = At(2026, 5, 4, 10);

DateTime DaysLater(int32_t days, int32_t hour = 10) {
    return At(2026, 5, 4).AddTicks(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour);
}

// What the shop announced, in order.
struct ShopLog {
    std::vector<PurchaseRefusal> refusals;
    std::vector<std::string> stateUpdates;
    std::vector<std::string> bought;  // "<product id>:<reward value>:<visual id>"
    std::vector<Halvrek::SharedLogic::Shop::PaymentData> payments;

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
PurchasableProduct Special(std::string id, CurrencyType currency, std::string price, BaseReward reward) {
    auto p = Product(std::move(id), ShopItemCategory::SpecialOffers, currency, std::move(price), std::move(reward));
    p.activationTrigger = "Start";
    p.duration = "60.00:00:00";
    return p;
}

void StartOffers(ShopRun& run) {
    Common::GameTrigger t;
    t.triggerId = "Start";
    t.activationDate = At(2026, 5, 1);
    run.model.metaGameTriggers->values->emplace_back(t);
}

PurchasableProduct* Find(ShopRun& run, const std::string& id) {
    for (auto* p : run.Items().GetAll())
        if (p->productId == id) return p;
    return nullptr;
}

}  // namespace

TEST(PurchasesTest, TheFirstPurchaseBonusOf1Point5On7Gives10AndThePurchaseEndsIt) {
    ShopRun run;
    auto gems = Product("gems_pack", ShopItemCategory::Gems, CurrencyType::Gold, "50", BaseReward(RewardType::Gem, 7));
    gems.ftpBonusMultiplier = 1.5f;
    run.Add(gems);
    run.model.gameResources->Gold->Value = 120;
    run.Run<UpdateShopStateCommand>(Day);
    EXPECT_EQ(Find(run, "gems_pack")->reward->Value, 10);
    EXPECT_EQ(Find(run, "gems_pack")->ftpBonusMultiplier, 1.5f);

    ShopLog log;
    log.Watch(run);
    run.Run<BuyProductCommand>(std::string("gems_pack"), Day, 9);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 10) << "the bonus is paid out";
    EXPECT_EQ(run.model.gameResources->Gold->Value, 70);
    EXPECT_EQ(Find(run, "gems_pack")->reward->Value, 7);
    EXPECT_EQ(Find(run, "gems_pack")->ftpBonusMultiplier, 1.0f);
    EXPECT_EQ(log.bought, Strings{"gems_pack:10:9"}) << "the notice carries the reward as applied";
    EXPECT_EQ(log.stateUpdates, Strings{"gems_pack:ok"});
    ASSERT_EQ(log.payments.size(), 1u);
    EXPECT_EQ(log.payments[0].Price, 50);
    EXPECT_EQ(log.payments[0].Amount, 10);
    EXPECT_EQ(log.payments[0].PurchaseType, Halvrek::SharedLogic::Shop::PurchaseType::BuyProductInShop);
    EXPECT_EQ(log.payments[0].CurrencyType, CurrencyType::Gold);

    const auto& record = *(*run.ShopState().purchasedProducts)[0];
    EXPECT_EQ(record.productId, "gems_pack");
    EXPECT_EQ(record.status, Halvrek::SharedLogic::Shop::PurchaseStatus::Success);
    EXPECT_EQ(record.boughtCount, 1);
    EXPECT_EQ(record.created, Day);

    run.Run<UpdateShopStateCommand>(DaysLater(1));
    EXPECT_EQ(Find(run, "gems_pack")->reward->Value, 7);
    EXPECT_EQ(Find(run, "gems_pack")->ftpBonusMultiplier, 1.0f);
    run.Run<BuyProductCommand>(std::string("gems_pack"), DaysLater(1, 11), 1);
    EXPECT_EQ(record.boughtCount, 2);
    EXPECT_EQ(record.created, DaysLater(1, 11));
    EXPECT_EQ(run.model.gameResources->Gems->Value, 17);
}

TEST(PurchasesTest, APurchaseThatCannotGoThroughChangesNothingAndSaysWhy) {
    ShopRun run;
    run.Add(Product("gold_pack", ShopItemCategory::Gold, CurrencyType::Gems, "40", BaseReward(RewardType::Gold, 900)));
    auto retired = Product("retired", ShopItemCategory::Chests, CurrencyType::Gems, "1", BaseReward(RewardType::Gold, 5));
    retired.isActive = false;
    run.Add(retired);
    run.Add(Product("odd_price", ShopItemCategory::Gold, CurrencyType::Gold, "-5", BaseReward(RewardType::Gold, 5)));
    // In the catalogue but not listed: for a currency only the shop state sells.
    run.Add(Product("hidden", ShopItemCategory::SpecialOffers, CurrencyType::Gems, "1", BaseReward(RewardType::Gold, 5)));
    run.model.gameResources->Gems->Value = 39;
    run.Run<UpdateShopStateCommand>(Day);

    struct Case {
        std::string productId;
        PurchaseRefusalReason reason;
    };
    const std::vector<Case> cases{
        {"nothing_like_it", PurchaseRefusalReason::UnknownProduct},
        {"hidden", PurchaseRefusalReason::UnknownProduct},
        {"retired", PurchaseRefusalReason::InactiveProduct},
        {"gold_pack", PurchaseRefusalReason::NotEnoughCurrency},
        {"odd_price", PurchaseRefusalReason::InvalidPrice},
    };
    ShopLog log;
    log.Watch(run);
    for (const Case& c : cases) {
        log = ShopLog{};
        const std::string hash = run.Hash();
        BuyProductCommand buy(c.productId, Day, 1);
        run.Execute(buy);
        EXPECT_EQ(run.Hash(), hash) << c.productId;
        EXPECT_EQ(buy.Refusal(), c.reason) << c.productId;
        EXPECT_EQ(log.refusals, (std::vector<PurchaseRefusal>{{c.productId, c.reason}})) << c.productId;
        EXPECT_TRUE(log.payments.empty() && log.bought.empty() && log.stateUpdates.empty()) << c.productId;
    }

    // With enough gems the same purchase goes through; the balance may end at zero.
    run.model.gameResources->Gems->Value = 40;
    BuyProductCommand buy(std::string("gold_pack"), Day, 1);
    run.Execute(buy);
    EXPECT_EQ(buy.Refusal(), std::nullopt);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 0);
    EXPECT_EQ(run.model.gameResources->Gold->Value, 900);
}

TEST(PurchasesTest, FreeProductsAndProductsForDoublersOrAdsSpendNothing) {
    ShopRun run;
    run.Add(Product("doubler_deal", ShopItemCategory::Resources, CurrencyType::TokenDoublers, "12",
                    BaseReward(RewardType::Gold, 30)));
    run.Add(Product("ad_deal", ShopItemCategory::Resources, CurrencyType::Ads, "1", BaseReward(RewardType::Gold, 40)));
    run.Add(Product("gift", ShopItemCategory::DailyOffers, CurrencyType::Free, "0", BaseReward(RewardType::Gem, 3)));
    run.model.gameResources->TokenDoublers->Value = 2;
    run.Run<UpdateShopStateCommand>(Day);
    ShopLog log;
    log.Watch(run);

    run.Run<BuyProductCommand>(std::string("doubler_deal"), Day, 1);
    run.Run<BuyProductCommand>(std::string("ad_deal"), Day, 1);
    EXPECT_EQ(run.model.gameResources->Gold->Value, 70);
    EXPECT_EQ(run.model.gameResources->TokenDoublers->Value, 2) << "nothing is spent for these currencies";
    ASSERT_EQ(log.payments.size(), 2u);
    EXPECT_EQ(log.payments[0].Price, 12);
    EXPECT_EQ(log.payments[0].CurrencyType, CurrencyType::TokenDoublers);

    run.Run<BuyProductCommand>(std::string("gift"), Day, 1);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 3);
    EXPECT_EQ(log.payments.size(), 2u) << "a free product raises no payment";
    EXPECT_TRUE(Find(run, "gift")->isBought);
    // A second take of the same free offer is refused.
    const std::string hash = run.Hash();
    BuyProductCommand again(std::string("gift"), Day, 1);
    run.Execute(again);
    EXPECT_EQ(again.Refusal(), PurchaseRefusalReason::AlreadyBought);
    EXPECT_EQ(run.Hash(), hash);
}

TEST(PurchasesTest, AFreeCatalogueProductOutsideTheShopIsGrantedFromTheEntryWhoseIdStartsTheArgument) {
    ShopRun run;
    run.Add(Product("free_chest", ShopItemCategory::SpecialOffers, CurrencyType::Free, "0", BaseReward(RewardType::Gold, 25)));
    run.Run<UpdateShopStateCommand>(Day);  // not listed: it has no activation trigger
    ASSERT_EQ(Find(run, "free_chest_x1"), nullptr);
    const auto catalogue = run.settings.shopProducts;
    ShopLog log;
    log.Watch(run);
    run.Run<BuyProductCommand>(std::string("free_chest_x1"), Day, 4);
    EXPECT_EQ(run.model.gameResources->Gold->Value, 25);
    EXPECT_EQ((*run.ShopState().purchasedProducts)[0]->productId, "free_chest_x1");
    EXPECT_TRUE(log.stateUpdates.empty()) << "the product-state update finds nothing to announce";
    EXPECT_EQ(log.bought, Strings{"free_chest:25:4"});
    EXPECT_EQ(run.settings.shopProducts, catalogue) << "the catalogue entry is not changed";
}

TEST(PurchasesTest, SoldSpecialOffersAndContentLeaveTheShopAtOnce) {
    ShopRun run;
    StartOffers(run);
    run.Add(Special("starter", CurrencyType::Gems, "10", BaseReward(RewardType::Gold, 300)));
    run.Add(Product("avatar", ShopItemCategory::Content, CurrencyType::Gems, "5", BaseReward(RewardType::Gold, 1)));
    run.model.gameResources->Gems->Value = 100;
    run.Run<UpdateShopStateCommand>(Day);
    ASSERT_EQ(Ids(run.Items().specialOffers), Strings{"starter"});
    ShopLog log;
    log.Watch(run);
    run.Run<BuyProductCommand>(std::string("starter"), Day, 2);
    run.Run<BuyProductCommand>(std::string("avatar"), Day, 3);
    EXPECT_TRUE(run.Items().specialOffers->empty());
    EXPECT_TRUE(run.Items().content->empty());
    EXPECT_EQ(log.bought, (Strings{"starter:300:2", "avatar:1:3"})) << "the notice keeps the removed product";
    run.Run<UpdateShopStateCommand>(DaysLater(1));
    EXPECT_TRUE(run.Items().specialOffers->empty()) << "a special offer is sold once";
    EXPECT_TRUE(run.Items().content->empty());

    // A product-state update for a product the shop does not hold announces nothing.
    log.stateUpdates.clear();
    const std::string hash = run.Hash();
    run.Run<UpdateProductStateCommand>(std::string("starter"), DaysLater(1));
    EXPECT_EQ(run.Hash(), hash);
    EXPECT_TRUE(log.stateUpdates.empty());
}

TEST(PurchasesTest, ASupplyPackPaysOutOnSevenDaysAndEndsWithItsLastClaim) {
    ShopRun run;
    StartOffers(run);
    run.Add(Special("pack", CurrencyType::Gems, "30", BaseReward(RewardType::SupplyPack, std::string("gems"), 5)));
    run.model.gameResources->Gems->Value = 30;
    run.Run<UpdateShopStateCommand>(Day);
    run.Run<BuyProductCommand>(std::string("pack"), Day, 1);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 5) << "paid 30, the purchase day's 5 at once";

    ASSERT_EQ(run.ShopState().supplyPackStates->size(), 1u);
    const auto& state = *(*run.ShopState().supplyPackStates)[0];
    EXPECT_EQ(state.boughtDate, Day);
    std::vector<std::pair<DateTime, bool>> calendar(state.claimDays->begin(), state.claimDays->end());
    ASSERT_EQ(calendar.size(), 7u);
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(calendar[static_cast<size_t>(i)].first, DaysLater(i, 0));
        EXPECT_EQ(calendar[static_cast<size_t>(i)].second, i == 0);
    }
    EXPECT_EQ(Ids(run.Items().specialOffers), Strings{"pack"}) << "a supply pack stays in the shop";

    // Next day: listed free and not yet taken; taking it claims the day.
    run.Run<UpdateShopStateCommand>(DaysLater(1, 8));
    const PurchasableProduct* pack = Find(run, "pack");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->currency, CurrencyType::Free);
    EXPECT_FALSE(pack->isBought);
    EXPECT_EQ(pack->endSale, DateTime::MinValue);
    run.Run<BuyProductCommand>(std::string("pack"), DaysLater(1, 9), 1);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 10);
    EXPECT_TRUE(Find(run, "pack")->isBought);
    EXPECT_EQ((*run.ShopState().purchasedProducts)[0]->boughtCount, 2);
    BuyProductCommand twice(std::string("pack"), DaysLater(1, 10), 1);
    run.Execute(twice);
    EXPECT_EQ(twice.Refusal(), PurchaseRefusalReason::AlreadyBought) << "one claim a day";

    // The last day's claim ends the pack: its state goes and the listed product turns inactive.
    run.Run<UpdateShopStateCommand>(DaysLater(6, 8));
    run.Run<BuyProductCommand>(std::string("pack"), DaysLater(6, 9), 1);
    EXPECT_TRUE(run.ShopState().supplyPackStates->empty());
    EXPECT_FALSE(Find(run, "pack")->isActive);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 15);

    // Afterwards it is an ordinary timed offer again, to be bought; that makes no new calendar.
    run.model.gameResources->Gems->Value = 30;
    run.Run<UpdateShopStateCommand>(DaysLater(7));
    EXPECT_EQ(Find(run, "pack")->currency, CurrencyType::Gems);
    run.Run<BuyProductCommand>(std::string("pack"), DaysLater(7, 11), 1);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 5);
    EXPECT_TRUE(run.ShopState().supplyPackStates->empty());
    EXPECT_EQ((*run.ShopState().purchasedProducts)[0]->boughtCount, 4);
}

TEST(PurchasesTest, ASupplyPackPastItsLastDayIsDroppedByTheNextShopUpdate) {
    ShopRun run;
    StartOffers(run);
    run.Add(Special("pack", CurrencyType::Gems, "30", BaseReward(RewardType::SupplyPack, std::string("gold"), 5)));
    run.model.gameResources->Gems->Value = 30;
    run.Run<UpdateShopStateCommand>(Day);
    run.Run<BuyProductCommand>(std::string("pack"), Day, 1);
    run.Run<UpdateShopStateCommand>(DaysLater(6, 23));
    EXPECT_EQ(Ids(run.Items().specialOffers), Strings{"pack"});
    run.Run<UpdateShopStateCommand>(DaysLater(7, 0));
    EXPECT_TRUE(run.Items().specialOffers->empty()) << "left out on the day after the last claim day";
    EXPECT_TRUE(run.ShopState().supplyPackStates->empty());
    run.Run<UpdateShopStateCommand>(DaysLater(8));
    EXPECT_EQ(Ids(run.Items().specialOffers), Strings{"pack"}) << "then judged by its trigger and duration";
}

TEST(PurchasesTest, ACardOfferIsBoughtByItsGeneratedIdAndAddsItsCopies) {
    ShopRun run;
    auto card_template = Product("cards", ShopItemCategory::DailyOffers, CurrencyType::Gold, "3",
                                 BaseReward(RewardType::RandomCardByRarity, std::string("Rare"), 0));
    card_template.reward->MinValue = 10;
    card_template.reward->MaxValue = 11;  // always 10
    card_template.ftpBonusMultiplier = 2.0f;
    run.Add(card_template);
    run.model.gameResources->Gold->Value = 100;
    run.Run<UpdateShopStateCommand>(Day);
    ASSERT_EQ(Ids(run.Items().dailyOffers), Strings{"cards_knight"});
    EXPECT_EQ(Find(run, "cards_knight")->reward->Value, 10) << "generated card offers never get the bonus";

    run.Run<BuyProductCommand>(std::string("cards_knight"), Day, 1);
    EXPECT_EQ(run.model.gameResources->Gold->Value, 70) << "3 per card";
    EXPECT_EQ((*run.model.collection->Cards)[1]->Copies, 10);
    EXPECT_EQ((*run.ShopState().purchasedProducts)[0]->productId, "cards_knight");
    EXPECT_TRUE(Find(run, "cards_knight")->isBought);
    EXPECT_EQ(Find(run, "cards_knight")->reward->Value, 10) << "the template's bonus reset finds no product of its id";
}
