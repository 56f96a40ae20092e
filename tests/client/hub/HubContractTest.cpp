// The hub contract without a connection: method ids, argument forms and message framing.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "client/hub/HubArguments.h"
#include "client/hub/HubMessages.h"
#include "meta/model/hub/HubMethodId.h"
#include "tests/platform/msgpack/Hex.h"
#include "wire/messages/account/PlayerGameStatus.h"

namespace Halvrek::SharedLogic::Hub {
namespace {

using Halvrek::Wire::Testing::Hex;

// One id in two views of the same 32 bits. For LoadMetaModel 0x9DA44D71 is 2644790641 unsigned,
// and 2644790641 - 4294967296 = -1650176655 signed.
struct IdCase {
    const char* name;
    uint32_t hex;
    int32_t value;
};

// The id is computed from the name alone, so renaming a method changes what goes over the wire.
// The table holds literal numbers so that a change to the hash or to a name cannot move both sides
// of the comparison together.
TEST(HubMethodIdTest, EveryIdOfTheContractIsTheFnv1aOfItsName) {
    const IdCase cases[] = {
        {"LoadMetaModel", 0x9DA44D71, -1650176655},
        {"ApproveCommand", 0x1F70E84B, 527493195},
        {"ApproveCommands", 0xB6BD9028, -1229090776},
        {"GetLeaderboards", 0xB1915083, -1315876733},
        {"AddLeaderboardEntry", 0x56009955, 1442879829},
        {"LoadProfile", 0xAE85DBDA, -1366959142},
        {"SaveBattleResult", 0xB840932B, -1203727573},
        {"LoadBattleResults", 0xD1B29F83, -776822909},
        {"ConfirmPurchase", 0x57BD9770, 1472042864},
        {"GetFriends", 0x0448BD18, 71875864},
        {"GetFriendInvites", 0xB504BDEF, -1257980433},
        {"InviteFriend", 0x6B6A3A88, 1802123912},
        {"RemoveFriend", 0x39D8AD45, 970501445},
        {"AcceptFriend", 0x05B10C11, 95489041},
        {"InviteFriendlyBattle", 0x30EB7FBD, 820740029},
        {"CancelFriendlyBattle", 0xA243918A, -1572630134},
        {"RevokeFriendlyBattle", 0x26D196B2, 651269810},
        {"UpdateGameStatus", 0xA5F53C80, -1510654848},
        {"Keepalive", 0x3D5B35A9, 1029387689},
        {"OnModelUpdated", 0xC8F90E18, -923202024},
        {"OnRequestAddFriend", 0x4809DAE0, 1208605408},
        {"OnFriendRequestAccepted", 0xF721B624, -148785628},
        {"OnFriendlyBattleInviteArrived", 0xF429A8A1, -198596447},
        {"OnFriendlyBattleCancelled", 0x5E5C3DB4, 1583103412},
        {"OnFriendlyBattleRevoked", 0xA9A7227D, -1448664451},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HubMethodId(c.name), c.value) << c.name;
        EXPECT_EQ(static_cast<uint32_t>(HubMethodId(c.name)), c.hex) << c.name;
    }
    // The loop checks the function only. These two lines also tie one constant of each group to
    // the table.
    EXPECT_EQ(HubMethods::LoadMetaModel, -1650176655);
    EXPECT_EQ(ReceiverMethods::OnFriendlyBattleRevoked, -1448664451);
}

// The form depends on the number of arguments: none is nil, one is the bare value, and two or more
// are an array. Writer and reader must agree on this, because a lone value has no array header to
// announce it.
TEST(HubArgumentsTest, NoneOneOrATupleOfArguments) {
    const std::optional<std::string> u1 = "u1";
    EXPECT_EQ(HubArguments::Write(u1, true), Hex("92 A2 75 31 C3"));  // AcceptFriend("u1", true)
    EXPECT_EQ(HubArguments::Write(), Hex("C0"));
    EXPECT_EQ(HubArguments::Write(u1), Hex("A2 75 31"));
    EXPECT_EQ(HubArguments::Write(Messages::PlayerGameStatus::GameHidden), Hex("02"));
    // 93 opens three items, the empty optional becomes C0 and still keeps its place, and 300 is
    // 0x012C, which needs two bytes after the marker CD.
    EXPECT_EQ(HubArguments::Write(u1, std::optional<std::string>(), int32_t{300}),
              Hex("93 A2 75 31 C0 CD 01 2C"));  // integers in the smallest form
}

// Tolerating both shorter and longer arrays lets two sides with different argument counts still
// talk to each other. Damaged bytes and wrong types are still errors.
TEST(HubArgumentsTest, ReadingKeepsDefaultsForMissingItemsAndSkipsExtraOnes) {
    using Read2 = std::tuple<std::optional<std::string>, bool>;
    // The array holds only the text, so the bool keeps its default, false.
    EXPECT_EQ((HubArguments::Read<std::optional<std::string>, bool>(Hex("91 A2 75 31"))), Read2("u1", false));
    EXPECT_EQ((HubArguments::Read<std::optional<std::string>, bool>(Hex("92 A2 75 31 C3"))),
              Read2("u1", true));
    EXPECT_EQ((HubArguments::Read<std::optional<std::string>, bool>(Hex("90"))), Read2(std::nullopt, false));
    // The extra third item is itself an array, 92 01 02. It has to be skipped as a whole value,
    // not as one byte.
    EXPECT_EQ((HubArguments::Read<std::optional<std::string>, bool>(Hex("93 A2 75 31 C3 92 01 02"))),
              Read2("u1", true));
    // One expected argument is read bare, the mirror of how it is written.
    EXPECT_EQ(std::get<0>(HubArguments::Read<int32_t>(Hex("CD 01 2C"))), 300);
    // 92 promises two items and A2 promises two characters, but the input ends after the first
    // character.
    EXPECT_ANY_THROW((void)(HubArguments::Read<std::optional<std::string>, bool>(Hex("92 A2 75"))));  // cut
    // Both items are present but swapped: a bool stands where the text belongs and a text where
    // the bool belongs.
    EXPECT_ANY_THROW(
        (void)(HubArguments::Read<std::optional<std::string>, bool>(Hex("92 C3 A2 75 31"))));  // wrong types
}

TEST(HubMessagesTest, ClientFramesCarryTheMessageIdOnlyWhenAnAnswerIsAwaited) {
    const auto nil = Hex("C0");
    // [1, LoadMetaModel, nil]: the id travels as a signed 32-bit integer in its smallest form.
    EXPECT_EQ(WriteCall(1, HubMethods::LoadMetaModel, nil), Hex("93 01 D2 9D A4 4D 71 C0"));
    // Two elements instead of three, since there is no message id. This method id is positive and
    // above 65535, so its smallest form is the unsigned CE, while the negative id above takes the
    // signed D2.
    EXPECT_EQ(WriteFireAndForget(HubMethods::Keepalive, nil), Hex("92 CE 3D 5B 35 A9 C0"));

    // The argument comes back as the same raw bytes that went in. The frame reader does not decode
    // it, which leaves that to whoever knows the method's argument types.
    const auto call =
        std::get<HubCall>(ReadClientMessage(WriteCall(7, HubMethods::AcceptFriend, Hex("92 A2 75 31 C3"))));
    EXPECT_EQ(call.messageId, 7);
    EXPECT_EQ(call.methodId, HubMethods::AcceptFriend);
    EXPECT_EQ(call.argument, Hex("92 A2 75 31 C3"));
    // A frame of two elements leaves messageId empty, and the test server uses that to decide
    // whether to reply.
    EXPECT_FALSE(
        std::get<HubCall>(ReadClientMessage(WriteFireAndForget(HubMethods::Keepalive, nil))).messageId);
}

// The element count tells the frames apart: three for an answer, four for an error answer and two
// for a callback. Adding an element to one of them would turn it into another kind.
TEST(HubMessagesTest, ServerFramesByArity) {
    const auto answer =
        std::get<HubAnswer>(ReadServerMessage(WriteAnswer(5, HubMethods::Keepalive, Hex("C3"))));
    EXPECT_EQ(answer.messageId, 5);
    EXPECT_EQ(answer.methodId, HubMethods::Keepalive);
    EXPECT_EQ(answer.result, Hex("C3"));

    // An error answer names the call by its message id alone and carries no method id.
    const auto error = std::get<HubErrorAnswer>(ReadServerMessage(WriteErrorAnswer(6, 13, "boom", "trace")));
    EXPECT_EQ(error.messageId, 6);
    EXPECT_EQ(error.statusCode, 13);
    EXPECT_EQ(error.detail, "boom");
    EXPECT_EQ(error.error, "trace");

    const auto callback = std::get<HubCallback>(
        ReadServerMessage(WriteCallback(ReceiverMethods::OnFriendRequestAccepted, Hex("A2 75 31"))));
    EXPECT_EQ(callback.methodId, ReceiverMethods::OnFriendRequestAccepted);
    EXPECT_EQ(callback.argument, Hex("A2 75 31"));
}

// Refusal is a returned value, not an exception, so damaged input from the server reaches the
// caller as an ordinary message kind with a reason text.
TEST(HubMessagesTest, HostileServerBytesAreRefusedWithAReason) {
    // The lengths in some rows far exceed the input. DD FF FF FF FF announces 4294967295 elements
    // with three bytes behind it, so a length has to be checked against the bytes left before
    // anything is reserved for it. In the row with the large id, CF 00 00 00 01 00 00 00 00 is
    // 4294967296, one past the largest unsigned 32-bit value.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not an array", Hex("C3")},
        {"no elements", Hex("90")},
        {"one element", Hex("91 01")},
        {"five elements", Hex("95 01 02 03 04 05")},
        {"cut in the payload", Hex("93 01 02 A5 61 62")},
        {"cut in the id", Hex("93 D2 9D A4")},
        {"id too large for 32 bits", Hex("93 CF 00 00 00 01 00 00 00 00 02 C0")},
        {"id is a text", Hex("93 A1 61 02 C0")},
        {"huge array header", Hex("DD FF FF FF FF 01 02 03")},
        {"huge str length in the payload", Hex("93 01 02 DB FF FF FF FF 61")},
        {"huge map in the payload", Hex("92 01 DF FF FF FF FF")},
        {"bytes after the message", Hex("93 01 02 C0 C0")},
        {"error answer with a numeric detail", Hex("94 01 02 03 04")},
    };
    for (const auto& c : cases) {
        const auto m = ReadServerMessage(c.bytes);
        // This has to be an ASSERT, because std::get on the next line throws when the message is
        // of another kind.
        ASSERT_TRUE(std::holds_alternative<HubRefused>(m)) << c.what;
        EXPECT_FALSE(std::get<HubRefused>(m).reason.empty()) << c.what;
    }
}

}  // namespace
}  // namespace Halvrek::SharedLogic::Hub
