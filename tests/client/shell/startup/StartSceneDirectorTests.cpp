/*
 * Runs the start scene director from initialisation to the lobby and checks the order of its
 * calls, its progress reports and when it says it is ready to restart. The rig's services record
 * each call by name in a script, and a hold placed on a name keeps that step waiting until its
 * predicate returns true. Tests set up the rig before starting the director, then run frames until
 * it is ready.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "meta/rules/settings/GameSettings.h"
#include "tests/client/shell/startup/StartSceneTest.h"

namespace Halvrek::Client {
namespace {

using Testing::StartSceneRig;
using Testing::HasRemoteContent;
using Testing::StartSceneTest;
using R = ServerCommunicationResult;

TEST_F(StartSceneTest, TheWholeSequenceRunsInOrderToTheLobbyWithProgressOnLaterFrames) {
    // With settings present the director also passes them on, which puts SetGameSettings into the
    // expected list; a null result would leave that call out.
    rig.backend.settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>();
    Start();
    EXPECT_EQ(rig.tweens.tweenCapacity(), 1250);
    EXPECT_EQ(rig.tweens.sequenceCapacity(), 50);
    EXPECT_FALSE(director->ReadyToRestart());
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    // Progress signals arrive a frame or more after they are fired, so the 100% report needs this
    // frame before the reports are counted.
    rig.Frame();

    // The whole list is compared, so an added, missing or reordered call fails the test. The
    // migrations are disposed before the login begins, and the user id is not set until the player
    // data has been requested.
    const std::vector<std::string> expected{"CloseAllPanels", "WaitForGameRestart", "CheckAllConnections", "Migrations.Run",
                                            "Migrations.Dispose", "LoginProcess", "GetGuestAuthenticationAccessToken",
                                            "GetGameSettings", "SetGameSettings", "LoadMetaModel", "RequestPlayerDataUpdate",
                                            "SetUserId:user-42", "LoadDatabase", "HaveActiveGame", "Warm"};
    EXPECT_EQ(rig.script.Names(), expected);
    EXPECT_EQ(rig.settings.received, rig.backend.settings);
    EXPECT_EQ(rig.stages, (std::vector<LoadingStage>{LoadingStage::DownloadingContent, LoadingStage::Loading}));
    EXPECT_EQ(rig.identities, std::vector<std::string>{"user-42"});
    EXPECT_EQ(rig.lobbiesBuilt, 1);
    // The preload content arrived on the device.
    EXPECT_TRUE(rig.catalog.IsCached("Boot/A"));

    struct Want {
        float percent;
        LoadingStep step;
    };
    // One entry for each report, in order. The step changes less often than the percentage: 20 and
    // 40 share the game data step, and 60 to 100 share the lobby step.
    const std::vector<Want> want{{10, LoadingStep::ConnectingToServer}, {20, LoadingStep::LoadingGameData},
                                 {40, LoadingStep::LoadingGameData},    {60, LoadingStep::LoadingLobby},
                                 {80, LoadingStep::LoadingLobby},       {100, LoadingStep::LoadingLobby}};
    ASSERT_EQ(rig.progress.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(rig.progress[i].data.ProgressPercent, want[i].percent) << i;
        EXPECT_EQ(rig.progress[i].data.LoadingStep, want[i].step) << i;
        EXPECT_TRUE(rig.progress[i].data.Pending) << i;
        EXPECT_EQ(rig.progress[i].data.ContentSizeMB, 0) << i;
    }
    // 10 % is fired just before the server checks and reaches its subscribers on a later frame.
    EXPECT_GT(rig.progress[0].frame, rig.script.Find("CheckAllConnections")->frame);
    // Index 3 is the 60% report, which likewise arrives on a later frame than the database load
    // that follows its firing.
    EXPECT_GT(rig.progress[3].frame, rig.script.Find("LoadDatabase")->frame);
    // The four first screens were warmed before the lobby, the three lobby tabs only started.
    for (const char* panel : {"LoadingLobbyPanelMediatorUI", "RestartGameLoadingPanelMediatorUI", "ModalPanelMediatorUI",
                              "MainLobbyPanelMediatorUI", "CollectionLobbyPanelMediatorUI"})
        EXPECT_TRUE(rig.assets.LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).count(TemplatesProvider::PanelKey(panel))) << panel;
    EXPECT_NE(rig.templatesProvider.ActiveLink("MainLobbyPanelMediatorUI"), nullptr);
}

TEST_F(StartSceneTest, WithoutRemoteContentTheSequenceSkipsTheDownloadPanel) {
    // Has to be in place before Start, so that the director finds no remote content when it
    // chooses its first stage.
    HasRemoteContent none{false};
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    rig.Frame();
    EXPECT_EQ(rig.stages, std::vector<LoadingStage>{LoadingStage::Loading});
    EXPECT_FALSE(Called("WaitForGameRestart"));
    EXPECT_FALSE(rig.catalog.IsCached("Boot/A"));
    EXPECT_EQ(rig.lobbiesBuilt, 1);
}

// Each step gets a rig of its own, since a director runs its sequence once. The step is held, the
// director must stay not ready, and after the release it must still build the lobby, which shows
// that the sequence went on and did not simply end.
TEST_F(StartSceneTest, ReadyToRestartIsFalseWhileAnyStepIsAwaited) {
    for (const char* step : {"CheckAllConnections", "Migrations.Run", "LoginProcess", "GetGameSettings", "LoadMetaModel",
                             "RequestPlayerDataUpdate", "LoadDatabase"}) {
        StartSceneRig local;
        bool release = false;
        // The hold reads the flag by reference, so setting it to true further down lets the step
        // finish on a later frame.
        local.script.holds[step] = [&release] { return release; };
        auto d = local.Make();
        d->Initialize();
        ASSERT_TRUE(local.RunUntil([&] { return local.script.Find(step) != nullptr; })) << step;
        // One frame beyond the call checks the director while it is waiting, not just at the
        // moment the step was entered.
        local.Frame();
        EXPECT_FALSE(d->ReadyToRestart()) << step;
        release = true;
        ASSERT_TRUE(local.RunUntil([&] { return d->ReadyToRestart(); })) << step;
        EXPECT_EQ(local.lobbiesBuilt, 1) << step;
    }
}

} // namespace
} // namespace Halvrek::Client
