/*
 * Follows a projectile's view from its card to its end: which body and hit codes the card gives,
 * and what landing, hitting and destruction do to the body, the hit effect and the sounds. The
 * fixture registers settings and templates, Arrow makes an entity for a card, and Spawn gives it a
 * view object. Tests call UpdateFromFrame so that the view picks its body, then raise events,
 * which the view ignores when they name another entity. Returned objects are read from
 * provider.returned.
 */
#include <gtest/gtest.h>

#include "client/battlefield/effects/ProjectileView.h"
#include "client/battlefield/effects/VisualEffects.h"
#include "sim/rules/settings/FireballSpellCardSettings.h"
#include "sim/rules/settings/MeleeAttackSettings.h"
#include "sim/rules/settings/OffsetPerFormationRangeAttackSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/TowerCardSettings.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/StraightProjectile.h"
#include "sim/schema/frame/events/EventOnGrounded.h"
#include "sim/schema/frame/events/EventProjectileHit.h"
#include "tests/client/battlefield/effects/ViewsRig.h"

namespace Halvrek::Client::Battle {
namespace {

using namespace Halvrek::Systems;

// With release set, the view gives up its body on landing; otherwise the body stays under the
// view.
EventOnGrounded Grounded(SimKit::EntityHandle e, bool release) {
    EventOnGrounded event;
    event.EntityRef = e;
    event.ReleaseBody = release;
    return event;
}
EventProjectileHit Hit(SimKit::EntityHandle e) {
    EventProjectileHit event;
    event.Projectile = e;
    return event;
}

struct Projectiles : Effects::Testing::ViewsRig {
    Effects::Testing::ProviderAs<IBattleProjectileProvider>* port = nullptr;
    void BindServices() override {
        auto p = std::make_shared<Effects::Testing::ProviderAs<IBattleProjectileProvider>>(provider);
        port = p.get();
        container.BindInstance<IBattleProjectileProvider>(p);
    }

    void SetUp() override {
        ViewsRig::SetUp();
        // Ids link the assets: card 20 points to attack 10 and so to arrow, card 22 to attack 11
        // and so to stone. Card 21 points its RangeAttack at melee attack 12, which is how a squad
        // without projectile codes is made.
        auto* arrows = AddAsset<RangeAttackSettings>(10);
        arrows->Container.ProjectileBodyCode = "arrow";
        arrows->Container.ProjectileHitCode = "arrow-hit";
        auto* volley = AddAsset<OffsetPerFormationRangeAttackSettings>(11);
        volley->Container.ProjectileBodyCode = "stone";
        volley->Container.ProjectileHitCode = "stone-hit";
        AddAsset<MeleeAttackSettings>(12);
        auto* archers = AddAsset<SquadCardSettings>(20);
        archers->RangeAttack.Id = SimKit::SimAssetId{10};
        auto* swordsmen = AddAsset<SquadCardSettings>(21);
        swordsmen->RangeAttack.Id = SimKit::SimAssetId{12};
        auto* tower = AddAsset<TowerCardSettings>(22);
        tower->Attack.Id = SimKit::SimAssetId{11};
        // This card has no attack to follow: the codes sit on the card itself.
        auto* fireball = AddAsset<FireballSpellCardSettings>(23);
        fireball->CardType = CardType::Spell;
        fireball->ProjectileBodyCode = "fireball";
        fireball->ProjectileHitCode = "fireball-hit";
        MakeFrame();

        templates.Add("arrow", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            auto& body = root.AddComponent<ProjectileBody>();
            // Not switched off here, so finding it off once the view has its body shows that the
            // body does that.
            Engine::GameObject& grounded = root.world().CreateGameObject("stuck");
            grounded.transform().SetParent(&root.transform());
            body._objectsToEnableOnGrounded.push_back(ChildRef<Engine::Transform>::To(root, grounded.transform()));
            Engine::GameObject& trail = root.world().CreateGameObject("trail");
            trail.transform().SetParent(&root.transform());
            body._trailRenderer = ChildRef<Engine::TrailRenderer>::To(root, trail.AddComponent<Engine::TrailRenderer>());
            body._particleSystems.push_back(ChildRef<Engine::ParticleSystem>::To(root, AddParticles(root, 1, 1)));
            body._delayReturnToPool = 3;
        }, false);
        templates.Add("arrow-hit", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            root.AddComponent<Effects::VisualEffectWithAutocomplete>()._key = "arrow-hit";
        }, false);
        templates.Add("Views/Projectile", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            root.AddComponent<SimEntityView>();
            root.AddComponent<ProjectileView>();
            // The sound refers to the entity view on the same root, so that view has to be added
            // first.
            auto& sound = root.AddComponent<ProjectileSound>();
            sound._entityView = ChildRef<SimEntityView>::To(root, *root.GetComponent<SimEntityView>());
            sound.OnEnableKey = "launch";
            sound.AttachedSoundKey = "whistle";
            sound.OnGroundKey = "thud";
            sound.OnDisableKey = "hit";
        }, false);
        // Filled last, once the templates exist. Stone and fireball have no entry, so tests can
        // ask for their codes but have no body to take for them.
        provider.templates = {{"arrow", templates.Get("arrow")}, {"arrow-hit", templates.Get("arrow-hit")}};
    }

    // The card decides what is fired, despite the name: Arrow(21) is a melee squad's projectile
    // and gets no body.
    SimKit::EntityHandle Arrow(int64_t card) {
        const SimKit::EntityHandle e = frame->Create();
        Projectile p;
        p.CardSettings.Id = SimKit::SimAssetId{card};
        frame->Add<Projectile>(e, p);
        return e;
    }
};

