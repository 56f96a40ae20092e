/*
 * Builds game settings in memory and checks how they behave without the wire: a new root has null
 * parts, while daily login records start with empty lists. A shared chest list with a null entry,
 * a repeated code and a null code feeds the copy, lookup and comparison tests. Copies are checked
 * by writing through the copy and then reading the original again, so the order of write and check
 * matters. Chest records sit behind a common base, and the tests confirm their concrete kind
 * through KindName, As and dynamic_cast.
 */
#include <gtest/gtest.h>

#include "meta/rules/settings/GameSettings.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::GameSettingsModels;
using Source::GameSettings::CardsSettings::Rarity;
using Source::GameSettings::DailyLogins::DailyLoginRewardSettings;
using Source::GameSettings::DailyLogins::DailyLoginSettings;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

namespace {

// The order is part of the fixture: 0 is the random chest "silver", 1 a null entry, 2 "wild", 3 a
// static chest that is also "silver", and last the chest without a code. Tests address entries by
// index 0 and by back(), so a new chest belongs between them.
ChestSettings Chests() {
    ChestSettings settings;
    settings.chestSettings.emplace();
    RandomChestSettings random;
    random.Code = "silver";
    random._maxNewCards = 2;
    random._cardsPerArena = std::vector<int32_t>{3, 4};
    settings.chestSettings->emplace_back(random);
    // A lookup of "wild" has to pass this null entry to reach the chest behind it.
    settings.chestSettings->emplace_back(nullptr);
    WildChestSettings wild;
    wild.Code = "wild";
    wild._cardsData.emplace();
    wild._cardsData->emplace_back(RarityData{Rarity::Epic, 1});
    settings.chestSettings->emplace_back(wild);
    StaticChestSettings duplicate;
    duplicate.Code = "silver";
    duplicate._gold = 500;
    settings.chestSettings->emplace_back(duplicate);
    StaticCardSettings unnamed;  // null code
    settings.chestSettings->emplace_back(unnamed);
    return settings;
}

}  // namespace

TEST(GameSettingsTest, ANewRootHasAllTwentyTwoPartsNull) {
    const GameSettings settings;
    EXPECT_FALSE(settings.CollectionSettings.HasValue());
    EXPECT_FALSE(settings.CommandersMetaSettings.HasValue());
    EXPECT_FALSE(settings.CardsSettings.HasValue());
    EXPECT_FALSE(settings.CardsMetaSettings.HasValue());
    EXPECT_FALSE(settings.PerksMetaSettings.HasValue());
    EXPECT_FALSE(settings.DeckBuildingsSettings.HasValue());
    EXPECT_FALSE(settings.BattleLocations.HasValue());
    EXPECT_FALSE(settings.BattleVariants.HasValue());
    EXPECT_FALSE(settings.SpecialEvents.HasValue());
    EXPECT_FALSE(settings.AutoBattleSettings.HasValue());
    EXPECT_FALSE(settings.Tutorial.HasValue());
    EXPECT_FALSE(settings.ApplicationSettings.HasValue());
    EXPECT_FALSE(settings.WarPassSettings.HasValue());
    EXPECT_FALSE(settings.TrophyRoadSettings.HasValue());
    EXPECT_FALSE(settings.battleRewardSettings.HasValue());
    EXPECT_FALSE(settings.experienceSettings.HasValue());
    EXPECT_FALSE(settings.QuestsSettings.HasValue());
    EXPECT_FALSE(settings.ChestSettings.HasValue());
    EXPECT_FALSE(settings.emojiSystemSettings.HasValue());
    EXPECT_FALSE(settings.adsRewardSettings.HasValue());
    EXPECT_FALSE(settings.dailyLoginSettings.HasValue());
    EXPECT_FALSE(settings.shopProducts.has_value());
    // Reading through a null part throws instead of yielding a default record; the cast to void
    // drops a value that is never produced.
    EXPECT_THROW((void)settings.TrophyRoadSettings->Arenas, NullReferenceError);
}

TEST(GameSettingsTest, ACopySharesNothingAndKeepsChestKinds) {
    GameSettings original;
    original.ChestSettings = Chests();
    original.TrophyRoadSettings.Emplace().Endless.Emplace().Rewards.emplace().emplace_back(
        BaseReward(RewardType::Gold, 0));

    GameSettings copy = original;
    EXPECT_EQ(copy, original);

    // The endless reward writes its gold range into the settings it was given; the original stays.
    auto& goldReward = *(*copy.TrophyRoadSettings->Endless->Rewards)[0];
    goldReward.MinValue = 10;
    goldReward.MaxValue = 20;
    EXPECT_EQ((*original.TrophyRoadSettings->Endless->Rewards)[0]->MinValue, 0);
    EXPECT_FALSE(copy == original);

    // The lookup on a non-const root returns a pointer into the copy's own list, so the write of 7
    // below lands in the copy. A successful cast also shows that copying kept the derived record
    // and did not cut it down to its base.
    auto* chest = copy.ChestSettings->GetChestSettingsByCode("wild");
    ASSERT_NE(chest, nullptr);
    auto* wild = dynamic_cast<WildChestSettings*>(chest);
    ASSERT_NE(wild, nullptr);
    (*wild->_cardsData)[0]->_value = 7;
    EXPECT_EQ((*dynamic_cast<const WildChestSettings*>(original.ChestSettings->GetChestSettingsByCode("wild"))
                    ->_cardsData)[0]
                  ->_value,
              1);
}

TEST(ChestSettingsTest, LookupByCodeTakesTheEarlierChestAndKeepsItsKind) {
    const ChestSettings settings = Chests();
    const BaseChestSettings* silver = settings.GetChestSettingsByCode("silver");
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(silver->KindName(), "RandomChestSettings");
    ASSERT_NE(dynamic_cast<const RandomChestSettings*>(silver), nullptr);
    EXPECT_EQ(dynamic_cast<const RandomChestSettings*>(silver)->_maxNewCards, 2);

    EXPECT_EQ(settings.GetChestSettingsByCode("wild")->KindName(), "WildChestSettings");
    EXPECT_EQ(settings.GetChestSettingsByCode("Wild"), nullptr);
    EXPECT_EQ(settings.GetChestSettingsByCode("gold"), nullptr);
    // A null code finds only the chest whose code is null.
    ASSERT_NE(settings.GetChestSettingsByCode(std::nullopt), nullptr);
    // The null entry at index 1 is passed over: the result is a real chest with a null code, not a
    // missing one.
    EXPECT_EQ(settings.GetChestSettingsByCode(std::nullopt)->KindName(), "StaticCardSettings");

    // A chest list that was never emplaced gives null here rather than throwing.
    EXPECT_EQ(ChestSettings{}.GetChestSettingsByCode("silver"), nullptr);
}

TEST(ChestSettingsTest, ChestsCompareByKindAndMembers) {
    const ChestSettings a = Chests();
    ChestSettings b = Chests();
    EXPECT_EQ(a, b);

    // Same code, other kind.
    StaticCardSettings sameCodeOtherKind;
    sameCodeOtherKind.Code = "silver";
    (*b.chestSettings)[0] = sameCodeOtherKind;
    EXPECT_FALSE(a == b);

    // Rebuilding b undoes the swap above, so the next line is the one difference: a present but
    // empty card list against a null one.
    b = Chests();
    b.chestSettings->back().As<StaticCardSettings>()->_staticCardsData.emplace();
    EXPECT_FALSE(a == b);
    EXPECT_EQ(b.chestSettings->back().As<WildChestSettings>(), nullptr);
}

TEST(DailyLoginSettingsTest, ConstructorsMakeEmptyCalendars) {
    const DailyLoginSettings settings;
    ASSERT_TRUE(settings.FirstDailyRewards.HasValue());
    ASSERT_TRUE(settings.FirstDailyRewards->Rewards.has_value());
    EXPECT_TRUE(settings.FirstDailyRewards->Rewards->empty());
    ASSERT_TRUE(settings.DailyRewards.has_value());
    EXPECT_TRUE(settings.DailyRewards->empty());

    const DailyLoginRewardSettings cycle;
    ASSERT_TRUE(cycle.Rewards.has_value());
    EXPECT_TRUE(cycle.Rewards->empty());
}
