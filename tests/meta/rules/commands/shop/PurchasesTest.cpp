// Purchases: the first purchase bonus and refused purchases (free products are in
// PurchasesFreeTest.cpp, special offers, supply packs and card offers in PurchasedOffersTest.cpp and
// PurchasedSupplyPacksTest.cpp).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "meta/rules/commands/shop/BuyProductCommand.h"
#include "meta/rules/commands/shop/UpdateProductStateCommand.h"
#include "meta/rules/commands/shop/UpdateShopStateCommand.h"
#include "tests/meta/rules/commands/shop/ShopFixture.h"
#include "tests/meta/rules/commands/shop/PurchaseLog.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::ShopTesting;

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
