#pragma once
// The expected bytes of a record, written down as its key table reads (keys in order, one value form
// per member) and packed by msgpack-cxx, an encoder independent of ours. msgpack-cxx picks the same
// shortest integer and string headers the wire rules ask for, so a mismatch is ours.
#include <msgpack.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Halvrek::Wire::Testing::Expect {

using Packer = msgpack::packer<msgpack::sbuffer>;

struct V {
    std::function<void(Packer&, msgpack::sbuffer&)> pack;
};

inline V Nil() {
    return {[](Packer& p, msgpack::sbuffer&) { p.pack_nil(); }};
}
inline V Int(int32_t v) {
    return {[v](Packer& p, msgpack::sbuffer&) { p.pack_int32(v); }};
}
inline V Bool(bool v) {
    return {[v](Packer& p, msgpack::sbuffer&) { v ? p.pack_true() : p.pack_false(); }};
}
inline V Str(std::string s) {
    return {[s](Packer& p, msgpack::sbuffer&) {
        p.pack_str(static_cast<uint32_t>(s.size()));
        p.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
    }};
}
inline V Str(std::optional<std::string> s) { return s ? Str(*s) : Nil(); }
inline V Str(const char* s) { return Str(std::string(s)); }
inline V Bin(std::vector<uint8_t> b) {
    return {[b](Packer& p, msgpack::sbuffer&) {
        p.pack_bin(static_cast<uint32_t>(b.size()));
        p.pack_bin_body(reinterpret_cast<const char*>(b.data()), static_cast<uint32_t>(b.size()));
    }};
}
// Bytes taken as they are (a value whose layout belongs to another subsystem, or a worked example).
inline V Raw(std::vector<uint8_t> b) {
    return {[b](Packer&, msgpack::sbuffer& s) { s.write(reinterpret_cast<const char*>(b.data()), b.size()); }};
}
// A whole UTC second from 1970 up to 2106: the 32-bit timestamp extension.
inline V UnixSeconds(uint32_t seconds) {
    return {[seconds](Packer& p, msgpack::sbuffer&) {
        const char body[4] = {static_cast<char>(seconds >> 24), static_cast<char>(seconds >> 16),
                              static_cast<char>(seconds >> 8), static_cast<char>(seconds)};
        p.pack_ext(4, -1);
        p.pack_ext_body(body, 4);
    }};
}
// 0001-01-01 00:00:00, the zero date (96-bit form).
inline V ZeroDate() {
    return {[](Packer& p, msgpack::sbuffer&) {
        const int64_t seconds = -62135596800LL;
        char body[12] = {0, 0, 0, 0};
        for (int i = 0; i < 8; ++i) body[4 + i] = static_cast<char>(static_cast<uint64_t>(seconds) >> (56 - 8 * i));
        p.pack_ext(12, -1);
        p.pack_ext_body(body, 12);
    }};
}
inline V Arr(std::vector<V> items) {
    return {[items](Packer& p, msgpack::sbuffer& s) {
        p.pack_array(static_cast<uint32_t>(items.size()));
        for (const auto& i : items) i.pack(p, s);
    }};
}
using Entries = std::vector<std::pair<std::string, V>>;
inline V Map(Entries entries) {
    return {[entries](Packer& p, msgpack::sbuffer& s) {
        p.pack_map(static_cast<uint32_t>(entries.size()));
        for (const auto& [k, v] : entries) {
            Str(k).pack(p, s);
            v.pack(p, s);
        }
    }};
}
// A map whose keys are values (a dictionary).
inline V Dict(std::vector<std::pair<V, V>> entries) {
    return {[entries](Packer& p, msgpack::sbuffer& s) {
        p.pack_map(static_cast<uint32_t>(entries.size()));
        for (const auto& [k, v] : entries) {
            k.pack(p, s);
            v.pack(p, s);
        }
    }};
}

inline std::vector<uint8_t> Bytes(const V& v) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    v.pack(packer, buffer);
    return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(buffer.data()),
                                reinterpret_cast<const uint8_t*>(buffer.data()) + buffer.size());
}

}  // namespace Halvrek::Wire::Testing::Expect
