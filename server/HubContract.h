#pragma once
// The server's side of the hub contract: the method ids (FNV-1a over the method's name) and the
// framing of the messages on the one duplex call. Client calls are [messageId, methodId, argument]
// (answered) or [methodId, argument] (not answered); the server writes answers
// [messageId, methodId, result], error answers [messageId, status, detail, error] and callbacks
// [methodId, argument]. Every value is one MessagePack value.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Halvrek::Server::Hub {

[[nodiscard]] constexpr int32_t MethodId(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

namespace Methods {
inline constexpr int32_t LoadMetaModel = MethodId("LoadMetaModel");
inline constexpr int32_t ApproveCommand = MethodId("ApproveCommand");
inline constexpr int32_t ApproveCommands = MethodId("ApproveCommands");
inline constexpr int32_t GetLeaderboards = MethodId("GetLeaderboards");
inline constexpr int32_t AddLeaderboardEntry = MethodId("AddLeaderboardEntry");
inline constexpr int32_t LoadProfile = MethodId("LoadProfile");
inline constexpr int32_t SaveBattleResult = MethodId("SaveBattleResult");
inline constexpr int32_t LoadBattleResults = MethodId("LoadBattleResults");
inline constexpr int32_t ConfirmPurchase = MethodId("ConfirmPurchase");
inline constexpr int32_t GetFriends = MethodId("GetFriends");
inline constexpr int32_t GetFriendInvites = MethodId("GetFriendInvites");
inline constexpr int32_t InviteFriend = MethodId("InviteFriend");
inline constexpr int32_t RemoveFriend = MethodId("RemoveFriend");
inline constexpr int32_t AcceptFriend = MethodId("AcceptFriend");
inline constexpr int32_t InviteFriendlyBattle = MethodId("InviteFriendlyBattle");
inline constexpr int32_t CancelFriendlyBattle = MethodId("CancelFriendlyBattle");
inline constexpr int32_t RevokeFriendlyBattle = MethodId("RevokeFriendlyBattle");
inline constexpr int32_t UpdateGameStatus = MethodId("UpdateGameStatus");
inline constexpr int32_t Keepalive = MethodId("Keepalive");
}  // namespace Methods

namespace Callbacks {
inline constexpr int32_t OnModelUpdated = MethodId("OnModelUpdated");
inline constexpr int32_t OnRequestAddFriend = MethodId("OnRequestAddFriend");
inline constexpr int32_t OnFriendRequestAccepted = MethodId("OnFriendRequestAccepted");
inline constexpr int32_t OnFriendlyBattleInviteArrived = MethodId("OnFriendlyBattleInviteArrived");
inline constexpr int32_t OnFriendlyBattleCancelled = MethodId("OnFriendlyBattleCancelled");
inline constexpr int32_t OnFriendlyBattleRevoked = MethodId("OnFriendlyBattleRevoked");
}  // namespace Callbacks

inline constexpr std::string_view ConnectMethod = "/IMetaGameHub/Connect";

// gRPC status codes written in error answers.
enum class Status : int32_t { InvalidArgument = 3, FailedPrecondition = 9, Unimplemented = 12, Internal = 13 };

struct Call {
    std::optional<int32_t> messageId;  // none: the client awaits no answer
    int32_t methodId = 0;
    std::vector<uint8_t> argument;
};
struct Malformed {
    std::string reason;
};

// Untrusted bytes: anything but a well-formed call is Malformed, never thrown.
[[nodiscard]] std::variant<Call, Malformed> ReadCall(std::span<const uint8_t> bytes);
[[nodiscard]] std::vector<uint8_t> WriteAnswer(int32_t messageId, int32_t methodId, std::span<const uint8_t> result);
[[nodiscard]] std::vector<uint8_t> WriteErrorAnswer(int32_t messageId, Status status, std::string_view detail);
[[nodiscard]] std::vector<uint8_t> WriteCallback(int32_t methodId, std::span<const uint8_t> argument);

}  // namespace Halvrek::Server::Hub
