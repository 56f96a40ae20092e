/*
 * Covers reward groups, shop products and their category lists, supply pack claims and chest
 * counters. No queue appears here: the reward and shop notifications reach subscribers before the
 * call returns. Several tests turn on whether a copy or lookup leads to the stored object: reward
 * group copies share their array, a cloned product has its own reward, and category lookup yields
 * the list itself. Absent and empty containers are tried separately where the result could differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/model/RewardsModel.h"
#include "meta/model/chests/ChestsModel.h"
#include "meta/model/rewards/RewardGroup.h"
#include "meta/model/shop/ShopModel.h"

using namespace Halvrek::SharedLogic;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::TimeSpan;
using MetaModels::Chests::ChestsModel;
using MetaModels::Chests::FineType;
using MetaModels::Shop::ShopItems;
using MetaModels::Shop::SupplyPackState;
using Shop::PurchasableProduct;
using Shop::ShopItemCategory;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardGroup;
using Source::RewardData::RewardType;

namespace {
Box<PurchasableProduct> Product(const char* id) {
    PurchasableProduct p;
    p.productId = id;
    return p;
}
}  // namespace

TEST(RewardGroupTest, CurrencyTotalsCountSupplyPacksByTheirWord) {
    RewardGroup g(RewardType::Bundle,
                  RewardGroup::RewardArray{BaseReward(RewardType::Gold, 100), BaseReward(RewardType::SupplyPack, "gems", 5),
                                           BaseReward(RewardType::Card, "knight", 3),
                                           BaseReward(RewardType::SupplyPack, "gold", 20),
                                           BaseReward(RewardType::SupplyPack, 7),  // no code: counts nowhere
                                           BaseReward(RewardType::TokenDoublers, 2)},
                  "bundle");
    // Starting at -1 shows that the totals are overwritten, not added to. Gold is 100 plus the 20
    // of the supply pack coded gold, and gems come only from the pack coded gems.
    int32_t gold = -1, gems = -1, doublers = -1;
    g.GetCurrencyReward(gold, gems, doublers);
    EXPECT_EQ(gold, 120);
    EXPECT_EQ(gems, 5);
    EXPECT_EQ(doublers, 2);
    ASSERT_EQ(g.GetCardRewards().size(), 1u);
    EXPECT_EQ(g.GetCardRewards()[0]->Code, "knight");
    EXPECT_TRUE(g.GetEmojiRewards().empty());
    EXPECT_EQ(g.GetFirstReward()->Value, 100);
}

TEST(RewardGroupTest, CopiesShareTheRewardArray) {
    RewardGroup one(BaseReward(RewardType::Chest, "wood", 1));
    EXPECT_EQ(one.rewardType, RewardType::Chest);
    EXPECT_EQ(one.code, "wood");
    RewardGroup copy = one;
    (*copy.Rewards)[0]->Value = 9;
    // The write through the copy shows in the original because both hold the same array. To alter
    // one group alone, give it a new array first.
    EXPECT_EQ(one.GetFirstReward()->Value, 9);

    RewardGroup empty;
    EXPECT_EQ(empty.GetFirstReward(), nullptr);
    // The non-zero start proves that a group without rewards sets the three outputs to 0 and does
    // not leave them untouched.
    int32_t a = 1, b = 1, c = 1;
    empty.GetCurrencyReward(a, b, c);
    EXPECT_EQ(a + b + c, 0);
}

TEST(RewardsModelTest, AppliedGroupsAreRaisedAtOnce) {
    MetaModels::RewardsModel m;
    int32_t visual = 0;
    size_t groups = 0;
    // The groups arrive by reference, so the subscriber keeps their count and no pointer into
    // them.
    m.OnRewardGroupApplied.Subscribe([&](const std::vector<RewardGroup>& g, int32_t v) {
        groups = g.size();
        visual = v;
    });
    m.OnApplyRewardGroup({RewardGroup(BaseReward(RewardType::Gem, 1))}, 12);
    EXPECT_EQ(groups, 1u);
    EXPECT_EQ(visual, 12);
}

TEST(PurchasableProductTest, ParsedPriceAndCloneOfTheReward) {
    // A dollar sign is accepted on either side, and what remains must be a number as a whole: 1.5x
    // and 4,99 give 0, not 1.5 or 4. A result of 0 can therefore mean an unreadable price.
    const std::pair<const char*, double> prices[] = {
        {"$4.99", 4.99}, {"4.99$", 4.99}, {"120", 120.0}, {"abc", 0.0}, {"", 0.0}, {"$", 0.0}, {"4,99", 0.0}, {"1.5x", 0.0},
    };
    for (const auto& [text, value] : prices) {
        PurchasableProduct p;
        p.price = text;
        EXPECT_DOUBLE_EQ(p.GetParsedPrice(), value) << text;
    }
    EXPECT_DOUBLE_EQ(PurchasableProduct{}.GetParsedPrice(), 0.0);

    PurchasableProduct p;
    p.reward = BaseReward(RewardType::Gold, 10);
    // The clone has a separate reward, so setting 99 leaves the source at 10. A product without a
    // reward clones to one without.
    PurchasableProduct c = p.Clone();
    c.reward->Value = 99;
    EXPECT_EQ(p.reward->Value, 10);
    EXPECT_FALSE(PurchasableProduct{}.Clone().reward.HasValue());

    EXPECT_FALSE(p.HaveDaysOfMonth());
    // Present but empty counts like absent; one entry is needed for a true answer.
    p.daysInterval = std::vector<uint8_t>{};
    EXPECT_FALSE(p.HaveDaysOfMonth());
    p.daysInterval->push_back(3);
    EXPECT_TRUE(p.HaveDaysOfMonth());
    EXPECT_FALSE(p.HaveStartSaleDay());
    p.startSaleDay = DateTime(2024, 5, 1);
    EXPECT_TRUE(p.HaveStartSaleDay());
}

TEST(ShopItemsTest, CategoriesAndTheOrderOfGetAll) {
    ShopItems items;
    // Pairs a category with the member that stores it, so lookup and assignment are checked
    // through the same table. A new category needs a row here.
    const std::pair<ShopItemCategory, RecordArray<PurchasableProduct> ShopItems::*> map[] = {
        {ShopItemCategory::Gems, &ShopItems::gems},
        {ShopItemCategory::SpecialOffers, &ShopItems::specialOffers},
        {ShopItemCategory::Gold, &ShopItems::gold},
        {ShopItemCategory::DailyOffers, &ShopItems::dailyOffers},
        {ShopItemCategory::Chests, &ShopItems::chests},
        {ShopItemCategory::Resources, &ShopItems::tokenDoublers},
        {ShopItemCategory::WarPass, &ShopItems::warPass},
        {ShopItemCategory::Content, &ShopItems::content},
    };
    for (const auto& [category, member] : map) EXPECT_EQ(items.GetItemsByCategory(category), &(items.*member));
    // The categories run from 0 to 7, which makes 8 the first value that has no list.
    EXPECT_EQ(items.GetItemsByCategory(static_cast<ShopItemCategory>(8)), nullptr);

    for (const auto& [category, member] : map) {
        (void)member;
        // The product id is the category's number, so the string built from GetAll spells out the
        // order: 1 for special offers, 3 for daily offers, 4 for chests and so on, with Gems as 0
        // in fifth place.
        items.SetItemsByCategory(category, std::vector<Box<PurchasableProduct>>{
                                               Product(std::to_string(static_cast<int>(category)).c_str())});
    }
    std::string order;
    for (const auto* p : items.GetAll()) order += *p->productId;
    EXPECT_EQ(order, "13450267") << "special, daily, chests, doublers, gems, gold, war pass, content";

    items.SetItemsByCategory(ShopItemCategory::Gold, std::vector<Box<PurchasableProduct>>{});
    items.SetItemsByCategory(ShopItemCategory::Gold, std::nullopt);
    ASSERT_EQ(items.gold->size(), 1u) << "an empty or missing list never clears a category";
    EXPECT_EQ(items.gold->front()->productId, "2");
}

TEST(ShopModelTest, NewShopAndImmediateNotifications) {
    MetaModels::Shop::ShopModel shop;
    EXPECT_TRUE(shop.products.HasValue());
    EXPECT_TRUE(shop.purchasedProducts->empty() && shop.supplyPackStates->empty());
    EXPECT_EQ(shop.currentRandomOffset, 0);
    MetaModels::Shop::PurchaseResult seen;
    shop.OnProductStateUpdated.Subscribe([&](MetaModels::Shop::PurchaseResult r) { seen = r; });
    shop.InvokeOnProductStateUpdated("p1", true);
    EXPECT_EQ(seen.productId, "p1");
    EXPECT_TRUE(seen.isSuccess);
}

TEST(SupplyPackStateTest, ClaimDaysByCalendarDate) {
    SupplyPackState s;
    // At noon, the key stored for midnight of the same day is found only if the time of day is
    // ignored.
    const DateTime noon3(2024, 3, 3, 12, 0, 0);
    EXPECT_FALSE(s.IsClaimAvailableToday(noon3));
    // 0 is also the index of the first day, so the index alone does not tell whether there is
    // anything to claim.
    EXPECT_EQ(s.GetCurrentDayIndex(noon3), 0);
    s.claimDays.emplace();
    EXPECT_FALSE(s.IsClaimAvailableToday(noon3));

    // True marks a claimed day. For noon on 3 March the index is 2, counting from 0, and the wait
    // is the 12 hours left until midnight.
    s.claimDays->InsertOrAssign(DateTime(2024, 3, 1), true);
    s.claimDays->InsertOrAssign(DateTime(2024, 3, 2), false);
    s.claimDays->InsertOrAssign(DateTime(2024, 3, 3), false);
    s.claimDays->InsertOrAssign(DateTime(2024, 3, 4), false);
    EXPECT_TRUE(s.IsClaimAvailableToday(noon3));
    EXPECT_FALSE(s.IsClaimAvailableToday(DateTime(2024, 3, 1, 8, 0, 0))) << "already claimed";
    EXPECT_EQ(s.GetCurrentDayIndex(noon3), 2);
    EXPECT_EQ(s.GetCurrentDayIndex(DateTime(2024, 4, 1)), 0) << "outside: same as the first day";
    EXPECT_EQ(s.GetTimeToNextDay(noon3), TimeSpan(12, 0, 0));
    EXPECT_EQ(s.GetTimeToNextDay(DateTime(2024, 3, 4, 1, 0, 0)), TimeSpan::Zero) << "the last day has no next";
}

TEST(ChestsModelTest, MissingCountersReadZeroAndSetCreatesOneOfEach) {
    ChestsModel m;
    EXPECT_EQ(m.GetFine("wood", FineType::NewCard, 2), 0);
    m.SetFine("wood", FineType::NewCard, 2, 5);
    ASSERT_EQ(m.ChestFines->size(), 1u);
    // The reference stays usable because the later calls pass the same chest code: they add a type
    // group inside this chest, not a new entry to ChestFines.
    const auto& chest = *m.ChestFines->front();
    ASSERT_EQ(chest.FineTypeGroups->size(), 1u);
    ASSERT_EQ(chest.FineTypeGroups->front()->Fines->size(), 1u);
    EXPECT_EQ(m.GetFine("wood", FineType::NewCard, 2), 5);
    EXPECT_EQ(m.GetFine("wood", FineType::NewCard, 3), 0);
    EXPECT_EQ(m.GetFine("wood", FineType::CopyCard, 2), 0);
    EXPECT_EQ(m.GetFine("Wood", FineType::NewCard, 2), 0) << "codes compare exactly";

    m.SetFine("wood", FineType::NewCard, 2, 6);  // overwrite, no new records
    m.SetFine("wood", FineType::RuneDrop, 6, 1);
    EXPECT_EQ(m.ChestFines->size(), 1u);
    EXPECT_EQ(chest.FineTypeGroups->size(), 2u);
    EXPECT_EQ(m.GetFine("wood", FineType::NewCard, 2), 6);
    EXPECT_EQ(m.GetFine("wood", FineType::RuneDrop, 6), 1);
}
