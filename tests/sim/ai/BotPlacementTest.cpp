#include <gtest/gtest.h>

#include "sim/ai/BotSpellApplier.h"
#include "sim/ai/BotSquadApplier.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/squads/TroopHelper.h"
#include "tests/sim/ai/BotFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

struct Placement {
    bool ok = false;
    int32_t slot = -1;
    bool hasPosition = false;
    FixedVector3 position;
    EntityHandle target;
};

Placement PlaceSquad(SimKit::Frame& frame, int64_t card, int32_t level = 0) {
    Placement p;
    const auto* settings = frame.FindAsset<SquadCardSettings>(SimKit::SimAssetId{card});
    p.ok = BotSquadApplier::CanApply(frame, 1, *settings, level, p.slot, p.hasPosition, p.position, p.target);
    return p;
}

double ToDouble(FixedPoint v) { return static_cast<double>(v.RawValue) / 65536.0; }

// The computer plays side 1; its portal zone lies at positive Z (side 1's half of the meadow).
class SquadPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        frame = MakeBotFrame();
        Globals(*frame).BattleController.SquadSpawnType = SquadSpawnType::AtPointBuildingZone;
        AddArmy(*frame, 1, "knight,1,1,;archer,1,1,;horseman,1,1,");
    }
    std::unique_ptr<SimKit::Frame> frame;
};

TEST_F(SquadPlacement, OtherSpawnTypesSendTheSlotOnly) {
    Globals(*frame).BattleController.SquadSpawnType = SquadSpawnType::SinglePoint;
    AddPortal(*frame, 1, -10, 10, 20, 30);
    AddSquad(*frame, 0, KnightCard, At(0, 15));
    const Placement p = PlaceSquad(*frame, ArcherCard);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.slot, 1);
    EXPECT_FALSE(p.hasPosition);
    EXPECT_TRUE(p.target.IsNone());
    // A card the army does not hold cannot be placed.
    EXPECT_FALSE(PlaceSquad(*frame, SpearmanCard).ok);
}

TEST_F(SquadPlacement, ARangedSquadGetsThePointNinetyPercentOfItsRangeAwayWhenItIsFree) {
    AddPortal(*frame, 1, -10, 10, 20, 30);
    const EntityHandle knight = AddSquad(*frame, 0, KnightCard, At(0, 10));  // 10 outside the zone: still near
    const Placement p = PlaceSquad(*frame, ArcherCard);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.target, knight);
    ASSERT_TRUE(p.hasPosition);
    // Range 3..16: 3 + (13 / 10) x 9 = raw 963372 (14.70) along the reverse of side 1's facing.
    EXPECT_NEAR(ToDouble(p.position.X), 0.0, 0.001);
    EXPECT_NEAR(static_cast<double>(p.position.Z.RawValue - FixedPoint::FromInt(10).RawValue), 963372.0, 8.0);
    // A melee squad gets the target only.
    const Placement melee = PlaceSquad(*frame, KnightCard);
    EXPECT_EQ(melee.target, knight);
    EXPECT_FALSE(melee.hasPosition);
}

TEST_F(SquadPlacement, TheIdealPointIsClampedIntoTheZoneAndStillGoodEnough) {
    // The ideal point (0, 26.70) lies left of the zone: clamped to X = 3 it is about 15.0 from the
    // target, more than 90 % of the ideal 14.70.
    AddPortal(*frame, 1, 3, 10, 20, 40);
    AddSquad(*frame, 0, KnightCard, At(0, 12));
    const Placement p = PlaceSquad(*frame, ArcherCard);
    ASSERT_TRUE(p.hasPosition);
    EXPECT_EQ(p.position.X, FixedPoint::FromInt(3));
    EXPECT_NEAR(ToDouble(p.position.Z), 26.70, 0.01);
}

