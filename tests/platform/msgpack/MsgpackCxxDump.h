/*
 * Renders one MessagePack value as text along two routes. DumpCxx walks an object tree that
 * msgpack-cxx has already decoded, while DumpOurs pulls values straight from a MessagePackReader,
 * choosing each read by the next code. Both recurse into arrays and maps and must use the same
 * prefixes, separators and number formats, so a change to the text on one side needs the same
 * change on the other.
 */
#pragma once
// Test-only cross-check: the same canonical text for a MessagePack value, once decoded by msgpack-cxx
// (an independent decoder) and once walked by our reader, so both must agree on every example.
#include <msgpack.hpp>
#include <msgpack/adaptor/cpp11/chrono.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/msgpack/MessagePackReader.h"

namespace Halvrek::Wire::Testing {

// The cast matters where char is signed: without it FF would be widened to a negative int and
// print as more than two digits.
inline std::string HexBytes(const char* p, size_t n) {
    std::string s;
    char buf[4];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned char>(p[i]));
        s += buf;
    }
    return s;
}

inline std::string DumpCxx(const msgpack::object& o) {
    switch (o.type) {
        case msgpack::type::NIL: return "nil";
        case msgpack::type::BOOLEAN: return o.via.boolean ? "true" : "false";
        // The sign of the value picks the case, not its width, so 05 and D0 05 both print as 5.
        case msgpack::type::POSITIVE_INTEGER: return std::to_string(o.via.u64);
        case msgpack::type::NEGATIVE_INTEGER: return std::to_string(o.via.i64);
        case msgpack::type::FLOAT32: {
            char b[64];
            // The library keeps a float32 in the double member too. Nine significant digits are
            // enough to tell any two floats apart, and 17 do the same for doubles.
            std::snprintf(b, sizeof b, "f32:%.9g", o.via.f64);
            return b;
        }
        case msgpack::type::FLOAT64: {
            char b[64];
            std::snprintf(b, sizeof b, "f64:%.17g", o.via.f64);
            return b;
        }
        case msgpack::type::STR: return "s:" + std::string(o.via.str.ptr, o.via.str.size);
        case msgpack::type::BIN: return "b:" + HexBytes(o.via.bin.ptr, o.via.bin.size);
        case msgpack::type::EXT:
            // The stored pointer starts at the type byte, so data() is needed to get the payload
            // that size counts.
            return "x" + std::to_string(static_cast<int>(o.via.ext.type())) + ":" + HexBytes(o.via.ext.data(), o.via.ext.size);
        case msgpack::type::ARRAY: {
            std::string s = "[";
            for (uint32_t i = 0; i < o.via.array.size; ++i) s += (i ? "," : "") + DumpCxx(o.via.array.ptr[i]);
            return s + "]";
        }
        case msgpack::type::MAP: {
            std::string s = "{";
            for (uint32_t i = 0; i < o.via.map.size; ++i)
                s += (i ? "," : "") + DumpCxx(o.via.map.ptr[i].key) + "=" + DumpCxx(o.via.map.ptr[i].val);
            return s + "}";
        }
    }
    return "?";
}

inline std::string DumpCxx(const std::vector<uint8_t>& bytes) {
    // The handle owns the memory of the decoded tree, so it has to live until the dump is
    // finished.
    msgpack::object_handle h = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return DumpCxx(h.get());
}

inline std::string DumpOurs(MessagePackReader& r) {
    namespace C = MessagePackCode;
    // Peeking does not consume the code, so the read chosen below still finds it.
    const uint8_t code = r.PeekCode();
    if (code == C::Nil) {
        r.Advance();
        return "nil";
    }
    if (code == C::True || code == C::False) return r.ReadBool() ? "true" : "false";
    if (code <= C::MaxFixInt || code >= C::MinNegativeFixInt || (code >= C::UInt8 && code <= C::Int64)) {
        // This is the only form that can exceed int64: CF with the top bit set would make
        // ReadInt64 throw an overflow.
        if (code == C::UInt64) return std::to_string(r.ReadUInt64());
        return std::to_string(r.ReadInt64());
    }
    if (code == C::Float32) {
        char b[64];
        std::snprintf(b, sizeof b, "f32:%.9g", static_cast<double>(r.ReadFloat32()));
        return b;
    }
    if (code == C::Float64) {
        char b[64];
        std::snprintf(b, sizeof b, "f64:%.17g", r.ReadFloat64());
        return b;
    }
    if ((code >= C::MinFixStr && code <= C::MaxFixStr) || code == C::Str8 || code == C::Str16 || code == C::Str32) {
        // ReadString would replace malformed UTF-8, and the text would then differ from the bytes
        // that DumpCxx copies.
        const auto k = r.ReadKey(); // raw bytes, no decoding
        return "s:" + std::string(reinterpret_cast<const char*>(k.data()), k.size());
    }
    if (code == C::Bin8 || code == C::Bin16 || code == C::Bin32) {
        const auto b = *r.ReadBytes();
        return "b:" + HexBytes(reinterpret_cast<const char*>(b.data()), b.size());
    }
    if ((code >= C::MinFixArray && code <= C::MaxFixArray) || code == C::Array16 || code == C::Array32) {
        const uint32_t n = r.ReadArrayHeader();
        std::string s = "[";
        for (uint32_t i = 0; i < n; ++i) s += (i ? "," : "") + DumpOurs(r);
        return s + "]";
    }
    if ((code >= C::MinFixMap && code <= C::MaxFixMap) || code == C::Map16 || code == C::Map32) {
        const uint32_t n = r.ReadMapHeader();
        std::string s = "{";
        for (uint32_t i = 0; i < n; ++i) {
            // Key and value are appended in separate statements because both calls move the same
            // reader. Within one expression the order of the two calls would not be fixed, and the
            // value could be taken for the key.
            s += (i ? "," : "") + DumpOurs(r);
            s += "=" + DumpOurs(r);
        }
        return s + "}";
    }
    // What is left after the branches above is read as an extension. The header has to come first,
    // since it gives the payload length.
    const ExtensionHeader h = r.ReadExtensionHeader();
    const auto data = r.ReadRawBytes(h.Length);
    return "x" + std::to_string(static_cast<int>(h.Type)) + ":" +
           HexBytes(reinterpret_cast<const char*>(data.data()), data.size());
}

inline std::string DumpOurs(const std::vector<uint8_t>& bytes) {
    // Dumps the first value only; bytes after it are not looked at.
    MessagePackReader r(bytes);
    return DumpOurs(r);
}

} // namespace Halvrek::Wire::Testing
