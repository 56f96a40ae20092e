#include <gtest/gtest.h>

#include "client/app/composition/ClientComposition.h"
#include "client/shell/assets/ContentDeliveryDirector.h"
#include "client/shell/startup/StartSceneDirector.h"
#include "client/shell/util/ShellSignals.h"
#include "client/ui/top/TopUIConductor.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "tests/client/app/composition/CompositionFixture.h"

namespace Halvrek::Client {
namespace {

using Tasks::FrameLoop;
using Testing::CompositionTest;

TEST_F(CompositionTest, TheStartSceneScopeStartsOnTheTenthFrameAfterItsInstallerStarts) {
    ASSERT_TRUE(StartSignedIn().empty());
    LoadModel(); // the lobby loaded at the end opens on the hub's model
    auto& appHub = *client->Application().Hub();
    std::vector<std::string> received;
    // Marked values keep the test's own records apart from the running sequence's.
    constexpr float mark = 33.25f;
    constexpr auto first = static_cast<LoadingStage>(7), second = static_cast<LoadingStage>(8);
    auto loading = appHub.Subscribe<StartSceneLoadingDataSignal>([&](const StartSceneLoadingDataSignal& s) {
        if (s.ProgressPercent == mark) received.push_back("data@" + std::to_string(loop.FrameCount()));
    });
    Frame();
    RaiseTopScreen();
    client->LoadStartScene();
    for (int frame = 1; frame < 10; ++frame) {
        Frame();
        EXPECT_FALSE(client->SceneScope()->Started()) << frame;
        EXPECT_FALSE(TopLayer()->PanelStates().empty()) << frame;
        EXPECT_FALSE(client->SceneScope()->Hub()->IsDeclaredWithId<LoadingStage>("LoadingStage")) << frame;
    }
    Frame();
    auto* scene = client->SceneScope();
    ASSERT_TRUE(scene->Started());
    EXPECT_TRUE(TopLayer()->PanelStates().empty()); // the director's Initialize began the sequence
    EXPECT_NE(scene->TryResolve<ContentDeliveryDirector>(), nullptr);
    {
        const auto blockers = scene->ResolveAll<IGameRestartBlocker>();
        ASSERT_EQ(blockers.size(), 1u);
        EXPECT_EQ(blockers[0].get(), scene->Resolve<StartSceneDirector>().get());
    }

    // The scene's value signal and the application's loading record both arrive a frame later, in order.
    auto& sceneHub = *scene->Hub();
    auto stage = sceneHub.SubscribeId<LoadingStage>("LoadingStage", [&](const LoadingStage& s) {
        if (s == first || s == second)
            received.push_back("stage " + std::to_string(static_cast<int>(s)) + "@" + std::to_string(loop.FrameCount()));
    });
    const int64_t fired = loop.FrameCount();
    sceneHub.FireId("LoadingStage", first);
    StartSceneLoadingDataSignal data;
    data.ProgressPercent = mark;
    sceneHub.Fire(data);
    sceneHub.FireId("LoadingStage", second);
    EXPECT_TRUE(received.empty());
    Frame();
    const std::string at = "@" + std::to_string(fired + 1);
    EXPECT_EQ(received, (std::vector<std::string>{"data" + at, "stage 7" + at, "stage 8" + at}));

    // Loading the lobby ends the start scene: its Dispose cancels the sequence, which then lets its
    // director go without loading the lobby a second time; the scene's signals are gone.
    std::weak_ptr<StartSceneDirector> director = scene->Resolve<StartSceneDirector>();
    ASSERT_TRUE(client->LoadLobbyScene().empty());
    std::weak_ptr<Lobby::LobbyConductorUI> lobbyConductor = client->SceneScope()->Resolve<Lobby::LobbyConductorUI>();
    EXPECT_THROW(client->SceneScope()->Hub()->FireId("LoadingStage", LoadingStage::Loading), Signals::SignalException);
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_TRUE(director.expired());
    EXPECT_FALSE(lobbyConductor.expired()); // the lobby was not loaded a second time
    EXPECT_FALSE(client->SceneScope()->Resolve<Lobby::LobbySettingsProvider>()->DatabaseLoaded()); // nor warmed
}

TEST_F(CompositionTest, UnloadingTheStartSceneEarlyNeverStartsItsScope) {
    ASSERT_TRUE(StartSignedIn().empty());
    RaiseTopScreen();
    client->LoadStartScene();
    for (int i = 0; i < 5; ++i) Frame();
    client->UnloadScene();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(TopLayer()->PanelStates().size(), 1u);
    EXPECT_EQ(client->SceneScope(), nullptr);
}

} // namespace
} // namespace Halvrek::Client
