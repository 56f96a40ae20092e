/*
 * Drives scene loads one frame at a time and checks what survives them, what they report and how
 * they fail. SceneRig installs two scenes whose builders each create one named object, so finding
 * that object shows that the scene was built. A load moves on when the rig runs a frame, so the
 * checks on a finished load come after enough frames, while a refused load is already done when
 * the call returns.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/log/EngineLog.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvrek::Engine {
namespace {

struct SceneRig : Testing::Rig {
    // A load takes 3 frames here; the frame loops and the progress values below depend on this
    // number.
    SceneManager scenes{world, 3};
    // The order of installing gives the build indices: StartScene is 0 and Lobby is 1.
    SceneRig() {
        scenes.Install("StartScene", [](World& w, Scene&) { w.CreateGameObject("StartDirector"); });
        scenes.Install("Lobby", [](World& w, Scene&) { w.CreateGameObject("LobbyRoot"); });
    }
};

TEST(Scenes, LoadByNameReportsProgressThenReplacesTheActiveScene) {
    SceneRig rig;
    std::vector<std::string> loaded;
    rig.scenes.AddSceneLoaded([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name() + "#" + std::to_string(s.buildIndex())); });
    auto first = rig.scenes.LoadSceneAsync(0);
    rig.Frame();
    rig.Frame();
    rig.Frame();
    ASSERT_TRUE(first->isDone());
    EXPECT_EQ(rig.scenes.GetActiveScene().name(), "StartScene");
    EXPECT_EQ(rig.scenes.GetActiveScene().buildIndex(), 0);
    GameObject* director = rig.world.Find("StartDirector");
    ASSERT_NE(director, nullptr);
    GameObject& keeper = rig.world.CreateGameObject("Keeper");
    GameObject& keeperChild = rig.world.CreateGameObject("KeeperChild");
    keeperChild.transform().SetParent(&keeper.transform());
    // The call names the child, yet the root above it must persist as well, or the load would
    // destroy the parent and the child with it.
    rig.world.DontDestroyOnLoad(keeperChild);
    // Taken before the load so that the destruction can be seen without touching the freed object
    // through the raw pointer.
    Ref<GameObject> directorRef(director);

    auto op = rig.scenes.LoadSceneAsync("Lobby");
    std::vector<float> progress{op->progress()};
    bool completedSeen = false;
    // The callback must find the progress already at 1, not at the last partial value.
    op->OnCompleted([&](AsyncOperation& done) { completedSeen = done.progress() == 1.0f; });
    for (int i = 0; i < 3; ++i) {
        rig.Frame();
        progress.push_back(op->progress());
    }
    // Progress rises by 0.3 a frame while loading, and the third frame jumps from 0.6 to 1 as the
    // scene is activated.
    const float expected[] = {0.0f, 0.3f, 0.6f, 1.0f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f) << i;
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completedSeen);
    EXPECT_EQ(rig.scenes.GetActiveScene().name(), "Lobby");
    EXPECT_EQ(rig.scenes.GetActiveScene().buildIndex(), 1);
    EXPECT_TRUE(directorRef.IsDestroyed());
    EXPECT_NE(rig.world.Find("LobbyRoot"), nullptr);
    EXPECT_FALSE(keeper.IsDestroyed());
    EXPECT_FALSE(keeperChild.IsDestroyed());
    EXPECT_EQ(keeper.scene(), &rig.world.persistentScene());
    EXPECT_EQ(loaded, (std::vector<std::string>{"StartScene#0", "Lobby#1"}));
}

TEST(Scenes, AnUnknownSceneFailsAtOnceAndKeepsTheActiveScene) {
    SceneRig rig;
    Log::ScopedLogCapture capture;
    int events = 0;
    rig.scenes.AddSceneLoaded([&](Scene&, LoadSceneMode) { ++events; });
    // Names must match an installed one exactly: "../Lobby" isn't reduced to "Lobby".
    const char* bad[] = {"Battle_Unknown", "../Lobby", ""};
    for (const char* name : bad) {
        auto op = rig.scenes.LoadSceneAsync(name);
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed()) << name;
    }
    EXPECT_TRUE(rig.scenes.LoadSceneAsync(2)->failed());
    EXPECT_TRUE(rig.scenes.LoadSceneAsync(-1)->failed());
    rig.Frame();
    EXPECT_EQ(events, 0);
    // Three bad names and two bad indices log one error each.
    EXPECT_EQ(capture.Count(Log::LogLevel::Error), 5u);
    EXPECT_EQ(rig.scenes.GetActiveScene().name(), "Untitled");
}

TEST(Scenes, AwaitingALoad) {
    SceneRig rig;
    auto ok = rig.scenes.LoadSceneTask("Lobby");
    auto bad = rig.scenes.LoadSceneTask("Nowhere");
    // One frame more than a load takes.
    for (int i = 0; i < 4; ++i) rig.Frame();
    ASSERT_TRUE(ok.IsCompletedSuccessfully());
    EXPECT_EQ(rig.scenes.GetActiveScene().name(), "Lobby");
    ASSERT_TRUE(bad.IsFaulted());
    // The failure stays in the task until its result is asked for, and is thrown there.
    EXPECT_THROW(bad.GetResult(), std::runtime_error);
}

TEST(Scenes, RemovedListenersAreNotCalled) {
    SceneRig rig;
    int calls = 0;
    const int id = rig.scenes.AddSceneLoaded([&](Scene&, LoadSceneMode) { ++calls; });
    rig.scenes.RemoveSceneLoaded(id);
    rig.scenes.LoadSceneAsync("Lobby");
    for (int i = 0; i < 3; ++i) rig.Frame();
    EXPECT_EQ(calls, 0);
    // The count comes from the installed scenes, whatever was loaded.
    EXPECT_EQ(rig.scenes.sceneCountInBuildSettings(), 2);
}

} // namespace
} // namespace Halvrek::Engine
