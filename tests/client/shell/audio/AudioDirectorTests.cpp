/*
 * Checks AudioDirector through its visible effects: mixer volumes in decibels, pooled sources,
 * attached sounds and the stored on/off switches. Restart builds the store, loop, world and
 * director anew over the same directory, so the preference file is what links one session to the
 * next. Time moves only through RunFrame, mostly by way of Run, which lets the tests compare fades
 * and clip ends with exact sums. The chance roll comes from a field that a test can change between
 * requests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "client/shell/audio/AudioDirector.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client {
namespace {

class AudioDirectorTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
    std::unique_ptr<Tasks::FrameLoop> loop;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<AudioDirector> director;
    // The director's callback reads this field through the fixture at each roll, so a new value
    // counts from the next request on, and Restart leaves it as it is.
    float roll = 0;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("audio-director-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Restart();
    }
    void TearDown() override {
        Shutdown();
        std::filesystem::remove_all(dir);
    }
    // Tears down users before what they use: the director refers to the world, and the world to
    // the loop. Resetting an empty pointer does nothing, so Restart can call this on the first
    // SetUp as well.
    void Shutdown() {
        director.reset();
        world.reset();
        loop.reset();
        PlayerPrefsHelper::SetStore(nullptr);
        store.reset();
    }
    void Restart() {
        Shutdown();
        store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
        PlayerPrefsHelper::SetStore(store.get());
        loop = std::make_unique<Tasks::FrameLoop>();
        world = std::make_unique<Engine::World>(*loop);
        AudioSettingsSO settings;
        // Each group is registered twice under the same name, in the world's mixer and in the
        // director's settings, because the director drives the mixer's volume by that name.
        for (MixerGroup g : {MixerGroup::Background, MixerGroup::Effects, MixerGroup::UI}) {
            world->audio().AddGroup(MixerGroupName(g));
            settings._audioMixers.push_back({MixerGroupName(g), 1.0f, g});
        }
        director = std::make_unique<AudioDirector>(*world, settings, [this] { return roll; });
    }
    // The lookup result is dereferenced unchecked, so the group must be one that Restart has
    // added.
    float Decibels(const char* group) { return *world->audio().GetFloat(std::string(group) + "Volume"); }
    void Run(double seconds, double step = 0.1) {
        // Ten additions of 0.1 give slightly less than 1.0. Without the small margin, Run(1.0)
        // would take an eleventh step and the fade values would be off by one frame.
        for (double t = 0; t < seconds - 1e-9; t += step) loop->RunFrame(step);
    }
    static Sound Clip(const char* name, float length) {
        Sound s;
        s._clip = name;
        s._clipLength = length;
        s._mixerGroup = MixerGroup::Effects;
        return s;
    }
};

// Decibels follow the volume in a straight line from -80 at 0 to 0 at 1. After one second the
// volume is 0.5, which gives -40; after two it is 1, which gives 0.
TEST_F(AudioDirectorTest, GroupsStartSilentAndFadeInAtHalfAVolumePerSecond) {
    loop->RunFrame(0); // first frame: no time passes
    EXPECT_FLOAT_EQ(Decibels("Background"), -80);
    EXPECT_FLOAT_EQ(Decibels("UI"), -80);
    Run(1.0);
    EXPECT_NEAR(Decibels("Background"), -40, 0.01);
    EXPECT_NEAR(*director->CurrentVolume(MixerGroup::Effects), 0.5f, 1e-4);
    Run(1.0);
    EXPECT_NEAR(Decibels("Background"), 0, 0.01);
    // Half a second more would bring the volume to 1.25 if the fade were not held at its target.
    Run(0.5);
    EXPECT_FLOAT_EQ(Decibels("Effects"), 0); // does not pass the target
}

TEST_F(AudioDirectorTest, SwitchesFadeTheirGroupsAndSurviveARestart) {
    EXPECT_TRUE(director->BackgroundSoundEnabled());
    EXPECT_TRUE(director->EffectsSoundEnabled());
    // A full fade-in takes 2 seconds, so both groups stand at 0 dB before the switch is used.
    Run(2.1);
    director->UpdateBackgroundSound(false);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(store->GetInt("music_status", -1), 0);
    Run(1.0);
    EXPECT_NEAR(Decibels("Background"), -40, 0.01);
    EXPECT_FLOAT_EQ(Decibels("Effects"), 0); // not tied to the music switch
    Run(1.0);
    EXPECT_NEAR(Decibels("Background"), -80, 0.01);

    director->UpdateEffectsSound(false);
    Restart();
    EXPECT_FALSE(director->BackgroundSoundEnabled());
    EXPECT_FALSE(director->EffectsSoundEnabled());
    // Turning music back on must rewrite its own key alone; the effects key still reads 0 after
    // the second restart.
    director->UpdateBackgroundSound(true);
    Restart();
    EXPECT_TRUE(director->BackgroundSoundEnabled());
    EXPECT_EQ(store->GetInt("soundEffects_status", -1), 0);
}

TEST_F(AudioDirectorTest, AnyStoredValueOtherThanOneIsOff) {
    // A value of 2 would pass a plain non-zero test, so it shows that only 1 counts as on. The
    // effects key is not written here, and a missing key means on.
    store->SetInt("music_status", 2);
    store->Save();
    Restart();
    EXPECT_FALSE(director->BackgroundSoundEnabled());
    EXPECT_TRUE(director->EffectsSoundEnabled());
}

TEST_F(AudioDirectorTest, PoolReusesSourcesFreedByTheirClipLength) {
    Sound a = Clip("a", 1.0f), b = Clip("b", 1.0f), c = Clip("c", 1.0f);
    PooledSound* first = director->PlaySound(&a, false);
    PooledSound* second = director->PlaySound(&b, false);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->audioSource().outputAudioMixerGroup, "Effects");
    // Both clips end at 1.0, so both sources are free by now. The next request takes the earlier
    // one, and the pool stays at two.
    Run(1.1);
    EXPECT_FALSE(first->IsTaken());
    EXPECT_EQ(director->PlaySound(&c, false), first);
    EXPECT_EQ(director->pooledSounds().size(), 2u);
    EXPECT_EQ(&first->sceneObject().transform().parent()->gameObject(), &director->audioContainer().gameObject());
}

TEST_F(AudioDirectorTest, RequestsWithoutClipOrFailingChanceTakeNoSource) {
    Sound none = Clip("", 1.0f), rare = Clip("r", 1.0f);
    rare._chance = 0.25f;
    EXPECT_EQ(director->PlaySound(nullptr, false), nullptr);
    EXPECT_EQ(director->PlaySound(&none, false), nullptr);
    roll = 0.3f;
    EXPECT_EQ(director->PlaySound(&rare, false), nullptr);
    EXPECT_TRUE(director->pooledSounds().empty());
    // A roll equal to the chance still plays: 0.3 against 0.25 was refused, 0.25 against 0.25
    // passes. The refused requests did not add a source to the pool.
    roll = 0.25f;
    EXPECT_NE(director->PlaySound(&rare, false), nullptr);
}

TEST_F(AudioDirectorTest, EarlyStopDoesNotCutTheNextSoundOnTheSameSource) {
    Sound shortClip = Clip("short", 1.0f), longClip = Clip("long", 5.0f);
    PooledSound* pooled = director->PlaySound(&shortClip, false);
    Run(0.2);
    // Stopped at 0.2, while the end of the first clip was due at 1.0. The long clip starts on the
    // same source at 0.2, is checked at 1.7 and ends at 5.2.
    pooled->Disable();
    ASSERT_EQ(director->PlaySound(&longClip, false), pooled);
    Run(1.5); // past the first clip's stop
    EXPECT_TRUE(pooled->IsTaken());
    EXPECT_TRUE(pooled->audioSource().isPlaying());
    EXPECT_EQ(pooled->audioSource().clip, "long");
    Run(4.0);
    EXPECT_FALSE(pooled->IsTaken());
}

TEST_F(AudioDirectorTest, FadesInAndOutThenFreesTheSource) {
    Sound s = Clip("loop", 10.0f);
    s._volume = 0.8f;
    s._fadeSettings = {0.5f, 1.0f};
    PooledSound* pooled = director->PlaySound(&s, true);
    ASSERT_TRUE(pooled);
    EXPECT_FLOAT_EQ(pooled->audioSource().volume, 0);
    Run(0.7);
    EXPECT_NEAR(pooled->audioSource().volume, 0.8f, 1e-5);
    pooled->DisableFaded();
    Run(0.5);
    // Halfway through a fade-out of 1.0 the volume is half of 0.8. One frame changes it by 0.08,
    // so the tolerance of 0.09 accepts a fade that is one frame ahead or behind.
    EXPECT_NEAR(pooled->audioSource().volume, 0.4f, 0.09f);
    EXPECT_TRUE(pooled->IsTaken());
    Run(0.7);
    EXPECT_FALSE(pooled->IsTaken());
    pooled->DisableFaded(); // already free: nothing
    Run(0.2);
    EXPECT_FALSE(pooled->IsTaken());
}

TEST_F(AudioDirectorTest, AttachedSoundsFollowAndLeaveWhenTheirObjectGoes) {
    Sound s = Clip("engine", 10.0f);
    Engine::GameObject& unit = world->CreateGameObject("unit");
    AttachedSound* attached = director->PlayAttachedSound(unit.transform(), &s, true);
    ASSERT_TRUE(attached);
    unit.transform().SetPosition({3, 0, 4});
    loop->RunFrame(0.1);
    EXPECT_FLOAT_EQ(attached->pooledSound()->sceneObject().transform().position().x, 3);

    // This sound equals the first in every value and differs only as an object, so the stop must
    // match by address, not by clip name.
    Sound other = Clip("engine", 10.0f);
    director->StopAttachedSound(unit.transform(), &other);
    EXPECT_EQ(director->AttachedCount(), 1u);

    // Taken before the unit is destroyed, because the attached entry is dropped two frames later
    // while the pooled source lives on in the director.
    PooledSound* pooled = attached->pooledSound();
    world->Destroy(unit);
    loop->RunFrame(0.1);
    EXPECT_FALSE(pooled->IsTaken());
    // Cleanup takes two frames: the first frees the source, the second removes the entry from the
    // list.
    EXPECT_EQ(director->AttachedCount(), 1u);
    loop->RunFrame(0.1);
    EXPECT_EQ(director->AttachedCount(), 0u);
}

TEST_F(AudioDirectorTest, StopAttachedSoundStopsTheMatchingEntry) {
    Sound s = Clip("hum", 10.0f);
    Engine::GameObject& unit = world->CreateGameObject("unit");
    AttachedSound* attached = director->PlayAttachedSound(unit.transform(), &s, true);
    PooledSound* pooled = attached->pooledSound();
    director->StopAttachedSound(unit.transform(), &s);
    // An explicit stop needs no frame: the source is free and the entry gone as soon as the call
    // returns.
    EXPECT_FALSE(pooled->IsTaken());
    EXPECT_EQ(director->AttachedCount(), 0u);
}

} // namespace
} // namespace Halvrek::Client
