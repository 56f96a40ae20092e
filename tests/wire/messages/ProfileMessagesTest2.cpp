// Profiles and leaderboards.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/wire/messages/MessageTestSupport.h"
#include "tests/wire/messages/ProfileFormatters.h"
#include "wire/messages/profile/LeaderboardEntries.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::SharedLogic::Messages {
namespace {

using namespace Wire::Testing;
using Wire::MessagePackErrorKind;

// A newly built object holds an empty map (80), but reading a message without the key does not
// keep that default: values becomes null, just as it does for an explicit nil. Code that receives
// this record must check values before using it, even though code that builds one need not.
TEST(LeaderboardEntries, NewIsEmptyButAbsentReadsAsNull) {
    EXPECT_EQ(ToHex(Bytes(LeaderboardEntries{})), "81 A6 76 61 6C 75 65 73 80");
    EXPECT_FALSE(Read<LeaderboardEntries>(Hex("80")).values.has_value());
    EXPECT_FALSE(Read<LeaderboardEntries>(Hex("81 A6 76 61 6C 75 65 73 C0")).values.has_value());
    const auto empty = Read<LeaderboardEntries>(Hex("81 A6 76 61 6C 75 65 73 80"));
    ASSERT_TRUE(empty.values.has_value());
    EXPECT_TRUE(empty.values->empty());
}

// Boards are written in the order they were inserted; "Global" stays ahead of "EU", which sorting
// by name would reverse. A row's rank is its position in the list, so a null row is written as nil
// and keeps its place instead of being dropped. The "EU" board has no list at all and travels as
// nil too.
TEST(LeaderboardEntries, BoardsKeepTheirOrderAndRowsTheirRank) {
    LeaderboardEntries e;
    LeaderboardEntry first;
    first.userId = "a";
    first.trophyPoints = 65536;
    e.values->InsertOrAssign("Global", std::vector<Box<LeaderboardEntry>>{Box<LeaderboardEntry>(first), nullptr});
    e.values->InsertOrAssign("EU", std::nullopt);
    const auto row = Concat({Hex("86"), Str("userId"), Str("a"), Str("region"), Hex("C0"), Str("trophyPoints"),
                             Hex("CE 00 01 00 00"), Str("nickname"), Hex("C0"), Str("avatar"), Hex("C0"),
                             Str("experience"), Hex("00")});
    const auto expected = Concat({Hex("81"), Str("values"), Hex("82"), Str("Global"), Hex("92"), row, Hex("C0"),
                                  Str("EU"), Hex("C0")});
    EXPECT_EQ(ToHex(Bytes(e)), ToHex(expected));
    const auto back = Read<LeaderboardEntries>(expected);
    ASSERT_TRUE(back.values.has_value());
    ASSERT_EQ(back.values->size(), 2u);
    EXPECT_EQ(back.values->begin()->first, "Global");
    EXPECT_TRUE(back == e);
}

// Board names are data keys, and a second "EU" fails the whole read even though both lists are
// empty. Record keys behave differently: in KeyMatchingIsExact below, a repeated nickname takes
// the last value.
TEST(LeaderboardEntries, ARepeatedBoardNameIsRefused) {
    const auto bytes = Concat({Hex("81"), Str("values"), Hex("82"), Str("EU"), Hex("90"), Str("EU"), Hex("90")});
    EXPECT_TRUE(ReadFails<LeaderboardEntries>(bytes, MessagePackErrorKind::DuplicateKey));
}

// A message that may be null (a hub reply) is read and written through a nullable holder.
TEST(PlayerProfileData, ANullReplyIsTheSingleByteNil) {
    EXPECT_EQ(ToHex(Bytes(std::optional<PlayerProfileData>{})), "C0");
    EXPECT_FALSE(Read<std::optional<PlayerProfileData>>(Hex("C0")).has_value());
    EXPECT_FALSE(Read<Box<PlayerProfileData>>(Hex("C0")).HasValue());
    // An empty map is a present profile with every member at its default, which is not the same as
    // the nil reply above.
    EXPECT_TRUE(Read<Box<PlayerProfileData>>(Hex("80")).HasValue());
}

// Compares against a default-built profile with the same id, so a member whose missing-key value
// differed from its default would fail here. The last checks show the kinds of zero: the minimum
// date for a time, null for a list or a nested record.
TEST(PlayerProfileData, OnlyUserIdLeavesEverythingElseAtZero) {
    const auto p = Read<PlayerProfileData>(MapOf({{"userId", Str("u")}}));
    PlayerProfileData expected;
    expected.userId = "u";
    EXPECT_TRUE(p == expected);
    EXPECT_EQ(p.lastTimePlayed, Wire::DateTime::MinValue);
    EXPECT_FALSE(p.cards.has_value());
    EXPECT_FALSE(p.gameStatistics.HasValue());
}

// Each nested record is also written by itself and must occur byte for byte after its key in the
// profile. A change to the layout of a nested record therefore passes here, while a profile that
// wrote it in some other way fails. The 91 before the deck set is the header of a one-element
// list.
TEST(PlayerProfileData, NestedModelRecordsUseTheirOwnLayouts) {
    PlayerProfileData p;
    p.gameStatistics = Box<PlayerProfileData::GameStatistics>(PlayerProfileData::GameStatistics{});
    p.deckSets = std::vector<Box<PlayerProfileData::DeckSetModel>>{Box<PlayerProfileData::DeckSetModel>(PlayerProfileData::DeckSetModel{})};
    const auto bytes = Bytes(p);
    const auto stats = Bytes(*p.gameStatistics);
    const auto deckSet = Bytes(*(*p.deckSets)[0]);
    EXPECT_NE(ToHex(bytes).find(ToHex(Concat({Str("gameStatistics"), stats}))), std::string::npos);
    EXPECT_NE(ToHex(bytes).find(ToHex(Concat({Str("deckSets"), Hex("91"), deckSet}))), std::string::npos);
}

TEST(PlayerProfileData, KeyMatchingIsExact) {
    // A key that differs only in case is skipped; so is an unknown key with a deeply nested value;
    // a repeated key keeps its last value.
    const auto nested = MapOf({{"a", Concat({Hex("92 01"), MapOf({{"b", Hex("93 01 02 03")}})})}});
    const auto p = Read<PlayerProfileData>(MapOf({{"UserId", Str("x")},
                                                  {"extra", nested},
                                                  {"nickname", Str("first")},
                                                  {"nickname", Str("last")},
                                                  {"experience", Hex("05")}}));
    EXPECT_FALSE(p.userId.has_value());
    EXPECT_EQ(p.nickname, "last");
    // This entry stands after the skipped ones, so reading 5 shows that skipping consumed the
    // nested value to its exact end.
    EXPECT_EQ(p.experience, 5);
}

// The reader does not convert between kinds: no text or float for an integer, no 1 for a boolean,
// no integer for a string. A missing lastTimePlayed gives the zero date, but an explicit nil under
// that key is an error.
TEST(PlayerProfileData, ValuesOfAnotherKindFailTheRead) {
    struct Case {
        const char* key;
        std::vector<uint8_t> value;
    };
    const Case cases[] = {{"trophyPoints", Str("7")},
                          {"maxTrophyPoints", Hex("CA 3F C0 00 00")},
                          {"isOnline", Hex("01")},
                          {"lastTimePlayed", Hex("C0")},
                          {"avatar", Hex("0C")}};
    // Each value is sent in a map of its own, so no other entry can cause the failure; the trace
    // names the key when a case fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(ReadFails<PlayerProfileData>(MapOf({{c.key, c.value}}), MessagePackErrorKind::UnexpectedCode));
    }
    // 80 00 00 00 is 2147483648, one above the largest signed 32-bit integer. The kind is right
    // and only the range is wrong, so the cause is Overflow and not UnexpectedCode.
    EXPECT_TRUE(ReadFails<PlayerProfileData>(MapOf({{"experience", Hex("CE 80 00 00 00")}}), MessagePackErrorKind::Overflow));
}

} // namespace
} // namespace Halvrek::SharedLogic::Messages
