/*
 * Fixes the text of model hashes: Base64 of the SHA-1 digest, taken from raw bytes or from the
 * MessagePack bytes an object serialises to. Objects are compared through CompareObjects, with
 * null accepted on either side.
 */
#include "meta/model/hashing/Hashing.h"

#include <gtest/gtest.h>

#include "meta/model/random/RandomExtensions.h"

namespace Halvrek::SharedLogic {
namespace {

TEST(Hashing, Base64OfSha1) {
    const std::vector<uint8_t> abc = {'a', 'b', 'c'};
    EXPECT_EQ(Hashing::GenerateHash(abc), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    // Empty and unset input give the empty text, not the digest of zero bytes.
    EXPECT_EQ(Hashing::GenerateHash(std::vector<uint8_t>{}), "");
    EXPECT_EQ(Hashing::GenerateHash(std::optional<std::vector<uint8_t>>()), "");
    const std::string h = Hashing::GenerateHash(std::vector<uint8_t>{0});
    // A digest of 20 bytes makes 28 Base64 characters, the last one padding.
    EXPECT_EQ(h.size(), 28u);
    EXPECT_EQ(h.back(), '=');
}

TEST(Hashing, ObjectsHashTheirMessagePackBytes) {
    const RandomState a = RandomExtensions::GetState(MetaRandom(1));
    const RandomState b = RandomExtensions::GetState(MetaRandom(2));
    EXPECT_EQ(Hashing::GenerateHash(a), Hashing::GenerateHash(Hashing::SerializeObject(a)));
    EXPECT_NE(Hashing::GenerateHash(a), Hashing::GenerateHash(b));
    EXPECT_TRUE(Hashing::CompareObjects(a, RandomExtensions::GetState(MetaRandom(1))));
    EXPECT_FALSE(Hashing::CompareObjects(a, b));
    EXPECT_EQ(Hashing::GenerateHash(static_cast<const RandomState*>(nullptr)), "");
    // Two nulls count as equal; one null against an object does not.
    EXPECT_TRUE(Hashing::CompareObjects(static_cast<const RandomState*>(nullptr), static_cast<const RandomState*>(nullptr)));
    EXPECT_FALSE(Hashing::CompareObjects(&a, static_cast<const RandomState*>(nullptr)));
}

// Many blocks of the streaming writer: the hash is still that of the whole serialised bytes.
TEST(Hashing, LargeObjectsHashTheirWholeBytes) {
    std::vector<RandomState> states;
    for (int i = 0; i < 40; ++i) states.push_back(RandomExtensions::GetState(MetaRandom(i)));
    const auto bytes = Hashing::SerializeObject(states);
    ASSERT_GT(bytes.size(), 3 * Wire::MessagePackWriter::StreamBlockSize);
    EXPECT_EQ(Hashing::GenerateHash(states), Hashing::GenerateHash(bytes));
    // Only the last state changes, so a hash that missed the final block would still match here.
    states.back() = RandomExtensions::GetState(MetaRandom(1000));
    EXPECT_NE(Hashing::GenerateHash(states), Hashing::GenerateHash(bytes));
}

} // namespace
} // namespace Halvrek::SharedLogic
