#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/commands/shop/UpdateShopStateCommand.h"
#include "tests/meta/rules/commands/shop/ShopFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::ShopTesting;
using Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateShopStateCommand;
using Halvrek::Wire::TimeSpan;
using Strings = std::vector<std::string>;

namespace {

PurchasableProduct Special(std::string id, std::string trigger, std::string duration) {
    auto p = Product(std::move(id), ShopItemCategory::SpecialOffers, CurrencyType::Gems, "30",
                     BaseReward(RewardType::Gold, 500));
    p.activationTrigger = std::move(trigger);
    p.duration = std::move(duration);
    return p;
}

void AddTrigger(ShopRun& run, std::string id, DateTime at) {
    Common::GameTrigger t;
    t.triggerId = std::move(id);
    t.activationDate = at;
    run.model.metaGameTriggers->values->emplace_back(t);
}

Strings Triggers(const ShopRun& run) {
    Strings ids;
    for (const auto& t : *run.model.metaGameTriggers->values) ids.push_back(*t->triggerId);
    return ids;
}

const PurchasableProduct* Listed(ShopRun& run, const std::string& id) {
    for (const auto& p : *run.Items().specialOffers)
        if (p->productId == id) return p.Get();
    return nullptr;
}

}  // namespace

TEST(TimedOffersTest, AMonthlySaleRunsOverConsecutiveListedDaysAndEndsAt235959OfTheLast) {
    struct Case {
        DateTime time;
        std::optional<DateTime> end;  // none: not listed
    };
    const std::vector<Case> cases{
        {At(2026, 5, 2, 10), At(2026, 5, 3, 23, 59, 59)},
        {At(2026, 5, 1, 0), At(2026, 5, 3, 23, 59, 59)},
        {At(2026, 5, 15, 18), At(2026, 5, 16, 23, 59, 59)},
        {At(2026, 5, 4, 10), std::nullopt},
        {At(2026, 6, 30, 10), At(2026, 7, 1, 23, 59, 59)},  // day 31 of a 30-day month runs into the next
    };
    for (const Case& c : cases) {
        ShopRun run;
        auto offer = Special("monthly", "Start", "0");
        offer.daysInterval = std::vector<uint8_t>{1, 2, 3, 15, 16, 30, 31};
        run.Add(offer);
        AddTrigger(run, "Start", At(2026, 1, 1));
        run.Run<UpdateShopStateCommand>(c.time);
        const PurchasableProduct* listed = Listed(run, "monthly");
        ASSERT_EQ(listed != nullptr, c.end.has_value()) << c.time.ToString();
        if (listed) {
            EXPECT_EQ(listed->endSale, *c.end) << c.time.ToString();
        }
        EXPECT_EQ(Triggers(run), Strings{"Start"}) << "a monthly sale fires no not-bought trigger";
    }
}

TEST(TimedOffersTest, AWeeklySaleRunsFromTheStartWeekdayForTheDurationsWholeDays) {
    // 2026-05-01 is a Friday; two days: listed on Fridays and Saturdays, ending at Saturday's last tick.
    struct Case {
        DateTime time;
        std::optional<DateTime> end;
    };
    const DateTime saturdayEnd = At(2026, 5, 10).AddTicks(-1);
    const std::vector<Case> cases{
        {At(2026, 5, 8, 10), saturdayEnd},
        {At(2026, 5, 9, 23, 30), saturdayEnd},
        {At(2026, 5, 1, 0), At(2026, 5, 3).AddTicks(-1)},
        {At(2026, 5, 10, 10), std::nullopt},
        {At(2026, 5, 7, 10), std::nullopt},
        {At(2026, 4, 24, 10), std::nullopt},  // a Friday before the first sale day
    };
    for (const Case& c : cases) {
        ShopRun run;
        auto offer = Special("weekly", "Start", "2.00:00:00");
        offer.startSaleDay = At(2026, 5, 1);
        run.Add(offer);
        AddTrigger(run, "Start", At(2026, 1, 1));
        run.Run<UpdateShopStateCommand>(c.time);
        const PurchasableProduct* listed = Listed(run, "weekly");
        ASSERT_EQ(listed != nullptr, c.end.has_value()) << c.time.ToString();
        if (listed) {
            EXPECT_EQ(listed->endSale, *c.end) << c.time.ToString();
        }
    }
}

