// The themed arena art: the frozen clip, the lock state and the authoring set-up of its UI effects.
#include "client/progression/trophy_road/TrophyRoadThemedArena.h"

#include <gtest/gtest.h>

#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Testing {
namespace {

using Client::Progression::TrophyRoadThemedArena;
using Client::Progression::UIEffect;

// Builds the arena art by hand: a root with an animation, three child images that each stand for
// one case of the effect set-up, and one particle root for the lock state.
class ThemedArenaTest : public ::testing::Test {
protected:
    ThemedArenaTest() {
        auto& root = world.CreateUIObject("Art");
        art = &root.AddComponent<TrophyRoadThemedArena>();
        art->_animation = &root.AddComponent<Engine::Animation>();
        art->_animation->clips = {{"Idle", 3}};
        // The order matters, as the tests use the index: 0 stays plain, 1 gets its own material
        // and 2 starts with an effect already on it.
        for (const char* name : {"Plain", "Glow", "Ground"}) {
            auto& o = world.CreateUIObject(name);
            o.transform().SetParent(&root.transform());
            images.push_back(&o.AddComponent<::Halvrek::UI::Image>());
        }
        images[1]->material = "Glow";  // an image with a material of its own
        images[2]->gameObject().AddComponent<UIEffect>();
        auto& sparks = world.CreateUIObject("Sparks");
        sparks.transform().SetParent(&root.transform());
        art->_particleRoots = {&sparks.AddComponent<Engine::ParticleSystem>()};
    }
    // Declared before the world, which takes a reference to it, so the loop is built first and
    // destroyed last.
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    TrophyRoadThemedArena* art = nullptr;
    std::vector<::Halvrek::UI::Image*> images;
};

// A time set before Setup is dropped: it still reads 0 afterwards. After Setup the clip stays at
// whatever time is set, here halfway through its 3, yet still counts as playing.
TEST_F(ThemedArenaTest, TheClipIsFrozenAndShowsTheTimeSet) {
    art->SetAnimationTime(1);  // no playing state yet
    EXPECT_FALSE(art->IsFrozen());
    EXPECT_FLOAT_EQ(art->AnimationTime(), 0);
    art->Setup();
    EXPECT_TRUE(art->IsFrozen());
    EXPECT_FLOAT_EQ(art->FramesLength(), 3);
    art->SetAnimationTime(1.5f);
    EXPECT_FLOAT_EQ(art->AnimationTime(), 1.5f);
    EXPECT_TRUE(art->_animation->isPlaying());
}

// The factor and blur mode go in before FastEffectsSetup, which copies them to the effects. Three
// images give two effects, since the one with a material is passed over and only named in the log.
TEST_F(ThemedArenaTest, SetUpGivesPlainImagesEffectsAndLockingSwitchesEffectsAndParticles) {
    Log::ScopedLogCapture log;
    art->Settings().effectFactor = 0.7f;
    art->Settings().blurMode = 2;
    art->FastEffectsSetup();
    ASSERT_EQ(art->_effects.size(), 2u);  // the plain image's new effect and the ground's
    EXPECT_EQ(images[1]->gameObject().GetComponent<UIEffect>(), nullptr);
    for (auto* e : art->_effects) {
        EXPECT_FLOAT_EQ(e->effectFactor, 0.7f);
        EXPECT_EQ(e->blurMode, 2);
        EXPECT_FALSE(e->enabled());
    }
    // Includes the image that got no effect.
    for (auto* image : images) EXPECT_FALSE(image->raycastTarget);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "Count images with material = 1. Names below \nGlow\n");
    // Locking moves the two in opposite directions, effects on and particles off, and unlocking
    // restores both.
    art->SetLockState(true);
    EXPECT_FALSE(art->_particleRoots[0]->gameObject().activeSelf());
    for (auto* e : art->_effects) EXPECT_TRUE(e->enabled());
    art->SetLockState(false);
    EXPECT_TRUE(art->_particleRoots[0]->gameObject().activeSelf());
    for (auto* e : art->_effects) EXPECT_FALSE(e->enabled());
}

}  // namespace
}  // namespace Halvrek::Testing
