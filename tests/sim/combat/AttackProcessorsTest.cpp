// Attackers driven tick by tick through their processors: timings, the damage numbers they deliver
// and the deaths they cause.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "sim/schema/components/Shield.h"

namespace Halvrek::Systems::Test {
namespace {

std::vector<SeenDamage> On(const std::vector<SeenDamage>& all, EntityHandle troop) {
    std::vector<SeenDamage> out;
    for (const SeenDamage& d : all) {
        if (d.troop == troop) out.push_back(d);
    }
    return out;
}

// A melee attacker at the origin hitting body 1 one unit away.
Scenario MeleeDuel(BodySpec target, FixedPoint piercing = {}) {
    BodySpec attacker;
    attacker.attack = MeleeId;
    attacker.target = 1;
    attacker.piercing = piercing;
    target.team = 1;
    target.position = At(1, 0);
    return Scenario{{attacker, target}, 0};
}

TEST(MeleeAttack, SpentShieldIsNotAddedToTheNextHit) {
    BodySpec target;
    target.health = F(200);
    target.shield = F(30);
    auto run = RunTwice(MeleeDuel(target), 50);
    const auto seen = On(run->damage, run->Body_(1));
    // First hit: the shield shows 30, the body 20. Second hit (the shield at -20, not yet removed): 50.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].shield);
    EXPECT_EQ(seen[0].value, F(30));
    EXPECT_FALSE(seen[1].shield);
    EXPECT_EQ(seen[1].value, F(20));
    EXPECT_EQ(seen[1].tick, seen[0].tick);
    EXPECT_FALSE(seen[2].shield);
    EXPECT_EQ(seen[2].value, F(50));
    // Hit at half of the 1 s attack; the next attack starts in the tick after the first one ends.
    EXPECT_EQ(seen[2].tick - seen[0].tick, 33);
    EXPECT_EQ(run->BodyOf(1).CurrentHealth, F(130));
    EXPECT_EQ(run->frame.Get<Shield>(run->Body_(1)).CurrentHealth, F(-20));
}

TEST(MeleeAttack, ShieldThatHoldsPassesNothing) {
    BodySpec target;
    target.shield = F(50);
    auto run = RunTwice(MeleeDuel(target), 20);
    const auto seen = On(run->damage, run->Body_(1));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].shield);
    EXPECT_EQ(seen[0].value, F(50));
    EXPECT_EQ(run->BodyOf(1).CurrentHealth, F(100));
}

TEST(MeleeAttack, ArmourAndPiercing) {
    struct Case {
        FixedPoint armor, piercing;
        int64_t expectedThousandths;  // of the 50 damage that gets through
    };
    const FixedPoint pointFour = Raw(26214);  // 0.4
    const Case cases[] = {
        {pointFour, Raw(32768), 40000},  // piercing 0.5 halves the armour: 80 %
        {pointFour, FixedPoint::Zero, 30000},
        {FixedPoint::Zero, Raw(32768), 50000},
        {F(2), FixedPoint::Zero, 0},  // armour above 1 stops everything, never heals
    };
    for (const Case& c : cases) {
        BodySpec target;
        target.armor = c.armor;
        auto run = RunTwice(MeleeDuel(target, c.piercing), 20);
        const FixedPoint lost = F(100) - run->BodyOf(1).CurrentHealth;
        EXPECT_NEAR(static_cast<double>(lost.RawValue) * 1000.0 / 65536.0, static_cast<double>(c.expectedThousandths), 1.0)
            << "armour raw " << c.armor.RawValue << " piercing raw " << c.piercing.RawValue;
        EXPECT_EQ(On(run->damage, run->Body_(1)).size(), c.expectedThousandths > 0 ? 1u : 0u);
    }
}

TEST(SectorAttack, HitsEnemiesInsideTheSectorOnly) {
    BodySpec attacker;  // faces +Z
    attacker.attack = SectorId;
    attacker.target = 1;
    auto body = [](int32_t team, int64_t x, int64_t z) {
        BodySpec b;
        b.team = team;
        b.position = At(x, z);
        return b;
    };
    Scenario s{{attacker, body(1, 0, 2), body(1, 0, -2), body(0, 1, 2), body(1, -1, 2), body(1, 2, 1), body(1, 0, 4)}, 0};
    auto run = RunTwice(s, 20);
    const FixedPoint full = F(100);
    EXPECT_EQ(run->BodyOf(1).CurrentHealth, F(60)) << "ahead";
    EXPECT_EQ(run->BodyOf(2).CurrentHealth, full) << "behind";
    EXPECT_EQ(run->BodyOf(3).CurrentHealth, full) << "own team";
    EXPECT_EQ(run->BodyOf(4).CurrentHealth, F(60)) << "ahead, 27 degrees off";
    EXPECT_EQ(run->BodyOf(5).CurrentHealth, full) << "63 degrees off";
    EXPECT_EQ(run->BodyOf(6).CurrentHealth, full) << "out of reach";
    EXPECT_EQ(run->damage.size(), 2u);
}

