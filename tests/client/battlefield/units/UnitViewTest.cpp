// The soldier's view: model choice and placement, side materials, visibility, weapons, sounds, death
// and the bodies that stay on the ground.
#include "client/battlefield/units/UnitView.h"

#include "client/battlefield/units/UnitShape.h"
#include "client/battlefield/views/FrameShapeView.h"

#include <gtest/gtest.h>

#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventBodyMeleeHit.h"
#include "sim/schema/frame/events/EventShieldDestroyed.h"
#include "tests/client/battlefield/units/UnitFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

TEST(UnitViewTest, ModelVariantsMixInOneSquadAndTheCardCodeStandsInWithoutThem) {
    for (const bool variants : {true, false}) {
        UnitRig rig;
        // The codes go on the card before Build; without them the list stays as the fixture made
        // it and the card's own code is expected.
        if (variants) rig.card->VariousUnitCodes = {"archer-a", "archer-b", "archer-c"};
        rig.Build();
        const auto squad = rig.AddSquad(0);
        std::set<std::string> shown;
        // Thirty soldiers of one squad give every code room to turn up. The set drops repeats, so
        // comparing it whole proves both that all three variants appear and that no other code,
        // such as the plain "archer", slips in.
        for (int i = 0; i < 30; ++i) {
            UnitView& view = rig.SpawnUnit(rig.AddUnit(squad, 0));
            rig.Update(view);
            ASSERT_TRUE(view.IsInit());
            // The model hangs under the view's own object, yet the view reports the model's
            // transform as its view transform, not its own.
            EXPECT_EQ(view.Model()->transform().parent(), &view.transform());
            EXPECT_EQ(view.GetViewTransform(), &view.Model()->transform());
            shown.insert(view.GetViewCode());
        }
        if (variants)
            EXPECT_EQ(shown, (std::set<std::string>{"archer-a", "archer-b", "archer-c"}));
        else
            EXPECT_EQ(shown, (std::set<std::string>{"archer"}));
    }
}

TEST(UnitViewTest, WaitsForItsComponentsAndAModel) {
    UnitRig rig;
    rig.Build();
    const auto squad = rig.AddSquad(0);
    // The view of this bare entity must come through an update without initialising, even though
    // the provider would have a model to give.
    const auto lone = rig.frame->Create();  // no Unit yet
    UnitView& view = rig.SpawnUnit(lone);
    rig.Update(view);
    EXPECT_FALSE(view.IsInit());
    // This second wait has another cause: the soldier has all its components, but the provider has
    // nothing to hand out. Both IsInit and IsInited must stay false, so that a later update tries
    // again.
    rig.models.empty = true;
    UnitView& other = rig.SpawnUnit(rig.AddUnit(squad, 0));
    rig.Update(other);
    EXPECT_FALSE(other.IsInit());
    EXPECT_FALSE(other.IsInited());
    rig.models.empty = false;
    rig.Update(other);  // retried on the next frame
    EXPECT_TRUE(other.IsInited());
}

TEST(UnitViewTest, SideMaterialsAndVisibilityToTheOpponent) {
    struct Case {
        int32_t team;
        bool squadVisible;
        const char* material;
        bool modelShown;
    };
    // Squad visibility matters for the opponent alone: team 0 with a hidden squad still shows its
    // model, while team 1 with a hidden squad does not. The material depends on the team and not
    // on visibility.
    for (const Case c : {Case{0, true, "blue", true}, Case{0, false, "blue", true}, Case{1, true, "red", true},
                         Case{1, false, "red", false}}) {
        UnitRig rig;
        rig.Build();
        UnitView& view = rig.SpawnUnit(rig.AddUnit(rig.AddSquad(c.team, c.squadVisible), c.team));
        rig.Update(view);
        // Holds for the hidden squad too: the view initialises and gets its materials, and just
        // the model object is switched off.
        ASSERT_TRUE(view.IsInit());
        EXPECT_EQ(view.IsLocalTeam(), c.team == 0);
        EXPECT_EQ(Part(view, "Alive").GetComponent<Engine::Renderer>()->materials, std::vector<std::string>{c.material});
        EXPECT_EQ(view.Model()->activeSelf(), c.modelShown) << c.team << c.squadVisible;
    }
}

