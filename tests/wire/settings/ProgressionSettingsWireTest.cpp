// Trophy road, player levels and the war pass.
#include <gmock/gmock-matchers.h>

#include <algorithm>

#include "tests/wire/settings/SettingsWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
namespace Wire = Halvrek::Wire;

TEST(TrophyRoadWireTest, WorkedBytes) {
    // The three values differ, so a swap between members would show. 300 does not fit in one byte
    // and takes CD 01 2C, which gives 1 + 17 + 18 + 20 = 56 bytes.
    const GSM::TrophyRewardForBattleSettings factors{30, 20, 300};
    const Bytes expected = Concat({Hex("83"), Hex("AF"), Ascii("TrophyWinFactor"), Hex("1E"), Hex("B0"),
                                   Ascii("TrophyLoseFactor"), Hex("14"), Hex("B0"), Ascii("MinTrophyForLose"),
                                   Hex("CD 01 2C")});
    EXPECT_EQ(expected.size(), 56u);
    EXPECT_EQ(ToHex(Write(factors)), ToHex(expected));
    // Same length keys, each to its own member.
    EXPECT_EQ(Read<GSM::TrophyRewardForBattleSettings>(expected), factors);

    // An unset version is the number 00 while the three unset parts are nil. The size is 1 + 19 +
    // 8 + 25 + 9 = 62.
    const Bytes road = Write(GSM::TrophyRoadSettings{});
    EXPECT_EQ(road.size(), 62u);
    EXPECT_EQ(ToHex(road), ToHex(Concat({Hex("84 B1"), Ascii("TrophyRoadVersion"), Hex("00 A6"), Ascii("Arenas"),
                                         Hex("C0 B7"), Ascii("RewardForBattleSettings"), Hex("C0 A7"),
                                         Ascii("Endless"), Hex("C0")})));
}

TEST(TrophyRoadWireTest, ArenaKeysInReverseOrderReadTheSameArena) {
    // All eight members are set, so a key that lands on the wrong member breaks the comparison.
    // Locations is empty but present, and Rewards holds one null entry.
    GSM::ArenaSettings arena;
    arena.Level = 1;
    arena.MinTrophies = 300;
    arena.RewardForArenaUnlock = Rewards::BaseReward(Rewards::RewardType::Chest, std::string("c1"), 1);
    arena.AvailableCards = std::vector<Halvrek::SharedLogic::NullableString>{"a", std::nullopt};
    arena.Locations.emplace();
    arena.GoldRewardMin = 10;
    arena.GoldRewardMax = 20;
    arena.Rewards.emplace().emplace_back(nullptr);
    const Bytes forward = Write(arena);

    // The reward's bytes come from the writer and are pasted in unchanged. This test therefore
    // checks the order of the arena's keys, not the layout of a reward.
    const Bytes reward = Write(*arena.RewardForArenaUnlock);
    const Bytes reversed =
        Concat({Hex("88"), K("Rewards"), Hex("91 C0"), K("GoldRewardMax"), Hex("14"), K("GoldRewardMin"), Hex("0A"),
                K("Locations"), Hex("90"), K("AvailableCards"), Hex("92 A1 61 C0"), K("RewardForArenaUnlock"), reward,
                K("MinTrophies"), Hex("CD 01 2C"), K("Level"), Hex("01")});
    const auto read = Read<GSM::ArenaSettings>(reversed);
    EXPECT_EQ(read, arena);
    // Input in reverse order is written in the forward order again, so the bytes match those of
    // the original arena.
    EXPECT_EQ(ToHex(Write(read)), ToHex(forward));
    // A nil element of the rewards and of the card codes stays a null entry.
    EXPECT_FALSE((*read.Rewards)[0].HasValue());
    // The card codes were sent as 92 A1 61 C0, that is "a" and nil. Dropping the nil would shorten
    // the list and shift later entries.
    EXPECT_EQ((*read.AvailableCards)[1], std::nullopt);
}

TEST(TrophyRoadWireTest, WrongKindsFail) {
    // The text "1" is not converted to a number: code 161 is A1. In the next two checks 192 is C0,
    // a nil where an int belongs, and 128 is 80, a map where a list belongs.
    EXPECT_THAT(ReadError<GSM::ArenaSettings>(Concat({Hex("81"), K("Level"), Hex("A1 31")})),
                HasSubstr("Unexpected msgpack code 161"));
    EXPECT_THAT(ReadError<GSM::ArenaSettings>(Concat({Hex("81"), K("Level"), Hex("C0")})),
                HasSubstr("Unexpected msgpack code 192"));
    EXPECT_THAT(ReadError<GSM::TrophyRoadSettings>(Concat({Hex("81"), K("Arenas"), Hex("80")})),
                HasSubstr("Unexpected msgpack code 128"));
}