TEST(TimedOffersTest, ADurationRunsFromItsTriggerAndAnUnsoldEndFiresItsTriggerOnce) {
    ShopRun run;
    run.Add(Special("timed", "Start", "1.00:00:00"));
    run.Add(Special("follow_up", "Shop_timed_notBought", "5.00:00:00"));  // offered once "timed" ends unsold
    run.Add(Special("untriggered", "Never", "1.00:00:00"));
    const DateTime start = At(2026, 5, 1, 12);
    AddTrigger(run, "Start", start);

    run.Run<UpdateShopStateCommand>(start.AddTicks(6 * TimeSpan::TicksPerHour));
    EXPECT_EQ(Ids(run.Items().specialOffers), Strings{"timed"});
    EXPECT_EQ(Listed(run, "timed")->endSale, start.AddTicks(TimeSpan::TicksPerDay));

    const DateTime after = start.AddTicks(TimeSpan::TicksPerDay + TimeSpan::TicksPerSecond);
    run.Run<UpdateShopStateCommand>(after);
    // "timed" comes first in the catalogue: its trigger already starts the follow-up in this run.
    EXPECT_EQ(Ids(run.Items().specialOffers), Strings{"follow_up"});
    EXPECT_EQ(Triggers(run), (Strings{"Start", "Shop_timed_notBought"}));
    run.Run<UpdateShopStateCommand>(after.AddTicks(TimeSpan::TicksPerHour));
    EXPECT_EQ(Triggers(run), (Strings{"Start", "Shop_timed_notBought"})) << "announced once";
    EXPECT_EQ(Ids(run.Items().specialOffers), Strings{"follow_up"});
}

TEST(TimedOffersTest, AFixedEndAppendsItsTriggerOnEveryRunAndAZeroDurationWithoutDaysNeverSells) {
    ShopRun run;
    auto fixed = Special("fixed", "Start", "30.00:00:00");
    fixed.endSaleTime = At(2026, 5, 1);
    run.Add(fixed);
    run.Add(Special("zero", "Start", "0"));
    run.Add(Special("garbled", "Start", "soon"));
    AddTrigger(run, "Start", At(2026, 4, 1));
    run.Run<UpdateShopStateCommand>(At(2026, 5, 2));
    run.Run<UpdateShopStateCommand>(At(2026, 5, 3));
    EXPECT_TRUE(run.Items().specialOffers->empty());
    EXPECT_EQ(Triggers(run), (Strings{"Start", "Shop_fixed_NotBought", "Shop_zero_notBought", "Shop_garbled_notBought",
                                      "Shop_fixed_NotBought"}));
}

TEST(TimedOffersTest, SoldInactiveAndWarPassOffersAreLeftOut) {
    ShopRun run;
    run.Add(Special("sold", "Start", "10.00:00:00"));
    auto inactive = Special("inactive", "Start", "10.00:00:00");
    inactive.isActive = false;
    run.Add(inactive);
    auto pass = Special("pass", "Start", "10.00:00:00");
    pass.reward = BaseReward(RewardType::Warpass, std::string("warpass"), 1);
    run.Add(pass);
    auto bundle = Special("pass_bundle", "Start", "10.00:00:00");
    bundle.reward = BaseReward(RewardType::Bundle, std::string("{\"WarPass\":\"1\",\"gems\":\"5\"}"), 0);
    run.Add(bundle);
    run.Add(Special("later", "Start", "10.00:00:00"));
    run.settings.shopProducts->back()->startSaleDay = At(2026, 6, 1);
    AddTrigger(run, "Start", At(2026, 5, 1));
    Halvrek::SharedLogic::Shop::PurchasedProduct bought;
    bought.productId = "sold";
    run.ShopState().purchasedProducts->emplace_back(bought);

    auto& warPass = *run.model.gameProgression->WarPassModel;
    MetaModels::GameProgressionModel::WarPassModel::SeasonModel season;
    season.SeasonId = 3;
    warPass.Seasons->emplace_back(season);
    warPass.CurrenSeasonId = 3;
    run.Run<UpdateShopStateCommand>(At(2026, 5, 2));
    EXPECT_EQ(Ids(run.Items().specialOffers), (Strings{"pass", "pass_bundle"}));

    (*warPass.Seasons)[0]->PremiumPassIsActive = true;
    run.Run<UpdateShopStateCommand>(At(2026, 5, 2));
    EXPECT_TRUE(run.Items().specialOffers->empty()) << "hidden while the premium pass is active";
}

