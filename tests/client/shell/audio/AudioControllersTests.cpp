/*
 * Drives the background music and button click controllers against a real AudioDirector in a small
 * engine world. The fixture builds the preference store, then the director, then the music
 * controller that refers to it. Frames are run by hand in steps of 0.1, so scene loads, fades and
 * clip endings advance only when a test asks. Results are read from the pooled source behind the
 * current track or from the world's list of played clips.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "client/shell/audio/AudioControllers.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {
namespace {

Sound Music(const char* clip, float length = 100) {
    Sound s;
    s._clip = clip;
    s._clipLength = length;
    s._fadeSettings.disableFade = 0.5f;
    return s;
}

class AudioControllersTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> store;
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::SceneManager scenes{world, 1};
    std::unique_ptr<AudioDirector> director;
    std::unique_ptr<BackgroundAudioController> background;
    BackgroundAudioDataSO data;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              (std::string("audio-controllers-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an aborted run of the same test would otherwise bring old preferences into
        // this one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
        PlayerPrefsHelper::SetStore(store.get());
        for (const char* name : {"StartScene", "Lobby", "Desert", "Harbour"}) scenes.Install(name, [](Engine::World&, Engine::Scene&) {});
        director = std::make_unique<AudioDirector>(world, AudioSettingsSO{}, [] { return 0.0f; });
        background = std::make_unique<BackgroundAudioController>(*director, world, scenes);
        data._lobbyBackgroundSound = Music("lobby");
        // Harbour is installed as a scene but has no entry here, so loading it takes the fallback,
        // which the first test expects to be the Forest clip.
        data._battleBackgroundSounds = {{"Desert", Music("desert")}, {"Forest", Music("default-battle")}};
        data._finishBattleVictorySound = Music("victory", 3);
    }
    void TearDown() override {
        // The controller holds a reference to the director, so it goes first. The helper's raw
        // store pointer is cleared before the store dies, and the directory is removed once the
        // database is closed.
        background.reset();
        director.reset();
        PlayerPrefsHelper::SetStore(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }
    // The load is asynchronous and needs frames to finish; four of them pass 0.4 seconds. A failed
    // ASSERT here leaves only this helper, and the calling test runs on.
    void Load(const char* name) {
        scenes.LoadSceneAsync(name);
        for (int i = 0; i < 4; ++i) loop.RunFrame(0.1);
        ASSERT_EQ(world.activeScene().name(), name);
    }
    std::string Track() {
        PooledSound* track = background->currentTrack();
        return track ? track->audioSource().clip : "";
    }
};

TEST_F(AudioControllersTest, MusicWaitsForTheSettingsAndFollowsSceneLoads) {
    Load("Lobby");
    EXPECT_EQ(Track(), ""); // the settings database is not there yet
    background->OnClientSettingsLoad(data);
    EXPECT_EQ(Track(), "lobby");
    Load("Desert");
    EXPECT_EQ(Track(), "desert");
    Load("Harbour");
    EXPECT_EQ(Track(), "default-battle");
    PooledSound* battleTrack = background->currentTrack();
    background->PlayCustomBackgroundSound(CustomBackgroundSoundType::ManaBoost); // none configured
    EXPECT_EQ(background->currentTrack(), battleTrack);
    Load("StartScene");
    EXPECT_EQ(Track(), "");
    // Load ran 0.4 seconds, less than the 0.5 fade-out of this clip, so entering StartScene frees
    // the source without waiting for a full fade.
    EXPECT_FALSE(battleTrack->IsTaken());
}

TEST_F(AudioControllersTest, AStaleTrackHandleDoesNotStopTheSoundThatReusedItsSource) {
    background->OnClientSettingsLoad(data);
    Load("Desert");
    PooledSound* track = background->currentTrack();
    ASSERT_TRUE(track);
    // The desert track starts its 0.5 fade-out here, and the ten frames below last 1.0 second. The
    // victory clip is 3 long, so it still holds its own source and the click gets the freed one.
    background->PlayFinishBattleSound(true);
    for (int i = 0; i < 10; ++i) loop.RunFrame(0.1); // the fade-out frees the track's source
    ASSERT_FALSE(track->IsTaken());
    Sound click = Music("click", 5);
    // Without a fade, a stop that wrongly reached the click would show by the next frame. Its
    // length of 5 rules out a natural end within the test.
    click._fadeSettings.disableFade = 0;
    ASSERT_EQ(director->PlaySound(&click, false), track); // the freed source is reused
    background->OnEnemyPlayerInfoUpdated();
    background->StopImmediatelyBackgroundSound();
    loop.RunFrame(0.1);
    EXPECT_TRUE(track->IsTaken());
    EXPECT_EQ(track->audioSource().clip, "click");
}

TEST_F(AudioControllersTest, ButtonClickPlaysTheTypeSoundOrTheCustomOne) {
    UIAudioController ui(*director);
    UIAudioDataSO uiData;
    uiData._commonSounds._standardButtonSound = Music("standard", 1);
    uiData._commonSounds._loadButtonSound = Music("load", 1);
    uiData._commonSounds._buyButtonSound = Music("buy", 1);
    ui.OnClientSettingsLoad(uiData);

    Engine::GameObject& buyObject = world.CreateUIObject("buy");
    auto& buyButton = buyObject.AddComponent<UI::Button>();
    auto& buyClick = buyObject.AddComponent<AudioButtonClick>();
    buyClick._typeSound = AudioButtonClick::TypeSound::Buy;
    buyClick.CustomInject(ui);

    Engine::GameObject& customObject = world.CreateUIObject("custom");
    auto& toggle = customObject.AddComponent<UI::Toggle>();
    auto& customClick = customObject.AddComponent<AudioButtonClick>();
    // The Load type is set along with a custom clip to show which one wins: the press must play
    // "custom", not "load".
    customClick._typeSound = AudioButtonClick::TypeSound::Load;
    customClick._customSound = Music("custom", 1);
    customClick.CustomInject(ui);
    loop.RunFrame(0.1); // Start subscribes

    // Drops whatever was played during setup, so the size and the indexes below count the two
    // presses alone.
    world.audio().ClearPlayed();
    ASSERT_TRUE(buyButton.Press());
    ASSERT_TRUE(toggle.Press());
    ASSERT_EQ(world.audio().played().size(), 2u);
    EXPECT_EQ(world.audio().played()[0].clip, "buy");
    EXPECT_EQ(world.audio().played()[1].clip, "custom");
}

} // namespace
} // namespace Halvrek::Client
