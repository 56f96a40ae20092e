// Any byte string as a meta model from the server: read or refused with the wire error; what reads
// writes, and the written bytes read back to a model that writes the same bytes (so its hash agrees).
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "meta/model/MetaModel.h"
#include "platform/msgpack/MessagePackSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Halvrek;
    using SharedLogic::MetaModels::MetaModel;
    const std::vector<uint8_t> bytes(data, data + size);
    MetaModel model;
    try {
        model = Wire::MessagePackSerializer::Deserialize<MetaModel>(bytes);
    } catch (const Wire::MessagePackSerializationException&) {
        return 0;
    }
    const std::vector<uint8_t> again = Wire::MessagePackSerializer::Serialize(model);
    const MetaModel back = Wire::MessagePackSerializer::Deserialize<MetaModel>(again);
    FUZZ_CHECK(Wire::MessagePackSerializer::Serialize(back) == again);
    return 0;
}
