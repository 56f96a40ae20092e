/*
 * Derives the numeric id of every hub and receiver method from its name at compile time.
 * HubMethodId does the hashing, and the constants below apply it once per method, in one group for
 * each direction of the call. Since an id depends on nothing but the spelling of the name, both
 * ends agree on it without a shared table, and the order of the constants has no effect on their
 * values.
 */
#pragma once
// The 32-bit id of a hub or receiver method: FNV-1a over the UTF-8 bytes of its name, used on the
// wire as a signed integer.
#include <cstdint>
#include <string_view>

namespace Halvrek::SharedLogic::Hub {

[[nodiscard]] constexpr int32_t HubMethodId(std::string_view name) {
    // The FNV offset basis, which an empty name returns unchanged: -2128831035 once signed.
    uint32_t h = 2166136261u;
    for (char c : name) {
        // char may be signed; without the cast a byte above 127 would be sign-extended and flip
        // the upper 24 bits too.
        h ^= static_cast<uint8_t>(c);
        // Unsigned multiplication by the FNV prime wraps modulo 2^32, as the hash requires; in a
        // signed type the overflow would be undefined.
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

// Client to server, in contract order.
namespace HubMethods {
// The string decides the id, not the constant's name: changing a letter or its case gives another
// number, which a peer using the old spelling would not recognise.
inline constexpr int32_t LoadMetaModel = HubMethodId("LoadMetaModel");
inline constexpr int32_t ApproveCommand = HubMethodId("ApproveCommand");
inline constexpr int32_t ApproveCommands = HubMethodId("ApproveCommands");
inline constexpr int32_t GetLeaderboards = HubMethodId("GetLeaderboards");
inline constexpr int32_t AddLeaderboardEntry = HubMethodId("AddLeaderboardEntry");
inline constexpr int32_t LoadProfile = HubMethodId("LoadProfile");
inline constexpr int32_t SaveBattleResult = HubMethodId("SaveBattleResult");
inline constexpr int32_t LoadBattleResults = HubMethodId("LoadBattleResults");
inline constexpr int32_t ConfirmPurchase = HubMethodId("ConfirmPurchase");
inline constexpr int32_t GetFriends = HubMethodId("GetFriends");
inline constexpr int32_t GetFriendInvites = HubMethodId("GetFriendInvites");
inline constexpr int32_t InviteFriend = HubMethodId("InviteFriend");
inline constexpr int32_t RemoveFriend = HubMethodId("RemoveFriend");
inline constexpr int32_t AcceptFriend = HubMethodId("AcceptFriend");
inline constexpr int32_t InviteFriendlyBattle = HubMethodId("InviteFriendlyBattle");
inline constexpr int32_t CancelFriendlyBattle = HubMethodId("CancelFriendlyBattle");
inline constexpr int32_t RevokeFriendlyBattle = HubMethodId("RevokeFriendlyBattle");
inline constexpr int32_t UpdateGameStatus = HubMethodId("UpdateGameStatus");
inline constexpr int32_t Keepalive = HubMethodId("Keepalive");
}  // namespace HubMethods

// Server to client.
namespace ReceiverMethods {
inline constexpr int32_t OnModelUpdated = HubMethodId("OnModelUpdated");
inline constexpr int32_t OnRequestAddFriend = HubMethodId("OnRequestAddFriend");
inline constexpr int32_t OnFriendRequestAccepted = HubMethodId("OnFriendRequestAccepted");
inline constexpr int32_t OnFriendlyBattleInviteArrived = HubMethodId("OnFriendlyBattleInviteArrived");
inline constexpr int32_t OnFriendlyBattleCancelled = HubMethodId("OnFriendlyBattleCancelled");
inline constexpr int32_t OnFriendlyBattleRevoked = HubMethodId("OnFriendlyBattleRevoked");
}  // namespace ReceiverMethods

// The one duplex call every message travels on.
inline constexpr std::string_view HubServiceName = "IMetaGameHub";
// Spelled out separately from HubServiceName, so a change of the service name must be made in
// both.
inline constexpr std::string_view HubConnectMethod = "/IMetaGameHub/Connect";

}  // namespace Halvrek::SharedLogic::Hub
