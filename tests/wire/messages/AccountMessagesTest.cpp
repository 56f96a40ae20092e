// Sign-in answer, linked accounts, user record and shared player data.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/wire/messages/MessageTestSupport.h"
#include "wire/messages/account/AccountsList.h"
#include "wire/messages/account/AuthData.h"
#include "wire/messages/account/SharedPlayerData.h"
#include "wire/messages/account/UserData.h"

namespace Halvrek::SharedLogic::Messages {
namespace {

using namespace Wire::Testing;
using Wire::MessagePackErrorKind;

TEST(SharedPlayerData, NameAndAvatarBytes) {
    const SharedPlayerData ann{std::string("Ann"), 12};
    // Members travel as a map keyed by name: 82 opens a map of two entries, and the closing 0C is
    // the avatar id 12.
    const auto expected = Hex("82 A4 4E 61 6D 65 A3 41 6E 6E A8 49 64 41 76 61 74 61 72 0C");
    EXPECT_EQ(ToHex(Bytes(ann)), ToHex(expected));
    EXPECT_TRUE(Read<SharedPlayerData>(expected) == ann);
    // 80 is an empty map. Absent members do not fail the read; they give a null name and avatar id
    // 0.
    const auto empty = Read<SharedPlayerData>(Hex("80"));
    EXPECT_FALSE(empty.Name.has_value());
    EXPECT_EQ(empty.IdAvatar, 0);
}

// The reader does not convert between kinds: the text "12" is refused as a number, and the number
// 5 is refused as a name.
TEST(SharedPlayerData, ValuesOfAnotherKindFailTheRead) {
    EXPECT_TRUE(ReadFails<SharedPlayerData>(MapOf({{"IdAvatar", Str("12")}}), MessagePackErrorKind::UnexpectedCode));
    EXPECT_TRUE(ReadFails<SharedPlayerData>(MapOf({{"Name", Hex("05")}}), MessagePackErrorKind::UnexpectedCode));
}

// A member absent from the bytes takes the zero value of its type and not what the constructor
// sets. So gameStatus reads as InLobby, which is 0, although a UserData made in code starts as
// Offline.
TEST(UserData, AbsentStatusReadsAsInLobbyNotTheConstructorsOffline) {
    EXPECT_EQ(UserData{}.gameStatus, PlayerGameStatus::Offline);
    const auto read = Read<UserData>(MapOf({{"userId", Str("u1")}}));
    EXPECT_EQ(read.gameStatus, PlayerGameStatus::InLobby);
    // Writing puts out all six members (86), even those the input lacked: C0 for the null
    // playerData, C2 for false and 00 for InLobby. A record read from a single key therefore comes
    // out longer than it went in.
    const auto expected = Concat({Hex("86"), Str("userId"), Str("u1"), Str("playerData"), Hex("C0"), Str("joinedDate"),
                                  ZeroTimestamp(), Str("lastTimePlayed"), ZeroTimestamp(), Str("isOnline"), Hex("C2"),
                                  Str("gameStatus"), Hex("00")});
    EXPECT_EQ(ToHex(Bytes(read)), ToHex(expected));
}

TEST(UserData, NestedPlayerDataAndTimestamps) {
    UserData u;
    u.playerData = Box<SharedPlayerData>(SharedPlayerData{std::string("Ann"), 12});
    // A whole second fits the 4-byte timestamp, D6 FF. Its value 5F EE 66 00 is 1609459200, the
    // seconds from the start of 1970 to the start of 2021.
    u.joinedDate = Wire::DateTime(2021, 1, 1, Wire::DateTimeKind::Utc);
    // Half a second needs the 8-byte form, D7 FF, with nanoseconds in the upper 30 bits and
    // seconds in the lower 34. 500,000,000 shifted left by two bits gives 77 35 94 00, and the
    // seconds follow unchanged.
    u.lastTimePlayed = Wire::DateTime(2021, 1, 1, 0, 0, 0, 500, Wire::DateTimeKind::Utc);
    u.isOnline = true;
    const auto expected = Concat({Hex("86"), Str("userId"), Hex("C0"), Str("playerData"),
                                  Hex("82 A4 4E 61 6D 65 A3 41 6E 6E A8 49 64 41 76 61 74 61 72 0C"), Str("joinedDate"),
                                  Hex("D6 FF 5F EE 66 00"), Str("lastTimePlayed"), Hex("D7 FF 77 35 94 00 5F EE 66 00"),
                                  Str("isOnline"), Hex("C3"), Str("gameStatus"), Hex("03")});
    EXPECT_EQ(ToHex(Bytes(u)), ToHex(expected));
}

// Unlike userId and playerData, which may be C0, the two timestamps refuse nil, and they refuse a
// date given as text.
TEST(UserData, TimestampsAreNeverNil) {
    for (const char* key : {"joinedDate", "lastTimePlayed"}) {
        // Both keys go through the same assertions, so the trace tells which one failed.
        SCOPED_TRACE(key);
        EXPECT_TRUE(ReadFails<UserData>(MapOf({{key, Hex("C0")}}), MessagePackErrorKind::UnexpectedCode));
        EXPECT_TRUE(ReadFails<UserData>(MapOf({{key, Str("2021")}}), MessagePackErrorKind::UnexpectedCode));
    }
}

TEST(PlayerGameStatus, ValuesWithoutANameTravelUnchanged) {
    EXPECT_EQ(ToHex(Bytes(PlayerGameStatus::GameHidden)), "02");
    // Numbers without a name are written as plain integers, so an unknown status survives being
    // passed on. FF is the one-byte form of -1, and CD 01 2C below is a 16-bit 300, that is 1 *
    // 256 + 44.
    EXPECT_EQ(ToHex(Bytes(static_cast<PlayerGameStatus>(7))), "07");
    EXPECT_EQ(ToHex(Bytes(static_cast<PlayerGameStatus>(-1))), "FF");
    EXPECT_EQ(static_cast<int32_t>(Read<PlayerGameStatus>(Hex("CD 01 2C"))), 300);
    EXPECT_EQ(EnumName(PlayerGameStatus::Offline), "Offline");
    // A value without a name gives empty text and does not fail.
    EXPECT_EQ(EnumName(static_cast<PlayerGameStatus>(4)), "");
}

// An empty list (90) and a null list (C0) stay distinct on the wire. An absent key reads as null,
// not as empty.
TEST(AccountsList, EmptyAndNullLists) {
    EXPECT_EQ(ToHex(Bytes(AccountsList{std::vector<Box<Account>>{}})), ToHex(Concat({Hex("81"), Str("accounts"), Hex("90")})));
    EXPECT_EQ(ToHex(Bytes(AccountsList{})), ToHex(Concat({Hex("81"), Str("accounts"), Hex("C0")})));
    EXPECT_FALSE(Read<AccountsList>(Hex("80")).accounts.has_value());
}

TEST(Account, NullMetaModelIsNil) {
    Account a;
    a.userId = "u1";
    // The null model is written as C0 and its key is kept, so the map still has three entries
    // (83). Reading it back gives a box without a value.
    const auto expected = Concat({Hex("83"), Str("userId"), Str("u1"), Str("userData"), Hex("C0"), Str("metaModel"), Hex("C0")});
    EXPECT_EQ(ToHex(Bytes(a)), ToHex(expected));
    const auto back = Read<Account>(expected);
    EXPECT_FALSE(back.metaModel.HasValue());
    EXPECT_EQ(back.userId, "u1");
}

TEST(Account, MetaModelTravelsInItsOwnLayout) {
    Account a;
    a.metaModel = Box<MetaModels::MetaModel>(MetaModels::MetaModel{});
    a.metaModel->randomSeed = 5;
    // The expected bytes come from writing the model on its own, so this test checks the nesting
    // alone and need not change when the model's layout does.
    const auto model = Bytes(*a.metaModel);
    EXPECT_EQ(ToHex(Bytes(a)), ToHex(Concat({Hex("83"), Str("userId"), Hex("C0"), Str("userData"), Hex("C0"),
                                             Str("metaModel"), model})));
}

// A fault deep inside one account's meta model fails the whole list.
TEST(AccountsList, AFaultInANestedMetaModelFailsTheWholeRead) {
    // randomSeed holds text where a number is expected, two levels below the account list's
    // entries' container.
    const auto account = MapOf({{"userId", Str("u1")}, {"metaModel", MapOf({{"randomSeed", Str("x")}})}});
    // 92 opens an array of two. The first account is well formed and the second has the fault, so
    // a good entry before it does not give a partial list.
    const auto bytes = Concat({Hex("81"), Str("accounts"), Hex("92"), MapOf({{"userId", Str("u0")}}), account});
    EXPECT_TRUE(ReadFails<AccountsList>(bytes, MessagePackErrorKind::UnexpectedCode));
    // ReadFails above already covers the case where nothing is thrown. This block looks at the
    // message, which names the type that was asked for, AccountsList, and not the nested model
    // where the fault lies.
    try {
        (void)Read<AccountsList>(bytes);
    } catch (const Wire::MessagePackSerializationException& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to deserialize Halvrek.SharedLogic.Messages.AccountsList value.");
    }
}

TEST(AuthData, OnlyTheTokensGivenLeavesTheOtherMembersNull) {
    const auto a = Read<AuthData>(MapOf({{"accessToken", Str("at")}, {"refreshToken", Str("rt")}}));
    EXPECT_EQ(a.accessToken, "at");
    EXPECT_EQ(a.refreshToken, "rt");
    // Pointers to the optional members let one loop check all six.
    for (const auto* m : {&a.username, &a.userId, &a.googlePlayGamesAuthId, &a.facebookAuthId, &a.appleSignInAuthId,
                          &a.appleGameCenterAuthId})
        EXPECT_FALSE(m->has_value());
    AuthData b;
    b.accessToken = "at";
    b.refreshToken = "rt";
    // Comparing with a record whose other members were never set also covers members that the loop
    // does not name.
    EXPECT_TRUE(a == b);
}

TEST(AuthData, LinkedMeansAnIdThatIsNeitherNullNorEmpty) {
    AuthData a;
    EXPECT_FALSE(a.IsGooglePlayGamesLinked());
    // Set but empty still counts as not linked, the same as the Apple sign-in id, which stays
    // null.
    a.googlePlayGamesAuthId = "";
    a.facebookAuthId = "fb";
    a.appleGameCenterAuthId = "gc";
    EXPECT_FALSE(a.IsGooglePlayGamesLinked());
    EXPECT_TRUE(a.IsFacebookLinked());
    EXPECT_FALSE(a.IsAppleSignInLinked());
    EXPECT_TRUE(a.IsAppleGameCenterLinked());
}

// The tokens are secrets: no text form of the record carries them.
TEST(AuthData, TextFormsNeverCarryTheTokens) {
    AuthData a;
    a.accessToken = "SECRET-ACCESS-0123456789";
    a.refreshToken = "SECRET-REFRESH-9876543210";
    a.username = "ann";
    a.userId = "u-77";
    std::ostringstream streamed;
    streamed << a;
    // Covers three ways to text: ToString, the stream operator and the printer GoogleTest uses for
    // values in failed assertions, through which a token could reach a test log.
    for (const std::string& text : {a.ToString(), streamed.str(), ::testing::PrintToString(a)}) {
        SCOPED_TRACE(text);
        // Both sample tokens contain this word, so one search covers the two. The checks below
        // make sure the text still tells that the tokens are present and which user it is.
        EXPECT_EQ(text.find("SECRET"), std::string::npos);
        EXPECT_NE(text.find("accessToken=<set>"), std::string::npos);
        EXPECT_NE(text.find("refreshToken=<set>"), std::string::npos);
        EXPECT_NE(text.find("u-77"), std::string::npos);
    }
    // A null token prints as null and not as <set>, so a log can tell a missing token from a
    // hidden one.
    EXPECT_NE(AuthData{}.ToString().find("accessToken=null"), std::string::npos);
}

} // namespace
} // namespace Halvrek::SharedLogic::Messages
