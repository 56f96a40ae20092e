// Rewards, reward groups and the two array-form battle reward records.
#include <gmock/gmock-matchers.h>

#include "tests/wire/settings/SettingsWireSupport.h"

using namespace Halvrek::SettingsWireTesting;
using ::testing::HasSubstr;
using Rewards::RewardType;

namespace {

// The expected bytes are spelled out by hand and shared by several tests, so a change in the key
// order or in the zero members shows up in all of them. 02 is Gold and 64 is 100.
Bytes GoldReward100() {
    return Concat({Hex("86"), K("RewardType"), Hex("02"), K("Code"), Hex("C0"), K("Value"), Hex("64"), K("MinValue"),
                   Hex("00"), K("MaxValue"), Hex("00"), K("StepPerArena"), Hex("00")});
}

}  // namespace

TEST(RewardRecordsWireTest, GoldRewardIsSixtyBytes) {
    const Rewards::BaseReward reward(RewardType::Gold, std::nullopt, 100);
    const Bytes bytes = Write(reward);
    // The six entries take 12, 6, 7, 10, 10 and 14 bytes after the one-byte header, 60 in total.
    EXPECT_EQ(bytes.size(), 60u);
    EXPECT_EQ(ToHex(bytes), ToHex(GoldReward100()));
    EXPECT_EQ(Read<Rewards::BaseReward>(bytes), reward);
}

TEST(RewardRecordsWireTest, AbsentAndMiscasedKeysLeaveZeroValues) {
    const auto partial =
        Read<Rewards::BaseReward>(Concat({Hex("82"), K("RewardType"), Hex("03"), K("Value"), Hex("05")}));
    // Two of six keys were sent. 03 reads as Card, and the missing code is null rather than an
    // empty text.
    EXPECT_EQ(partial, Rewards::BaseReward(RewardType::Card, std::nullopt, 5));

    // "code" is not "Code": skipped, the code stays null.
    const auto lower = Read<Rewards::BaseReward>(Concat({Hex("81"), K("code"), Hex("A1 78")}));
    EXPECT_EQ(lower.Code, std::nullopt);
}

TEST(RewardRecordsWireTest, AmountsTakeTheShortestForm) {
    struct Case {
        int32_t value;
        const char* bytes;
    };
    // Each value falls in a different form: 300 needs two bytes after CD, 200 needs one after CC,
    // and -1 is a single byte. -33 is just below -32, the lowest number a single byte can hold, so
    // it takes D0 DF.
    for (const Case c : {Case{300, "CD 01 2C"}, Case{-1, "FF"}, Case{200, "CC C8"}, Case{-33, "D0 DF"}}) {
        const Rewards::BaseReward reward(RewardType::Gem, std::nullopt, c.value);
        const Bytes expected =
            Concat({Hex("86"), K("RewardType"), Hex("04"), K("Code"), Hex("C0"), K("Value"), Hex(c.bytes),
                    K("MinValue"), Hex("00"), K("MaxValue"), Hex("00"), K("StepPerArena"), Hex("00")});
        EXPECT_EQ(ToHex(Write(reward)), ToHex(expected)) << c.value;
    }
}

TEST(RewardRecordsWireTest, RewardTypeWithoutANamePassesThrough) {
    // 99 has no name among the reward types, yet it is written as the plain number 63 and read
    // back without an error or a fallback.
    const Rewards::BaseReward reward(static_cast<RewardType>(99), std::string("x"), 1);
    const Bytes bytes = Write(reward);
    // The value sits behind the map header and the first key, at index 1 + 11 = 12. This holds as
    // long as RewardType is written first.
    EXPECT_EQ(bytes[1 + K("RewardType").size()], 0x63);
    EXPECT_EQ(static_cast<int32_t>(Read<Rewards::BaseReward>(bytes).RewardType), 99);
}

TEST(RewardRecordsWireTest, BattleRewardsUseTheArrayFormWithANilFirst) {
    // Position 0 belongs to no member and is written as nil, so the members start at position 1.
    // The C0 at position 2 is the unset chest reward.
    EXPECT_EQ(ToHex(Write(GSM::BattleReward{})), "98 C0 00 C0 00 00 00 00 00");

    GSM::BattleRewardSettings settings;
    // The factors fill positions 1 and 2, and the prize is the last of the five. Setting the prize
    // below replaces the final C0 with a whole reward map.
    settings._ratingWinFactor = 30;
    settings._ratingLoseFactor = 30;
    EXPECT_EQ(ToHex(Write(settings)), "95 C0 1E 1E 00 C0");

    settings._consolationPrize = Rewards::BaseReward(RewardType::Gold, std::nullopt, 100);
    EXPECT_EQ(ToHex(Write(settings)), ToHex(Concat({Hex("95 C0 1E 1E 00"), GoldReward100()})));
    EXPECT_EQ(Read<GSM::BattleRewardSettings>(Write(settings)), settings);
}

