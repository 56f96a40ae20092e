// Friends, friend requests and friendly-battle invitations.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/wire/messages/MessageTestSupport.h"
#include "tests/wire/messages/ProfileFormatters.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/FriendInviteResult.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendRequestResult.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::SharedLogic::Messages {
namespace {

using namespace Wire::Testing;
using Wire::MessagePackErrorKind;

TEST(FriendRequestResult, AcceptedBytes) {
    EXPECT_EQ(ToHex(Bytes(FriendRequestResult{true})), ToHex(Concat({Hex("81"), Str("isAccepted"), Hex("C3")})));
    EXPECT_EQ(ToHex(Bytes(FriendRequestResult{false})), ToHex(Concat({Hex("81"), Str("isAccepted"), Hex("C2")})));
}

TEST(CancelBattleInviteSignal, BytesAndAReasonWithoutAName) {
    const CancelBattleInviteSignal s{std::string("abc"), CancelFriendlyBattleReason::TimeOut};
    EXPECT_EQ(ToHex(Bytes(s)), ToHex(Concat({Hex("82"), Str("cancelledUserId"), Str("abc"), Str("reason"), Hex("03")})));
    const auto seven = Read<CancelBattleInviteSignal>(MapOf({{"reason", Hex("07")}}));
    EXPECT_EQ(static_cast<int32_t>(seven.reason), 7);
    EXPECT_EQ(ToHex(Bytes(seven)), ToHex(Concat({Hex("82"), Str("cancelledUserId"), Hex("C0"), Str("reason"), Hex("07")})));
    EXPECT_EQ(EnumName(CancelFriendlyBattleReason::UserCancelled), "UserCancelled");
    EXPECT_EQ(EnumName(static_cast<CancelFriendlyBattleReason>(7)), "");
}

TEST(FriendInviteResult, TravelsAsInt) {
    EXPECT_EQ(ToHex(Bytes(FriendInviteResult::Unknown)), "03");
    EXPECT_EQ(Read<FriendInviteResult>(Hex("01")), FriendInviteResult::AlreadySent);
}

TEST(RevokeBattleInviteSignal, Bytes) {
    EXPECT_EQ(ToHex(Bytes(RevokeBattleInviteSignal{std::string("u")})),
              ToHex(Concat({Hex("81"), Str("requestUserId"), Str("u")})));
}

TEST(FriendlyBattleInvite, EmptyMapReadsAsAllZeroAndWritesTenEntries) {
    const auto invite = Read<FriendlyBattleInvite>(Hex("80"));
    EXPECT_TRUE(invite == FriendlyBattleInvite{});
    const auto expected = Concat({Hex("8A"), Str("trophyPoints"), Hex("00"), Str("sourceExperience"), Hex("00"),
                                  Str("nickname"), Hex("C0"), Str("avatarId"), Hex("C0"), Str("sourceUserId"), Hex("C0"),
                                  Str("targetUserId"), Hex("C0"), Str("roomId"), Hex("C0"), Str("timeout"), Hex("00"),
                                  Str("battleMode"), Hex("00"), Str("locationCode"), Hex("C0")});
    EXPECT_EQ(ToHex(Bytes(invite)), ToHex(expected));
}

TEST(FriendlyBattleInvite, TimeoutModeAndTextAvatar) {
    FriendlyBattleInvite i;
    i.timeout = 30;
    i.battleMode = PlayerData::CardsData::BattleMode::AutoBattle;
    i.avatarId = "12";
    const auto hex = ToHex(Bytes(i));
    EXPECT_NE(hex.find(ToHex(Concat({Str("timeout"), Hex("1E")}))), std::string::npos);
    EXPECT_NE(hex.find(ToHex(Concat({Str("battleMode"), Hex("05")}))), std::string::npos);
    EXPECT_NE(hex.find(ToHex(Concat({Str("avatarId"), Str("12")}))), std::string::npos);
    EXPECT_EQ(Read<FriendlyBattleInvite>(MapOf({{"avatarId", Str("12")}})).avatarId, "12");
    EXPECT_FALSE(Read<FriendlyBattleInvite>(MapOf({{"avatarId", Hex("C0")}})).avatarId.has_value());
    EXPECT_EQ(static_cast<int32_t>(Read<FriendlyBattleInvite>(MapOf({{"battleMode", Hex("09")}})).battleMode), 9);
}

TEST(FriendlyBattleInvite, ValuesOfAnotherKindFailTheRead) {
    EXPECT_TRUE(ReadFails<FriendlyBattleInvite>(MapOf({{"avatarId", Hex("0C")}}), MessagePackErrorKind::UnexpectedCode));
    EXPECT_TRUE(ReadFails<FriendlyBattleInvite>(MapOf({{"timeout", Str("30")}}), MessagePackErrorKind::UnexpectedCode));
}

TEST(FriendStates, NewIsEmptyButAbsentReadsAsNull) {
    EXPECT_TRUE(FriendStates{}.friendStates.has_value());
    EXPECT_FALSE(Read<FriendStates>(Hex("80")).friendStates.has_value());
    EXPECT_FALSE(Read<FriendStates>(MapOf({{"friendStates", Hex("C0")}})).friendStates.has_value());
    const auto empty = Read<FriendStates>(MapOf({{"friendStates", Hex("90")}}));
    ASSERT_TRUE(empty.friendStates.has_value());
    EXPECT_TRUE(empty.friendStates->empty());
}

TEST(FriendState, PresenceFirstProfileLast) {
    FriendState s;
    s.userId = "f";
    s.isOnline = true;
    s.gameStatus = PlayerGameStatus::InBattle;
    s.lastTimePlayed = Wire::DateTime(2021, 1, 1, Wire::DateTimeKind::Utc);
    s.profileData = Box<PlayerProfileData>(PlayerProfileData{});
    const auto expected = Concat({Hex("85"), Str("userId"), Str("f"), Str("isOnline"), Hex("C3"), Str("gameStatus"),
                                  Hex("01"), Str("lastTimePlayed"), Hex("D6 FF 5F EE 66 00"), Str("profileData"),
                                  Bytes(PlayerProfileData{})});
    EXPECT_EQ(ToHex(Bytes(s)), ToHex(expected));
}

TEST(FriendInvite, ProfileSecondAndItsOwnSpellingOfTheLastPlayedTime) {
    FriendInvite i;
    i.requestUserId = "r";
    i.lastPlayedTime = Wire::DateTime(2021, 1, 1, Wire::DateTimeKind::Utc);
    const auto expected = Concat({Hex("84"), Str("requestUserId"), Str("r"), Str("profileData"), Hex("C0"),
                                  Str("isOnline"), Hex("C2"), Str("lastPlayedTime"), Hex("D6 FF 5F EE 66 00")});
    EXPECT_EQ(ToHex(Bytes(i)), ToHex(expected));
    // The other record's spelling is a stray key here: skipped, the member stays at the zero date.
    const auto stray = Read<FriendInvite>(MapOf({{"lastTimePlayed", Hex("D6 FF 5F EE 66 00")}, {"isOnline", Hex("C3")}}));
    EXPECT_EQ(stray.lastPlayedTime, Wire::DateTime::MinValue);
    EXPECT_TRUE(stray.isOnline);
}

TEST(FriendInvites, ListOfInvitesWithProfiles) {
    FriendInvites invites;
    FriendInvite i;
    i.profileData = Box<PlayerProfileData>(PlayerProfileData{});
    i.profileData->nickname = "Ann";
    invites.friendInvites = std::vector<Box<FriendInvite>>{Box<FriendInvite>(i)};
    const auto back = Read<FriendInvites>(Bytes(invites));
    ASSERT_TRUE(back.friendInvites.has_value());
    ASSERT_EQ(back.friendInvites->size(), 1u);
    EXPECT_EQ((*back.friendInvites)[0]->profileData->nickname, "Ann");
}

} // namespace
} // namespace Halvrek::SharedLogic::Messages
