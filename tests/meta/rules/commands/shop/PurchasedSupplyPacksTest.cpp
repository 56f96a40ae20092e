// Purchases of supply packs: the daily payouts and the end of a pack.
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

// Takes a supply pack through its life: bought for gems, claimed free once a day, then ended by
// its last claim day or by the first update after it. The purchase creates a state with seven
// claim days, and while that state exists shop updates list the pack as a free product. Once the
// state is gone, the pack is again judged by its trigger and duration like other special offers.
// Shop updates and purchases alternate because an update turns the stored claims into what the
// shop lists.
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
    // Copied into a vector so that the days can be checked by index, in the order the state holds
    // them.
    std::vector<std::pair<DateTime, bool>> calendar(state.claimDays->begin(), state.claimDays->end());
    ASSERT_EQ(calendar.size(), 7u);
    for (int32_t i = 0; i < 7; ++i) {
        // Claim days are midnights, whatever the hour of purchase: bought on 4 May at 10:00, the
        // pack runs from 4 May 00:00 to 10 May 00:00. Day 0 is already claimed, as its payout came
        // with the purchase.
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
    // While claims are running the listed pack carries no end of sale.
    EXPECT_EQ(pack->endSale, DateTime::MinValue);
    run.Run<BuyProductCommand>(std::string("pack"), DaysLater(1, 9), 1);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 10);
    EXPECT_TRUE(Find(run, "pack")->isBought);
    // A claim raises the count on the existing purchase record, so the purchase and one claim make
    // 2.
    EXPECT_EQ((*run.ShopState().purchasedProducts)[0]->boughtCount, 2);
    // Kept as a named object because the refusal is read from the command after it has run.
    BuyProductCommand twice(std::string("pack"), DaysLater(1, 10), 1);
    run.Execute(twice);
    EXPECT_EQ(twice.Refusal(), PurchaseRefusalReason::AlreadyBought) << "one claim a day";

    // The last day's claim ends the pack: its state goes and the listed product turns inactive.
    run.Run<UpdateShopStateCommand>(DaysLater(6, 8));
    // Days 2 to 5 were never claimed. The pack ends because the last day is taken, not because all
    // seven are, and missed days are not paid later: 10 + 5 = 15.
    run.Run<BuyProductCommand>(std::string("pack"), DaysLater(6, 9), 1);
    EXPECT_TRUE(run.ShopState().supplyPackStates->empty());
    EXPECT_FALSE(Find(run, "pack")->isActive);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 15);

    // Afterwards it is an ordinary timed offer again, to be bought; that makes no new calendar.
    run.model.gameResources->Gems->Value = 30;
    run.Run<UpdateShopStateCommand>(DaysLater(7));
    EXPECT_EQ(Find(run, "pack")->currency, CurrencyType::Gems);
    run.Run<BuyProductCommand>(std::string("pack"), DaysLater(7, 11), 1);
    // 30 paid and 5 received at once, as with the first purchase, but this time no state with
    // claim days follows.
    EXPECT_EQ(run.model.gameResources->Gems->Value, 5);
    EXPECT_TRUE(run.ShopState().supplyPackStates->empty());
    // Two purchases and two claims; the refused second claim of day 1 added nothing.
    EXPECT_EQ((*run.ShopState().purchasedProducts)[0]->boughtCount, 4);
}

TEST(PurchasesTest, ASupplyPackPastItsLastDayIsDroppedByTheNextShopUpdate) {
    ShopRun run;
    StartOffers(run);
    run.Add(Special("pack", CurrencyType::Gems, "30", BaseReward(RewardType::SupplyPack, std::string("gold"), 5)));
    run.model.gameResources->Gems->Value = 30;
    run.Run<UpdateShopStateCommand>(Day);
    run.Run<BuyProductCommand>(std::string("pack"), Day, 1);
    // 10 May 23:00 is still within the last claim day, so the pack stays listed even with claims
    // missed.
    run.Run<UpdateShopStateCommand>(DaysLater(6, 23));
    EXPECT_EQ(Ids(run.Items().specialOffers), Strings{"pack"});
    run.Run<UpdateShopStateCommand>(DaysLater(7, 0));
    EXPECT_TRUE(run.Items().specialOffers->empty()) << "left out on the day after the last claim day";
    EXPECT_TRUE(run.ShopState().supplyPackStates->empty());
    // The update that dropped the state also left the pack out, so it takes another one to list it
    // again. On 12 May the 60 days from 1 May are still running.
    run.Run<UpdateShopStateCommand>(DaysLater(8));
    EXPECT_EQ(Ids(run.Items().specialOffers), Strings{"pack"}) << "then judged by its trigger and duration";
}