TEST_F(SquadPlacement, AnOwnSquadNearTheIdealPointTurnsTheSearch) {
    AddPortal(*frame, 1, -10, 10, 20, 30);
    AddSquad(*frame, 0, KnightCard, At(0, 10));
    const EntityHandle own = AddSquad(*frame, 1, KnightCard, At(0, 29.7));  // 5 from the ideal point
    const Placement p = PlaceSquad(*frame, ArcherCard);
    ASSERT_TRUE(p.hasPosition);
    // 20 degrees off the line: (+-5.03, 23.81), clear of the own squad by more than 8 / 1.5.
    EXPECT_NEAR(std::abs(ToDouble(p.position.X)), 5.03, 0.02);
    EXPECT_NEAR(ToDouble(p.position.Z), 23.81, 0.02);
    const FixedVector3 ownPosition = frame->Get<Troop>(own).Position;
    EXPECT_GT(ToDouble(FixedVector3::GroundDistance(p.position, ownPosition)), 5.334);
}

TEST_F(SquadPlacement, APointFartherOutBeatsAnEarlierOneThatIsNotGoodEnough) {
    // The ideal point (0, 24.70) is clamped into the narrow middle zone at (0, 22): 12 from the
    // target, under 90 % of 14.70. At 20 degrees (+-5.03, 23.81) lies inside a side zone, the
    // whole 14.70 out: it is the heavier point and the search takes it.
    AddPortal(*frame, 1, {{-2, 2, 20, 22}, {4, 8, 20, 26}, {-8, -4, 20, 26}});
    const EntityHandle knight = AddSquad(*frame, 0, KnightCard, At(0, 10));
    const Placement p = PlaceSquad(*frame, ArcherCard);
    EXPECT_EQ(p.target, knight);
    ASSERT_TRUE(p.hasPosition);
    EXPECT_NEAR(std::abs(ToDouble(p.position.X)), 5.03, 0.02);
    EXPECT_NEAR(ToDouble(p.position.Z), 23.81, 0.02);
}

TEST_F(SquadPlacement, WithNoFreePointTheTargetIsSentWithoutAPosition) {
    AddPortal(*frame, 1, -2, 2, 20, 22);
    AddSquad(*frame, 0, KnightCard, At(0, 10));
    AddSquad(*frame, 0, SpearmanCard, At(0, 21));  // an opponent inside the zone: every point is too close to it
    const Placement p = PlaceSquad(*frame, ArcherCard);
    EXPECT_TRUE(p.ok);
    EXPECT_FALSE(p.hasPosition);
    EXPECT_FALSE(p.target.IsNone());
}

// Hidden troops still stand where they stand: a spawn next to them would land in a fight or a crowd.
TEST_F(SquadPlacement, InvisibleTroopsNearACandidateCountLikeVisibleOnes) {
    AddPortal(*frame, 1, -10, 10, 20, 30);
    AddSquad(*frame, 0, KnightCard, At(0, 10));
    const EntityHandle own = AddSquad(*frame, 1, KnightCard, At(0, 29.7));
    frame->TryGetPointer<Troop>(own)->IsVisible = SimKit::FrameBool(false);
    const Placement turned = PlaceSquad(*frame, ArcherCard);
    ASSERT_TRUE(turned.hasPosition);
    EXPECT_NEAR(std::abs(ToDouble(turned.position.X)), 5.03, 0.02) << "an invisible own squad turns the search too";
    EXPECT_NEAR(ToDouble(turned.position.Z), 23.81, 0.02);

    SetUp();
    AddPortal(*frame, 1, -2, 2, 20, 22);
    AddSquad(*frame, 0, KnightCard, At(0, 10));
    const EntityHandle hidden = AddSquad(*frame, 0, SpearmanCard, At(0, 21));
    frame->TryGetPointer<Troop>(hidden)->IsVisible = SimKit::FrameBool(false);
    const Placement blocked = PlaceSquad(*frame, ArcherCard);
    EXPECT_TRUE(blocked.ok);
    EXPECT_FALSE(blocked.hasPosition) << "an invisible opponent inside the zone blocks every point";
}

