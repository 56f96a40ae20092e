// Reading the meta-model records: what is skipped (unknown keys, any value of an empty record) and
// what is taken as it is (key order, content of other subsystems).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/progression/warpass/RepeatableReward.h"
#include "tests/platform/msgpack/Hex.h"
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

TEST(MetaModelRead, UnknownKeysAreSkippedWholeAndTheLastOfARepeatedKeyWins) {
    // A 25th key as a newer server might add, holding a nested map; then "randomSeed" twice.
    const auto m = Read<MetaModel>(
        "84 AA 'randomSeed' 01 A6 'future' 82 A1 'a' 91 81 A1 'b' C0 A1 'c' 'x' AA 'randomSeed' CD 01 00 "
        "AC 'rewardsModel' 80");
    EXPECT_EQ(m.randomSeed, 256);
    EXPECT_TRUE(m.rewardsModel.HasValue());
}

TEST(MetaModelRead, KeysInReverseOrderGiveTheSameRecordAndAreWrittenBackInTableOrder) {
    const auto card = Read<CardsModel::CollectionModel::CardModel>(
        "89 A4 'Rank' 02 A9 'PerkSlots' 91 03 A5 'Glory' 04 AA 'Experience' 05 B0 'RecentlyReceived' C3 "
        "A5 'IsNew' C3 A5 'Grade' 06 A6 'Copies' 07 A4 'Code' A1 'k'");
    EXPECT_EQ(ToHex(Serializer::Serialize(card)),
              ToHex(W("89 A4 'Code' A1 'k' A6 'Copies' 07 A5 'Grade' 06 A5 'IsNew' C3 B0 'RecentlyReceived' C3 "
                      "AA 'Experience' 05 A5 'Glory' 04 A9 'PerkSlots' 91 03 A4 'Rank' 02")));
}

// Empty records take no entry and no depth: whatever value stands there is skipped whole.
TEST(MetaModelRead, EmptyRecordsSkipAnyValue) {
    for (const char* value : {"80", "81 A1 'x' 01", "92 01 81 A1 'y' 90", "A3 'abc'", "05", "C3"}) {
        const auto bytes = Wire::Testing::Concat({W(value), Wire::Testing::Hex("7B")});
        Wire::MessagePackReader r(bytes);
        const auto rewards = Serializer::Deserialize<Box<MetaModels::RewardsModel>>(r);
        EXPECT_TRUE(rewards.HasValue()) << value;
        EXPECT_EQ(r.ReadInt32(), 0x7B) << "the reader stops right after the value " << value;
        Wire::MessagePackReader r2(bytes);
        EXPECT_TRUE(Serializer::Deserialize<Box<WP::RepeatableReward>>(r2).HasValue()) << value;
        EXPECT_EQ(r2.ReadInt32(), 0x7B) << value;
    }
    EXPECT_FALSE(Read<Box<MetaModels::RewardsModel>>("C0").HasValue());
    EXPECT_FALSE(Read<Box<WP::RepeatableReward>>("C0").HasValue());
    // Held by value (not in the model), nil is refused like any value-type record.
    EXPECT_THROW((void)Read<MetaModels::RewardsModel>("C0"), MessagePackSerializationException);
}

TEST(MetaModelRead, WireContentIsTakenAsItIs) {
    // A deck set holds exactly the decks of its array; nothing pads it to four.
    const auto set = Read<Cards::Decks::DeckSetModel>("83 AC 'BattleModeId' 01 AC 'SelectedDeck' 00 A5 'Decks' 92 80 80");
    ASSERT_TRUE(set.Decks.has_value());
    EXPECT_EQ(set.Decks->size(), 2u);
    // Constants on the wire are unknown keys.
    const auto card = Read<CardsModel::CollectionModel::CardModel>("82 AB 'LockedGrade' FF A5 'Grade' 03");
    EXPECT_EQ(card.Grade, 3);
    const auto deckSet = Read<Cards::Decks::DeckSetModel>("81 AB 'AmountDecks' 04");
    EXPECT_EQ(deckSet.BattleModeId, 0);
    EXPECT_EQ(Read<Battle::BattleVariantStatisticsModel>("82 AE 'MinBotStrength' FE AB 'BotStrength' 05").BotStrength, 5);
    // A null element stays null; the empty text and null stay apart.
    const auto collection = Read<CardsModel::CollectionModel::CollectionModel>("81 A5 'Cards' 92 C0 80");
    ASSERT_EQ(collection.Cards->size(), 2u);
    EXPECT_FALSE((*collection.Cards)[0].HasValue());
    EXPECT_TRUE((*collection.Cards)[1].HasValue());
    EXPECT_EQ(Read<Battle::BattleVariantsModel>("81 AB 'RewardChest' A0").RewardChest, std::optional<std::string>(""));
    EXPECT_FALSE(Read<Battle::BattleVariantsModel>("81 AB 'RewardChest' C0").RewardChest.has_value());
    // Rune types beyond the named values read back unchanged; any integer form that fits 32 bits is taken.
    EXPECT_EQ(static_cast<int32_t>(Read<ResourceModel::RuneType>("0C")), 12);
    EXPECT_EQ(static_cast<int32_t>(Read<ResourceModel::RuneType>("D2 00 00 00 03")), 3);
    EXPECT_EQ(static_cast<int32_t>(Read<ResourceModel::RuneType>("CE 7F FF FF FF")), 2147483647);
    // The seasons keep their wire order.
    const auto stats = Read<GameStatisticsModel::WarPassStatistics>(
        "82 B2 'WarpassBoughtTimes' 01 B9 'WarPassSeasonStatisticses' 93 81 A8 'SeasonId' 07 81 A8 'SeasonId' 03 "
        "81 A8 'SeasonId' 05");
    ASSERT_EQ(stats.WarPassSeasonStatisticses->size(), 3u);
    EXPECT_EQ((*stats.WarPassSeasonStatisticses)[0]->SeasonId, 7);
    EXPECT_EQ((*stats.WarPassSeasonStatisticses)[1]->SeasonId, 3);
    EXPECT_EQ((*stats.WarPassSeasonStatisticses)[2]->SeasonId, 5);
    // Dates come back as UTC, whatever form carried them.
    const auto daily = Read<MetaModels::Shop::GeneratedDailyProduct>("81 A4 'time' D7 FF 00 00 00 00 64 4F 01 00");
    EXPECT_EQ(daily.time, DateTime(2023, 5, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(daily.time.Kind(), DateTimeKind::Utc);
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
