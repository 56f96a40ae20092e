// Purchases of free products, of products for doublers or ads, and of free catalogue products.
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
