/*
 * Describes expected MessagePack bytes as a tree of closures: a factory captures its value and
 * returns a V whose pack function appends that value to a Sink. Containers write a header with
 * their element count and then run their children against the same Sink. Nothing is encoded until
 * Bytes runs the root on a fresh buffer, so one V can be copied and reused in several places.
 */
#include "tests/wire/meta_model/Expect.h"

#include <msgpack.hpp>

namespace Halvrek::Wire::Testing::Expect {

struct Sink {
    msgpack::sbuffer& s;
    // Initialized from s, so s has to stay declared first. The packer writes straight into that
    // buffer, which keeps Raw's direct writes in order with packed values.
    msgpack::packer<msgpack::sbuffer> p{s};
};

V Nil() {
    return {[](Sink& out) { out.p.pack_nil(); }};
}
V Int(int32_t v) {
    return {[v](Sink& out) { out.p.pack_int32(v); }};
}
V Bool(bool v) {
    return {[v](Sink& out) { v ? out.p.pack_true() : out.p.pack_false(); }};
}
V Str(std::string s) {
    return {[s](Sink& out) {
        out.p.pack_str(static_cast<uint32_t>(s.size()));
        out.p.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
    }};
}
// No text becomes nil (C0), while an empty string stays a string of length zero (A0).
V Str(std::optional<std::string> s) { return s ? Str(*s) : Nil(); }
// Without this overload a string literal would be ambiguous between the std::string and the
// optional form.
V Str(const char* s) { return Str(std::string(s)); }
V Bin(std::vector<uint8_t> b) {
    return {[b](Sink& out) {
        out.p.pack_bin(static_cast<uint32_t>(b.size()));
        out.p.pack_bin_body(reinterpret_cast<const char*>(b.data()), static_cast<uint32_t>(b.size()));
    }};
}
V Raw(std::vector<uint8_t> b) {
    return {[b](Sink& out) { out.s.write(reinterpret_cast<const char*>(b.data()), b.size()); }};
}
V UnixSeconds(uint32_t seconds) {
    return {[seconds](Sink& out) {
        const char body[4] = {static_cast<char>(seconds >> 24), static_cast<char>(seconds >> 16),
                              static_cast<char>(seconds >> 8), static_cast<char>(seconds)};
        out.p.pack_ext(4, -1);
        out.p.pack_ext_body(body, 4);
    }};
}
V ZeroDate() {
    return {[](Sink& out) {
        const int64_t seconds = -62135596800LL;
        char body[12] = {0, 0, 0, 0};
        // Big-endian after four zero nanosecond bytes: the shifts run 56, 48 down to 0, and the
        // unsigned cast keeps the two's complement bits.
        for (int i = 0; i < 8; ++i) body[4 + i] = static_cast<char>(static_cast<uint64_t>(seconds) >> (56 - 8 * i));
        out.p.pack_ext(12, -1);
        out.p.pack_ext_body(body, 12);
    }};
}
V Arr(std::vector<V> items) {
    return {[items](Sink& out) {
        out.p.pack_array(static_cast<uint32_t>(items.size()));
        for (const auto& i : items) i.pack(out);
    }};
}
V Map(Entries entries) {
    return {[entries](Sink& out) {
        out.p.pack_map(static_cast<uint32_t>(entries.size()));
        for (const auto& [k, v] : entries) {
            Str(k).pack(out);
            v.pack(out);
        }
    }};
}
V Dict(std::vector<std::pair<V, V>> entries) {
    return {[entries](Sink& out) {
        out.p.pack_map(static_cast<uint32_t>(entries.size()));
        for (const auto& [k, v] : entries) {
            k.pack(out);
            v.pack(out);
        }
    }};
}

std::vector<uint8_t> Bytes(const V& v) {
    msgpack::sbuffer buffer;
    Sink sink{buffer};
    v.pack(sink);
    return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(buffer.data()),
                                reinterpret_cast<const uint8_t*>(buffer.data()) + buffer.size());
}

}  // namespace Halvrek::Wire::Testing::Expect
