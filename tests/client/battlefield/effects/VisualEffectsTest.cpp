/*
 * Drives effects through their whole life on simulated time: a typical test registers a template,
 * takes an instance of it from the pool, starts it, then advances the clock with Run or Frame
 * until the effect goes back by itself. A return is seen from outside, as the object switching off
 * and often as a rise in the pool's free count for that key. The waits are chosen to fall just
 * before and just after the expected moment, so changing a lifetime in a template means changing
 * the waits that follow it. The last tests cover lookup by key and type, and an effect that counts
 * as a UI element.
 */
#include <gtest/gtest.h>

#include "client/battlefield/effects/VisualEffectProvider.h"
#include "client/battlefield/effects/VisualEffects.h"
#include "platform/engine/RectTransform.h"
#include "tests/client/battlefield/effects/EffectsRig.h"

namespace Halvrek::Effects {
namespace {

using Testing::EffectsRig;

struct PooledEffects : EffectsRig {
    // Each pair is the lower and upper start lifetime of one particle system, and an empty list
    // gives an effect without particles. The reference returned is the template, which tests hand
    // to the pool to get a working instance.
    VisualEffectWithAutocomplete& Autocomplete(const std::string& key, std::vector<std::pair<float, float>> lifetimes) {
        return Template<VisualEffectWithAutocomplete>(key, [&](Engine::GameObject& root, VisualEffectWithAutocomplete& e) {
            for (auto [lo, hi] : lifetimes) e._particles.push_back(Ref(root, AddParticles(root, lo, hi)));
        });
    }
};

TEST_F(PooledEffects, TakingAndReturningReparentsToTheOriginAndSwitchesOff) {
    auto& effect = Autocomplete("Fx/Hit", {{1, 1}});
    Engine::GameObject& parent = world.CreateGameObject("unit");
    parent.transform().SetPosition({3, 0, 4});
    auto* instance = pool->GetSceneObject(effect, &parent.transform());
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(instance->IsUIElement());
    EXPECT_EQ(instance->transform().parent(), &parent.transform());
    // The parent stands at (3, 0, 4) and the instance reports the same world position, so it was
    // placed on its parent without an offset of its own.
    EXPECT_EQ(instance->transform().position(), (Engine::Vector3{3, 0, 4}));
    EXPECT_TRUE(instance->gameObject().activeSelf());
    instance->Dispose();
    EXPECT_FALSE(instance->gameObject().activeSelf());
    EXPECT_NE(instance->transform().parent(), &parent.transform());
    EXPECT_EQ(pool->FreeCount("Fx/Hit"), 1u);
}

TEST_F(PooledEffects, AnEffectWithoutPoolHandlerStaysWhereItIsOnDispose) {
    auto& effect = Autocomplete("Fx/Loose", {});
    // Copying the template straight through the world bypasses the pool, so nothing is attached
    // that would take the effect back. Dispose then has to leave it both switched on and in place.
    Engine::GameObject& copy = world.Instantiate(effect.gameObject());
    auto* loose = copy.GetComponent<VisualEffectWithAutocomplete>();
    loose->SetWorldPosition({1, 2, 3});
    loose->Dispose();
    EXPECT_TRUE(copy.activeSelf());
    EXPECT_EQ(copy.transform().position(), (Engine::Vector3{1, 2, 3}));
}

TEST_F(PooledEffects, AutocompleteReturnsAfterTheLongestStartLifetime) {
    // The ranges are 1.2 to 1.2 and 0.5 to 2.0. The longest possible lifetime is the largest upper
    // bound, 2.0, and that sets the return time.
    auto& effect = Autocomplete("Fx/Spark", {{1.2f, 1.2f}, {0.5f, 2.0f}});
    EXPECT_FLOAT_EQ(effect.GetMaxParticleLifetime(), 2.0f);
    auto* instance = pool->GetSceneObject(effect, nullptr);
    instance->Activate(Engine::Vector3{5, 0, 1});
    EXPECT_EQ(instance->transform().position(), (Engine::Vector3{5, 0, 1}));
    for (auto* s : instance->Particles()) EXPECT_TRUE(s->isPlaying());
    // At 1.9 s the 2.0 s lifetime has not run out. The next 0.15 s brings the total to 2.05 s,
    // just past it.
    Run(1.9);
    EXPECT_TRUE(instance->gameObject().activeSelf());
    Run(0.15);
    EXPECT_FALSE(instance->gameObject().activeSelf());
    EXPECT_EQ(pool->FreeCount("Fx/Spark"), 1u);
    for (auto* s : instance->Particles()) EXPECT_FALSE(s->isPlaying());
}

TEST_F(PooledEffects, AutocompleteWithoutParticlesReturnsNextFrameOrAtOnceWhenSwitchedOff) {
    auto& effect = Autocomplete("Fx/Empty", {});
    auto* active = pool->GetSceneObject(effect, nullptr);
    active->Activate(Engine::Vector3{});
    // With no particles there is no lifetime to wait for, yet the return does not happen inside
    // Activate while the object is active: it takes one frame.
    EXPECT_TRUE(active->gameObject().activeSelf());
    Frame();
    EXPECT_FALSE(active->gameObject().activeSelf());

    // Under a switched-off parent the instance has its own flag on but is not active in the
    // hierarchy. In that state Activate returns it within the call, with no frame in between.
    Engine::GameObject& hidden = world.CreateGameObject("hidden");
    hidden.SetActive(false);
    auto* inactive = pool->GetSceneObject(effect, &hidden.transform());
    ASSERT_TRUE(inactive->gameObject().activeSelf());
    inactive->Activate(Engine::Vector3{});
    EXPECT_FALSE(inactive->gameObject().activeSelf());
    // One free instance, not two, shows that the second request reused the object the first one
    // gave back.
    EXPECT_EQ(pool->FreeCount("Fx/Empty"), 1u);
}

TEST_F(PooledEffects, DeactivateAfterCompleteLeavesTheUnitAndKeepsEmittingUntilReturned) {
    auto& effect = Autocomplete("Fx/Footprint", {{1, 1}});
    Engine::GameObject& unit = world.CreateGameObject("unit");
    auto* footprint = pool->GetSceneObject(effect, &unit.transform());
    // The qualified name calls the base class's Activate without arguments, not the overload
    // taking a position that the other autocomplete tests use.
    footprint->VisualEffect::Activate();
    // The effect is detached from the unit and left at the given point, so it no longer moves with
    // its former parent. It plays on there: at 0.5 s the 1 s particles still run, and at 1.1 s the
    // effect has been returned.
    footprint->DeactivateAfterComplete({7, 0, 2});
    EXPECT_EQ(footprint->transform().parent(), nullptr);
    EXPECT_EQ(footprint->transform().position(), (Engine::Vector3{7, 0, 2}));
    Run(0.5);
    EXPECT_TRUE(footprint->Particles().front()->isPlaying());
    Run(0.6);
    EXPECT_FALSE(footprint->gameObject().activeSelf());
}

TEST_F(PooledEffects, AnEffectEndedByItsOwnerIsNotReturnedASecondTimeByItsTimer) {
    auto& effect = Autocomplete("Fx/Early", {{1, 1}});
    auto* first = pool->GetSceneObject(effect, nullptr);
    first->Activate(Engine::Vector3{});
    Run(0.3);
    // The timer set by Activate would fire at 1.0 s. Ending the effect at 0.3 s has to cancel it,
    // because the pool can hand the same object to someone else before then.
    first->Dispose();
    EXPECT_FALSE(first->HasPendingReturn());
    auto* again = pool->GetSceneObject(effect, nullptr);
    // The rest of the test means something only if the pool hands out the same object again. It is
    // not activated this time, so a switch-off during the next second could come only from the old
    // timer, whose 1.0 s mark passes in that wait.
    ASSERT_EQ(again, first);
    Run(1.0);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(pool->FreeCount("Fx/Early"), 0u);
}

TEST_F(PooledEffects, TimerAndLineEffectsReturnAfterTheirTimes) {
    auto& timer = Template<VisualEffectWithTimer>("Fx/Timer", [](Engine::GameObject&, VisualEffectWithTimer& e) { e._lifeTime = 0.4f; });
    auto& line = Template<VisualEffectTwoPoints>("Fx/Line", [](Engine::GameObject& root, VisualEffectTwoPoints& e) {
        e._liveTime = 0.8f;
        e._lineRenderer = Ref(root, root.AddComponent<Engine::LineRenderer>());
    });
    auto* t = pool->GetSceneObject(timer, nullptr);
    auto* l = pool->GetSceneObject(line, nullptr);
    t->Activate(Engine::Vector3{1, 0, 0});
    // SetupLine both places the line and starts its lifetime, so no separate Activate is needed.
    // After 0.5 s the 0.4 s timer effect is gone and the 0.8 s line remains; at 0.85 s the line is
    // gone too.
    l->SetupLine({0, 0, 0}, {0, 0, 5});
    const auto& points = l->gameObject().GetComponent<Engine::LineRenderer>()->positions();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], (Engine::Vector3{0, 0, 5}));
    Run(0.5);
    EXPECT_FALSE(t->gameObject().activeSelf());
    EXPECT_TRUE(l->gameObject().activeSelf());
    Run(0.35);
    EXPECT_FALSE(l->gameObject().activeSelf());
}

