/*
 * Supplies the shared pieces for checking settings bytes: a registry of the chest and quest types,
 * serializer options pointing at it, an encoder for expected map keys and a decoder to readable
 * text. The registry and options are each built once, on first use.
 */
#include "tests/wire/settings/SettingsWireSupport.h"

#include "tests/platform/msgpack/MsgpackCxxDump.h"

namespace Halvrek::SettingsWireTesting {

const Wire::PolymorphicTypeRegistry& ChestRegistry() {
    static const Wire::PolymorphicTypeRegistry registry = [] {
        Wire::PolymorphicTypeRegistry r;
        SharedLogic::GameSettingsModels::ChestSettingsTypes::Register(r);
        SharedLogic::GameSettingsModels::Quest::QuestSettingsTypes::Register(r);
        return r;
    }();
    return registry;
}
const Wire::SerializerOptions& Options() {
    static const Wire::SerializerOptions options = [] {
        Wire::SerializerOptions o;
        // Only the address is kept; the registry is a function-local static finished before these
        // options, so it is destroyed after them.
        o.Polymorphic = &ChestRegistry();
        return o;
    }();
    return options;
}

// Writes a MessagePack str: "reason" has 6 bytes, so its header is 0xA6. From 32 bytes on, 0xD9
// and a one-byte length are used, which limits a key to 255 bytes.
Bytes K(std::string_view key) {
    Bytes out;
    if (key.size() <= 31) {
        out.push_back(static_cast<uint8_t>(0xA0 | key.size()));
    } else {
        out.push_back(0xD9);
        out.push_back(static_cast<uint8_t>(key.size()));
    }
    out.insert(out.end(), key.begin(), key.end());
    return out;
}

std::string Decoded(const Bytes& bytes) {
    std::size_t offset = 0;
    msgpack::object_handle h = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset);
    // unpack reads one object and stops, so the offset shows whether anything follows it.
    if (offset != bytes.size()) return "trailing bytes after " + std::to_string(offset);
    return Wire::Testing::DumpCxx(h.get());
}

}  // namespace Halvrek::SettingsWireTesting
