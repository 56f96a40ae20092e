// Values, enumerations, transactions and the small callback records.
#include <optional>
#include <string>

#include "client/hub/HubPayloads.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "wire/messages/account/PlayerGameStatus.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/FriendInviteResult.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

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

HALVREK_HUB_PAYLOAD(bool)
HALVREK_HUB_PAYLOAD(std::optional<std::string>)
HALVREK_HUB_PAYLOAD(Messages::FriendInviteResult)
HALVREK_HUB_PAYLOAD(Messages::PlayerGameStatus)
HALVREK_HUB_PAYLOAD(Messages::FriendlyBattleInvite)
HALVREK_HUB_PAYLOAD(Messages::CancelBattleInviteSignal)
HALVREK_HUB_PAYLOAD(Messages::RevokeBattleInviteSignal)
HALVREK_HUB_PAYLOAD(MetaModels::CommandTransaction)
HALVREK_HUB_PAYLOAD(std::vector<MetaModels::CommandTransaction>)

}  // namespace Halvrek::SharedLogic::Hub
