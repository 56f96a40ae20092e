/*
 * Checks attack settings assets at three levels: the values each kind reports about itself, how a
 * JSON row is laid over a container that already holds data, and how GetAttack turns an asset into
 * the record a unit carries in the frame. Quantities are compared by raw fixed-point value, where
 * 65536 stands for one, so an expected number also pins how a fraction is cut. The first tests
 * work on settings built on the stack. The last one needs assets registered in a database and a
 * frame made over it, because GetAttack follows an asset reference and allocates from the frame's
 * heap.
 */
#include <gtest/gtest.h>

#include "platform/simkit/SimLog.h"
#include "sim/rules/settings/MeleeAttackSettings.h"
#include "sim/rules/settings/OffsetPerFormationRangeAttackSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "sim/rules/settings/SectorAttackSettings.h"
#include "sim/rules/settings/SectorDamageOverTimeAttackSettings.h"
#include "tests/sim/rules/RulesFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::FixedPoint;

TEST(AttackSettings, KindsNameTheirProcessorAndRange) {
    const MeleeAttackSettings melee;
    const RangeAttackSettings range;
    const OffsetPerFormationRangeAttackSettings offset;
    const SectorAttackSettings sector;
    const SectorDamageOverTimeAttackSettings dot;
    // The pointers are to the base class, so the loop reads everything through the common
    // interface. This array, the processor list and the ranged flags are matched by index, so a
    // new kind needs an entry in all three and a higher loop bound.
    const AttackSettings* all[] = {&melee, &range, &offset, &sector, &dot};
    const AttackProcessorType processors[] = {AttackProcessorType::Melee, AttackProcessorType::Range,
                                              AttackProcessorType::OffsetPerFormationRange, AttackProcessorType::Sector,
                                              AttackProcessorType::SectorDamageOverTime};
    const bool ranged[] = {false, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(all[i]->AttackProcessorType(), processors[i]) << all[i]->Class().Name;
        EXPECT_EQ(all[i]->IsRanged(), ranged[i]) << all[i]->Class().Name;
        // Raw 32768 is 32768 / 65536 = 0.5, the hit time every kind starts with.
        EXPECT_EQ(all[i]->GetSettings().HitTime.RawValue, 32768);
        EXPECT_EQ(all[i]->GetSettings().AnimationCount, 1);
    }
    // 983040 / 65536 = 15 units of projectile speed by default.
    EXPECT_EQ(range.Container.ProjectileSpeed.RawValue, 983040);
    EXPECT_EQ(range.Container.SpawnProjectileOffset.Y, FixedPoint::One);
}

TEST(AttackSettings, DamageOverTimeSplitsLengthAndDamage) {
    SectorDamageOverTimeAttackSettingsContainer c;
    c.AttackLength = FixedPoint::One;
    c.Damage = FixedPoint::FromInt(10);
    c.NumberOfHits = 3;
    // One unit of length over three hits is 65536 / 3 = 21845.33, and the raw value drops the
    // remainder.
    EXPECT_EQ(c.DOTDelay().RawValue, 21845);
    EXPECT_EQ(c.GetDamage().RawValue, 655360 / 3);
    // With no hits there is nothing to divide by, so both the delay and the damage per hit come
    // out as zero.
    c.NumberOfHits = 0;
    EXPECT_EQ(c.DOTDelay(), FixedPoint::Zero);
    EXPECT_EQ(c.GetDamage(), FixedPoint::Zero);
    // The base container reports its whole damage.
    EXPECT_EQ(static_cast<const SectorAttackSettingsContainer&>(c).SectorAttackSettingsContainer::GetDamage(), FixedPoint::FromInt(10));
}

// One row carries keys for several kinds at once, so loading it into each kind shows that keys a
// kind does not know are ignored and not treated as errors.
constexpr const char* Row = R"({"IsMain": true, "Damage": 12.5, "MinDistance": 0.1, "MaxDistance": 16, "AttackLength": 1.5,
    "ProjectileSpeed": 20, "DamageSector": 45, "DamageRadius": 1.5, "RollingDamage": 3,
    "CassetteSettingsAdapter": {"Amount": 3, "ReloadTime": 2.5, "AwaitReload": true}, "MaxScatter": 0.5, "HitTime": 0.9})";

