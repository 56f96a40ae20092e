// The closed family of player-data records: cards, decks, trophy road and war pass.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/wire/messages/MessageTestSupport.h"
#include "wire/messages/playerdata/CollectionState.h"
#include "wire/messages/playerdata/DecksState.h"
#include "wire/messages/playerdata/TrophyRoadState.h"
#include "wire/messages/playerdata/WarpassState.h"

namespace Halvrek::SharedLogic::PlayerData {
namespace {

using namespace Wire::Testing;

// The size adds up as one header byte for four entries, then 6 bytes for code, 7 for grade, 8 for
// copies and 7 for isNew: 29. Default members are written out, not left out, so a new member or a
// renamed key changes this number.
TEST(CardState, ZeroRecordIsTwentyNineBytes) {
    const auto bytes = Bytes(CardState{});
    EXPECT_EQ(bytes.size(), 29u);
    EXPECT_EQ(ToHex(bytes), ToHex(Concat({Hex("84"), Str("code"), Hex("C0"), Str("grade"), Hex("00"), Str("copies"),
                                          Hex("00"), Str("isNew"), Hex("C2")})));
}

// Keys match by exact case, so "IsNew" is unknown and its true value never reaches isNew. The
// reader still has to step over that value to find the next key, where CD 01 2C is the 16-bit form
// of 300.
TEST(CardState, CaseDifferingKeyIsSkipped) {
    const auto c = Read<CardState>(MapOf({{"IsNew", Hex("C3")}, {"copies", Hex("CD 01 2C")}}));
    EXPECT_FALSE(c.isNew);
    EXPECT_EQ(c.copies, 300);
}

// Checks that a null list (C0) and an empty one (90) stay distinct in both directions. In the
// expected bytes 91 opens a list of one setup and 83 a map of three entries; selectedDeck was not
// set and is written as 0.
TEST(DecksState, NullListAndOneSetup) {
    EXPECT_EQ(ToHex(Bytes(DecksState{})), ToHex(Concat({Hex("81"), Str("decks"), Hex("C0")})));
    DecksSetup setup;
    setup.battleMode = CardsData::BattleMode::WinPoints;
    setup.decks = std::vector<Box<CardsData::Deck>>{};
    const DecksState state{std::vector<Box<DecksSetup>>{Box<DecksSetup>(setup)}};
    const auto expected = Concat({Hex("81"), Str("decks"), Hex("91 83"), Str("battleMode"), Hex("01"),
                                  Str("selectedDeck"), Hex("00"), Str("decks"), Hex("90")});
    EXPECT_EQ(ToHex(Bytes(state)), ToHex(expected));
    const auto back = Read<DecksState>(expected);
    EXPECT_TRUE(back == state);
    // Stops the test here if the inner list came back null, since the next line dereferences it.
    ASSERT_TRUE((*back.decks)[0]->decks.has_value());
    EXPECT_TRUE((*back.decks)[0]->decks->empty());
}

// 91 82 is a list of one slot, itself a map of two entries; the boxes around the slots add no
// bytes of their own.
TEST(Deck, SlotsNestInDecks) {
    CardsData::Deck deck{std::vector<Box<CardsData::DeckSlot>>{Box<CardsData::DeckSlot>(CardsData::DeckSlot{std::string("k"), 3})}};
    EXPECT_EQ(ToHex(Bytes(deck)), ToHex(Concat({Hex("81"), Str("slots"), Hex("91 82"), Str("code"), Str("k"),
                                                Str("amount"), Hex("03")})));
}

// The key headers are spelled out here instead of going through Str, so the test does not depend
// on that helper's length arithmetic. Each is A0 plus the key's length: "points" has 6 bytes and
// gets A6, "repeatableRewardPoints" has 22 and gets B6.
TEST(WarpassState, ZeroRecordIsOneHundredTwentySevenBytes) {
    const auto bytes = Bytes(WarpassState{});
    EXPECT_EQ(bytes.size(), 127u);
    const auto expected = Concat({Hex("88"), Hex("AB"), Ascii("isActivated"), Hex("C2"), Hex("AB"), Ascii("seasonIndex"),
                                  Hex("00"), Hex("A6"), Ascii("points"), Hex("00"), Hex("B6"),
                                  Ascii("repeatableRewardPoints"), Hex("00"), Hex("B5"), Ascii("repeatableRewardState"),
                                  Hex("C0"), Hex("AB"), Ascii("levelStates"), Hex("C0"), Hex("AC"), Ascii("rewardStates"),
                                  Hex("C0"), Hex("B0"), Ascii("freeRewardStates"), Hex("C0")});
    EXPECT_EQ(ToHex(bytes), ToHex(expected));
}

// A one-byte string header can count up to 31 bytes. The longest key has 22, giving A0 + 22 = B6,
// and the arena key has 21, giving B5. The search includes the nil after each key, so it also
// checks that both lists start as null.
TEST(TrophyRoadState, LongestKeyTakesTheOneByteHeader) {
    const auto hex = ToHex(Bytes(TrophyRoadState{}));
    EXPECT_NE(hex.find(ToHex(Concat({Hex("B6"), Ascii("trophyRoadRewardStates"), Hex("C0")}))), std::string::npos);
    EXPECT_NE(hex.find(ToHex(Concat({Hex("B5"), Ascii("trophyRoadArenaStates"), Hex("C0")}))), std::string::npos);
}

// "points" names a member of both records; each reads it into its own.
TEST(PlayerDataRecords, PointsBelongToEachRecord) {
    const auto bytes = MapOf({{"points", Hex("CD 01 2C")}, {"maxPoints", Hex("05")}});
    EXPECT_EQ(Read<TrophyRoadState>(bytes).points, 300);
    EXPECT_EQ(Read<TrophyRoadState>(bytes).maxPoints, 5);
    // WarpassState has no maxPoints, so that entry is skipped and does not disturb points.
    EXPECT_EQ(Read<WarpassState>(bytes).points, 300);
}

// Covers three different states of a list: C0 gives a null list, 90 a present but empty one, and
// 91 C0 a list of one element whose box is null. Code that walks these lists must therefore check
// both the list and each element.
TEST(PlayerDataRecords, NilNestedRecordsAndListsReadAsNullEmptyArraysAsEmpty) {
    const auto arena = Read<TrophyRoadArenaState>(MapOf({{"rewardForArenaUnlock", Hex("C0")}, {"isNew", Hex("C3")}}));
    EXPECT_FALSE(arena.rewardForArenaUnlock.HasValue());
    EXPECT_TRUE(arena.isNew);
    const auto pass = Read<WarpassState>(MapOf({{"repeatableRewardState", Hex("C0")},
                                                {"levelStates", Hex("C0")},
                                                {"rewardStates", Hex("90")},
                                                {"freeRewardStates", Hex("91 C0")}}));
    EXPECT_FALSE(pass.repeatableRewardState.HasValue());
    EXPECT_FALSE(pass.levelStates.has_value());
    ASSERT_TRUE(pass.rewardStates.has_value());
    EXPECT_TRUE(pass.rewardStates->empty());
    // The two assertions guard the element access below: the list must be present and hold one
    // element before index 0 is read.
    ASSERT_TRUE(pass.freeRewardStates.has_value());
    ASSERT_EQ(pass.freeRewardStates->size(), 1u);
    EXPECT_FALSE((*pass.freeRewardStates)[0].HasValue());
    const auto collection = Read<CollectionState>(MapOf({{"openedCards", Hex("90")}}));
    ASSERT_TRUE(collection.openedCards.has_value());
    EXPECT_TRUE(collection.openedCards->empty());
}

// "code" and "isUnlocked" occur in both the arena and its reward, and each map keeps its own. The
// reward sits inline as a map of three entries (83), in its own key order.
TEST(PlayerDataRecords, ArenaCarriesItsUnlockReward) {
    TrophyRoadArenaState arena;
    arena.code = "a1";
    arena.rewardForArenaUnlock = Box<TrophyRoadRewardState>(TrophyRoadRewardState{std::string("r"), true, false});
    const auto expected = Concat({Hex("84"), Str("code"), Str("a1"), Str("isUnlocked"), Hex("C2"), Str("isNew"), Hex("C2"),
                                  Str("rewardForArenaUnlock"), Hex("83"), Str("code"), Str("r"), Str("isClaimed"),
                                  Hex("C3"), Str("isUnlocked"), Hex("C2")});
    EXPECT_EQ(ToHex(Bytes(arena)), ToHex(expected));
}

} // namespace
} // namespace Halvrek::SharedLogic::PlayerData
