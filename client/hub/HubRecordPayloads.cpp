// Profiles, friends, leaderboards and battle results.
#include "client/hub/HubPayloads.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/profile/BattleResultData.h"
#include "wire/messages/profile/BattleResults.h"
#include "wire/messages/profile/LeaderboardEntries.h"
#include "wire/messages/profile/LeaderboardEntry.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::SharedLogic::Hub {

template <class T>
T ReadPayload(std::span<const uint8_t> bytes) {
    return Wire::MessagePackSerializer::Deserialize<T>(bytes);
}
template <class T>
std::vector<uint8_t> WritePayload(const T& value) {
    return Wire::MessagePackSerializer::Serialize(value);
}

#define HALVREK_HUB_PAYLOAD(T)                           \
    template T ReadPayload<T>(std::span<const uint8_t>); \
    template std::vector<uint8_t> WritePayload<T>(const T&);

HALVREK_HUB_PAYLOAD(Messages::PlayerProfileData)
HALVREK_HUB_PAYLOAD(Messages::FriendStates)
HALVREK_HUB_PAYLOAD(Messages::FriendInvites)
HALVREK_HUB_PAYLOAD(Messages::FriendInvite)
HALVREK_HUB_PAYLOAD(Messages::LeaderboardEntries)
HALVREK_HUB_PAYLOAD(Messages::LeaderboardEntry)
HALVREK_HUB_PAYLOAD(Messages::BattleResultData)
HALVREK_HUB_PAYLOAD(Messages::BattleResults)

}  // namespace Halvrek::SharedLogic::Hub
