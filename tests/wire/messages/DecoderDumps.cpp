#include "tests/wire/messages/DecoderDumps.h"

#include <vector>

#include "tests/platform/msgpack/MsgpackCxxDump.h"
#include "tests/wire/messages/MessageTestSupport.h"

namespace Halvrek::Wire::Testing {

std::string DumpCxx(std::span<const uint8_t> bytes) { return DumpCxx(std::vector<uint8_t>(bytes.begin(), bytes.end())); }
std::string DumpOurs(std::span<const uint8_t> bytes) { return DumpOurs(std::vector<uint8_t>(bytes.begin(), bytes.end())); }

std::vector<std::string> MapKeys(const std::vector<uint8_t>& bytes) {
    msgpack::object_handle h = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const msgpack::object& o = h.get();
    std::vector<std::string> keys;
    if (o.type != msgpack::type::MAP) return keys;
    for (uint32_t i = 0; i < o.via.map.size; ++i) {
        const msgpack::object& k = o.via.map.ptr[i].key;
        keys.emplace_back(k.type == msgpack::type::STR ? std::string(k.via.str.ptr, k.via.str.size) : "<not a str>");
    }
    return keys;
}

} // namespace Halvrek::Wire::Testing