// A soldier takes the local player's colour when it is of the local player's team, whichever team that is
// (the second player of a room is team 1 and sees its own soldiers in the local colour, as its banners).
TEST(UnitViewTest, TheFigureTakesTheColourOfTheLocalPlayersSideOrTheOpponents) {
    // All four pairs are run, so a colour tied to the team number would fail: with local team 1, a
    // team 1 soldier takes localColor and a team 0 soldier takes opponentColor.
    for (const int32_t localTeam : {0, 1})
        for (const int32_t team : {0, 1}) {
            UnitRig rig;
            // Set before the view is spawned, so that the side is already right when the view
            // initialises.
            rig.registry.localTeam = localTeam;
            // Puts a UnitShape on the model; without it the lookup below finds nothing and the
            // assert stops the test.
            rig.models.shaped = true;
            rig.Build();
            UnitView& view = rig.SpawnUnit(rig.AddUnit(rig.AddSquad(team), team));
            rig.Update(view);
            ASSERT_TRUE(view.IsInit());
            const auto* shape = view.Model()->GetComponent<UnitShape>();
            ASSERT_NE(shape, nullptr);
            const Mathf::Color want = team == localTeam ? shape->localColor : shape->opponentColor;
            EXPECT_EQ(shape->Tint(), want) << "local team " << localTeam << ", soldier's team " << team;
            // The side's square under its feet (a plain shape view of the soldier's entity) agrees.
            Engine::GameObject& base = rig.Spawn(view.gameObject().GetComponent<SimEntityView>()->EntityRef, [](Engine::GameObject& root) {
                root.AddComponent<FrameShapeView>();
                Engine::GameObject& body = root.world().CreateGameObject("Body");
                body.transform().SetParent(&root.transform());
                body.AddComponent<Engine::SpriteRenderer>();
            });
            rig.Frame();
            auto* square = base.GetComponent<FrameShapeView>();
            ASSERT_NE(square, nullptr);
            square->Show(*rig.frame);
            const Mathf::Color side = team == localTeam ? square->localColor : square->opponentColor;
            EXPECT_EQ(base.transform().Find("Body")->gameObject().GetComponent<Engine::SpriteRenderer>()->color, side)
                << "local team " << localTeam << ", soldier's team " << team;
        }
}

TEST(UnitViewTest, OneMaterialEntryServesBothSides) {
    UnitRig rig;
    rig.Build();
    UnitView& view = rig.SpawnUnit(rig.AddUnit(rig.AddSquad(1), 1));
    rig.Update(view);
    UnitLinks& links = *view.Model()->GetComponent<UnitLinks>();
    // With the second entry gone, asking for the opponent's side has to fall back to the one that
    // is left. The soldier is of team 1, which otherwise wears "red", so "blue" shows that the
    // call really replaced the material.
    links.materials[0]._teamRendererMaterials.resize(1);
    links.SetTeamMaterials(false);
    EXPECT_EQ(Part(view, "Alive").GetComponent<Engine::Renderer>()->materials, std::vector<std::string>{"blue"});
}

TEST(UnitViewTest, MovementSoundPlaysOnlyAboveTheSpeedThreshold) {
    UnitRig rig;
    rig.Build();
    const auto unit = rig.AddUnit(rig.AddSquad(0), 0);
    UnitView& view = rig.SpawnUnit(unit);
    struct Case {
        double speed;
        bool plays;
    };
    // The threshold lies above 0.3 and no higher than 0.33. One view goes through all four speeds,
    // so the sound must also stop at 0 and start again at 1.0, and a count of exactly 1 rules out
    // a second copy playing over the first.
    for (const Case c : {Case{0.3, false}, Case{0.33, true}, Case{0, false}, Case{1.0, true}}) {
        rig.Edit<Systems::UnitMotor>(unit, [&](auto& m) { m.Velocity = V(c.speed, 0, 0); });
        rig.Update(view);
        const auto clips = rig.PlayingClips();
        EXPECT_EQ(std::count(clips.begin(), clips.end(), "walk"), c.plays ? 1 : 0) << c.speed;
    }
}

TEST(UnitViewTest, RangedUnitHoldsItsBowUntilItAttacksInMeleeAndItsArrowUntilTheHit) {
    UnitRig rig;
    rig.Build();
    const auto unit = rig.AddUnit(rig.AddSquad(0), 0);
    UnitView& view = rig.SpawnUnit(unit);
    struct Case {
        bool attacking;
        int32_t attackId;
        double progress;
        bool sword, bow, arrow;
    };
    // Attack 0 is the melee one and swaps the bow for the sword, and attack 1 is the ranged one.
    // The arrow is still there at progress 0.3 and gone at 0.6. Id 7 is past the list and behaves
    // as the ranged attack, and its arrow is already gone at 0.45, so the hit falls after 0.3 and
    // no later than 0.45.
    for (const Case c : {Case{false, 0, 0.0, false, true, true}, Case{true, 0, 0.2, true, false, true},
                         Case{true, 1, 0.3, false, true, true}, Case{true, 1, 0.6, false, true, false},
                         Case{true, 7, 0.45, false, true, false}}) {  // an id past the list keeps to the last
        rig.Edit<Systems::UnitAttack>(unit, [&](auto& a) {
            a.IsAttack = SimKit::FrameBool(c.attacking);
            a.AttackId = c.attackId;
            a.AttackProgress = F(c.progress);
        });
        rig.Update(view);
        EXPECT_EQ(Part(view, "Sword").activeSelf(), c.sword) << c.attackId << " " << c.progress;
        EXPECT_EQ(Part(view, "Bow").activeSelf(), c.bow) << c.attackId << " " << c.progress;
        EXPECT_EQ(Part(view, "Arrow").activeSelf(), c.arrow) << c.attackId << " " << c.progress;
    }
}

