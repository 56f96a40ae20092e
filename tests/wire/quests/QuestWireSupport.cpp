/*
 * Turns one MessagePack object into readable text for the tests, or returns a message when bytes
 * are left after it.
 */
#include "tests/wire/quests/QuestWireSupport.h"

#include "tests/platform/msgpack/MsgpackCxxDump.h"

namespace Halvrek::QuestWireTesting {

std::string Decoded(const Bytes& bytes) {
    std::size_t offset = 0;
    msgpack::object_handle h = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset);
    if (offset != bytes.size()) return "trailing bytes after " + std::to_string(offset);
    // The handle owns the memory of the unpacked object, so it has to live until the dump is done.
    return Wire::Testing::DumpCxx(h.get());
}

}  // namespace Halvrek::QuestWireTesting
