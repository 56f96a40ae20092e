#pragma once
// Every record: its written keys, in order, as an independent decoder reads them, and a round trip
// of a value in which every member differs from its zero value. The cases are typed tests
// instantiated over groups of records in the KeyTables*Test.cpp files, each with the samples of its
// records, so no one file compiles all the records. A group may be spread over several files: the later
// ones name their cases from the index where the previous one stops.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "meta/model/Box.h"
#include "meta/model/ModelSupport.h"
#include "tests/wire/messages/DecoderDumps.h"
#include "tests/wire/messages/MessageTestSupport.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/MessagePackReader.h"
#include "platform/msgpack/RecordFormatter.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::SharedLogic::Messages {}
namespace Halvrek::SharedLogic::PlayerData {}

namespace Halvrek::SharedLogic::KeyTablesTesting {

using namespace Messages;
using namespace PlayerData;

using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::TimeSpan;

const DateTime kWhen(2021, 1, 1, 12, 30, 15, DateTimeKind::Utc);
const DateTime kLater(2021, 3, 4, 5, 6, 7, 890, DateTimeKind::Utc);

template <class T>
Box<T> Boxed(T value) {
    return Box<T>(std::move(value));
}
template <class T>
RecordArray<T> ListOf(std::initializer_list<T> items) {
    std::vector<Box<T>> out;
    for (const auto& i : items) out.emplace_back(i);
    out.emplace_back(nullptr);  // a null element travels as nil
    return out;
}

template <class T>
struct Spec;

// Case names counted from First, for the later files of a group.
template <int First>
struct IndexFrom {
    template <class T>
    static std::string GetName(int i) {
        return std::to_string(First + i);
    }
};

template <class T>
class EveryRecord : public ::testing::Test {};

TYPED_TEST_SUITE_P(EveryRecord);

TYPED_TEST_P(EveryRecord, WritesAllKeysInTableOrder) {
    const std::vector<std::string> expected = Spec<TypeParam>::Keys();
    EXPECT_EQ(Wire::Testing::MapKeys(Wire::Testing::Bytes(TypeParam{})), expected);
    const auto bytes = Wire::Testing::Bytes(Spec<TypeParam>::Sample());
    EXPECT_EQ(Wire::Testing::MapKeys(bytes), expected);
    // An independent decoder sees the same values as our reader.
    EXPECT_EQ(Wire::Testing::DumpCxx(bytes), Wire::Testing::DumpOurs(bytes));
}

// The sample sets every member away from its zero value, so the round trip covers each of them.
TYPED_TEST_P(EveryRecord, SampleRoundTripsWithEveryMemberSet) {
    const TypeParam sample = Spec<TypeParam>::Sample();
    static constexpr auto table = Wire::KeyTableOf<TypeParam>();
    size_t index = 0;
    Wire::ApplyFields(
        [&](const auto&... f) {
            (([&] {
                 using M = typename std::remove_cvref_t<decltype(f)>::Member;
                 EXPECT_FALSE(sample.*(f.member) == Wire::ZeroValueOf<M>()) << "member " << index << " left at zero";
                 ++index;
             }()),
             ...);
        },
        table.fields);
    EXPECT_TRUE(Wire::Testing::RoundTrips(sample));
    EXPECT_TRUE(Wire::Testing::RoundTrips(TypeParam{}));
}

// Keys in reverse order read the same record; writing restores the table order.
TYPED_TEST_P(EveryRecord, KeysInAnyOrderReadTheSameRecord) {
    const TypeParam sample = Spec<TypeParam>::Sample();
    const auto bytes = Wire::Testing::Bytes(sample);
    // Split the written map into its entries with our own reader, then write them back reversed.
    Wire::MessagePackReader r(bytes);
    const uint32_t n = r.ReadMapHeader();
    std::vector<std::vector<uint8_t>> entries;
    const size_t headerSize = r.Position();
    size_t start = headerSize;
    for (uint32_t i = 0; i < n; ++i) {
        r.Skip();
        r.Skip();
        entries.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                             bytes.begin() + static_cast<std::ptrdiff_t>(r.Position()));
        start = r.Position();
    }
    // The header stays as written (same count).
    std::vector<uint8_t> reversed(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(headerSize));
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) reversed.insert(reversed.end(), it->begin(), it->end());
    const TypeParam back = Wire::Testing::Read<TypeParam>(reversed);
    EXPECT_TRUE(back == sample);
    EXPECT_EQ(Wire::Testing::Bytes(back), bytes);
}

REGISTER_TYPED_TEST_SUITE_P(EveryRecord, WritesAllKeysInTableOrder, SampleRoundTripsWithEveryMemberSet,
                            KeysInAnyOrderReadTheSameRecord);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
