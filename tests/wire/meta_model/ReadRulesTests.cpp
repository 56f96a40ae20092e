// Reading the meta-model records: what a missing key leaves (the zero value, not the constructor's
// default); what fails is in ReadRulesTests2.cpp, what is skipped in ReadRulesSkipTests.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/progression/warpass/RepeatableReward.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/InnerFormatters.h"
#include "tests/wire/meta_model/WireBytes.h"
#include "tests/wire/meta_model/Wire.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

namespace Serializer = Wire::MessagePackSerializer;
using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::MessagePackSerializationException;
using Wire::Testing::ToHex;
using Wire::Testing::W;
using Wire::Testing::ZeroDateHex;
namespace WP = GameProgressionModel::WarPassModel;
using ExperienceModelAlias = GameProgressionModel::ExperienceModel::ExperienceModel;

// The one entry's value D0 9C is an int8: 0x9C is 156, and 156 - 256 gives the expected -100. The
// other root members have no key in the input, so they show what a read leaves behind when nothing
// is assigned.
TEST(MetaModelRead, RootWithOnlyASeedHasTheZeroDateAndNullSubModels) {
    const auto m = Read<MetaModel>("81 AA 'randomSeed' D0 9C");
    EXPECT_EQ(m.randomSeed, -100);
    EXPECT_EQ(m.loadTime.Ticks(), 0);
    EXPECT_FALSE(m.lastRandomState.HasValue());
    // Counts the null sub-models instead of asserting each one, so a failure tells how many were
    // set but not which. The list and the 21 are kept by hand: a sub-model added to the root is
    // checked only once it is added to both.
    int nulls = 0;
    for (bool present : {m.gameResources.HasValue(), m.gameProgression.HasValue(), m.collection.HasValue(),
                         m.nations.HasValue(), m.deckSets.HasValue(), m.battleLocations.HasValue(),
                         m.battleVariants.HasValue(), m.gameStatistics.HasValue(), m.tutorials.HasValue(),
                         m.emojiCollection.HasValue(), m.emojiDeckSet.HasValue(), m.shop.HasValue(),
                         m.metaGameTriggers.HasValue(), m.questsModel.HasValue(), m.questPlannerModel.HasValue(),
                         m.rewardsModel.HasValue(), m.chestsModel.HasValue(), m.changeLogModel.HasValue(),
                         m.adsModel.HasValue(), m.autoBattle.HasValue(), m.dailyLogin.HasValue()})
        nulls += present ? 0 : 1;
    EXPECT_EQ(nulls, 21);
}

