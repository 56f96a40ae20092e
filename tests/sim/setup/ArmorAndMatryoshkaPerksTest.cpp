// Armour boosts over battle ticks and the squad that rises from a fallen one. Every scenario runs
// twice to the same frame.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/combat/perks/InvisibilityPerkSystem.h"
#include "sim/rules/settings/PerkSettings.h"
#include "sim/rules/squads/SquadHelper.h"
#include "sim/schema/components/ArmorBoostWhenAuraActivePerk.h"
#include "sim/schema/components/ArrowProof.h"
#include "sim/schema/components/ArrowProofDefenseMode.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/HawkEyeAura.h"
#include "sim/schema/components/ImmunityToMagic.h"
#include "sim/schema/components/InvisibilityPerk.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAfterTakeDamagePerk.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofDefenseModePerk.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDodgingArrowsPerk.h"
#include "sim/schema/frame/signals/ISignalApplyHitSpeedAfterBreakingShieldPerk.h"
#include "sim/schema/frame/signals/ISignalApplyIgnoreMagicDamagePerk.h"
#include "sim/schema/frame/signals/ISignalApplyImmunityToMagicPerk.h"
#include "sim/schema/frame/signals/ISignalApplyInvisibilityPerk.h"
#include "sim/schema/frame/signals/ISignalApplyMatryoshkaPerk.h"
#include "sim/schema/frame/signals/ISignalApplyReinforcedArmorPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShieldPerk.h"
#include "tests/sim/setup/PerkWorld.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

TEST(DefensivePerks, ReinforcedArmorAddsToEveryUnitOnceAndAHawkEyeBoostFollowsItsAura) {
    std::vector<FixedPoint> before;
    std::vector<FixedPoint> reinforced;
    std::vector<FixedPoint> boosted;
    std::vector<FixedPoint> dropped;
    FixedPoint joinerBefore;
    FixedPoint joinerAfter;
    // The body runs once per world, so it assigns the outer lists anew and does not append to
    // them. After both runs they hold the values of the last one.
    PerkTwice([&](PerkWorld& w) {
        const EntityHandle squad = w.Spawn(0, Ground(0, -30));
        // Reads the armour in the order of the squad's unit list, so the same index means the same
        // unit in the lists compared at the end.
        auto armors = [&] {
            std::vector<FixedPoint> out;
            for (const EntityHandle u : w.Units(squad)) out.push_back(w.frame.Get<Body>(u).Armor);
            return out;
        };
        before = armors();
        // The armour is read only after the settling ticks, so a perk that added its 0.1 again on
        // a later tick would show up as too large a sum.
        w.frame.Signals().Raise(&ISignalApplyReinforcedArmorPerk::ApplyReinforcedArmorPerk, squad, ReinforcedArmorPerkContainer{Fx(0.1)});
        w.Tick(Settle);
        reinforced = armors();
        // The squad's own hawk-eye aura (content asset 9321); no one in reach yet.
        ArmorBoostWhenAuraActivePerk boost;
        boost.AuraSettings = AssetRefEffectSettings{SimKit::SimAssetId{9321}};
        boost.Percent = Fx(0.25);
        w.frame.Add(squad, boost);
        HawkEyeAura aura;
        // The list lives in frame memory and the component keeps only its pointer, so it has to be
        // allocated before the aura is added. It starts empty, which is the state of reaching no
        // one.
        aura.AffectedEntitiesPtr = w.frame.AllocateList<EntityHandle>(4).Ptr();
        w.frame.Add(squad, aura);
        w.Tick();
        EXPECT_EQ(armors(), reinforced) << "an aura that reaches no one gives nothing";
        // The ally is a bare entity without components: one entry in the aura's list is enough to
        // switch the boost on. The boost goes to the squad's own units, not to the ally.
        const EntityHandle ally = w.frame.Create();
        w.frame.ResolveList(w.frame.Get<HawkEyeAura>(squad).AffectedEntities()).Add(ally);
        w.Tick();
        boosted = armors();
        // A unit joining while the boost is on never got it, and loses it anyway when it ends.
        const EntityHandle joiner = w.frame.Create();
        Body body;
        body.Armor = Fx(0.5);
        w.frame.Add(joiner, body);
        w.frame.ResolveList(w.frame.Get<Squad>(squad).Units()).Add(joiner);
        joinerBefore = w.frame.Get<Body>(joiner).Armor;
        // No tick runs between the join and this clearing, so the next tick ends the boost with
        // the joiner already in the unit list. The 0.25 comes off each listed unit, taking the
        // joiner from 0.5 to 0.25.
        w.frame.ResolveList(w.frame.Get<HawkEyeAura>(squad).AffectedEntities()).Clear();
        w.Tick();
        joinerAfter = w.frame.Get<Body>(joiner).Armor;
        dropped = armors();
        dropped.pop_back();  // the joiner
    });
    // An empty squad would skip the loop below and pass without comparing anything.
    ASSERT_FALSE(before.empty());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(reinforced[i], before[i] + Fx(0.1));
        EXPECT_EQ(boosted[i], reinforced[i] + Fx(0.25));
        EXPECT_EQ(dropped[i], reinforced[i]);
    }
    EXPECT_EQ(joinerAfter, joinerBefore - Fx(0.25));
}

