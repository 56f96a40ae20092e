/*
 * Checks card settings in two parts: plain objects tested on their own, and a CardsGroupAsset
 * searched through a simulation frame. The first part pins raw fixed-point numbers, the
 * exact-class rule behind IsSquad and the defaults of freshly built settings. The second part
 * builds an asset database in a fixture and makes a frame over it in the test body, because the
 * group holds references that are resolved through the frame. The frame's RuntimeConfig decides
 * which of the group's two lists is searched.
 */
#include <gtest/gtest.h>

#include "platform/simkit/SimLog.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/CassetteSettings.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/PortalCardSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/TowerCardSettings.h"
#include "tests/sim/rules/RulesFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::FixedPoint;

// Grade 8 is the neutral grade: raw 65536 is 1.0 with 16 fractional bits. A step up multiplies by
// 72089 (1.1 truncated) and shifts right by 16. A step down multiplies by 59578, so grade 6 is
// 59578 * 59578 >> 16 = 54161; dividing 59578 by 72089 instead would give 54162. Units and
// buildings must agree on these values bit for bit.
TEST(GradeHelper, GradeFactorsFollowTheFixedPointPowers) {
    struct Case {
        int32_t grade;
        int64_t raw;
    };
    for (const Case c : {Case{8, 65536}, Case{9, 72089}, Case{10, (72089LL * 72089) >> 16}, Case{7, 59578}, Case{6, 54161}}) {
        EXPECT_EQ(GradeHelper::GetGradeMultiplier(c.grade).RawValue, c.raw) << "grade " << c.grade;
        EXPECT_EQ(GradeHelper::GetBuildingGradeMultiplier(c.grade).RawValue, c.raw) << "level " << c.grade;
    }
    // The same grade 10 as a literal: 72089 * 72089 = 5196823921, and shifting by 16 drops the
    // fraction and leaves 79297.
    EXPECT_EQ(GradeHelper::GetGradeMultiplier(10).RawValue, 79297);
}

// INT32_MAX lies about two billion steps above grade 8, so one multiplication per step would not
// end in useful time. The low end shrinks to zero and the high end stays at the largest value.
TEST(GradeHelper, ExtremeGradesFromOutsideFinish) {
    // Grades arrive with the players' decks: no value may wrap the power or stall the tick.
    EXPECT_EQ(GradeHelper::GetGradeMultiplier(INT32_MIN).RawValue, 0);
    EXPECT_EQ(GradeHelper::GetGradeMultiplier(INT32_MAX), FixedPoint::MaxValue);
}

// A card kind derived from the squad card: it is not a squad card itself.
class EliteSquadCardSettings : public SimKit::AssetBase<EliteSquadCardSettings, SquadCardSettings> {
public:
    static constexpr std::string_view ClassName = "EliteSquadCardSettings";
};

// IsSquad compares the exact class and ignores inheritance. The elite card converts to a
// SquadCardSettings pointer and still answers false, so code that branches on IsSquad leaves
// derived kinds out.
TEST(CardSettings, OnlyTheExactSquadClassIsASquad) {
    EXPECT_TRUE(SquadCardSettings{}.IsSquad());
    EXPECT_FALSE(EliteSquadCardSettings{}.IsSquad());
    EXPECT_FALSE(CommanderCardSettings{}.IsSquad());
    EXPECT_FALSE(TowerCardSettings{}.IsSquad());
}

// The codes are appended to the caller's vector, so "kept" survives and a caller that reuses a
// vector has to clear it. Once VariousUnitCodes has entries they replace the card's own code:
// "archers" is gone from the second result.
TEST(CardSettings, UnitCodesFallBackToTheCardCode) {
    SquadCardSettings card;
    card.Code = "archers";
    std::vector<std::string> codes{"kept"};
    card.GetAllUnitCodes(codes);
    EXPECT_EQ(codes, (std::vector<std::string>{"kept", "archers"}));
    card.VariousUnitCodes = {"archer_a", "archer_b"};
    codes.clear();
    card.GetAllUnitCodes(codes);
    EXPECT_EQ(codes, (std::vector<std::string>{"archer_a", "archer_b"}));
}

// In whole units the raw defaults are 32768 / 65536 = 0.5 and 5242880 / 65536 = 80.
TEST(CardSettings, DefaultsOfTheSquadCard) {
    const SquadCardSettings card;
    EXPECT_EQ(card.UnitNavAgentRadius.RawValue, 32768);
    EXPECT_EQ(card.ResetRotationAngle.RawValue, 5242880);
    EXPECT_FALSE(card.DisableUnitsAvoidance);
}

