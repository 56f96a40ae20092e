// The MessagePack bodies of the HTTP API, instantiated here so that no caller compiles the key tables.
#include "client/web/AsyncWebRequest.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "wire/messages/account/AccountsList.h"
#include "wire/messages/account/AuthData.h"
#include "wire/messages/account/SharedPlayerData.h"
#include "wire/messages/account/UserData.h"

namespace Halvrek::Network::WebRequests {

// The view is read in place, so its bytes must stay valid until the call returns. The result is
// never null; bytes that cannot be read leave as an exception.
template <class T>
std::shared_ptr<T> DecodeMessagePack(std::string_view bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    return std::make_shared<T>(Wire::MessagePackSerializer::Deserialize<T>(std::span<const uint8_t>(data, bytes.size())));
}

template <class T>
std::string EncodeMessagePack(const T* value) {
    // A null value is written as the single byte 0xC0, MessagePack's nil, so the body is never
    // empty for it.
    if (!value) return std::string(1, '\xC0');
    const std::vector<uint8_t> bytes = Wire::MessagePackSerializer::Serialize(*value);
    return std::string(bytes.begin(), bytes.end());
}

// The template bodies exist only in this file, so a new body type needs its own line here or its
// callers fail to link.
template std::shared_ptr<SharedLogic::Messages::AuthData> DecodeMessagePack(std::string_view);
template std::shared_ptr<SharedLogic::Messages::UserData> DecodeMessagePack(std::string_view);
template std::shared_ptr<SharedLogic::Messages::AccountsList> DecodeMessagePack(std::string_view);
template std::shared_ptr<SharedLogic::GameSettingsModels::GameSettings> DecodeMessagePack(std::string_view);
template std::string EncodeMessagePack(const SharedLogic::Messages::SharedPlayerData*);

} // namespace Halvrek::Network::WebRequests
