// Every record of the meta model against its key table: the filled samples' bytes, then each record
// read back and written again to the same bytes (and to an equal value).
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/LayoutCase.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

namespace S = WireSamples;
namespace Serializer = Wire::MessagePackSerializer;
using Wire::Testing::ToHex;

using S::LayoutCase;

std::vector<LayoutCase> Cases() {
    std::vector<LayoutCase> all = S::ResourceAndCardLayoutCases();
    for (auto more : {&S::BattleAndShopLayoutCases, &S::ModelLayoutCases})
        for (auto& c : more()) all.push_back(std::move(c));
    return all;
}

TEST(MetaModelLayout, EveryRecordWritesItsKeyTable) {
    for (const auto& c : Cases()) {
        EXPECT_EQ(ToHex(c.written()), ToHex(c.expected())) << c.name;
    }
}

TEST(MetaModelLayout, EveryRecordReadsBackToTheSameBytesAndValue) {
    for (const auto& c : Cases()) {
        const auto bytes = c.expected();
        bool equal = false;
        EXPECT_EQ(ToHex(c.rewrite(bytes, equal)), ToHex(bytes)) << c.name;
        EXPECT_TRUE(equal) << c.name;
    }
}

TEST(MetaModelLayout, RootIsAMap16OfTwentyFourEntries) {
    const auto bytes = Serializer::Serialize(S::Model());
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(ToHex({bytes.begin(), bytes.begin() + 3}), "DE 00 18");
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
