// The card types a squad's static counter perk is strong against, read from the perk's settings.
#include <gtest/gtest.h>

#include "client/battle/input/CounterPerkTypes.h"
#include "sim/rules/settings/PerkSettings.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

TEST(CounterPerkTypesTest, TheFirstGradesRaisingModifiersGiveTheTypes) {
    Systems::RoshamboPerkSettings counter;
    std::string error;
    ASSERT_TRUE(counter.SetJSONData(
        {R"({"Key": "default", "Data": {"Grades": [{"Modifiers": [{"Value": 1.25, "Types": [2]}, {"Value": 0.8, "Types": [0]},
                                                                  {"Value": 1.0, "Types": [1]}, {"Value": 1.5, "Types": [3, 2]}]},
                                                   {"Modifiers": [{"Value": 2.0, "Types": [4]}]}]}})",
         R"({"Key": "riders", "Data": {"Grades": [{"Modifiers": [{"Value": 1.0001, "Types": [3]}]}]}})",
         R"({"Key": "empty", "Data": {"Grades": []}})"},
        error))
        << error;
    struct Case {
        std::string dataKey;
        std::vector<int32_t> types;
    };
    const std::vector<Case> cases = {
        {"default", {2, 3, 2}},  // only factors above 1, of the first grade, duplicates kept
        {"riders", {3}},
        {"empty", {}},
        {"missing", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(EffectiveAgainstTypes(&counter, c.dataKey), c.types) << c.dataKey;

    // Another perk, even with grades under the same key, counters nothing.
    Systems::ShieldBreakerPerkSettings other;
    EXPECT_TRUE(EffectiveAgainstTypes(&other, "default").empty());
    EXPECT_TRUE(EffectiveAgainstTypes(nullptr, "default").empty());
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