TEST_F(SquadPlacement, ACounteredTroopIsPreferredOverTheWeakestOneWhenTheLevelShowsTheCounter) {
    AddPortal(*frame, 1, -10, 10, 20, 30);
    const EntityHandle knight = AddSquad(*frame, 0, KnightCard, At(-5, 12));
    const EntityHandle horseman = AddSquad(*frame, 0, HorsemanCard, At(5, 12));
    FixedPoint knightHealth;
    FixedPoint horsemanHealth;
    for (const EntityHandle u : TroopHelper::GetTroopEntities(*frame, knight)) knightHealth += frame->Get<Body>(u).CurrentHealth;
    for (const EntityHandle u : TroopHelper::GetTroopEntities(*frame, horseman)) horsemanHealth += frame->Get<Body>(u).CurrentHealth;
    const EntityHandle weakest = knightHealth <= horsemanHealth ? knight : horseman;
    EXPECT_EQ(PlaceSquad(*frame, ArcherCard, 0).target, horseman);  // the archer counters horsemen on levels 0 to 3
    EXPECT_EQ(PlaceSquad(*frame, ArcherCard, 4).target, weakest);
    // Troops out of reach of the zones are never targets.
    auto far = MakeBotFrame();
    Globals(*far).BattleController.SquadSpawnType = SquadSpawnType::AtPointBuildingZone;
    AddArmy(*far, 1, "archer,1,1,");
    AddPortal(*far, 1, -10, 10, 20, 30);
    AddSquad(*far, 0, HorsemanCard, At(0, 9.99));
    EXPECT_TRUE(PlaceSquad(*far, ArcherCard).target.IsNone());
}

TEST_F(SquadPlacement, OnlyAVisibleOpponentWithinTenOfTheZonesIsATarget) {
    // The zone spans z 20 to 30: an opponent 10 outside its edge is near, 10.01 outside is not, and a
    // hidden one is never a target, however near.
    struct Case {
        double z;
        bool visible;
        bool target;
    };
    for (const Case c : {Case{10, true, true}, Case{9.99, true, false}, Case{10, false, false}, Case{25, false, false}}) {
        SetUp();
        AddPortal(*frame, 1, -10, 10, 20, 30);
        const EntityHandle knight = AddSquad(*frame, 0, KnightCard, At(0, c.z));
        frame->TryGetPointer<Troop>(knight)->IsVisible = SimKit::FrameBool(c.visible);
        const Placement p = PlaceSquad(*frame, KnightCard);
        EXPECT_TRUE(p.ok);
        EXPECT_EQ(p.target, c.target ? knight : EntityHandle{}) << "z " << c.z << " visible " << c.visible;
    }
}

// ---- spells -------------------------------------------------------------------------------

struct Aim {
    bool ok = false;
    FixedVector3 position;
};

Aim AimSpell(SimKit::Frame& frame, const std::string& code, bool force, int32_t level = 0) {
    const BaseSpellCardSettings* spell = nullptr;
    for (const SimKit::SimAsset* a : frame.Context().Assets()->All()) {
        const auto* s = dynamic_cast<const BaseSpellCardSettings*>(a);
        if (s != nullptr && s->Code == code) spell = s;
    }
    EXPECT_NE(spell, nullptr) << code;
    Aim aim;
    int32_t slot = -1;
    bool hasPosition = true;
    EntityHandle entity;
    aim.ok = BotSpellApplier::CanApply(frame, 1, *spell, level, force, slot, hasPosition, aim.position, entity);
    EXPECT_FALSE(hasPosition);
    EXPECT_TRUE(entity.IsNone());
    return aim;
}

class SpellTargeting : public ::testing::Test {
protected:
    void SetUp() override {
        frame = MakeBotFrame();
        AddArmy(*frame, 1, "poison,1,1,;berserk,1,1,;fireball,1,1,;lightning,1,1,");
    }
    std::unique_ptr<SimKit::Frame> frame;
};

