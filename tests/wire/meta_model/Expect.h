#pragma once
// The expected bytes of a record, written down as its key table reads (keys in order, one value form
// per member) and packed by msgpack-cxx, an encoder independent of ours. msgpack-cxx picks the same
// shortest integer and string headers the wire rules ask for, so a mismatch is ours. The packing is
// in Expect.cpp, so the tests do not parse msgpack-cxx.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Halvrek::Wire::Testing::Expect {

// msgpack-cxx's packer and its buffer.
struct Sink;

struct V {
    std::function<void(Sink&)> pack;
};

V Nil();
V Int(int32_t v);
V Bool(bool v);
V Str(std::string s);
V Str(std::optional<std::string> s);
V Str(const char* s);
V Bin(std::vector<uint8_t> b);
// Bytes taken as they are (a value whose layout belongs to another subsystem, or a worked example).
V Raw(std::vector<uint8_t> b);
// A whole UTC second from 1970 up to 2106: the 32-bit timestamp extension.
V UnixSeconds(uint32_t seconds);
// 0001-01-01 00:00:00, the zero date (96-bit form).
V ZeroDate();
V Arr(std::vector<V> items);
using Entries = std::vector<std::pair<std::string, V>>;
V Map(Entries entries);
// A map whose keys are values (a dictionary).
V Dict(std::vector<std::pair<V, V>> entries);

std::vector<uint8_t> Bytes(const V& v);

}  // namespace Halvrek::Wire::Testing::Expect
