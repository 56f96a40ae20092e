// The meta model's payload on its own: its formatter is by far the largest instantiation.
#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::Hub {

template <class T>
T ReadPayload(std::span<const uint8_t> bytes) {
    return Wire::MessagePackSerializer::Deserialize<T>(bytes);
}
template <class T>
std::vector<uint8_t> WritePayload(const T& value) {
    return Wire::MessagePackSerializer::Serialize(value);
}

template MetaModels::MetaModel ReadPayload<MetaModels::MetaModel>(std::span<const uint8_t>);
template std::vector<uint8_t> WritePayload<MetaModels::MetaModel>(const MetaModels::MetaModel&);

}  // namespace Halvrek::SharedLogic::Hub
