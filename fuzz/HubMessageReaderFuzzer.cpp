// Any byte string as a message from the hub server (and as one from a client): the framing reader
// refuses what it cannot read, and the argument readers either read a payload or raise the wire error.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <variant>

#include "client/hub/HubArguments.h"
#include "client/hub/HubMessages.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"

namespace {

using namespace Halvrek::SharedLogic;
using Text = std::optional<std::string>;

template <class... T>
void TryArguments(std::span<const uint8_t> payload) {
    try {
        (void)Hub::HubArguments::Read<T...>(payload);
    } catch (const std::exception&) {
    }
}

void Payload(std::span<const uint8_t> payload) {
    TryArguments<Text, bool>(payload);
    TryArguments<Text, Text, int32_t, PlayerData::CardsData::BattleMode, Text>(payload);
    TryArguments<Text>(payload);
    TryArguments<bool>(payload);
    TryArguments<Messages::CancelBattleInviteSignal>(payload);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const auto server = Hub::ReadServerMessage(bytes);
    if (const auto* answer = std::get_if<Hub::HubAnswer>(&server)) Payload(answer->result);
    if (const auto* callback = std::get_if<Hub::HubCallback>(&server)) Payload(callback->argument);
    if (const auto* refused = std::get_if<Hub::HubRefused>(&server); refused && refused->reason.empty())
        std::abort();
    const auto client = Hub::ReadClientMessage(bytes);
    if (const auto* call = std::get_if<Hub::HubCall>(&client)) Payload(call->argument);
    return 0;
}
