/*
 * Checks the lookups and limits that map and meta settings offer to the rules: which side a team
 * ID gets, where a position is clamped, how long a scene name may be and which grades a rarity
 * allows. Each test fills a settings object directly, without a frame or asset database, and
 * compares the answers, including those for IDs and rarities that have no entry.
 */
#include <gtest/gtest.h>

#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/MetaSettings.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::FixedPoint;
using SimKit::FixedVector2;
using SimKit::FixedVector3;

FixedVector3 MapPoint(int x, int y, int z) {
    return {FixedPoint::FromInt(x), FixedPoint::FromInt(y), FixedPoint::FromInt(z)};
}

// Only team 0 reads _team0; each other ID tried, 2 and -1 included, reads _team1, and the opponent
// lookup is the exact mirror.
TEST(MapSettings, TeamDataByTeamId) {
    MapSettings map;
    map._team0.layer = 8;
    map._team1.layer = 9;
    struct Case {
        int32_t team;
        int32_t own;
        int32_t opponent;
    };
    for (const Case c : {Case{0, 8, 9}, Case{1, 9, 8}, Case{2, 9, 8}, Case{-1, 9, 8}}) {
        EXPECT_EQ(map.GetTeamData(c.team).layer, c.own) << c.team;
        EXPECT_EQ(map.GetOpponentTeamData(c.team).layer, c.opponent) << c.team;
    }
}

TEST(MapSettings, ClampsOntoTheBattlefieldKeepingHeight) {
    MapSettings map;
    // Each size vector holds the lower bound in its first part and the upper bound in its second;
    // both bounds belong to the field, so (20, 0, -40) stays put.
    map._xSize = FixedVector2(FixedPoint::FromInt(-20), FixedPoint::FromInt(20));
    map._zSize = FixedVector2(FixedPoint::FromInt(-40), FixedPoint::FromInt(40));
    struct Case {
        FixedVector3 in;
        FixedVector3 out;
    };
    for (const Case& c :
         {Case{MapPoint(3, 7, -5), MapPoint(3, 7, -5)}, Case{MapPoint(20, 0, -40), MapPoint(20, 0, -40)},
          Case{MapPoint(25, 3, 50), MapPoint(20, 3, 40)},
          Case{MapPoint(-30, -2, -41), MapPoint(-20, -2, -40)},
          Case{MapPoint(0, 1, 99), MapPoint(0, 1, 40)}}) {
        EXPECT_EQ(map.ClampPositionOnBattleField(c.in), c.out);
    }
}

// The limit counts UTF-16 units, not bytes or characters. The two-byte letter is one unit, so with
// 30 more it makes 31 and passes, while the four-byte symbol is two units and makes 32.
TEST(MapSettings, SceneNameMustFitTheResultsMapCode) {
    MapSettings map;
    std::string error;
    map.SceneName = std::string(31, 'a');
    EXPECT_TRUE(map.Validate(error)) << error;
    map.SceneName = "\xC3\xA9" + std::string(30, 'b');  // 31 units in 32 bytes
    EXPECT_TRUE(map.Validate(error)) << error;
    map.SceneName = std::string(32, 'a');
    EXPECT_FALSE(map.Validate(error));
    EXPECT_EQ(error, "SceneName: \"" + map.SceneName + "\" is longer than 31 UTF-16 units");
    map.SceneName = "\xF0\x9F\x8F\xB0" + std::string(30, 'c');  // a surrogate pair: 32 units
    EXPECT_FALSE(map.Validate(error));
}

MetaSettings::CardRaritySettings Card(Rarity r, int32_t start, int32_t max) {
    MetaSettings::CardRaritySettings s;
    s.Rarity = r;
    s.StartGrade = start;
    s.MaxGrade = max;
    return s;
}

TEST(MetaSettings, GradeLimitsByRarity) {
    MetaSettings meta;
    EXPECT_EQ(meta.GetMaxIdGrade(), 0);
    meta.Cards.CardRarities = {Card(Rarity::Rare, 2, 12), Card(Rarity::Common, 0, 14), Card(Rarity::Rare, 5, 9)};
    // 12 comes from the first row; neither the highest MaxGrade, 14, nor the lowest, 9, is the
    // answer.
    EXPECT_EQ(meta.GetMaxIdGrade(), 12);
    // Of the two Rare rows the first one supplies the start grade, so 2 and not 5.
    EXPECT_EQ(meta.GetStartIdGrade(Rarity::Rare), 2);
    EXPECT_EQ(meta.GetStartIdGrade(Rarity::Common), 0);
    EXPECT_EQ(meta.GetStartIdGrade(Rarity::Legendary), 0);

    MetaSettings::PerkRaritySettings epic;
    epic.Rarity = Rarity::Epic;
    epic.ExperienceForUpgrade = {0, 100, 250};
    epic.UnlockSlotAtCardGrade = {0, 6, 10};
    meta.Perks.PerkRarities = {epic};
    EXPECT_EQ(meta.GetPerksUnlockSlots(Rarity::Epic), (std::vector<int32_t>{0, 6, 10}));
    // The highest grade is the last index of the three-entry arrays, not their length.
    EXPECT_EQ(meta.GetPerkMaxIdGrade(Rarity::Epic), 2);
    // A rarity without a row falls back to a single slot open from grade 0 and a highest perk
    // grade of 0.
    EXPECT_EQ(meta.GetPerksUnlockSlots(Rarity::Hero), std::vector<int32_t>{0});
    EXPECT_EQ(meta.GetPerkMaxIdGrade(Rarity::Hero), 0);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
