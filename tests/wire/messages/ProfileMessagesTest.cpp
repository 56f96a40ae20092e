// Battle results (profiles and leaderboards in ProfileMessagesTest2.cpp).
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/wire/messages/MessageTestSupport.h"
#include "wire/messages/profile/BattleResults.h"

namespace Halvrek::SharedLogic::Messages {
namespace {

using namespace Wire::Testing;
using Wire::MessagePackErrorKind;

// The list has two spellings of null on reading: a nil value under the key, and a map without the
// key (80). Writing uses the first, so the key is present even when there is no list.
TEST(BattleResults, NullValuesIsNil) {
    EXPECT_EQ(ToHex(Bytes(BattleResults{})), "81 A6 76 61 6C 75 65 73 C0");
    EXPECT_FALSE(Read<BattleResults>(Hex("80")).values.has_value());
}

// Integers take their shortest form: 300 needs 16 bits (CD 01 2C), -5 fits one byte (FB), and 200
// is above 127 and so becomes CC C8. Floats are not shortened, so a zero armyCostAvg still takes
// five bytes.
TEST(PlayerBattleData, IntegerAndFloatForms) {
    PlayerBattleData p;
    p.experience = 300;
    p.trophyGained = -5;
    p.armyCost = 1.5f;
    p.selectedCards = std::vector<Box<CardBattleInfo>>{Box<CardBattleInfo>(CardBattleInfo{std::string("a"), 2, 200})};
    const auto expected = Concat({Hex("8A"), Str("teamId"), Hex("00"), Str("userId"), Hex("C0"), Str("nickname"),
                                  Hex("C0"), Str("avatar"), Hex("C0"), Str("experience"), Hex("CD 01 2C"), Str("trophy"),
                                  Hex("00"), Str("trophyGained"), Hex("FB"), Str("armyCost"), Hex("CA 3F C0 00 00"),
                                  Str("armyCostAvg"), Hex("CA 00 00 00 00"), Str("selectedCards"), Hex("91 83"),
                                  Str("cardCode"), Str("a"), Str("cardSlotAmount"), Hex("02"), Str("grade"), Hex("CC C8")});
    EXPECT_EQ(ToHex(Bytes(p)), ToHex(expected));
}

// The costs accept a float64 or any integer on reading and are always written back as float32.
TEST(PlayerBattleData, CostsReadFromOtherNumberForms) {
    // The integer 3 and the float64 2.5 are both exact in float32, so plain equality is enough
    // below.
    const auto p = Read<PlayerBattleData>(
        MapOf({{"armyCost", Hex("03")}, {"armyCostAvg", Hex("CB 40 04 00 00 00 00 00 00")}}));
    EXPECT_EQ(p.armyCost, 3.0f);
    EXPECT_EQ(p.armyCostAvg, 2.5f);
    const auto again = Bytes(p);
    const auto keys = MapKeys(again);
    // Only two keys were read, yet all ten are written back; the count comes from the independent
    // decoder.
    ASSERT_EQ(keys.size(), 10u);
    const auto cost = Concat({Str("armyCost"), Hex("CA 40 40 00 00"), Str("armyCostAvg"), Hex("CA 40 20 00 00")});
    EXPECT_NE(ToHex(again).find(ToHex(cost)), std::string::npos);
}

// Mode 57 is stored and written as a plain integer (39), and GetBattleMode hands the same number
// back as an enumeration value without rejecting it. The duration travels as its tick count:
// 900'000'000 is 35 A4 E9 00 in hexadecimal, behind the 32-bit header CE.
TEST(BattleResultData, PlainIntegerModeAndTimeSpan) {
    BattleResultData b;
    b.battleMode = 57;
    b.battleTimeLength = Wire::TimeSpan(900'000'000);
    b.winnerId = 2;
    const auto expected = Concat({Hex("89"), Str("battleId"), Hex("C0"), Str("map"), Hex("C0"), Str("battleMode"),
                                  Hex("39"), Str("timeStamp"), ZeroTimestamp(), Str("battleTimeLength"),
                                  Hex("CE 35 A4 E9 00"), Str("winnerId"), Hex("02"), Str("players"), Hex("C0"),
                                  Str("vsBot"), Hex("C2"), Str("isFriendlyBattle"), Hex("C2")});
    EXPECT_EQ(ToHex(Bytes(b)), ToHex(expected));
    const auto back = Read<BattleResultData>(expected);
    EXPECT_EQ(back.battleMode, 57);
    EXPECT_EQ(static_cast<int32_t>(back.GetBattleMode()), 57);
    EXPECT_EQ(back.battleTimeLength.Ticks(), 900'000'000);
    // A number that has a name maps to it: 1 is WinPoints.
    b.battleMode = 1;
    EXPECT_EQ(b.GetBattleMode(), PlayerData::CardsData::BattleMode::WinPoints);
}

// Both times are plain values, not nullable ones, so a missing key shows up as the zero date or
// zero span. The players list can be null and is.
TEST(BattleResultData, AbsentTimesAreZero) {
    const auto b = Read<BattleResultData>(MapOf({{"battleId", Str("r")}}));
    EXPECT_EQ(b.timeStamp, Wire::DateTime::MinValue);
    EXPECT_EQ(b.battleTimeLength, Wire::TimeSpan::Zero);
    EXPECT_FALSE(b.players.has_value());
}

} // namespace
} // namespace Halvrek::SharedLogic::Messages