TEST(TimedOffersTest, PlainCategoriesAreListedUnfilteredAndOwnedContentIsHidden) {
    ShopRun run;
    auto chest = Product("chest", ShopItemCategory::Chests, CurrencyType::Gems, "10", BaseReward(RewardType::Gold, 1));
    chest.isActive = false;
    run.Add(chest);
    run.Add(Product("doublers", ShopItemCategory::Resources, CurrencyType::Gems, "5", BaseReward(RewardType::TokenDoublers, 3)));
    run.Add(Product("gems", ShopItemCategory::Gems, CurrencyType::Money, "1.99", BaseReward(RewardType::Gem, 80)));
    run.Add(Product("gold", ShopItemCategory::Gold, CurrencyType::Gems, "20", BaseReward(RewardType::Gold, 1000)));
    run.Add(Product("pass", ShopItemCategory::WarPass, CurrencyType::Money, "4.99", BaseReward(RewardType::Warpass, 1)));
    const auto card = [](const char* code) { return BaseReward(RewardType::Card, std::string(code), 1); };
    run.Add(Product("owned_card", ShopItemCategory::Content, CurrencyType::Gems, "9", card("archer")));
    run.Add(Product("locked_card", ShopItemCategory::Content, CurrencyType::Gems, "9", card("mage")));
    run.Add(Product("owned_emoji", ShopItemCategory::Content, CurrencyType::Gems, "9",
                    BaseReward(RewardType::Emoji, std::string("smile"), 1)));
    run.Add(Product("new_emoji", ShopItemCategory::Content, CurrencyType::Gems, "9",
                    BaseReward(RewardType::Emoji, std::string("wave"), 1)));
    run.Add(Product("bought_content", ShopItemCategory::Content, CurrencyType::Gems, "9", card("mage")));
    run.model.emojiCollection->Emojies->emplace_back(MetaModels::Emoji::EmojiModel("smile", true, false));
    run.model.emojiCollection->Emojies->emplace_back(MetaModels::Emoji::EmojiModel("wave", false, false));
    Halvrek::SharedLogic::Shop::PurchasedProduct bought;
    bought.productId = "bought_content";
    run.ShopState().purchasedProducts->emplace_back(bought);

    run.Run<UpdateShopStateCommand>(At(2026, 5, 2));
    auto& items = run.Items();
    EXPECT_EQ(Ids(items.chests), Strings{"chest"}) << "not even filtered by isActive";
    EXPECT_EQ(Ids(items.tokenDoublers), Strings{"doublers"});
    EXPECT_EQ(Ids(items.gems), Strings{"gems"});
    EXPECT_EQ(Ids(items.gold), Strings{"gold"});
    EXPECT_EQ(Ids(items.warPass), Strings{"pass"});
    EXPECT_EQ(Ids(items.content), (Strings{"locked_card", "new_emoji"}));
    EXPECT_EQ(run.settings.shopProducts->at(6)->reward->Value, 1) << "the shop works on copies of the catalogue";
}

TEST(TimedOffersTest, AProductForAnOwnedCardTakesTheAmountOfItsRarity) {
    ShopRun run;
    const auto card = [](const char* code) { return BaseReward(RewardType::Card, std::string(code), 1); };
    run.Add(Product("archer_pack", ShopItemCategory::Chests, CurrencyType::Gems, "9", card("archer")));
    run.Add(Product("knight_pack", ShopItemCategory::Chests, CurrencyType::Gems, "9", card("knight")));
    run.Add(Product("mage_pack", ShopItemCategory::Chests, CurrencyType::Gems, "9", card("mage")));
    run.Run<UpdateShopStateCommand>(At(2026, 5, 2));
    std::vector<int32_t> values;
    for (const auto& p : *run.Items().chests) values.push_back(p->reward->Value);
    EXPECT_EQ(values, (std::vector<int32_t>{50, 10, 1})) << "Common 50, Rare 10; the locked mage keeps its amount";
}