TEST_F(PooledEffects, ChainLightningScrollsSmoothlyAndJumpsOncePerPeriod) {
    // The test keeps its own pointer to the material the renderer uses, which lets it read the
    // texture offset that the running effect writes.
    auto material = std::make_shared<Engine::Material>();
    auto& lightning = Template<VisualEffectChainLightning>("Fx/Chain", [&](Engine::GameObject& root, VisualEffectChainLightning& e) {
        auto& renderer = root.AddComponent<Engine::LineRenderer>();
        // Starts as false so that the true seen after SetupLine must come from the effect. The end
        // points are given in world coordinates.
        renderer.useWorldSpace = false;
        renderer.sharedMaterials.push_back(material);
        e._lineRenderer = Ref(root, renderer);
        // Long enough that the effect does not return during the 1 s measured below.
        e._liveTime = 5;
        e._periodTime = 0.2f;
        e._textureConstantVelocity = {1, 0};
        e._texturePeriodicVelocity = {0, 0.5f};
    });
    auto* chain = pool->GetSceneObject(lightning, nullptr);
    chain->SetupLine({0, 0, 0}, {2, 0, 2});
    EXPECT_TRUE(chain->gameObject().GetComponent<Engine::LineRenderer>()->useWorldSpace);
    Run(1.0);
    const Engine::Vector2 offset = material->GetTextureOffset(VisualEffectChainLightning::MainTexture);
    // A steady 1 unit per second gives an x offset near 1.0 after 1 s. The y offset jumps by 0.5
    // every 0.2 s, so dividing it by 0.5 gives the number of jumps, about 1.0 / 0.2 = 5. The
    // tolerance allows one jump more or less, depending on how frames fall against the period.
    EXPECT_NEAR(offset.x, 1.0f, 0.06f);
    EXPECT_NEAR(offset.y / 0.5f, 5.0f, 1.01f);
}