TEST(Matryoshka, AFallenSquadLeavesItsStoredSquadWhereItDiedWithItsGrades) {
    // The code is what the perk stores for the squad to leave behind; spawns tells whether a squad
    // of team 0 should stand there afterwards.
    struct Case {
        const char* name;
        const char* code;
        bool spawns;
    };
    const Case cases[] = {{"a known squad card", "archer", true}, {"an unknown code", "nosuchsquad", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedVector3 diedAt;
        auto w = PerkTwice([&](PerkWorld& world) {
            // The fallen squad gets grade 9 and perk grades 1 and 2, and the risen one must show
            // the same values.
            const EntityHandle squad = world.Spawn(0, Ground(0, -30), 1001, 9, {1, 2});
            world.frame.Signals().Raise(&ISignalApplyMatryoshkaPerk::ApplyMatryoshkaPerk, squad, MatryoshkaPerkContainer{c.code});
            world.Tick(Settle);
            const std::vector<EntityHandle> units = world.Units(squad);
            // The hook takes its own copy of the unit handles, because it runs later, inside the
            // tick. 100000 damage is meant to fell each unit in one blow, so the whole squad dies
            // in the same tick.
            world.late = [units](Frame& f) {
                for (const EntityHandle u : units) PerkWorld::Hit(f, u, Int(100000));
            };
            world.Tick();
            // The hook is cleared after a single tick so the blow is not struck again while the
            // new squad rises. The position is read before the two further ticks, from the fallen
            // squad itself.
            world.late = nullptr;
            diedAt = world.frame.Get<Troop>(squad).Position;
            world.Tick(2);
        });
        const EntityHandle risen = SquadOfTeam(w->frame, 0);
        // Finding no squad also shows that the fallen one has left the team; otherwise the lookup
        // could return it in place of a risen squad.
        if (!c.spawns) {
            EXPECT_TRUE(risen.IsNone());
            continue;
        }
        ASSERT_FALSE(risen.IsNone());
        const Troop troop = w->frame.Get<Troop>(risen);
        // The settings must be those of the archer card, 1003, and not the 1001 the fallen squad
        // was spawned with; only the grades carry over.
        EXPECT_EQ(troop.Settings.Id, SimKit::SimAssetId{1003});
        EXPECT_EQ(troop.IdGrade, 9);
        std::vector<int32_t> grades;
        for (const int32_t g : w->frame.ResolveList(w->frame.Get<Squad>(risen).PerkGrades())) grades.push_back(g);
        EXPECT_EQ(grades, (std::vector<int32_t>{1, 2}));
        EXPECT_LE(FixedVector3::GroundDistance(troop.Position, diedAt), Int(1)) << "it rises where the squad died";
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