TEST(UnitViewTest, HitsOnThisUnitSoundAndTheShieldBreaks) {
    UnitRig rig;
    rig.Build();
    const auto squad = rig.AddSquad(0);
    const auto unit = rig.AddUnit(squad, 0);
    const auto other = rig.AddUnit(squad, 0);
    UnitView& view = rig.SpawnUnit(unit);
    rig.Update(view);
    // Taken after the first update, so clips that already play are not mistaken for an answer to
    // the event.
    const auto before = rig.PlayingClips();
    Systems::EventBodyMeleeHit elsewhere;
    // The target is a squad mate, so the view has to compare the entity itself and not the squad
    // or the team.
    elsewhere.Target = other;
    rig.Raise(elsewhere, *rig.frame);
    EXPECT_EQ(rig.PlayingClips(), before);
    Systems::EventBodyMeleeHit hit;
    hit.Target = unit;
    rig.Raise(hit, *rig.frame);
    const auto clips = rig.PlayingClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "sword"), 1);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "cry"), 1);
    Systems::EventShieldDestroyed broken;
    broken.EntityRef = unit;
    rig.Raise(broken, *rig.frame);
    EXPECT_FALSE(Part(view, "Shield").activeSelf());
    // Hiding the shield object is not enough: the bone is scaled to zero as well, so both need to
    // be undone if a shield is ever to be shown again.
    EXPECT_EQ(Part(view, "Bone").transform().localScale(), (Engine::Vector3{0, 0, 0}));
}

TEST(UnitViewTest, BodiesStayOnTheGroundByTheCardsChance) {
    struct Case {
        std::optional<float> probability;
        bool stays;
    };
    // Only the ends of the range are used, where the outcome does not hang on a draw: a card with
    // no stored chance behaves like 0, and 1 leaves the body every time.
    for (const Case c : {Case{std::nullopt, false}, Case{0.0f, false}, Case{1.0f, true}}) {
        UnitRig rig;
        if (c.probability) rig.cards.stay["archer"] = *c.probability;
        rig.Build();
        const auto unit = rig.AddUnit(rig.AddSquad(0), 0);
        UnitView& view = rig.SpawnUnit(unit);
        rig.Update(view);
        // Kept from before the death, because the checks at the end still need the model once its
        // view has been destroyed.
        Engine::GameObject* model = view.Model();
        Systems::EventBodyDead dead;
        dead.EntityRef = unit;
        rig.Raise(dead, *rig.frame);
        EXPECT_TRUE(Part(view, "Dead").activeSelf());
        EXPECT_FALSE(Part(view, "Alive").activeSelf());
        Engine::Animator& animator = *model->GetComponent<Engine::Animator>();
        EXPECT_TRUE(animator.GetBool(Engine::Animator::StringToHash("IsDead")));
        EXPECT_EQ(view.StaysOnGroundAfterDeath(), c.stays);
        // A body that stays is cut loose from the view, so it has no parent, and is passed to the
        // provider to keep. Otherwise it remains under the view and nothing is kept.
        EXPECT_EQ(model->transform().parent() == nullptr, c.stays);
        EXPECT_EQ(rig.models.kept.size(), c.stays ? 1u : 0u);
        for (int i = 0; i < 140; ++i) rig.Frame(0.02);  // 2.8 s: still moving
        EXPECT_TRUE(animator.enabled());
        // Twenty more frames of 0.02 s bring the total to 160, or 3.2 s, just past the freeze. A
        // body that does not stay keeps its animator running.
        for (int i = 0; i < 20; ++i) rig.Frame(0.02);
        EXPECT_EQ(animator.enabled(), !c.stays);  // the pose froze after 3 s
        rig.world.Destroy(view.gameObject());
        // A model ends in one of two ways: kept on the ground, or given back when the view is
        // destroyed, never both. In neither case may destroying the view take the model with it.
        EXPECT_EQ(rig.models.returned.size(), c.stays ? 0u : 1u);
        EXPECT_FALSE(model->IsDestroyed());
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
