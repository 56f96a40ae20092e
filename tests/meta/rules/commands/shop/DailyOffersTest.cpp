#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/model/commands/CommandExecutionerProvider.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/helpers/IListExtensions.h"
#include "meta/rules/commands/shop/BuyProductCommand.h"
#include "meta/rules/commands/shop/UpdateDailyDealsByRewardCommand.h"
#include "meta/rules/commands/shop/UpdateShopStateCommand.h"
#include "tests/meta/rules/commands/shop/ShopFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::ShopTesting;
using Halvrek::SharedLogic::MetaModels::Commands::Shop::BuyProductCommand;
using Halvrek::SharedLogic::MetaModels::Commands::Shop::DailyOfferPriceError;
using Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateDailyDealsByRewardCommand;
using Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateShopStateCommand;
using Strings = std::vector<std::string>;

namespace {

// Two free daily offers and five for gold, none with an amount range.
void AddPlainDailyOffers(ShopRun& run) {
    for (const char* id : {"free_a", "free_b"})
        run.Add(Product(id, ShopItemCategory::DailyOffers, CurrencyType::Free, "0", BaseReward(RewardType::Gold, 100)));
    int32_t price = 100;
    for (const char* id : {"paid_a", "paid_b", "paid_c", "paid_d", "paid_e"})
        run.Add(Product(id, ShopItemCategory::DailyOffers, CurrencyType::Gold, std::to_string(price += 10),
                        BaseReward(RewardType::Gem, 5)));
}

// The pick the seed of a date gives: the candidates shuffled by the meta generator seeded with
// day + 31 * month + offset.
Strings Shuffled(Strings candidates, int32_t day, int32_t month, int32_t offset = 0) {
    IListExtensions::Shuffle(candidates, day + 31 * month + offset);
    return candidates;
}

}  // namespace

TEST(DailyOffersTest, ADayListsOneFreeOfferAndThreeForCurrencyDrawnFromTheSeedAndARerunRestoresThem) {
    ShopRun run;
    AddPlainDailyOffers(run);
    run.Run<UpdateShopStateCommand>(At(2026, 5, 14, 9));

    const Strings freeOrder = Shuffled({"free_a", "free_b"}, 14, 5);
    const Strings paidOrder = Shuffled({"paid_a", "paid_b", "paid_c", "paid_d", "paid_e"}, 14, 5);
    const Strings expected{freeOrder[0], paidOrder[0], paidOrder[1], paidOrder[2]};
    EXPECT_EQ(Ids(run.Items().dailyOffers), expected);
    EXPECT_EQ((*run.Items().dailyOffers)[0]->currency, CurrencyType::Free);
    EXPECT_EQ(Ids(run.ShopState().generatedFreeDailyProducts), Strings{freeOrder[0]});
    EXPECT_EQ(Ids(run.ShopState().generatedPaidDailyProducts), (Strings{paidOrder[0], paidOrder[1], paidOrder[2]}));
    const auto& record = *(*run.ShopState().generatedPaidDailyProducts)[0];
    EXPECT_EQ(record.price, std::stoi(*(*run.Items().dailyOffers)[1]->price));
    EXPECT_EQ(record.amount, 5);
    EXPECT_EQ(record.time, At(2026, 5, 14, 9));

    // Later that day the same offers come back and nothing new is recorded.
    const auto dailyBefore = run.Items().dailyOffers;
    const auto freeHistory = run.ShopState().generatedFreeDailyProducts;
    const auto paidHistory = run.ShopState().generatedPaidDailyProducts;
    run.Run<UpdateShopStateCommand>(At(2026, 5, 14, 23, 59, 59));
    EXPECT_EQ(run.Items().dailyOffers, dailyBefore);
    EXPECT_EQ(run.ShopState().generatedFreeDailyProducts, freeHistory);
    EXPECT_EQ(run.ShopState().generatedPaidDailyProducts, paidHistory);

    // The same date of another year gives the same seed, but the history keeps today's picks out.
    ShopRun nextYear;
    AddPlainDailyOffers(nextYear);
    nextYear.Run<UpdateShopStateCommand>(At(2027, 5, 14, 9));
    EXPECT_EQ(Ids(nextYear.Items().dailyOffers), expected);
}