TEST_F(PooledEffects, MovingEffectStopsNearItsTargetAndReturnsAfterItsDelay) {
    auto& moving = Template<VisualEffectWithMovement>("Fx/Move", [](Engine::GameObject& root, VisualEffectWithMovement& e) {
        e._velocity = 10;
        e._delayDestroy = 0.3f;
        e._particles.push_back(Ref(root, AddParticles(root, 1, 1)));
    });
    auto* effect = pool->GetSceneObject(moving, nullptr);
    effect->SetWorldPosition({0, 0, 0});
    // At 10 units per second the 5 units take about 0.5 s. The effect is still moving at 0.4 s and
    // has stopped by 0.55 s. The 0.3 s delay counts from the stop, so it is still on then and has
    // been returned by 0.9 s.
    effect->SetupTargetPosition({5, 0, 0});
    Run(0.4);
    EXPECT_TRUE(effect->IsMoving());
    Run(0.15);
    EXPECT_FALSE(effect->IsMoving());
    EXPECT_TRUE(effect->gameObject().activeSelf());
    Run(0.35);
    EXPECT_FALSE(effect->gameObject().activeSelf());
}

TEST_F(PooledEffects, ShowHideEffectReturnsOnceItsHideGroupHasPlayedOut) {
    auto& noHide = Template<VisualEffectWithShowHideParticles>("Fx/NoHide", [](Engine::GameObject& root, VisualEffectWithShowHideParticles& e) {
        e._showParticles.push_back(Ref(root, AddParticles(root, 1, 1)));
    });
    auto& withHide = Template<VisualEffectWithShowHideParticles>("Fx/Hide", [](Engine::GameObject& root, VisualEffectWithShowHideParticles& e) {
        e._showParticles.push_back(Ref(root, AddParticles(root, 1, 1)));
        // The hide group emits for 0.3 s and its last particles live 0.2 s more, about 0.5 s in
        // all, so one frame plus 0.55 s outlasts it. Looping is off so that the group comes to an
        // end.
        auto& hide = AddParticles(root, 0.2f, 0.2f);
        hide.loop = false;
        hide.duration = 0.3f;
        e._hideParticles.push_back(Ref(root, hide));
    });
    auto* a = pool->GetSceneObject(noHide, nullptr);
    auto* b = pool->GetSceneObject(withHide, nullptr);
    a->Activate();
    b->Activate();
    a->Deactivate();
    b->Deactivate();
    Frame();
    // Without a hide group there is nothing to play out, so the first effect is back after a
    // single frame.
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(b->gameObject().activeSelf());
    Run(0.55);
    EXPECT_FALSE(b->gameObject().activeSelf());
}

