/*
 * Checks the fixed ids of polymorphic types and the parsing of version texts. An id is a row's
 * position in PolymorphicSerialization::Ids, and Register finds it by the derived name after being
 * told the base. In versions, the optional fourth part shows in the texts but does not count in
 * comparisons.
 */
#include "meta/model/serialization/PolymorphicSerialization.h"
#include "meta/model/serialization/VersionFormatter.h"

#include <gtest/gtest.h>

#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic {
namespace {

TEST(PolymorphicSerialization, FixedIds) {
    struct Case {
        const char* name;
        int32_t id;
    };
    // The samples lie on both sides of the borders between the three bases: 22 and 23, then 26 and
    // 27. A row inserted in the middle would shift the later ids and fail here.
    const Case cases[] = {{"AddFriendQuestState", 0},      {"FlagCaptureQuestState", 5},  {"WinInBattleModeQuestState", 22},
                          {"WildChestSettings", 23},       {"StaticChestSettings", 24},   {"StaticCardSettings", 25},
                          {"RandomChestSettings", 26},     {"AddFriendQuestSettings", 27}, {"WinInBattleModeQuestSettings", 49}};
    for (const auto& c : cases) EXPECT_EQ(PolymorphicSerialization::IdOf(c.name), c.id) << c.name;
    // Only derived names have ids; a base name gives an empty result.
    EXPECT_FALSE(PolymorphicSerialization::IdOf("BaseChestSettings").has_value());
    for (size_t i = 0; i < PolymorphicSerialization::Ids.size(); ++i) {
        const auto& row = PolymorphicSerialization::Ids[i];
        // If two rows shared a derived name, IdOf would return one id for both and one of the rows
        // would fail.
        EXPECT_EQ(PolymorphicSerialization::IdOf(row.Derived), static_cast<int32_t>(i)); // names are unique
        const std::string_view base = i <= 22 ? "BaseQuestState" : (i <= 26 ? "BaseChestSettings" : "BaseQuestSettings");
        EXPECT_EQ(row.Base, base);
    }
}

class FakeChestBase {
public:
    using PolymorphicRoot = FakeChestBase;
    virtual ~FakeChestBase() = default;
};
class FakeWild : public FakeChestBase {
public:
    // An empty key map is enough, because this class is only registered here and no value of it is
    // written.
    static constexpr auto MessagePackKeys() { return Wire::MapRecord(); }
};

TEST(PolymorphicSerialization, RegisterTakesTheIdFromTheTable) {
    Wire::PolymorphicTypeRegistry registry;
    // The C++ types and the table names are separate arguments, so the fake class takes id 23 from
    // the WildChestSettings row.
    PolymorphicSerialization::Register<FakeChestBase, FakeWild>(registry, "BaseChestSettings", "WildChestSettings", "X.WildChestSettings");
    EXPECT_EQ(registry.FindByType(typeid(FakeWild))->Id, 23);
    // The table lists WildChestSettings under BaseChestSettings, not BaseQuestSettings; in the
    // call after this, no row is named Nope. The extra parentheses keep the commas in the template
    // arguments from splitting the macro's arguments.
    EXPECT_THROW((PolymorphicSerialization::Register<FakeChestBase, FakeWild>(registry, "BaseQuestSettings",
                                                                              "WildChestSettings", "X")),
                 std::invalid_argument);
    EXPECT_THROW((PolymorphicSerialization::Register<FakeChestBase, FakeWild>(registry, "BaseChestSettings", "Nope", "X")),
                 std::invalid_argument);
}

TEST(VersionFormatter, PartsAndTexts) {
    const VersionFormatter plain("1.2.3");
    EXPECT_EQ(plain.ToString(), "1.2.3");
    EXPECT_EQ(plain.GetFirstAndSecondAndAdditionalParts(), "1.2");
    EXPECT_FALSE(plain.HaveAdditionalPart);
    const VersionFormatter dev("1.2.3.dev");
    EXPECT_EQ(dev.ToString(), "1.2.3.dev");
    EXPECT_EQ(dev.GetFirstAndSecondAndAdditionalParts(), "1.2.dev");
    // Equals compares three parts, so "dev" makes no difference. EqualsMajorPart compares the
    // first two, so 1.2.3 matches 1.2.9 but not 1.3.3.
    EXPECT_TRUE(plain.Equals(dev));
    EXPECT_TRUE(plain.EqualsMajorPart(VersionFormatter("1.2.9")));
    EXPECT_FALSE(plain.Equals(VersionFormatter("1.2.4")));
    EXPECT_FALSE(plain.EqualsMajorPart(VersionFormatter("1.3.3")));
    // This literal has to change together with Version::SharedLogicVersion.
    EXPECT_EQ(VersionFormatter(Version::SharedLogicVersion).ToString(), "0.23.0");
    // An empty fourth part counts as none.
    EXPECT_FALSE(VersionFormatter("1.2.3.").HaveAdditionalPart);
    try {
        (void)VersionFormatter("1.2");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Version have invalid format 1.2. \n Should be 3 or 4 parts");
    }
    EXPECT_THROW((void)VersionFormatter("1.2.3.4.5"), std::invalid_argument);
    // A wrong number of parts gives invalid_argument, while a part that is no number, or is too
    // large like 99999999999, gives runtime_error. Neither type derives from the other, so the two
    // cases stay distinct.
    EXPECT_THROW((void)VersionFormatter("1.x.3"), std::runtime_error);
    EXPECT_THROW((void)VersionFormatter("1.2.99999999999"), std::runtime_error);
}

} // namespace
} // namespace Halvrek::SharedLogic