TEST(DailyOffersTest, PicksDoNotRepeatUntilAPoolRunsOutAndARefillStartsInPoolOrder) {
    ShopRun run;
    AddPlainDailyOffers(run);
    run.Run<UpdateShopStateCommand>(At(2026, 5, 14, 9));
    const Strings day1 = Ids(run.Items().dailyOffers);

    // Day 2: the free offer left over, and of the two currency offers left fewer than three:
    // the currency pool is refilled and listed in pool order, unshuffled.
    run.Run<UpdateShopStateCommand>(At(2026, 5, 15, 9));
    const Strings day2 = Ids(run.Items().dailyOffers);
    EXPECT_NE(day2[0], day1[0]);
    EXPECT_EQ((Strings{day2.begin() + 1, day2.end()}), (Strings{"paid_a", "paid_b", "paid_c"}));
    EXPECT_EQ(Ids(run.ShopState().generatedPaidDailyProducts), (Strings{"paid_a", "paid_b", "paid_c"}));
    EXPECT_EQ(run.ShopState().generatedFreeDailyProducts->size(), 2u);

    // Day 3: the free pool is used up; the refill offers its first candidate.
    run.Run<UpdateShopStateCommand>(At(2026, 5, 16, 9));
    EXPECT_EQ(Ids(run.Items().dailyOffers)[0], "free_a");
    EXPECT_EQ(Ids(run.ShopState().generatedFreeDailyProducts), Strings{"free_a"});
}

TEST(DailyOffersTest, EmptyAndSmallPools) {
    ShopRun run;
    run.Add(Product("only_paid", ShopItemCategory::DailyOffers, CurrencyType::Gems, "7", BaseReward(RewardType::Gold, 1)));
    run.Add(Product("second_paid", ShopItemCategory::DailyOffers, CurrencyType::Gold, "9", BaseReward(RewardType::Gem, 1)));
    for (int32_t day = 1; day <= 3; ++day) {
        run.Run<UpdateShopStateCommand>(At(2026, 6, day, 12));
        EXPECT_EQ(Ids(run.Items().dailyOffers), (Strings{"only_paid", "second_paid"})) << "no free offer, day " << day;
    }

    ShopRun freeOnly;
    freeOnly.Add(Product("gift", ShopItemCategory::DailyOffers, CurrencyType::Free, "0", BaseReward(RewardType::Gold, 1)));
    freeOnly.Run<UpdateShopStateCommand>(At(2026, 6, 1, 12));
    EXPECT_EQ(Ids(freeOnly.Items().dailyOffers), Strings{"gift"});
    EXPECT_TRUE(freeOnly.ShopState().generatedPaidDailyProducts->empty());
}

TEST(DailyOffersTest, CardOffersFromARarityTemplateDrawTheirAmountsAndKeepThemForTheDay) {
    ShopRun run;
    run.SetBestTrophies(150);  // arena 1: cards of arenas 0 and 1
    // Per-card price 3, amounts 10..19 plus 5 per arena level.
    auto card_template = Product("cards", ShopItemCategory::DailyOffers, CurrencyType::Gold, "3",
                                 BaseReward(RewardType::RandomCardByRarity, std::string("Rare"), 0));
    card_template.reward->MinValue = 10;
    card_template.reward->MaxValue = 20;
    card_template.reward->StepPerArena = 5;
    run.Add(card_template);
    // A template whose code is no rarity makes nothing and draws nothing.
    run.Add(Product("broken", ShopItemCategory::DailyOffers, CurrencyType::Gold, "3",
                    BaseReward(RewardType::RandomCardByRarity, std::string("Shiny"), 0)));
    run.Add(Product("paid_a", ShopItemCategory::DailyOffers, CurrencyType::Gold, "40", BaseReward(RewardType::Gem, 1)));
    run.Add(Product("paid_b", ShopItemCategory::DailyOffers, CurrencyType::Gems, "50", BaseReward(RewardType::Gold, 1)));

    MetaRandom expected = RandomExtensions::Restore(run.model.lastRandomState.Get());
    const int32_t amount = expected.Next(10, 20) + 5;
    run.Run<UpdateShopStateCommand>(At(2026, 7, 1, 8));
    // Knight is the one Rare card available and unlocked: one offer, and all three currency offers
    // are listed.
    const auto& daily = *run.Items().dailyOffers;
    ASSERT_EQ(daily.size(), 3u);
    const auto card = std::find_if(daily.begin(), daily.end(), [](const auto& p) { return p->productId == "cards_knight"; });
    ASSERT_NE(card, daily.end());
    EXPECT_EQ((*card)->reward->RewardType, RewardType::Card);
    EXPECT_EQ((*card)->reward->Code, "knight");
    EXPECT_EQ((*card)->reward->Value, amount);
    EXPECT_EQ((*card)->price, std::to_string(3 * amount)) << "the catalogue price is per card";
    EXPECT_EQ(RandomExtensions::Restore(run.model.lastRandomState.Get()), expected) << "one draw in all";

    // A rerun draws again for the card offer but lists the recorded amount and price.
    const auto before = run.Items().dailyOffers;
    run.Run<UpdateShopStateCommand>(At(2026, 7, 1, 20));
    EXPECT_EQ(run.Items().dailyOffers, before);
    expected.Next(10, 20);
    EXPECT_EQ(RandomExtensions::Restore(run.model.lastRandomState.Get()), expected);
}

