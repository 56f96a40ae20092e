#pragma once
// Round trips of settings records with every member set, as a typed test instantiated over groups of
// the records in SettingsRoundTrip*Test.cpp (one file for all of them compiles too long). A part's
// records may be spread over two files: the second names its cases from the index where the first stops.
#include "tests/wire/settings/SettingsWireSupport.h"

namespace Halvrek::SettingsWireTesting {

// Case names counted from First, for the second file of a part.
template <int First>
struct IndexFrom {
    template <class T>
    static std::string GetName(int i) {
        return std::to_string(First + i);
    }
};

template <class T>
class SettingsRoundTripTest : public ::testing::Test {};
TYPED_TEST_SUITE_P(SettingsRoundTripTest);

TYPED_TEST_P(SettingsRoundTripTest, FilledRecordComesBackEqualAndRewritesTheSameBytes) {
    Filler filler;
    const TypeParam value = filler.Make<TypeParam>();
    const Bytes bytes = Write(value);
    // Filled: no member is left at its zero value, so the bytes differ from the zero record's.
    const TypeParam zero = Read<TypeParam>(Bytes{static_cast<uint8_t>(IsArrayForm<TypeParam>() ? 0x90 : 0x80)});
    EXPECT_NE(bytes, Write(zero));
    EXPECT_TRUE(RoundTrips(value));
    // The independent decoder reads the same bytes whole.
    EXPECT_EQ(Decoded(bytes).rfind("trailing", 0), std::string::npos);
}

REGISTER_TYPED_TEST_SUITE_P(SettingsRoundTripTest, FilledRecordComesBackEqualAndRewritesTheSameBytes);

}  // namespace Halvrek::SettingsWireTesting