TEST(AttackSettings, RowsTakeTheKeysEachKindKnows) {
    std::string error;
    MeleeAttackSettings melee;
    // These three fields get values other than the defaults, so a load that reset them would show.
    // HitTime is the telling one: the row has 0.9 for it, yet the asset's 16384 (0.25) must
    // survive.
    melee.Container.HitTime = FixedPoint::FromRaw(16384);
    melee.Container.AnimationCount = 3;
    melee.Container.ImpulseType = DamageImpulseType::Hit;
    ASSERT_TRUE(melee.SetJSONData(Row, error)) << error;
    EXPECT_TRUE(melee.Container.IsMain);
    EXPECT_EQ(melee.Container.Damage.RawValue, 819200);
    // 0.1 × 65536 = 6553.6, which is cut to 6553 and not rounded up.
    EXPECT_EQ(melee.Container.MinDistance.RawValue, 6553);
    EXPECT_EQ(melee.Container.MaxDistance, FixedPoint::FromInt(16));
    EXPECT_EQ(melee.Container.AttackLength.RawValue, 98304);
    EXPECT_EQ(melee.Container.HitTime.RawValue, 16384);  // authored
    EXPECT_EQ(melee.Container.AnimationCount, 3);
    EXPECT_EQ(melee.Container.ImpulseType, DamageImpulseType::Hit);

    RangeAttackSettings range;
    range.Container.ProjectileBodyCode = "arrow";
    range.Container.IsRollingAfterTouchdown = true;
    ASSERT_TRUE(range.SetJSONData(Row, error)) << error;
    EXPECT_EQ(range.Container.ProjectileSpeed, FixedPoint::FromInt(20));
    EXPECT_EQ(range.Container.DamageRadius.RawValue, 98304);
    EXPECT_EQ(range.Container.RollingDamage, FixedPoint::FromInt(3));
    EXPECT_EQ(range.Container.MaxScatter.RawValue, 32768);
    EXPECT_EQ(range.Container.cassetteSettings.Amount, 3);
    // 2.5 × 65536 = 163840. The value comes from the nested CassetteSettingsAdapter object, which
    // fills cassetteSettings under a different name.
    EXPECT_EQ(range.Container.cassetteSettings.ReloadTime.RawValue, 163840);
    EXPECT_TRUE(range.Container.cassetteSettings.AwaitReload);
    EXPECT_TRUE(range.Container.HasCassette());
    EXPECT_EQ(range.Container.ProjectileBodyCode, "arrow");
    EXPECT_TRUE(range.Container.IsRollingAfterTouchdown);

    SectorAttackSettings sector;
    ASSERT_TRUE(sector.SetJSONData(Row, error)) << error;
    EXPECT_EQ(sector.Container.DamageSector, FixedPoint::FromInt(45));

    SectorDamageOverTimeAttackSettings dot;
    ASSERT_TRUE(dot.SetJSONData(Row, error)) << error;
    EXPECT_EQ(dot.Container.DamageSector, FixedPoint::FromInt(45));
    EXPECT_EQ(dot.Container.NumberOfHits, 1);
    // The row has no NumberOfHits, so the first load leaves the default 1. Loading again over 4
    // shows that a missing key keeps the current value and does not bring the default back.
    dot.Container.NumberOfHits = 4;
    ASSERT_TRUE(dot.SetJSONData(Row, error)) << error;
    EXPECT_EQ(dot.Container.NumberOfHits, 4);
}

TEST(AttackSettings, RefusedRowsChangeNothing) {
    RangeAttackSettings range;
    range.Container.Damage = FixedPoint::FromInt(7);
    std::string error;
    // Damage is valid and stands before the bad Amount, so a loader that wrote fields as it read
    // them would leave 1 behind. The 7 set above must still be there, and the error names the path
    // down to the nested member.
    EXPECT_FALSE(range.SetJSONData(R"({"Damage": 1, "CassetteSettingsAdapter": {"Amount": "three"}})", error));
    EXPECT_EQ(error, "CassetteSettingsAdapter: Amount: expected an integer");
    EXPECT_EQ(range.Container.Damage, FixedPoint::FromInt(7));
    EXPECT_FALSE(range.SetJSONData("{\"Damage\": ", error));
    EXPECT_EQ(error, "not valid JSON");
}

