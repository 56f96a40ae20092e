/*
 * Tests how typed asset accessors on a frame resolve references. The fixture fills a database with
 * a squad card under id 100 and attack settings under id 200, then builds a frame on it. Each test
 * looks up references through Assets and compares the resulting pointer; those concerned with
 * errors also read what a LogCapture collected.
 */
#include <gtest/gtest.h>

#include <memory>

#include "sim/schema/frame/FrameAssets.h"
#include "tests/sim/schema/BattleSchemaFixture.h"
#include "tests/sim/schema/TestAssets.h"

namespace Halvrek::Systems {
namespace {

using SimKit::SimAssetId;

class FrameAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto db = std::make_shared<SimKit::AssetDatabase>();
        auto card = std::make_unique<SquadCardSettings>();
        card->Id = SimAssetId{100};
        card->Path = "cards/knight";
        // Taken before the move, which leaves card null. The tests compare against this address to
        // prove that a lookup returns the stored object itself.
        squadCard = card.get();
        db->Add(std::move(card));
        auto attack = std::make_unique<AttackSettings>();
        attack->Id = SimAssetId{200};
        db->Add(std::move(attack));
        frame = std::make_unique<SimKit::Frame>(SchemaTest::MakeBattleContext(db));
    }

    const SquadCardSettings* squadCard = nullptr;
    std::unique_ptr<SimKit::Frame> frame;
};

// An empty reference is a valid value meaning no asset, so it must give null without logging,
// unlike an id that cannot be resolved.
TEST_F(FrameAssetsTest, NoneReferenceYieldsNoneSilently) {
    SchemaTest::LogCapture log;
    EXPECT_EQ(Assets(*frame).CardSettings(AssetRefCardSettings{}), nullptr);
    EXPECT_EQ(Assets(*frame).AttackSettings(AssetRefAttackSettings{}), nullptr);
    EXPECT_TRUE(log.errors.empty());
}

// Id 100 holds a SquadCardSettings, and asking for it as CardSettings or as its own class must
// give the same object.
TEST_F(FrameAssetsTest, BaseClassAccessorResolvesADerivedAsset) {
    SchemaTest::LogCapture log;
    EXPECT_EQ(Assets(*frame).CardSettings(AssetRefCardSettings{SimAssetId{100}}), squadCard);
    EXPECT_EQ(Assets(*frame).SquadCardSettings(AssetRefSquadCardSettings{SimAssetId{100}}), squadCard);
    // The shared database hands out the same object to every frame.
    SimKit::Frame other(frame->ContextPtr());
    EXPECT_EQ(Assets(other).CardSettings(AssetRefCardSettings{SimAssetId{100}}), squadCard);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(FrameAssetsTest, WrongClassAndUnknownIdYieldNoneWithALoggedError) {
    SchemaTest::LogCapture log;
    EXPECT_EQ(Assets(*frame).AttackSettings(AssetRefAttackSettings{SimAssetId{100}}), nullptr);
    // Fatal because the following lines index errors[0].
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("100"), std::string::npos);
    EXPECT_NE(log.errors[0].find("SquadCardSettings"), std::string::npos);
    EXPECT_NE(log.errors[0].find("AttackSettings"), std::string::npos);

    EXPECT_EQ(Assets(*frame).SquadCardSettings(AssetRefSquadCardSettings{SimAssetId{200}}), nullptr);
    EXPECT_EQ(Assets(*frame).CardSettings(AssetRefCardSettings{SimAssetId{777}}), nullptr);
    // The capture accumulates over the whole test: one error from id 100 above, then one each for
    // 200 and 777, which puts the unknown id at index 2.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[2].find("777"), std::string::npos);
    EXPECT_NE(log.errors[2].find("CardSettings"), std::string::npos);
}

// Find takes a bare id with the class as template argument, and accepts a base class just as the
// named accessors do.
TEST_F(FrameAssetsTest, LookupByIdAndClass) {
    EXPECT_EQ(Assets(*frame).Find<CardSettings>(SimAssetId{100}), squadCard);
    EXPECT_NE(Assets(*frame).Find<AttackSettings>(SimAssetId{200}), nullptr);
}

}  // namespace
}  // namespace Halvrek::Systems