TEST(DailyOffersTest, OffersWithAnAmountRangeDrawAnewOnEveryRunAndAPriceThatIsNoNumberFailsTheRun) {
    ShopRun run;
    auto ranged = Product("ranged", ShopItemCategory::DailyOffers, CurrencyType::Gold, "25", BaseReward(RewardType::Gold, 0));
    ranged.reward->MinValue = 100;
    ranged.reward->MaxValue = 200;
    run.Add(ranged);
    MetaRandom expected = RandomExtensions::Restore(run.model.lastRandomState.Get());
    run.Run<UpdateShopStateCommand>(At(2026, 7, 2, 8));
    EXPECT_EQ((*run.Items().dailyOffers)[0]->reward->Value, expected.Next(100, 200));
    EXPECT_EQ((*run.ShopState().generatedPaidDailyProducts)[0]->amount, 0) << "recorded before the draw";
    run.Run<UpdateShopStateCommand>(At(2026, 7, 2, 9));
    EXPECT_EQ((*run.Items().dailyOffers)[0]->reward->Value, expected.Next(100, 200));

    ShopRun bad;
    bad.Add(Product("bad", ShopItemCategory::DailyOffers, CurrencyType::Gold, "12.5", BaseReward(RewardType::Gold, 1)));
    UpdateShopStateCommand update(At(2026, 7, 2, 8));
    MetaModels::PostExecuteActions queue;
    MetaModels::CommandsFactory factory(bad.model, &bad.settings, ShopTable());
    MetaModels::CommandExecutionerProvider provider(factory, queue);
    EXPECT_THROW(factory.ExecuteCommand(update, provider), DailyOfferPriceError);
}

TEST(DailyOffersTest, ADailyOfferBoughtAfterMidnightShowsBoughtAndAnAdRefreshPicksAnewUnbought) {
    ShopRun run;
    AddPlainDailyOffers(run);
    run.model.gameResources->Gold->Value = 1000;
    run.Run<UpdateShopStateCommand>(At(2026, 5, 14, 9));
    const Strings day1 = Ids(run.Items().dailyOffers);
    // Of three currency offers out of five, at least one is among the first three of the pool,
    // which the refill below lists again.
    size_t at = 1;
    while (day1[at] != "paid_a" && day1[at] != "paid_b" && day1[at] != "paid_c") ++at;
    run.Run<BuyProductCommand>(day1[at], At(2026, 5, 14, 10), 1);
    EXPECT_TRUE((*run.Items().dailyOffers)[at]->isBought);
    run.Run<UpdateShopStateCommand>(At(2026, 5, 14, 11));
    EXPECT_TRUE((*run.Items().dailyOffers)[at]->isBought) << "bought after 00:00 of the day";

    // A purchase at exactly 00:00 of the day does not count for that day; one a tick later does.
    (*run.ShopState().purchasedProducts)[0]->created = At(2026, 5, 14);
    run.Run<UpdateShopStateCommand>(At(2026, 5, 14, 12));
    EXPECT_FALSE((*run.Items().dailyOffers)[at]->isBought);
    (*run.ShopState().purchasedProducts)[0]->created = At(2026, 5, 14).AddTicks(1);
    run.Run<UpdateShopStateCommand>(At(2026, 5, 14, 12));
    EXPECT_TRUE((*run.Items().dailyOffers)[at]->isBought);

    // The ad refresh raises the offset and picks anew: the other free offer, and, with two
    // currency offers left, the refilled currency pool in pool order. The purchase record of today
    // for one of the new offers is dropped, so none shows bought.
    run.Run<UpdateDailyDealsByRewardCommand>(At(2026, 5, 14, 13));
    EXPECT_EQ(run.ShopState().currentRandomOffset, 1);
    const Strings refreshed = Ids(run.Items().dailyOffers);
    EXPECT_EQ(refreshed, (Strings{day1[0] == "free_a" ? "free_b" : "free_a", "paid_a", "paid_b", "paid_c"}));
    EXPECT_TRUE(run.ShopState().purchasedProducts->empty());
    for (const auto& p : *run.Items().dailyOffers) EXPECT_FALSE(p->isBought);

    // Later updates that day restore the refreshed pick (its records are the latest).
    run.Run<UpdateShopStateCommand>(At(2026, 5, 14, 14));
    EXPECT_EQ(Ids(run.Items().dailyOffers), refreshed);
}
