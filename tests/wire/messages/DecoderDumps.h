#pragma once
// The canonical texts of tests/platform/msgpack/MsgpackCxxDump.h for a whole written value, compiled
// once in DecoderDumps.cpp so that the message tests do not parse msgpack-cxx.
#include <cstdint>
#include <span>
#include <string>

namespace Halvrek::Wire::Testing {

// As msgpack-cxx decodes the bytes.
std::string DumpCxx(std::span<const uint8_t> bytes);
// As our reader walks the bytes.
std::string DumpOurs(std::span<const uint8_t> bytes);

} // namespace Halvrek::Wire::Testing