TEST(RewardRecordsWireTest, ArrayFormReadsShortAndLongArrays) {
    // [nil, 5, "x"]: the rest stays zero.
    const auto shortArray = Read<GSM::BattleReward>(Hex("93 C0 05 A1 78"));
    GSM::BattleReward expected;
    // Positions count from the leading nil, so 05 is at position 1 and "x" at position 2.
    expected.RaitingReward = 5;
    expected.ChestReward = "x";
    EXPECT_EQ(shortArray, expected);

    // A first element other than nil is skipped, whatever it holds.
    EXPECT_EQ(Read<GSM::BattleReward>(Hex("93 81 A1 61 01 05 A1 78")), expected);

    // A ninth element is skipped.
    const auto longArray = Read<GSM::BattleReward>(Hex("99 C0 05 A1 78 00 00 00 00 07 A3 61 62 63"));
    // The array is [nil, 5, "x", 0, 0, 0, 0, 7, "abc"]. The 7 at position 7 is the last member,
    // and the text after it must be skipped.
    expected.TokenDoublersUsed = 7;
    EXPECT_EQ(longArray, expected);

    // Settings: a member past the end of a short array keeps its zero value.
    const auto settings = Read<GSM::BattleRewardSettings>(Hex("92 C0 1E"));
    // 92 C0 1E ends after position 1, so the win factor is 30 and nothing was sent for the others.
    EXPECT_EQ(settings._ratingWinFactor, 30);
    EXPECT_EQ(settings._ratingLoseFactor, 0);
    EXPECT_FALSE(settings._consolationPrize.HasValue());
}

TEST(RewardRecordsWireTest, NullBattleRecordsAreNil) {
    // The box carries the null. An absent record is one C0, not an array of empty positions.
    EXPECT_EQ(ToHex(Write(Box<GSM::BattleReward>{})), "C0");
    EXPECT_FALSE(Read<Box<GSM::BattleRewardSettings>>(Hex("C0")).HasValue());
    EXPECT_THAT(ReadError<GSM::BattleReward>(Hex("A1 78")), HasSubstr("Unexpected msgpack code"));
}

TEST(RewardRecordsWireTest, RewardGroupIsAValueType) {
    // The null array pointer is written as C0. An array that exists without elements is a
    // different value, checked at the end of this test.
    const Rewards::RewardGroup empty(RewardType::Chest, std::shared_ptr<Rewards::RewardGroup::RewardArray>{},
                                     std::nullopt);
    const Bytes bytes = Write(empty);
    EXPECT_EQ(ToHex(bytes),
              ToHex(Concat({Hex("83"), K("rewardType"), Hex("01"), K("code"), Hex("C0"), K("Rewards"), Hex("C0")})));

    // A nil in its place cannot be read.
    EXPECT_EQ(ReadError<Rewards::RewardGroup>(Hex("C0")), "typecode is null, struct not supported");

    // The group's keys are lower camel case; BaseReward's spelling is skipped.
    const auto read = Read<Rewards::RewardGroup>(
        Concat({Hex("83"), K("RewardType"), Hex("02"), K("Code"), Hex("A1 78"), K("Rewards"), Hex("91"),
                GoldReward100()}));
    // The input carried 02 and "x" under the capitalised keys. Both values were skipped, so the
    // type stays None and the code stays null.
    EXPECT_EQ(read.rewardType, RewardType::None);
    EXPECT_EQ(read.code, std::nullopt);
    ASSERT_TRUE(read.Rewards);
    ASSERT_EQ(read.Rewards->size(), 1u);
    // The reward inside the group still uses its own capitalised keys, so it reads in full even
    // though the group skipped the same spelling.
    EXPECT_EQ(*(*read.Rewards)[0], Rewards::BaseReward(RewardType::Gold, std::nullopt, 100));

    // An empty reward array stays empty, not null.
    const auto emptyArray = Read<Rewards::RewardGroup>(Concat({Hex("81"), K("Rewards"), Hex("90")}));
    // The pointer is checked before it is followed: null would mean no array, while 90 must give
    // an array of size zero.
    ASSERT_TRUE(emptyArray.Rewards);
    EXPECT_TRUE(emptyArray.Rewards->empty());
}