TEST_F(PooledEffects, SmoothDecayFadesTheStartAlphaAndRestoresItOnReturn) {
    auto& decay = Template<VisualEffectWithSmoothDecay>("Fx/Decay", [](Engine::GameObject& root, VisualEffectWithSmoothDecay& e) {
        auto& system = AddParticles(root, 1, 1);
        system.startColor.a = 0.8f;
        e._particles.push_back(Ref(root, system));
    });
    Engine::GameObject& unit = world.CreateGameObject("unit");
    unit.transform().SetPosition({2, 0, 2});
    auto* effect = pool->GetSceneObject(decay, &unit.transform());
    effect->Activate();
    Engine::ParticleSystem* system = effect->gameObject().GetComponentInChildren<Engine::ParticleSystem>();
    EXPECT_TRUE(system->isPlaying());
    Frame(0.05);
    // The values fit a linear fade over 0.5 s. Deactivate takes the first step itself, using the
    // last frame's 0.05 s: 0.8 * 0.9 = 0.72. Another 0.2 s brings the factor to 0.5, and the final
    // 0.35 s goes past the end, which returns the effect.
    effect->Deactivate();
    EXPECT_EQ(effect->transform().parent(), nullptr);
    EXPECT_EQ(effect->transform().position(), (Engine::Vector3{2, 0, 2}));
    EXPECT_NEAR(system->startColor.a, 0.8f * 0.9f, 1e-4);
    Run(0.2);
    EXPECT_NEAR(system->startColor.a, 0.8f * 0.5f, 1e-4);
    Run(0.35);
    EXPECT_FALSE(effect->gameObject().activeSelf());
    // The faded alpha lives on the particle system that goes back to the pool, so it must be
    // restored or the next user would get an invisible effect.
    EXPECT_FLOAT_EQ(system->startColor.a, 0.8f);

    auto& bare = Template<VisualEffectWithSmoothDecay>("Fx/Bare");
    auto* empty = pool->GetSceneObject(bare, nullptr);
    // With no particles to fade, the return happens inside Deactivate itself.
    empty->Deactivate();
    EXPECT_FALSE(empty->gameObject().activeSelf());
}

// Hands out the same list for whatever label is asked and records the label, so the test can check
// which one the provider requests.
struct ListedTemplates final : ILabelledTemplates {
    std::vector<const Engine::GameObject*> list;
    std::vector<std::string> asked;
    std::vector<const Engine::GameObject*> LoadTemplatesByLabel(const std::string& label) override {
        asked.push_back(label);
        return list;
    }
};

TEST_F(PooledEffects, TutorialEffectsAreFoundByKeyAndType) {
    auto& highlight = Template<VisualEffectWithShowHideParticles>("Fx/Highlight");
    auto& other = Template<VisualEffectWithTimer>("Fx/Other");
    auto& duplicate = Template<VisualEffectWithTimer>("Fx/Duplicate");
    // Two templates now share a key but differ in type. The first one listed wins: the count stays
    // at 2 and the key still leads to the highlight. Had the duplicate replaced it, the lookup as
    // a timer effect below would succeed.
    duplicate._key = "Fx/Highlight";
    ListedTemplates assets;
    assets.list = {&highlight.gameObject(), &other.gameObject(), &duplicate.gameObject()};
    VisualEffectProvider provider(assets);
    VisualEffectWithShowHideParticles* found = nullptr;
    // Nothing can be found until PrepareTutorialEffects has loaded the templates.
    EXPECT_FALSE(provider.TryGetVisualEffect("Fx/Highlight", found));
    provider.PrepareTutorialEffects();
    EXPECT_EQ(assets.asked, std::vector<std::string>{"tutorial"});
    EXPECT_EQ(provider.Count(), 2u);
    ASSERT_TRUE(provider.TryGetVisualEffect("Fx/Highlight", found));
    EXPECT_EQ(found, &highlight);
    VisualEffectWithTimer* timer = nullptr;
    EXPECT_FALSE(provider.TryGetVisualEffect("Fx/Highlight", timer));
    EXPECT_FALSE(provider.TryGetVisualEffect("", found));
    EXPECT_FALSE(provider.TryGetVisualEffect("Fx/Missing", found));
    EXPECT_TRUE(provider.TryGetVisualEffect("Fx/Other", timer));
}

TEST_F(PooledEffects, AUIEffectIsFiledUnderThePoolsUIRoot) {
    templates.Add("Fx/Tap", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
        // The key is set by hand here because the template is added directly, without the Template
        // helper that the other tests use.
        root.AddComponent<VisualEffectWithTimer>()._key = "Fx/Tap";
    });
    auto* tap = pool->GetSceneObject(*templates.Get("Fx/Tap")->GetComponent<VisualEffectWithTimer>(), nullptr);
    EXPECT_TRUE(tap->IsUIElement());
}

}  // namespace
}  // namespace Halvrek::Effects
