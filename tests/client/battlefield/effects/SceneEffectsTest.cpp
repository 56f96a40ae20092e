/*
 * Drives pooled rings, tap marks and a wheel that turns with its cart, all on the manual clock. A
 * ring is built by Ring, taken from the pool and told to Show or Hide; its scaler then changes the
 * canvas width over the following frames, and OnHided reports once it has shrunk. The run times
 * fall on either side of a phase's end, so changing a phase's length means changing them too.
 */
#include <gtest/gtest.h>

#include "client/battlefield/effects/SceneEffects.h"
#include "tests/client/battlefield/effects/EffectsRig.h"

namespace Halvrek::Effects {
namespace {

struct SceneEffects : Testing::EffectsRig {
    std::shared_ptr<Engine::TweenManager> tweens = std::make_shared<Engine::TweenManager>(loop);

    void SetUp() override {
        // Bound before the base set-up, because that starts the container.
        container.BindInstance(tweens);
        EffectsRig::SetUp();
    }

    // A ring: a scaler on a canvas child with an image, and an optional highlight child with particles.
    RangeEffect& Ring(const std::string& key, std::vector<FakeProjectorScaler::ImageMaterial> materials = {}) {
        return Template<RangeEffect>(key, [&](Engine::GameObject& root, RangeEffect& ring) {
            Engine::GameObject& canvas = root.world().CreateUIObject("canvas");
            canvas.transform().SetParent(&root.transform());
            auto& image = canvas.AddComponent<UI::Image>();
            image.color.a = 0.6f;
            auto& scaler = root.AddComponent<FakeProjectorScaler>();
            scaler._canvasRectTransform = Ref(root, canvas.transform());
            scaler._image = Ref(root, image);
            // Moved out of the parameter, so the list is there for one run of this builder only.
            scaler._imageMaterials = std::move(materials);
            ring._scaler = Ref(root, scaler);
            Engine::GameObject& highlight = root.world().CreateGameObject("highlight");
            highlight.transform().SetParent(&root.transform());
            highlight.SetActive(false);
            ring._effectsGO = Ref(root, highlight.transform());
            auto& particles = AddParticles(highlight, 1, 1);
            ring._effectsParticleSystem.push_back(Ref(root, particles));
            // Paired by index with the particle system above. Show multiplies it by the ring's
            // width: for radius 2 that is 0.5 * 4 = 2.
            ring._startSizes.push_back(0.5f);
        });
    }
    static FakeProjectorScaler& ScalerOf(RangeEffect& ring) { return *ring.gameObject().GetComponent<FakeProjectorScaler>(); }
    // The full width, twice the radius given to Show: Show(1) ends at 2.
    static float Width(RangeEffect& ring) { return ScalerOf(ring).Canvas()->sizeDelta.x; }
};

TEST_F(SceneEffects, ARingGrowsFromNothingAndPicksItsMaterialAsItPassesEachSize) {
    auto& ring = Ring("Fx/Ring", {{3, "small"}, {5, "medium"}, {100, "large"}});
    auto* shown = pool->GetSceneObject(ring, nullptr);
    EXPECT_FLOAT_EQ(Width(*shown), 0);
    EXPECT_FLOAT_EQ(ScalerOf(*shown).BaseAlpha(), 0.6f);
    shown->Show(1, true);
    Run(0.25);
    EXPECT_FLOAT_EQ(Width(*shown), 2);
    auto* image = shown->gameObject().GetComponentInChildren<UI::Image>();
    EXPECT_EQ(image->material, "small");
    shown->Show(3, true);
    std::vector<std::string> seen;
    // The width grows from 2 to 6 within 0.2 s and passes the limits 3 and 5 on the way. The
    // radius ends at 3, so comparing that instead would not get to large.
    for (int i = 0; i < 8; ++i) {
        Frame(0.025);
        if (seen.empty() || seen.back() != image->material) seen.push_back(image->material);
    }
    EXPECT_FLOAT_EQ(Width(*shown), 6);
    EXPECT_EQ(seen, (std::vector<std::string>{"small", "medium", "large"}));
    EXPECT_FALSE(ScalerOf(*shown).IsResizing());
}

TEST_F(SceneEffects, HidingAnOpponentRingHighlightsItThenShrinksAndReportsOnce) {
    auto& ring = Ring("Fx/EnemyRing");
    auto* shown = pool->GetSceneObject(ring, nullptr);
    int hided = 0;
    shown->OnHided.push_back([&](RangeEffect& r) {
        ++hided;
        EXPECT_EQ(&r, shown);
    });
    shown->Show(2, false);
    auto* particles = shown->gameObject().GetComponentInChildren<Engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(particles->startSize, 0.5f * 2 * 2);
    Run(0.3);
    shown->Hide(false, true);
    // AddParticles puts the system on a child of its own, so the highlight is that child's parent.
    Engine::GameObject& highlight = particles->gameObject().transform().parent()->gameObject();
    EXPECT_TRUE(highlight.activeSelf());
    // The highlight holds the full width 4 for about 1 s: still there at 0.9 s, gone at 1.05 s,
    // and then the ring shrinks. The last 0.5 s would expose a second report.
    Run(0.9);
    EXPECT_FLOAT_EQ(Width(*shown), 4);
    Run(0.15);
    EXPECT_FALSE(highlight.activeSelf());
    Run(0.3);
    EXPECT_FLOAT_EQ(Width(*shown), 0);
    Run(0.5);
    EXPECT_EQ(hided, 1);
}

TEST_F(SceneEffects, HidingAnOwnRingShrinksAtOnceAndShowCancelsAHighlight) {
    auto& ring = Ring("Fx/OwnRing");
    auto* own = pool->GetSceneObject(ring, nullptr);
    int hided = 0;
    own->OnHided.push_back([&](RangeEffect&) { ++hided; });
    own->Show(2, true);
    Run(0.3);
    own->Hide(true, true);
    EXPECT_FALSE(own->IsHighlighting());
    Run(0.3);
    EXPECT_FLOAT_EQ(Width(*own), 0);
    EXPECT_EQ(hided, 1);

    // The ring has already shrunk, so this starts another highlight for Show to cancel. 1.5 s
    // would be enough for highlight and shrinking, so a count still at 1 means a cancelled hide
    // does not report.
    own->Hide(false, true);
    EXPECT_TRUE(own->IsHighlighting());
    own->Show(1, false);
    EXPECT_FALSE(own->IsHighlighting());
    Run(1.5);
    EXPECT_EQ(hided, 1);
    EXPECT_FLOAT_EQ(Width(*own), 2);
}

TEST_F(SceneEffects, ABodySpinsOnlyOnceItsMeasuredSpeedPassesTheThreshold) {
    struct Case {
        float speed;
        std::vector<bool> spins;  // per frame after the first
    };
    // At speed 0.04 a frame covers about 0.00067 and the wheel turns on every third one, so ground
    // covered in skipped frames adds up until the step is large enough. At 2.0 a single frame is
    // enough.
    const std::vector<Case> cases = {{0.04f, {false, false, true, false, false, true}}, {2.0f, {true, true, true}}};
    for (const Case& c : cases) {
        Engine::GameObject& object = world.CreateGameObject("cart");
        Engine::GameObject& wheel = world.CreateGameObject("wheel");
        wheel.transform().SetParent(&object.transform());
        auto& spin = object.AddComponent<RotateBodyBySpeed>();
        spin.bodyTransform = Ref(object, wheel.transform());
        spin.rotateOffset = {10, 0, 0};
        const double dt = 1.0 / 60;
        Frame(dt);
        for (bool expected : c.spins) {
            const Engine::Vector3 before = wheel.transform().localEulerAngles();
            object.transform().SetPosition(object.transform().position() + Engine::Vector3{c.speed * static_cast<float>(dt), 0, 0});
            Frame(dt);
            const float turned = wheel.transform().localEulerAngles().x - before.x;
            EXPECT_EQ(std::abs(turned) > 1e-4f, expected) << c.speed;
            if (expected && c.speed > 1) {
                // The turn is speed times rotateOffset per frame, not per second: 2 * 10 = 20
                // degrees. Three frames reach 60, still below 90, where reading back an x Euler
                // angle can become ambiguous.
                EXPECT_NEAR(turned, 2.0f * 10, 0.05f);
            }
        }
        world.Destroy(object);
    }
}

TEST_F(SceneEffects, ATapMarkPopsShrinksAndReturnsItself) {
    auto& tap = Template<TapEffect>("Fx/Tap");
    pool->WarmSceneObjectsWithoutDelay(tap, 1);
    // Longer than a mark's life, so a warmed copy that ran its course would show up as a second
    // return.
    Run(1.0);
    EXPECT_EQ(pool->FreeCount("Fx/Tap"), 1u);  // a warmed mark does not return itself again
    auto* mark = pool->GetSceneObject(tap, nullptr);
    // At 0.1 s the mark is at scale 1.2, at 0.35 s it is still active, and by 0.65 s it has gone
    // back to the pool by itself.
    Frame(0.1);
    EXPECT_NEAR(mark->transform().localScale().x, 1.2f, 1e-3);
    Frame(0.25);
    EXPECT_TRUE(mark->gameObject().activeSelf());
    Run(0.3);
    EXPECT_FALSE(mark->gameObject().activeSelf());
    EXPECT_EQ(pool->FreeCount("Fx/Tap"), 1u);
}

}  // namespace
}  // namespace Halvrek::Effects