TEST(AttackSettings, AMagazineOfNoShotsIsNone) {
    RangeAttackSettingsContainer c;
    EXPECT_FALSE(c.HasCassette());
    c.cassetteSettings.Amount = 1;
    EXPECT_TRUE(c.HasCassette());
}

TEST(AttackSettings, GetAttackBuildsTheUnitsRecord) {
    SimKit::SimLog::SetEnabled(false);
    auto db = std::make_shared<SimKit::AssetDatabase>();
    auto* melee = AddAsset<MeleeAttackSettings>(*db, 1);
    auto* range = AddAsset<RangeAttackSettings>(*db, 2);
    range->Container.cassetteSettings = CassetteSettings{4, FixedPoint::FromInt(3), true};
    auto* sectorA = AddAsset<SectorAttackSettings>(*db, 3);
    sectorA->Container.DamageSector = FixedPoint::FromInt(30);
    auto* sectorB = AddAsset<SectorAttackSettings>(*db, 4);
    sectorB->Container.DamageSector = FixedPoint::FromInt(50);
    auto* dot = AddAsset<SectorDamageOverTimeAttackSettings>(*db, 5);
    dot->Container.DamageSector = FixedPoint::FromInt(70);
    auto* offset = AddAsset<OffsetPerFormationRangeAttackSettings>(*db, 6);
    offset->Container.cassetteSettings.Amount = 2;
    SimKit::Frame frame = MakeFrame(db);

    const Attack m = melee->GetAttack(frame, melee);
    EXPECT_EQ(m.AttackSettings, AssetRefAttackSettings(melee));
    auto speeds = frame.ResolveList(m.SpeedMultipliers());
    ASSERT_TRUE(speeds.IsValid());
    EXPECT_EQ(speeds.Count(), 0);
    // The list is empty but already has room for at least eight multipliers on the frame's heap.
    EXPECT_GE(frame.Heap().Capacity(m.SpeedMultipliers().Ref), 8u);
    EXPECT_EQ(m.Cassette, Cassette{});
    EXPECT_EQ(m.Sector, FixedPoint::Zero);
    EXPECT_EQ(m.ShellCount, 0);

    const Attack r = range->GetAttack(frame, range);
    EXPECT_EQ(r.Cassette.Amount, 4);
    EXPECT_TRUE(r.Cassette.AwaitReload);
    // The asset's reload time is 3, but the record starts at zero: only the amount and the
    // AwaitReload flag are carried over.
    EXPECT_EQ(r.Cassette.ReloadTime, FixedPoint::Zero);
    // Each call allocates a list of its own, so two attacks never share speed multipliers.
    EXPECT_NE(r.SpeedMultipliers(), m.SpeedMultipliers());
    EXPECT_EQ(offset->GetAttack(frame, offset).Cassette.Amount, 2);

    // The sector comes from the asset the reference names, not from the one asked.
    EXPECT_EQ(sectorA->GetAttack(frame, sectorB).Sector, FixedPoint::FromInt(50));
    EXPECT_EQ(sectorA->GetAttack(frame, sectorA).Sector, FixedPoint::FromInt(30));
    EXPECT_EQ(dot->GetAttack(frame, dot).Sector, FixedPoint::FromInt(70));
    // A damage over time asset also counts as a sector attack when it is looked up through the
    // reference.
    EXPECT_EQ(sectorA->GetAttack(frame, dot).Sector, FixedPoint::FromInt(70));
    // A reference to no sector attack gives no sector.
    EXPECT_EQ(sectorA->GetAttack(frame, melee).Sector, FixedPoint::Zero);
    // Id 404 is not in the database, and an unresolved reference ends in a zero sector just like
    // one of the wrong kind.
    EXPECT_EQ(sectorA->GetAttack(frame, AssetRefAttackSettings{SimKit::SimAssetId{404}}).Sector, FixedPoint::Zero);
    SimKit::SimLog::SetEnabled(true);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