TEST(SectorDamageOverTime, LandsItsNumberOfHitsPerAttack) {
    struct Case {
        FixedPoint speed;
        int32_t ticks;
        size_t hits;
    };
    // 4 hits over 2 s, 25 each. At speed 2 the attack ends at 1 s, after the hits at 0 and 0.5 s
    // (the spacing does not scale with speed). One tick more starts the next attack with its first hit.
    const Case cases[] = {{F(1), 65, 4}, {F(1), 66, 5}, {F(1), 130, 8}, {F(2), 33, 2}, {F(2), 34, 3}};
    for (const Case& c : cases) {
        BodySpec attacker;
        attacker.attack = DotId;
        attacker.target = 1;
        attacker.speed = c.speed;
        BodySpec target;
        target.team = 1;
        target.position = At(0, 2);
        target.health = F(1000);
        auto run = RunTwice(Scenario{{attacker, target}, 0}, c.ticks);
        const auto seen = On(run->damage, run->Body_(1));
        EXPECT_EQ(seen.size(), c.hits) << "speed raw " << c.speed.RawValue << " ticks " << c.ticks;
        for (const SeenDamage& d : seen) EXPECT_EQ(d.value, F(25));
    }
}

TEST(TowerAttack, ShootsUntilTheTargetDiesOnce) {
    BodySpec tower;
    tower.tower = true;
    tower.attack = TowerShotId;
    tower.target = 1;
    BodySpec target;
    target.team = 1;
    target.position = At(5, 0);
    auto run = RunTwice(Scenario{{tower, target}, 0}, 150);
    const auto seen = On(run->damage, run->Body_(1));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].value, F(30));
    EXPECT_EQ(seen[3].value, F(10)) << "the last shot takes only what is left";
    EXPECT_EQ(run->log.launched, 4);
    ASSERT_EQ(run->dead.size(), 1u);
    EXPECT_EQ(run->dead[0].second, run->Body_(1));
    EXPECT_EQ(run->dead[0].first, seen[3].tick) << "death handling runs after the damage in the same tick";
    EXPECT_TRUE(run->BodyOf(1).IsDeath);
}

TEST(Death, LastUnitOfASquadDestroysTheSquadBeforeTheDefeatCheck) {
    BodySpec attacker;
    attacker.attack = MeleeId;
    attacker.target = 1;
    BodySpec unit;
    unit.team = 1;
    unit.position = At(1, 0);
    unit.health = F(50);
    unit.squad = 0;
    auto run = RunTwice(Scenario{{attacker, unit}, 1}, 40);
    EXPECT_EQ(run->dead.size(), 1u);
    EXPECT_EQ(run->log.unitDead, 1);
    EXPECT_TRUE(CombatDriver::Squads(run->frame).empty());
    EXPECT_EQ(run->log.armyChecks, 1);
    EXPECT_EQ(run->log.squadsLeftAtCheck, 0) << "the dead squad must not count in the defeat check";
    EXPECT_TRUE(run->frame.Exists(run->Body_(1))) << "a dead unit stays in the frame";
}

TEST(Death, FallenPortalBringsDownItsTeamsTowers) {
    BodySpec attacker;
    attacker.attack = MeleeId;
    attacker.target = 2;
    auto building = [](bool tower, bool portal, int32_t team) {
        BodySpec b;
        b.team = team;
        b.position = At(1, 0);
        b.health = portal ? F(50) : F(500);
        b.tower = tower;
        b.portal = portal;
        return b;
    };
    // A tower before the portal in entity order, the portal, a tower after it, another team's tower.
    Scenario s{{attacker, building(true, false, 1), building(false, true, 1), building(true, false, 1), building(true, false, 0)}, 0};
    auto run = RunTwice(s, 40);
    ASSERT_EQ(run->dead.size(), 3u);
    EXPECT_EQ(run->dead[0].second, run->Body_(2));
    EXPECT_EQ(run->dead[1].second, run->Body_(3));
    EXPECT_EQ(run->dead[1].first, run->dead[0].first) << "a later tower dies in the same pass";
    EXPECT_EQ(run->dead[2].second, run->Body_(1));
    EXPECT_EQ(run->dead[2].first, run->dead[0].first + 1) << "an earlier tower dies in the next tick";
    EXPECT_TRUE(run->BodyOf(4).IsAlive());
}

}  // namespace
}  // namespace Halvrek::Systems::Test
