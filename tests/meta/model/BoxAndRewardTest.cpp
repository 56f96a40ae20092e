/*
 * Pins down how boxes and rewards copy and compare: a copy is independent of its source, equality
 * goes by content, and an absent value differs from a blank one.
 */
#include <gtest/gtest.h>

#include "meta/model/Box.h"
#include "meta/model/resources/BookType.h"
#include "meta/model/rewards/BaseReward.h"

using namespace Halvrek::SharedLogic;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

TEST(BoxTest, CopyIsDeepAndEmptyDerefThrows) {
    Box<BaseReward> a = BaseReward(RewardType::Gold, 10);
    Box<BaseReward> b = a;
    b->Value = 99;
    EXPECT_EQ(a->Value, 10);
    EXPECT_FALSE(a == b);
    b->Value = 10;
    EXPECT_TRUE(a == b);

    Box<BaseReward> none;
    EXPECT_FALSE(none.HasValue());
    EXPECT_THROW((void)none->Value, NullReferenceError);
    // Comparing empty boxes does not throw, unlike reading through one: two empty boxes are equal,
    // and an empty one never equals a filled one.
    EXPECT_TRUE(none == Box<BaseReward>{});
    EXPECT_FALSE(none == a);
}

TEST(BaseRewardTest, ConstructorsLeaveTheRestZero) {
    BaseReward none;
    EXPECT_EQ(none.RewardType, RewardType::None);
    EXPECT_FALSE(none.Code.has_value());

    BaseReward card(RewardType::Card, "knight", 3);
    EXPECT_EQ(card.Code, "knight");
    EXPECT_EQ(card.Value, 3);
    EXPECT_EQ(card.MinValue, 0);

    BaseReward gems(RewardType::Gem, 5);
    EXPECT_FALSE(gems.Code.has_value());
    // The explicit optional selects the constructor that takes a code without an amount, so Value
    // stays 0.
    BaseReward chest(RewardType::Chest, std::optional<std::string>("wood"));
    EXPECT_EQ(chest.Value, 0);
    EXPECT_EQ(chest.Code, "wood");
}

TEST(BaseRewardTest, EqualsKeepsNullCodeApartFromEmpty) {
    BaseReward a(RewardType::Gold, 1);
    // Both rewards are 1 Gold; only the code differs, absent in one and an empty string in the
    // other.
    BaseReward b(RewardType::Gold, std::optional<std::string>(""), 1);
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    BaseReward c = a.Clone();
    EXPECT_TRUE(a.Equals(&c));
    c.MaxValue = 7;
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_EQ(a.MaxValue, 0);
}

TEST(RuneTypeTest, NamesMatchMembers) {
    using namespace MetaModels::ResourceModel;
    EXPECT_EQ(EnumName(RuneType::Universal), "Universal");
    EXPECT_EQ(EnumName(RuneType::Rome), "Rome");
    EXPECT_EQ(EnumName(BookType::Greek), "Greek");
    // A value without a name gives an empty text, not an exception.
    EXPECT_EQ(EnumName(static_cast<RuneType>(12)), "");
}