TEST_F(Projectiles, CodesComeFromTheSpellTheSquadsRangedAttackOrTheTowersAttack) {
    struct Case {
        int64_t card;
        bool found;
        std::string body, hit;
    };
    const std::vector<Case> cases = {{20, true, "arrow", "arrow-hit"}, {21, false, "", ""}, {22, true, "stone", "stone-hit"},
                                     {23, true, "fireball", "fireball-hit"}, {99, false, "", ""}};
    for (const Case& c : cases) {
        // Filled with junk so that cards 21 and 99 show both strings being cleared, not merely
        // left alone. No asset added here has id 99.
        std::string body = "x", hit = "y";
        EXPECT_EQ(ProjectileView::GetCodes(*frame, frame->FindAsset<CardSettings>(SimKit::SimAssetId{c.card}), body, hit), c.found) << c.card;
        EXPECT_EQ(body, c.body) << c.card;
        EXPECT_EQ(hit, c.hit) << c.card;
    }
}

TEST_F(Projectiles, AStraightProjectilesCardWinsOverThePlainOne) {
    // The plain component names card 21, which has no codes, so arrow can only come from card 20
    // on the straight one.
    const SimKit::EntityHandle e = Arrow(21);
    StraightProjectile s;
    s.CardSettings.Id = SimKit::SimAssetId{20};
    frame->Add<StraightProjectile>(e, s);
    auto& object = Spawn("Views/Projectile", e);
    auto* view = object.GetComponent<ProjectileView>();
    view->UpdateFromFrame(*frame);
    EXPECT_EQ(view->ProjectileCode(), "arrow");
    ASSERT_NE(view->Body(), nullptr);
}

TEST_F(Projectiles, AMeleeSquadsProjectileHasNoBody) {
    auto& object = Spawn("Views/Projectile", Arrow(21));
    auto* view = object.GetComponent<ProjectileView>();
    view->UpdateFromFrame(*frame);
    // Having no body still counts as initialized, so users of the view must allow for a null
    // Body().
    EXPECT_TRUE(view->IsInitialized());
    EXPECT_EQ(view->Body(), nullptr);
}