// Most inputs are 80, the empty map, or a map holding one other key, so the member under test gets
// nothing from the wire. Optional members (lists, texts) are asked with has_value and boxed
// records with HasValue; both must come back null, not empty or default-constructed.
TEST(MetaModelRead, MissingKeysGiveZeroValuesNotConstructorDefaults) {
    EXPECT_EQ(Read<ResourceModel::BaseResourceModel>("80").Value, 0);

    // An array of one season that is itself an empty map, so the rule is checked at the root of
    // the read and again in a record nested inside a list.
    const auto warPass = Read<WP::WarPassModel>("81 A7 'Seasons' 91 80");
    EXPECT_EQ(warPass.CurrenSeasonId, 0);  // the constructor's -1 does not survive
    EXPECT_FALSE(warPass.TokenPool.HasValue());
    // These two are ASSERTs because the lines below dereference the list and index its first
    // element, which must not happen when the list is null or empty.
    ASSERT_TRUE(warPass.Seasons.has_value());
    ASSERT_EQ(warPass.Seasons->size(), 1u);
    EXPECT_FALSE((*warPass.Seasons)[0]->Tokens.HasValue());
    EXPECT_FALSE((*warPass.Seasons)[0]->Levels.has_value());
    // A level built in code already has both reward records, as WarPassBytes in Samples.cpp shows
    // for a default level. Read from an empty map, it has neither.
    const auto level = Read<WP::WarPassLevel>("80");
    EXPECT_FALSE(level.freeRewardModel.HasValue());
    EXPECT_FALSE(level.premiumRewardModel.HasValue());
    EXPECT_EQ(Read<WP::TokenPoolModel>("80").nextPoolRecoveryTime.Ticks(), 0);

    const auto card = Read<CardsModel::CollectionModel::CardModel>("80");
    EXPECT_FALSE(card.Code.has_value());
    EXPECT_FALSE(card.PerkSlots.has_value());
    EXPECT_EQ(card.Grade, 0);
    EXPECT_EQ(card.Rank, 0);
    EXPECT_FALSE(card.IsNew || card.RecentlyReceived);
    EXPECT_EQ(card.Copies + card.Experience + card.Glory, 0);
    EXPECT_FALSE(Read<CardsModel::CollectionModel::CollectionModel>("80").Cards.has_value());
    // A new DeckSetsModel starts with a list that can be appended to at once, as DeckSets in
    // Samples.cpp does. After a read without the key the list is null, so code must test it before
    // appending.
    EXPECT_FALSE(Read<Cards::Decks::DeckSetsModel>("80").DeckSets.has_value());
    EXPECT_FALSE(Read<Cards::Decks::DeckModel>("81 A5 'Slots' 90").CommanderSlot.HasValue());
    EXPECT_FALSE(Read<Cards::Decks::DeckSlotModel>("80").CardCode.has_value());  // not the empty text of a new deck
    EXPECT_FALSE(Read<Cards::Decks::DeckCommanderSlotModel>("80").Code.has_value());

    EXPECT_FALSE(Read<Nations::NationsModel>("80").Nations.has_value());
    EXPECT_FALSE(Read<Battle::BattleLocationsModel>("80").Locations.has_value());
    const auto variants = Read<Battle::BattleVariantsModel>("80");
    EXPECT_EQ(variants.SelectedBattleModeId, 0);
    EXPECT_FALSE(variants.Variants.has_value());
    EXPECT_FALSE(variants.RewardChest.has_value());
    EXPECT_FALSE(Read<Battle::BattleVariantModel>("81 AC 'BattleModeId' 02").Statistics.HasValue());
    // Here the Statistics key is present, so the record exists, but its own map holds only
    // TotalBattles. The zero therefore applies inside the nested record and does not make the
    // record null.
    EXPECT_EQ(Read<Battle::BattleVariantModel>("81 AA 'Statistics' 81 AC 'TotalBattles' 01").Statistics->BotStrength, 0);

    const auto stats = Read<GameStatisticsModel::GameStatistics>("80");
    EXPECT_EQ(stats.DynamicsVictories, 0);
    EXPECT_FALSE(stats.WarPassStatistics.HasValue());
    EXPECT_FALSE(Read<GameStatisticsModel::WarPassStatistics>("80").WarPassSeasonStatisticses.has_value());
    // A pair of reads: without the SeasonId key the member is 0, and with it the member is 9. The
    // second shows that the 0 comes from the missing key and not from a key that is never matched.
    EXPECT_EQ(Read<GameStatisticsModel::WarPassSeasonStatistics>("81 B4 'WarTokensFromBattles' 01").SeasonId, 0);
    EXPECT_EQ(Read<GameStatisticsModel::WarPassSeasonStatistics>("82 B4 'WarTokensFromBattles' 01 A8 'SeasonId' 09").SeasonId, 9);

    // Keys are compared with their case. The unmatched entry is skipped with its value, and the
    // read carries on to the next key, which is why currentRandomOffset still arrives as 1.
    const auto shop = Read<MetaModels::Shop::ShopModel>("82 A8 'Products' 80 B3 'currentRandomOffset' 01");
    EXPECT_FALSE(shop.products.HasValue());  // "Products" is not "products"
    EXPECT_FALSE(shop.supplyPackStates.has_value());
    EXPECT_FALSE(shop.purchasedProducts.has_value());
    EXPECT_EQ(shop.currentRandomOffset, 1);
    // 90 is an empty array, so gold is present with no elements, while gems, whose key is missing,
    // is null. The two states must stay distinct.
    const auto items = Read<MetaModels::Shop::ShopItems>("81 A4 'gold' 90");
    EXPECT_TRUE(items.gold.has_value());
    EXPECT_FALSE(items.gems.has_value());
    EXPECT_FALSE(Read<MetaModels::Shop::SupplyPackState>("80").claimDays.has_value());

    const auto chest = Read<Chests::ChestFine>("81 A4 'Code' A1 'w'");
    EXPECT_EQ(chest.Code, "w");
    EXPECT_FALSE(chest.FineTypeGroups.has_value());
    EXPECT_FALSE(Read<Chests::FineTypeGroup>("81 A6 'TypeId' 02").Fines.has_value());
    EXPECT_EQ(Read<Chests::FineTypeGroup>("81 A6 'TypeId' 02").TypeId, 2);
    EXPECT_EQ(Read<Chests::Fine>("81 A5 'Value' 05").TypeId, 0);
    // The inner map sets the count only, so the date beside it in the same record stays at zero
    // ticks, while ShopChest, missing from the outer map, is null.
    const auto ads = Read<Ads::AdsModel>("81 A9 'TokenPool' 81 B1 'CountTodayShowAds' 02");
    EXPECT_FALSE(ads.ShopChest.HasValue());
    EXPECT_EQ(ads.TokenPool->CountTodayShowAds, 2);
    EXPECT_EQ(ads.TokenPool->LastDateTimeShowAds.Ticks(), 0);
    EXPECT_FALSE(Read<Ads::ConstAdsRewardState>("80").ActiveReward.HasValue());

    const auto login = Read<DailyLogins::DailyLoginModel>("80");
    EXPECT_EQ(login.RewardIteration, 0);
    EXPECT_FALSE(login.ActiveRewards.has_value());
    EXPECT_FALSE(Read<Tutorials::TutorialsModel>("81 AF 'BattleTutorials' 90").LobbyTutorials.has_value());
    // The key 'Emojis' does not match the member's key, so its array is skipped and the list stays
    // null. Correcting the spelling on one side only would lose the data without an error.
    EXPECT_FALSE(Read<Emoji::EmojiCollectionModel>("81 A6 'Emojis' 90").Emojies.has_value());
    // 'IsPresetSet' carries true, yet the flag stays false because the key is not the one the
    // record reads. CurrentDeckId, which follows it, is still taken.
    const auto decks = Read<Emoji::EmojiDeckSetModel>("82 AB 'IsPresetSet' C3 AD 'CurrentDeckId' 07");
    EXPECT_FALSE(decks.IsPresetSeted);
    EXPECT_EQ(decks.CurrentDeckId, 7);
    EXPECT_FALSE(decks.Decks.has_value());

    const auto autoBattle = Read<AutoBattle::AutoBattleModel>("81 A6 'Tokens' 03");
    EXPECT_FALSE(autoBattle.ActiveBattleGuid.has_value());
    EXPECT_EQ(autoBattle.DateLastUpdateDailyTokens.Ticks(), 0);  // not 1970 as in a new model
    EXPECT_FALSE(Read<Common::ChangeLogModel>("80").LastViewedChangeLog.has_value());
    EXPECT_FALSE(Read<Common::MetaGameTriggers>("80").values.has_value());
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