TEST(ExperienceWireTest, WorkedBytes) {
    // A level is an array without key names, so position alone decides the member. 93 opens three
    // elements, 150 takes CC 96 and A5 starts the five letters of the rank.
    EXPECT_EQ(ToHex(Write(GSM::PlayerLevel{1, 150, "Rank1"})), "93 01 CC 96 A5 52 61 6E 6B 31");

    // The outer 92 holds the two lists. 91 93 00 00 C0 is one level with a null name, and 92 0A CC
    // C8 is the costs 10 and 200.
    GSM::ExperienceSettings table;
    table._levels.emplace().emplace_back(GSM::PlayerLevel{0, 0, std::nullopt});
    table._experiencePerCardUpgradeLevel = std::vector<int32_t>{10, 200};
    EXPECT_EQ(ToHex(Write(table)), "92 91 93 00 00 C0 92 0A CC C8");
    EXPECT_EQ(Read<GSM::ExperienceSettings>(Write(table)), table);

    // Both lists exist and are empty, giving 90 twice, while a default table gives C0 twice. The
    // reads below check that this difference survives in the other direction too.
    GSM::ExperienceSettings empty;
    empty._levels.emplace();
    empty._experiencePerCardUpgradeLevel.emplace();
    EXPECT_EQ(ToHex(Write(empty)), "92 90 90");
    EXPECT_EQ(ToHex(Write(GSM::ExperienceSettings{})), "92 C0 C0");
    const auto emptyBack = Read<GSM::ExperienceSettings>(Hex("92 90 90"));
    ASSERT_TRUE(emptyBack._levels && emptyBack._experiencePerCardUpgradeLevel);
    EXPECT_TRUE(emptyBack._levels->empty());
    const auto nullBack = Read<GSM::ExperienceSettings>(Hex("92 C0 C0"));
    EXPECT_FALSE(nullBack._levels || nullBack._experiencePerCardUpgradeLevel);
}

TEST(ExperienceWireTest, ShortAndLongRows) {
    // One element fills the first member and the rest keep zero or null. In the next line the
    // fourth element, 07, has no member and is skipped.
    EXPECT_EQ(Read<GSM::PlayerLevel>(Hex("91 05")), (GSM::PlayerLevel{5, 0, std::nullopt}));
    EXPECT_EQ(Read<GSM::PlayerLevel>(Hex("94 01 02 C0 07")), (GSM::PlayerLevel{1, 2, std::nullopt}));
    // A third element of the table is skipped; a nil row stays a null row.
    const auto table = Read<GSM::ExperienceSettings>(Hex("93 92 C0 91 00 91 05 A1 78"));
    // The first list is 92 C0 91 00: a nil row, then a row of one element. The size is asserted
    // first because the next lines index both rows.
    ASSERT_EQ(table._levels->size(), 2u);
    EXPECT_FALSE((*table._levels)[0].HasValue());
    EXPECT_EQ(*(*table._levels)[1], (GSM::PlayerLevel{0, 0, std::nullopt}));
    EXPECT_EQ(table._experiencePerCardUpgradeLevel, (std::vector<int32_t>{5}));
    // A map is not an array-form record.
    EXPECT_THAT(ReadError<GSM::PlayerLevel>(Hex("80")), HasSubstr("Unexpected msgpack code 128"));
}

TEST(WarPassWireTest, TokenPoolDefaultsWorkedBytes) {
    // A default pool is not all zero: it writes 200, 20, 7, 10, 20 and 24. The last key has 33
    // letters, and a one-byte prefix reaches 31, so its length is spelled D9 21.
    const Bytes expected = Concat({Hex("86"), K("BattleTokenPool"), Hex("CC C8"), K("TokensForWin"), Hex("14"),
                                   K("TokensForLose"), Hex("07"), K("TokensForDraw"), Hex("0A"), K("PartsOfAccrual"),
                                   Hex("14"), Hex("D9 21"), Ascii("TimeToAllTokenPoolRecoveryInHours"), Hex("18")});
    EXPECT_EQ(ToHex(Write(WarPass::TokenPoolSettings{})), ToHex(expected));
    EXPECT_EQ(Read<WarPass::TokenPoolSettings>(expected), WarPass::TokenPoolSettings{});
}