// The cassette starts with the full amount, and its own ReloadTime starts at zero although the
// settings keep the configured 4. The two fields share a name but not a value.
TEST(CassetteSettings, GivesALoadedMagazine) {
    CassetteSettings settings;
    settings.SetSettings(CassetteSettingsAdapter{3, FixedPoint::FromInt(4), true});
    const Cassette c = settings.GetCassette();
    EXPECT_EQ(c.Amount, 3);
    EXPECT_TRUE(c.AwaitReload);
    EXPECT_EQ(c.ReloadTime, FixedPoint::Zero);
    EXPECT_EQ(settings.ReloadTime, FixedPoint::FromInt(4));
}

class CardsGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimKit::SimLog::SetEnabled(false);
        auto db = std::make_shared<SimKit::AssetDatabase>();
        // The asset comes in by its concrete unique_ptr type, so the returned raw pointer keeps
        // that type too. Ownership moves on with the asset, and the code has to be set before that
        // move.
        auto card = [&](auto asset, int64_t id, std::string code) {
            asset->Code = std::move(code);
            return AddAsset(*db, id, std::move(asset));
        };
        knight = card(std::make_unique<SquadCardSettings>(), 11, "knight");
        knightCopy = card(std::make_unique<SquadCardSettings>(), 12, "knight");
        elite = card(std::make_unique<EliteSquadCardSettings>(), 13, "elite");
        portal = card(std::make_unique<PortalCardSettings>(), 14, "portal");
        tower = card(std::make_unique<TowerCardSettings>(), 15, "tower");
        recruit = card(std::make_unique<SquadCardSettings>(), 16, "recruit");
        group = AddAsset<CardsGroupAsset>(*db, 20);
        // 99 names nothing: lookups step over it.
        group->Cards = {AssetRefCardSettings{SimKit::SimAssetId{99}}, knight, knightCopy, elite, portal, tower};
        // The recruit is in this list alone, the tower is in both and the portal is missing here,
        // so a result tells which list was searched.
        group->TutorialCards = {recruit, tower};
        // The fixture keeps the database alive for the whole test, which the raw card pointers
        // below rely on.
        assets = db;
    }
    // The log switch is static and outlives the fixture; left off, it would also silence the tests
    // that run later in the same process.
    void TearDown() override { SimKit::SimLog::SetEnabled(true); }

    std::shared_ptr<SimKit::AssetDatabase> assets;
    SquadCardSettings* knight = nullptr;
    SquadCardSettings* knightCopy = nullptr;
    EliteSquadCardSettings* elite = nullptr;
    PortalCardSettings* portal = nullptr;
    TowerCardSettings* tower = nullptr;
    SquadCardSettings* recruit = nullptr;
    CardsGroupAsset* group = nullptr;
};

// Two cards carry the code "knight", and the one earlier in the list wins. The unresolved
// reference 99 stands before both, so a lookup that stopped at it would find nothing. Codes are
// case-sensitive, and a miss resets the output pointer, which still held the knight from the call
// before.
TEST_F(CardsGroupTest, FindsTheFirstCardOfTheCodeExactly) {
    SimKit::Frame frame = MakeFrame(assets);
    const CardSettings* found = nullptr;
    ASSERT_TRUE(group->TryGetCardSpec(frame, "knight", found));
    EXPECT_EQ(found, knight);
    EXPECT_FALSE(group->TryGetCardSpec(frame, "Knight", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(group->TryGetCardSpec(frame, "recruit", found));  // only in the tutorial list
    EXPECT_EQ(group->GetPortalCardSpec(frame), portal);
    EXPECT_EQ(group->GetTowerCardSpec(frame), tower);
}

// "elite" is in the list under that code, but its class is derived from the squad card, so the
// lookup fails and clears the pointer just as it does for an unknown code.
TEST_F(CardsGroupTest, SquadLookupWantsTheExactSquadClass) {
    SimKit::Frame frame = MakeFrame(assets);
    const SquadCardSettings* squad = nullptr;
    ASSERT_TRUE(group->TryGetSquadCardSpec(frame, "knight", squad));
    EXPECT_EQ(squad, knight);
    EXPECT_FALSE(group->TryGetSquadCardSpec(frame, "elite", squad));
    EXPECT_EQ(squad, nullptr);
    EXPECT_FALSE(group->TryGetSquadCardSpec(frame, "tower", squad));
}

// The tutorial list replaces the normal one instead of extending it: "knight" is not found, and
// the portal lookup gives null because that list has no portal card.
TEST_F(CardsGroupTest, ATutorialSearchesTheTutorialList) {
    RuntimeConfig config;
    config.IsTutorial = true;
    SimKit::Frame frame = MakeFrame(assets, config);
    const CardSettings* found = nullptr;
    EXPECT_TRUE(group->TryGetCardSpec(frame, "recruit", found));
    EXPECT_EQ(found, recruit);
    EXPECT_FALSE(group->TryGetCardSpec(frame, "knight", found));
    EXPECT_EQ(group->GetPortalCardSpec(frame), nullptr);
    EXPECT_EQ(group->GetTowerCardSpec(frame), tower);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
