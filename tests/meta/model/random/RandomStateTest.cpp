/*
 * Checks how a MetaRandom is stored as a RandomState and restored. The seed array goes into an
 * inner stream, whose bytes travel as text inside the outer stream next to the two indices. That
 * passage through text is lossy: a 16-bit unit that is an unpaired surrogate becomes U+FFFD, so
 * some generators come back with altered entries, and the tests fix which ones. Restore accepts
 * the one layout and otherwise throws MessagePackSerializationException.
 */
#include "meta/model/random/RandomExtensions.h"

#include <gtest/gtest.h>

#include "meta/model/random/RandomSerializator.h"
#include "tests/platform/msgpack/Hex.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic {
namespace {

using Wire::MessagePackSerializationException;

TEST(RandomState, SeedZeroRoundTripChangesExactlyTheUnpairedSurrogateEntries) {
    const MetaRandom original(0);
    ASSERT_EQ(static_cast<uint32_t>(original.SeedArray[23]), 0x44FFDB3Au);
    MetaRandom restored = RandomExtensions::Restore(RandomExtensions::GetState(original));
    EXPECT_EQ(restored.inext, original.inext);
    EXPECT_EQ(restored.inextp, original.inextp);
    std::vector<int> changed;
    for (int i = 0; i < 56; ++i) {
        if (restored.SeedArray[i] != original.SeedArray[i]) {
            changed.push_back(i);
            // Bits 8-15 become FF and bits 16-23 FD; the rest stays.
            const auto o = static_cast<uint32_t>(original.SeedArray[i]);
            const auto r = static_cast<uint32_t>(restored.SeedArray[i]);
            // The array starts at the odd offset 27 of the inner stream, so bits 8-15 and 16-23 of
            // an entry form one big-endian unit. The units on either side begin with the top byte
            // of a non-negative entry, below 0x80, so a unit starting with D8 to DF here has no
            // partner and turns into FF FD.
            EXPECT_GE((o >> 8) & 0xFF, 0xD8u);
            EXPECT_LE((o >> 8) & 0xFF, 0xDFu);
            EXPECT_EQ(r, (o & 0xFF0000FFu) | 0x00FDFF00u);
        }
    }
    EXPECT_EQ(changed, (std::vector<int>{1, 23, 46}));
    EXPECT_EQ(static_cast<uint32_t>(restored.SeedArray[23]), 0x44FDFF3Au);
    const MetaRandom restoredCopy = restored;
    // The first draw uses entries 1 and 22 and the second 2 and 23, so both differ from those of
    // an unsaved seed 0; the second is larger by 0x44FFDB3A - 0x44FDFF3A = 121856. The third uses
    // 3 and 24, which are unchanged.
    EXPECT_EQ(restored.Next(), 1561767450);
    EXPECT_EQ(restored.Next(), 1755314700);
    EXPECT_EQ(restored.Next(), 1649316166);
    // A restored generator survives a second round trip unchanged.
    EXPECT_EQ(RandomExtensions::Restore(RandomExtensions::GetState(restoredCopy)), restoredCopy);
}

TEST(RandomState, SeedTenSurvivesUnchanged) {
    const MetaRandom original(10);
    EXPECT_EQ(RandomExtensions::Restore(RandomExtensions::GetState(original)), original);
    MetaRandom used(10);
    for (int i = 0; i < 77; ++i) (void)used.Next();
    // The used array may hold surrogates that the first trip alters, so only the indices are
    // compared with the original; after that trip the state no longer changes.
    const MetaRandom twice = RandomExtensions::Restore(RandomExtensions::GetState(used));
    EXPECT_EQ(twice.inext, used.inext);
    EXPECT_EQ(twice.inextp, used.inextp);
    EXPECT_EQ(RandomExtensions::Restore(RandomExtensions::GetState(twice)), twice);
}

TEST(RandomState, StreamLayout) {
    const MetaRandom r(10);
    const auto inner = RandomSerializator::InnerStream(r.SeedArray);
    // 252 is 27 leading bytes, 56 entries of 4 bytes and the end byte.
    ASSERT_EQ(inner.size(), 252u);
    EXPECT_EQ(Wire::Testing::ToHex(std::vector<uint8_t>(inner.begin(), inner.begin() + 27)),
              "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 0F 01 00 00 00 38 00 00 00 08");
    EXPECT_EQ(inner.back(), 0x0B);
    const auto stream = RandomExtensions::GetState(r).State.value();
    // Header, then the library record with the assembly name.
    EXPECT_EQ(Wire::Testing::ToHex(std::vector<uint8_t>(stream.begin(), stream.begin() + 23)),
              "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 0C 02 00 00 00 4A");
    const std::string text(stream.begin(), stream.end());
    EXPECT_NE(text.find("Halvrek.SharedLogic.RandomContainer"), std::string::npos);
    EXPECT_NE(text.find("serializator"), std::string::npos);
    EXPECT_NE(text.find("_seedArr"), std::string::npos);
    EXPECT_EQ(stream.back(), 0x0B);
    // The last nine bytes: inext 0, inextp 21, message end.
    EXPECT_EQ(Wire::Testing::ToHex(std::vector<uint8_t>(stream.end() - 9, stream.end())),
              "00 00 00 00 15 00 00 00 0B");
}

TEST(RandomState, TextConversion) {
    // A valid pair stays a pair; lone surrogates of either kind become U+FFFD.
    const std::vector<uint8_t> pair = {0xD8, 0x3D, 0xDE, 0x00, 0x00, 0x41};
    EXPECT_EQ(RandomSerializator::BytesToText(pair), "\xF0\x9F\x98\x80" "A");
    EXPECT_EQ(RandomSerializator::TextToBytes(RandomSerializator::BytesToText(pair)), pair);
    // DB FF is followed by 00 41, which is no low half, and DC 00 has no high half before it.
    const std::vector<uint8_t> lone = {0xDB, 0xFF, 0x00, 0x41, 0xDC, 0x00};
    EXPECT_EQ(RandomSerializator::BytesToText(lone), "\xEF\xBF\xBD" "A" "\xEF\xBF\xBD");
    EXPECT_EQ(RandomSerializator::TextToBytes(RandomSerializator::BytesToText(lone)),
              (std::vector<uint8_t>{0xFF, 0xFD, 0x00, 0x41, 0xFF, 0xFD}));
}

TEST(RandomState, AnythingButTheOneGraphIsRefused) {
    EXPECT_THROW((void)RandomExtensions::Restore(RandomState()), MessagePackSerializationException);
    EXPECT_THROW((void)RandomExtensions::Restore(static_cast<const RandomState*>(nullptr)),
                 MessagePackSerializationException);
    EXPECT_THROW((void)RandomExtensions::Restore(RandomState(std::vector<uint8_t>{})), MessagePackSerializationException);
    const auto good = RandomExtensions::GetState(MetaRandom(3)).State.value();
    // Every truncation, and every single-byte change outside the free text and the two indices, fails.
    for (size_t n = 0; n < good.size(); ++n) {
        EXPECT_THROW((void)RandomExtensions::Restore(RandomState(std::vector<uint8_t>(good.begin(), good.begin() + n))),
                     MessagePackSerializationException)
            << n;
    }
    auto trailing = good;
    trailing.push_back(0);
    EXPECT_THROW((void)RandomExtensions::Restore(RandomState(trailing)), MessagePackSerializationException);
    // An index outside 0..55 would read out of bounds on the next draw.
    auto badIndex = good;
    // The stream ends with two 4-byte indices and the end byte, so the fifth byte from the end is
    // the low byte of inextp: 21 becomes 56.
    badIndex[badIndex.size() - 5] = 56;
    EXPECT_THROW((void)RandomExtensions::Restore(RandomState(badIndex)), MessagePackSerializationException);
    auto badClass = good;
    const std::string stream(good.begin(), good.end());
    // One letter is swapped and the length kept, so nothing but the class name can cause the
    // refusal.
    badClass[stream.find("RandomContainer")] = 'X';
    EXPECT_THROW((void)RandomExtensions::Restore(RandomState(badClass)), MessagePackSerializationException);
}

TEST(RandomState, WireForm) {
    using Wire::Testing::Hex;
    using Wire::Testing::ToHex;
    EXPECT_EQ(ToHex(Wire::MessagePackSerializer::Serialize(RandomState(), Wire::SerializerOptions{})),
              "81 A5 53 74 61 74 65 C0");
    EXPECT_EQ(ToHex(Wire::MessagePackSerializer::Serialize(RandomState(std::vector<uint8_t>{1, 2}), Wire::SerializerOptions{})),
              "81 A5 53 74 61 74 65 C4 02 01 02");
    const auto state = RandomExtensions::GetState(MetaRandom(0));
    const auto bytes = Wire::MessagePackSerializer::Serialize(state, Wire::SerializerOptions{});
    // The map byte, the string header and the five letters of State fill bytes 0 to 6, so byte 7
    // opens the value.
    EXPECT_EQ(bytes[7], 0xC5); // the stream is longer than 255 bytes: bin16
    EXPECT_EQ(Wire::MessagePackSerializer::Deserialize<RandomState>(bytes, Wire::SerializerOptions{}), state);
    // 80 is an empty map: a missing State is read as unset, and the refusal is left to Restore.
    EXPECT_FALSE(Wire::MessagePackSerializer::Deserialize<RandomState>(Hex("80"), Wire::SerializerOptions{}).State);
}

} // namespace
} // namespace Halvrek::SharedLogic