TEST(WarPassWireTest, AbsentPoolKeysReadAsZeroNotTheDefaults) {
    // A missing key gives zero here, although a pool built in code starts from the defaults.
    // Sending just the pool size 150 leaves the other five members at 0, not at 20, 7, 10, 20 and
    // 24.
    const auto only = Read<WarPass::TokenPoolSettings>(Concat({Hex("81"), K("BattleTokenPool"), Hex("CC 96")}));
    EXPECT_EQ(only, (WarPass::TokenPoolSettings{150, 0, 0, 0, 0, 0}));

    Bytes allButAccrual = Write(WarPass::TokenPoolSettings{});
    // The byte 14 also stands for TokensForWin, so the search pattern includes the key name to hit
    // the right entry.
    const Bytes accrual = Concat({K("PartsOfAccrual"), Hex("14")});
    const auto at = std::search(allButAccrual.begin(), allButAccrual.end(), accrual.begin(), accrual.end());
    ASSERT_NE(at, allButAccrual.end());
    allButAccrual.erase(at, at + static_cast<std::ptrdiff_t>(accrual.size()));
    // The header count must drop from six to five along with the entry. With 86 left in place the
    // reader would look for a sixth key past the end.
    allButAccrual[0] = 0x85;
    EXPECT_EQ(Read<WarPass::TokenPoolSettings>(allButAccrual), (WarPass::TokenPoolSettings{200, 20, 7, 10, 0, 24}));

    EXPECT_FALSE(Read<Box<WarPass::TokenPoolSettings>>(Hex("C0")).HasValue());
}

TEST(WarPassWireTest, LevelKeysAndRewards) {
    // The two reward codes stay unset and are still written, as C0, so the map has five entries.
    WarPass::WarPassLevelSettings level;
    level.Level = 2;
    level.SkipLevePrice = 5;
    level.MinTokens = 300;
    const Bytes expected = Concat({Hex("85"), K("Level"), Hex("02"), K("SkipLevePrice"), Hex("05"), K("MinTokens"),
                                   Hex("CD 01 2C"), K("FreeRewardCode"), Hex("C0"), K("PremiumRewardCode"), Hex("C0")});
    EXPECT_EQ(ToHex(Write(level)), ToHex(expected));

    // The whole word "Level" in the key matches nothing.
    const auto spelled = Read<WarPass::WarPassLevelSettings>(Concat({Hex("81"), K("SkipLevelPrice"), Hex("05")}));
    // The sent price of 5 is skipped with its unknown key, and the member keeps zero.
    EXPECT_EQ(spelled.SkipLevePrice, 0);

    // A nil reward reads as null and writes back as nil.
    const auto nilReward = Read<WarPass::WarPassLevelSettings>(Concat({Hex("81"), K("FreeRewardCode"), Hex("C0")}));
    EXPECT_FALSE(nilReward.FreeRewardCode.HasValue());
}

TEST(WarPassWireTest, SeasonsAndDates) {
    // C0 for the list gives no list and 90 gives an empty one. Callers can tell the two apart, so
    // both must be checked for.
    EXPECT_FALSE(Read<WarPass::WarPassSettings>(Concat({Hex("81"), K("Seasons"), Hex("C0")})).Seasons.has_value());
    const auto empty = Read<WarPass::WarPassSettings>(Concat({Hex("81"), K("Seasons"), Hex("90")}));
    ASSERT_TRUE(empty.Seasons.has_value());
    EXPECT_TRUE(empty.Seasons->empty());

    WarPass::SeasonSettings season;
    season.SeasonId = 3;
    // The date is written as a four-byte timestamp: D6 FF, then seconds since 1970. 5F EE 66 00 is
    // 1609459200, midnight UTC on 1 January 2021.
    season.StartDate = Wire::DateTime(2021, 1, 1, 0, 0, 0, Wire::DateTimeKind::Utc);
    season.Duration = 30;
    const Bytes expected = Concat({Hex("85"), K("SeasonId"), Hex("03"), K("StartDate"), Hex("D6 FF 5F EE 66 00"),
                                   K("Duration"), Hex("1E"), K("LevelsSettings"), Hex("C0"),
                                   K("RepeatableRewardSettings"), Hex("C0")});
    EXPECT_EQ(ToHex(Write(season)), ToHex(expected));
    EXPECT_EQ(Read<WarPass::SeasonSettings>(expected), season);

    // Without "StartDate" the date is the zero date-time.
    EXPECT_EQ(Read<WarPass::SeasonSettings>(Hex("80")).StartDate.Ticks(), 0);
    // Nil is no date.
    EXPECT_THAT(ReadError<WarPass::SeasonSettings>(Concat({Hex("81"), K("StartDate"), Hex("C0")})),
                HasSubstr("Unexpected msgpack code 192"));
}