TEST_F(SpellTargeting, TwoSquadsCloserThanTwiceTheAreaGiveTheirMidpoint) {
    // Poison has an area of 4.
    AddSquad(*frame, 0, SpearmanCard, At(0, -1));
    AddSquad(*frame, 0, SpearmanCard, At(7.9, -1));
    const Aim aim = AimSpell(*frame, "poison", false);
    ASSERT_TRUE(aim.ok);
    EXPECT_EQ(aim.position.X, (At(0, 0).X + At(7.9, 0).X) / 2);
    EXPECT_EQ(aim.position.Z, FixedPoint::FromInt(-1));

    auto apart = MakeBotFrame();
    AddArmy(*apart, 1, "poison,1,1,");
    AddSquad(*apart, 0, SpearmanCard, At(0, 0));
    AddSquad(*apart, 0, SpearmanCard, At(8, 0));
    // Exactly 2 x Area apart: no group; spearmen are no poison counter and the attempt is not forced.
    EXPECT_FALSE(AimSpell(*apart, "poison", false).ok);
}

TEST_F(SpellTargeting, TheCandidateCoveringMostSquadsWins) {
    AddSquad(*frame, 0, SpearmanCard, At(-6, 0));
    AddSquad(*frame, 0, SpearmanCard, At(0, 0));
    AddSquad(*frame, 0, SpearmanCard, At(2, 0));
    AddSquad(*frame, 0, SpearmanCard, At(4, 0));
    // Pairs closer than 8: (-6,0)-(0,0) mid -3 covers 2; (0,0)-(2,0) mid 1 covers 3 (0, 2, 4 within 4); it wins.
    const Aim aim = AimSpell(*frame, "poison", false);
    ASSERT_TRUE(aim.ok);
    EXPECT_EQ(aim.position.X, FixedPoint::FromInt(1));
}

TEST_F(SpellTargeting, DontUseSquadsAreLeftOutOfGroupsButRemainCounterTargets) {
    const EntityHandle a = AddSquad(*frame, 0, KnightCard, At(0, 0));
    const EntityHandle b = AddSquad(*frame, 0, KnightCard, At(3, 0));
    // Knights are marked DontUse for poison: no group aim. They are still in its counter list: one of
    // the two is drawn, and a standing squad's estimated position is where it stands.
    SimKit::FrameRandom next = Globals(*frame).RngSession;
    const int32_t index = next.Next(0, 2);
    const Aim aim = AimSpell(*frame, "poison", false);
    ASSERT_TRUE(aim.ok);
    EXPECT_EQ(aim.position, frame->Get<Troop>(index == 0 ? a : b).Position);
    next.NextUInt64();  // the apply-time draw
    EXPECT_EQ(Globals(*frame).RngSession, next) << "one target draw and one time draw";
}

TEST_F(SpellTargeting, ASingleSquadNeverGetsAGroupSpellEvenWhenForced) {
    AddSquad(*frame, 0, KnightCard, At(0, 0));
    EXPECT_FALSE(AimSpell(*frame, "berserk", true).ok);
    // The fireball falls back to a random troop when forced, and to nothing otherwise.
    EXPECT_FALSE(AimSpell(*frame, "fireball", false).ok);
    EXPECT_TRUE(AimSpell(*frame, "fireball", true).ok);
}

TEST_F(SpellTargeting, LightningStrikesOneUnitWhereItStands) {
    const EntityHandle knight = AddSquad(*frame, 0, KnightCard, At(2, 5));
    SimKit::FrameRandom next = Globals(*frame).RngSession;
    next.Next(0, 1);  // the random target among the one troop
    const std::vector<EntityHandle> units = TroopHelper::GetTroopEntities(*frame, knight);
    const EntityHandle unit = units[static_cast<size_t>(next.Next(0, static_cast<int32_t>(units.size())))];
    const Aim aim = AimSpell(*frame, "lightning", true);
    ASSERT_TRUE(aim.ok);
    EXPECT_EQ(aim.position, frame->Get<SimKit::EntityTransform>(unit).Position);
    EXPECT_FALSE(AimSpell(*frame, "lightning", false).ok) << "no counter for lightning, not forced";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