TEST_F(Projectiles, ALandingThatReleasesTheBodyLeavesItOnTheGroundForItsDelay) {
    const SimKit::EntityHandle e = Arrow(20);
    auto& object = Spawn("Views/Projectile", e);
    object.transform().SetPosition({4, 0, 6});
    auto* view = object.GetComponent<ProjectileView>();
    view->UpdateFromFrame(*frame);
    ProjectileBody* body = view->Body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform().parent(), &object.transform());
    ASSERT_NE(body->transform().Find("stuck"), nullptr);
    Engine::GameObject& stuck = body->transform().Find("stuck")->gameObject();
    EXPECT_FALSE(stuck.activeSelf());

    Raise(Grounded(SimKit::EntityHandle{}, true));  // another projectile
    EXPECT_EQ(view->Body(), body);
    Raise(Grounded(e, true));
    EXPECT_EQ(view->Body(), nullptr);
    EXPECT_TRUE(stuck.activeSelf());
    // The released body loses its parent but keeps its world position, so destroying the view
    // afterwards does not take it along.
    EXPECT_EQ(body->transform().parent(), nullptr);
    EXPECT_EQ(body->transform().position(), (Engine::Vector3{4, 0, 6}));
    world.Destroy(object);
    EXPECT_TRUE(provider.returned.empty() || provider.returned.front().first == "arrow-hit");
    // The template's delay is 3 s: at 2.9 s the body is still out, at 3.05 s it is back, once. Hit
    // effects come back through the same list, hence the filter by code.
    Run(2.9);
    EXPECT_EQ(std::count_if(provider.returned.begin(), provider.returned.end(), [](auto& r) { return r.first == "arrow"; }), 0);
    Run(0.15);
    ASSERT_EQ(std::count_if(provider.returned.begin(), provider.returned.end(), [](auto& r) { return r.first == "arrow"; }), 1);
}

TEST_F(Projectiles, ABodyKeptUnderTheViewIsReturnedAtOnceWhenTheViewGoes) {
    const SimKit::EntityHandle e = Arrow(20);
    auto& object = Spawn("Views/Projectile", e);
    auto* view = object.GetComponent<ProjectileView>();
    view->UpdateFromFrame(*frame);
    Engine::GameObject* body = &view->Body()->gameObject();
    Raise(Grounded(e, false));
    EXPECT_NE(view->Body(), nullptr);
    // The body is a child of the object being destroyed, so it has to be handed back before it
    // would go with its parent. No frame runs before the checks, so a delayed return would fail
    // them.
    world.Destroy(object);
    ASSERT_FALSE(provider.returned.empty());
    EXPECT_EQ(provider.returned.back(), (std::pair<std::string, Engine::GameObject*>{"arrow", body}));
    EXPECT_FALSE(body->IsDestroyed());
}

TEST_F(Projectiles, TheLandingPlaysTheHitEffectAtTheViewAndAReusedBodyDrawsNoOldTrail) {
    const SimKit::EntityHandle e = Arrow(20);
    auto& object = Spawn("Views/Projectile", e);
    object.transform().SetPosition({1, 0, 2});
    auto* view = object.GetComponent<ProjectileView>();
    view->UpdateFromFrame(*frame);
    auto* trail = view->Body()->gameObject().GetComponentInChildren<Engine::TrailRenderer>();
    // The trail starts off and cleared and turns on a frame later, so a body moved from its last
    // place to a new view leaves no streak between the two.
    EXPECT_FALSE(trail->enabled());
    EXPECT_EQ(trail->clears(), 1);
    Frame();
    EXPECT_TRUE(trail->enabled());
    Raise(Grounded(e, false));
    Engine::GameObject* hit = nullptr;
    // Keeps the last match; the position check then ties it to the landing.
    for (Engine::GameObject* o : world.Objects())
        if (o->GetComponent<Effects::VisualEffectWithAutocomplete>() != nullptr) hit = o;
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->transform().position(), (Engine::Vector3{1, 0, 2}));
}

TEST_F(Projectiles, SoundsFollowTheProjectilesOwnEvents) {
    const SimKit::EntityHandle e = Arrow(20);
    Spawn("Views/Projectile", e);
    // Spawning alone plays these two, with no update from the frame.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"launch", "whistle (loop)"}));
    Raise(Hit(SimKit::EntityHandle{}));
    Raise(Grounded(e, false));
    // The sound under OnDisableKey is heard at the hit event, while the object still exists.
    Raise(Hit(e));
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"launch", "whistle (loop)", "thud", "hit"}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle
