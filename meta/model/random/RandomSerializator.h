#pragma once
// The stored form of the meta generator: the binary object stream (MS-NRBF) of exactly one object graph,
//   RandomContainer { serializator: RandomSerializator { "_seedArr": text, "_inext": int, "_inextp": int } }
// where the text is a second stream holding SeedArray as one int32[56] array, its 252 bytes read as
// UTF-16 big-endian code units. Writing and reading are hand-made for this graph only: any other input
// is refused, never interpreted as a general object stream.
//
// The text conversion is lossy on purpose, exactly as the peers' is: an unpaired surrogate code unit
// becomes U+FFFD, which comes back as the bytes FF FD. A generator that was restored once survives every
// further round trip unchanged.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "meta/model/random/MetaRandom.h"

namespace Halvrek::SharedLogic {

class RandomSerializator {
public:
    static constexpr const char* LibraryName = "Halvrek.SharedLogic, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* ContainerClassName = "Halvrek.SharedLogic.RandomContainer";
    static constexpr const char* SerializatorClassName = "Halvrek.SharedLogic.RandomSerializator";

    // The outer stream for the generator's state.
    [[nodiscard]] static std::vector<uint8_t> Write(const MetaRandom& random);
    // Overwrites the state of `into` from an outer stream; throws MessagePackSerializationException
    // (kind InvalidData) for anything that is not exactly such a stream.
    static void Read(std::span<const uint8_t> stream, MetaRandom& into);

    // The pieces, exposed for tests.
    [[nodiscard]] static std::vector<uint8_t> InnerStream(const std::array<int32_t, 56>& seedArray);
    [[nodiscard]] static std::array<int32_t, 56> ParseInnerStream(std::span<const uint8_t> inner);
    // Bytes as UTF-16BE units -> UTF-8 text, unpaired surrogates replaced by U+FFFD.
    [[nodiscard]] static std::string BytesToText(std::span<const uint8_t> bytes);
    // UTF-8 text -> UTF-16 units -> two big-endian bytes each. Malformed UTF-8 decodes to U+FFFD.
    [[nodiscard]] static std::vector<uint8_t> TextToBytes(std::string_view text);
};

} // namespace Halvrek::SharedLogic
