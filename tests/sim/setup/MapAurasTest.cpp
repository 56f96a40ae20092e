/*
 * Starts a points battle twice for each list of map auras and compares what the recorder caught
 * with that list, index by index, so that number, order and the neutral static arguments are all
 * covered. Both battles must also end with the same checksum.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModesFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::FixedPoint;
using SimKit::FixedVector3;

FixedVector3 At(int32_t x, int32_t z) { return {FixedPoint::FromInt(x), FixedPoint::Zero, FixedPoint::FromInt(z)}; }

TEST(MapAuras, EachAuraOfTheMapIsRaisedOnceAsAStaticNeutralAuraInMapOrder) {
    struct Case {
        const char* name;
        std::vector<MapSettings::AuraData> auras;
    };
    const Case cases[] = {
        {"no auras: nothing raised", {}},
        {"two auras", {{"poison", At(3, -4)}, {"fear", At(-6, 10)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModesOptions o;
        o.battle.mode = BattleMode::WinPoints;
        o.battle.countdown = 0;
        o.battle.length = 60;
        // Holds the case by reference, which is fine as the options and both battles live within
        // this pass of the loop.
        o.map = [&](MapSettings& m) { m.Auras = c.auras; };
        ModesRun first(o);
        ModesRun second(o);
        for (ModesRun* r : {&first, &second}) {
            r->Start();
            // Further ticks after the start, so an aura raised again later would make the count
            // too high.
            r->Ticks(10);
        }
        EXPECT_EQ(first.frame.CalculateChecksum(), second.frame.CalculateChecksum());
        const std::vector<Recorded::Aura>& raised = first.rec->auras;
        // Guards the indexing below, and is the whole check for the empty list, where the loop
        // does not run.
        ASSERT_EQ(raised.size(), c.auras.size()) << "once, at the start of the frame";
        for (size_t i = 0; i < raised.size(); ++i) {
            EXPECT_EQ(raised[i].code, c.auras[i].Code);
            EXPECT_EQ(raised[i].position, c.auras[i].Position);
            EXPECT_EQ(raised[i].team, 2) << "neutral";
            EXPECT_EQ(raised[i].card, 0) << "no card";
            EXPECT_EQ(raised[i].grade, 0);
            EXPECT_EQ(raised[i].durationRaw, 0);
            EXPECT_TRUE(raised[i].isStatic);
        }
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
