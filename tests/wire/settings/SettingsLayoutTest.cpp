// Every settings record's wire layout as an independent decoder sees it: read from an empty map (or
// an empty array for the array-form records), so every member holds its zero value, then written.
// The dump names every key in wire order with the form of its zero value (0, false, nil, f32:0, the
// zero timestamp), so a wrong name, order, count, form or member type shows up here. Then every
// record, with every member set, comes back equal and rewrites to the same bytes.
#include "tests/wire/settings/SettingsLayoutCase.h"

using namespace Halvrek::SettingsWireTesting;
namespace Wire = Halvrek::Wire;

namespace {

// The int-backed enumerations (the byte-backed three are checked with the ads and emoji records).
template <class E>
constexpr bool IntBacked = std::is_same_v<std::underlying_type_t<E>, int32_t>;
static_assert(IntBacked<Rewards::RewardType> && IntBacked<Cards::Rarity> && IntBacked<Cards::Nation> &&
              IntBacked<CardData::CardType> && IntBacked<BattleMode> && IntBacked<GSM::BattleVariantType> &&
              IntBacked<GSM::BattleVariantRewardType> && IntBacked<Tut::BattleTutorialStartType> &&
              IntBacked<Halvrek::SharedLogic::MetaModels::ResourceModel::RuneType>);

const std::vector<LayoutCase> kLayouts = [] {
    std::vector<LayoutCase> all = RootRewardsCardsAndChestsLayouts();
    for (auto more : {&BattleAndProgressionLayouts, &EventsTutorialsAndOthersLayouts})
        for (auto& c : more()) all.push_back(std::move(c));
    return all;
}();

}  // namespace

TEST(SettingsLayoutTest, EveryRecordWritesItsKeysInOrderWithZeroValues) {
    for (const auto& c : kLayouts) EXPECT_EQ(c.layout(), c.expected) << c.record;
}
