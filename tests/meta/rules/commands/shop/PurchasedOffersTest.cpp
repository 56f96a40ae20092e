// Purchases of special offers and card offers.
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

// Follows one-time offers and a generated card offer from listing to sale. Each test first runs a
// shop update, because that is what fills the lists, then buys by product id and checks balances,
// lists and purchase records. A sold special offer or content product leaves its list during the
// purchase itself, and later updates must not bring it back. A card offer stays listed and is
// marked bought instead.
TEST(PurchasesTest, SoldSpecialOffersAndContentLeaveTheShopAtOnce) {
    ShopRun run;
    StartOffers(run);
    run.Add(Special("starter", CurrencyType::Gems, "10", BaseReward(RewardType::Gold, 300)));
    run.Add(Product("avatar", ShopItemCategory::Content, CurrencyType::Gems, "5", BaseReward(RewardType::Gold, 1)));
    run.model.gameResources->Gems->Value = 100;
    run.Run<UpdateShopStateCommand>(Day);
    ASSERT_EQ(Ids(run.Items().specialOffers), Strings{"starter"});
    // Watching starts after the first update, so the log holds what the purchases announce and
    // nothing from the listing.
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
    // The same hash before and after shows that the command left the model as it was, beyond
    // merely staying silent.
    const std::string hash = run.Hash();
    run.Run<UpdateProductStateCommand>(std::string("starter"), DaysLater(1));
    EXPECT_EQ(run.Hash(), hash);
    EXPECT_TRUE(log.stateUpdates.empty());
}

TEST(PurchasesTest, ACardOfferIsBoughtByItsGeneratedIdAndAddsItsCopies) {
    ShopRun run;
    auto card_template = Product("cards", ShopItemCategory::DailyOffers, CurrencyType::Gold, "3",
                                 BaseReward(RewardType::RandomCardByRarity, std::string("Rare"), 0));
    card_template.reward->MinValue = 10;
    // The upper bound is exclusive, so 10 is the one value the draw can give and the sums below
    // are fixed.
    card_template.reward->MaxValue = 11;  // always 10
    // Set so that a bonus passed on to the generated offer would show: its reward has to stay at
    // 10.
    card_template.ftpBonusMultiplier = 2.0f;
    run.Add(card_template);
    run.model.gameResources->Gold->Value = 100;
    run.Run<UpdateShopStateCommand>(Day);
    // The generated id is the template's id, an underscore and the card's code.
    ASSERT_EQ(Ids(run.Items().dailyOffers), Strings{"cards_knight"});
    EXPECT_EQ(Find(run, "cards_knight")->reward->Value, 10) << "generated card offers never get the bonus";

    run.Run<BuyProductCommand>(std::string("cards_knight"), Day, 1);
    // The listed price is for the whole offer: 3 for each of 10 cards is 30, and 100 - 30 leaves
    // 70.
    EXPECT_EQ(run.model.gameResources->Gold->Value, 70) << "3 per card";
    EXPECT_EQ((*run.model.collection->Cards)[1]->Copies, 10);
    EXPECT_EQ((*run.ShopState().purchasedProducts)[0]->productId, "cards_knight");
    EXPECT_TRUE(Find(run, "cards_knight")->isBought);
    EXPECT_EQ(Find(run, "cards_knight")->reward->Value, 10) << "the template's bonus reset finds no product of its id";
}
