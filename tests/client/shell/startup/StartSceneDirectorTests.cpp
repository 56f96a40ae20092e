#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "meta/rules/settings/GameSettings.h"
#include "platform/log/EngineLog.h"
#include "tests/client/shell/startup/StartSceneRig.h"

namespace Halvrek::Client {
namespace {

using Testing::StartSceneRig;
using R = ServerCommunicationResult;

struct HasRemoteContent {
    explicit HasRemoteContent(bool value) : saved(ContentDeliveryDirector::HasRemoteContent) { ContentDeliveryDirector::HasRemoteContent = value; }
    ~HasRemoteContent() { ContentDeliveryDirector::HasRemoteContent = saved; }
    bool saved;
};

struct StartSceneTest : ::testing::Test {
    HasRemoteContent remote{true};
    Log::ScopedLogCapture log;
    StartSceneRig rig;
    std::shared_ptr<StartSceneDirector> director;

    void Start() {
        director = rig.Make();
        director->Initialize();
    }
    bool Called(const std::string& name) const { return rig.script.Find(name) != nullptr; }
};

TEST_F(StartSceneTest, TheWholeSequenceRunsInOrderToTheLobbyWithProgressOnLaterFrames) {
    rig.backend.settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>();
    Start();
    EXPECT_EQ(rig.tweens.tweenCapacity(), 1250);
    EXPECT_EQ(rig.tweens.sequenceCapacity(), 50);
    EXPECT_FALSE(director->ReadyToRestart());
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    rig.Frame();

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
    EXPECT_GT(rig.progress[3].frame, rig.script.Find("LoadDatabase")->frame);
    // The four first screens were warmed before the lobby, the three lobby tabs only started.
    for (const char* panel : {"LoadingLobbyPanelMediatorUI", "RestartGameLoadingPanelMediatorUI", "ModalPanelMediatorUI",
                              "MainLobbyPanelMediatorUI", "CollectionLobbyPanelMediatorUI"})
        EXPECT_TRUE(rig.assets.LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).count(TemplatesProvider::PanelKey(panel))) << panel;
    EXPECT_NE(rig.templatesProvider.ActiveLink("MainLobbyPanelMediatorUI"), nullptr);
}

TEST_F(StartSceneTest, WithoutRemoteContentTheSequenceSkipsTheDownloadPanel) {
    HasRemoteContent none{false};
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    rig.Frame();
    EXPECT_EQ(rig.stages, std::vector<LoadingStage>{LoadingStage::Loading});
    EXPECT_FALSE(Called("WaitForGameRestart"));
    EXPECT_FALSE(rig.catalog.IsCached("Boot/A"));
    EXPECT_EQ(rig.lobbiesBuilt, 1);
}

TEST_F(StartSceneTest, ReadyToRestartIsFalseWhileAnyStepIsAwaited) {
    for (const char* step : {"CheckAllConnections", "Migrations.Run", "LoginProcess", "GetGameSettings", "LoadMetaModel",
                             "RequestPlayerDataUpdate", "LoadDatabase"}) {
        StartSceneRig local;
        bool release = false;
        local.script.holds[step] = [&release] { return release; };
        auto d = local.Make();
        d->Initialize();
        ASSERT_TRUE(local.RunUntil([&] { return local.script.Find(step) != nullptr; })) << step;
        local.Frame();
        EXPECT_FALSE(d->ReadyToRestart()) << step;
        release = true;
        ASSERT_TRUE(local.RunUntil([&] { return d->ReadyToRestart(); })) << step;
        EXPECT_EQ(local.lobbiesBuilt, 1) << step;
    }
}

TEST_F(StartSceneTest, AFailedDownloadReportsTheProblemAndRestartsSoftly) {
    rig.freeMegabytes = 0;
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    EXPECT_TRUE(Called("SendProblemInfo:0:NotEnoughSpaceOnDisk"));
    EXPECT_TRUE(Called("RestartGameAfterError:NotEnoughSpaceOnDisk"));
    EXPECT_FALSE(Called("CheckAllConnections"));
    // The restart finds the blocker ready at once and reloads the start scene.
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.restart.IsProceedRestart(); }));
    EXPECT_EQ(rig.restartedSignals, 1);
    EXPECT_EQ(rig.startScenesBuilt, 1);
    for (const auto& e : log.Entries()) EXPECT_NE(e.text, "Blockers not resolved. Force restart.");
}

TEST_F(StartSceneTest, ASoftRestartDuringTheDownloadEndsTheSequenceAtTheNextCheck) {
    // Real-time growth of the catalog is one file per frame: the download takes some frames.
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return Called("WaitForGameRestart"); }));
    rig.restart.RestartGame();
    EXPECT_FALSE(director->ReadyToRestart());
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.restart.IsProceedRestart(); }));
    EXPECT_TRUE(director->ReadyToRestart());
    EXPECT_FALSE(Called("CheckAllConnections"));
    EXPECT_EQ(std::count(rig.stages.begin(), rig.stages.end(), LoadingStage::Loading), 0);
    EXPECT_EQ(rig.script.Count("RestartGameAfterError:Ok"), 0);
    for (const auto& e : log.Entries()) EXPECT_NE(e.text, "Blockers not resolved. Force restart.");
}

TEST_F(StartSceneTest, AFailedServerCheckOrModelLoadEndsTheSequence) {
    struct Case {
        const char* failing;
        const char* notReached;
        size_t progressReports;
    };
    for (const Case c : {Case{"CheckAllConnections", "Migrations.Run", 1}, Case{"LoadMetaModel", "RequestPlayerDataUpdate", 1}}) {
        StartSceneRig local;
        if (std::string(c.failing) == "CheckAllConnections")
            local.connection.check = R::ServerNotAvailable;
        else
            local.metaModel.loaded = false;
        auto d = local.Make();
        d->Initialize();
        ASSERT_TRUE(local.RunUntil([&] { return d->ReadyToRestart(); })) << c.failing;
        local.Frame();
        EXPECT_TRUE(local.script.Find(c.failing)) << c.failing;
        EXPECT_FALSE(local.script.Find(c.notReached)) << c.failing;
        EXPECT_EQ(local.progress.size(), c.progressReports) << c.failing;
        EXPECT_EQ(local.lobbiesBuilt, 0) << c.failing;
    }
}

TEST_F(StartSceneTest, AFailedMigrationReloadsTheStartSceneWithoutTheSoftRestart) {
    rig.migrationFailure = "stored deck data unreadable";
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    rig.RunUntil([&] { return rig.startScenesBuilt > 0; }, 20);
    EXPECT_EQ(rig.startScenesBuilt, 1);
    EXPECT_TRUE(Called("Migrations.Dispose"));
    EXPECT_FALSE(Called("LoginProcess"));
    EXPECT_EQ(rig.restart.RestartsStarted(), 0);
    EXPECT_EQ(rig.restartPanel.opened, 0);
    EXPECT_EQ(rig.restartedSignals, 0);
    bool logged = false;
    for (const auto& e : log.Entries()) logged |= e.level == Log::LogLevel::Exception && e.text.find("stored deck data unreadable") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(StartSceneTest, MissingGameSettingsDoNotStopTheSequence) {
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    EXPECT_TRUE(Called("GetGameSettings"));
    EXPECT_FALSE(Called("SetGameSettings"));
    EXPECT_EQ(rig.lobbiesBuilt, 1);
}

// Holds the settings database until the sequence is the given seconds old, so that the rejoin is reached then.
void ReachRejoinAt(StartSceneRig& rig, double seconds) {
    rig.room.activeGame = true;
    rig.script.holds["LoadDatabase"] = [&rig, seconds] {
        const auto* began = rig.script.Find("CheckAllConnections");
        return began && rig.SecondsSince(began->at) >= seconds - 1e-9;
    };
}

TEST_F(StartSceneTest, ARejoinReachedAfter3SecondsIsRequested7SecondsLaterAndEndsWhenTheRoomIsJoined) {
    ReachRejoinAt(rig, 3);
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return Called("TryHardReconnect"); }));
    const Wire::DateTime began = rig.script.Find("CheckAllConnections")->at;
    const Testing::Call& reached = *rig.script.Find("HaveActiveGame");
    const Testing::Call& asked = *rig.script.Find("TryHardReconnect");
    EXPECT_NEAR((reached.at - began).TotalSeconds(), 3.0, 0.5);
    EXPECT_NEAR((asked.at - began).TotalSeconds(), 10.0, 0.15);
    EXPECT_GE((asked.at - began).TotalSeconds(), 10.0);
    EXPECT_TRUE(director->HardReconnectHooked());
    EXPECT_FALSE(director->ReadyToRestart());

    // The room is joined 2 seconds later: the wait ends and the hooks are gone.
    for (int i = 0; i < 20; ++i) rig.Frame();
    EXPECT_EQ(rig.lobbiesBuilt, 0);
    rig.room.joined.Raise();
    EXPECT_FALSE(director->HardReconnectHooked());
    EXPECT_EQ(rig.room.joined.HandlerCount() + rig.room.failed.HandlerCount(), 0u);
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }, 20));
    EXPECT_EQ(rig.lobbiesBuilt, 1);
}

TEST_F(StartSceneTest, ARejoinReachedAfter12SecondsIsRequestedAtOnce) {
    ReachRejoinAt(rig, 12);
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return Called("TryHardReconnect"); }));
    EXPECT_EQ(rig.script.Find("TryHardReconnect")->frame, rig.script.Find("HaveActiveGame")->frame);
}

TEST_F(StartSceneTest, ADeclinedRejoinGoesStraightOnToTheLobby) {
    ReachRejoinAt(rig, 0);
    rig.room.accepts = false;
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    EXPECT_EQ(rig.room.joined.HandlerCount(), 0u);
    EXPECT_EQ(rig.lobbiesBuilt, 1);
}

TEST_F(StartSceneTest, ARejoinThatNeverReportsWaits10SecondsAndItsHooksGoWithTheDirector) {
    ReachRejoinAt(rig, 0);
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return Called("TryHardReconnect"); }));
    const Wire::DateTime asked = rig.script.Find("TryHardReconnect")->at;
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.progress.empty() && rig.progress.back().data.ProgressPercent == 100; }));
    EXPECT_NEAR(rig.SecondsSince(asked), 10.0, 0.35);
    EXPECT_GE(rig.SecondsSince(asked), 10.0);
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    // The lobby load ended the start scene's scope: the director no longer listens to the room.
    EXPECT_EQ(rig.room.joined.HandlerCount(), 0u);
    EXPECT_EQ(rig.room.failed.HandlerCount(), 0u);
    std::weak_ptr<StartSceneDirector> gone = director;
    director.reset();
    rig.Frame();
    EXPECT_TRUE(gone.expired());
    // A late room event reaches no freed director.
    rig.room.joined.Raise();
    rig.room.failed.Raise();
}

TEST_F(StartSceneTest, DisposingDuringTheRejoinWaitRemovesTheHooksAndEndsTheSequence) {
    ReachRejoinAt(rig, 0);
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return Called("TryHardReconnect"); }));
    ASSERT_TRUE(director->HardReconnectHooked());
    director->Dispose();
    EXPECT_EQ(rig.room.joined.HandlerCount() + rig.room.failed.HandlerCount(), 0u);
    std::weak_ptr<StartSceneDirector> gone = director;
    director.reset();
    ASSERT_TRUE(rig.RunUntil([&] { return gone.expired(); }, 200));
    rig.room.joined.Raise();
    rig.room.failed.Raise();
    EXPECT_EQ(rig.lobbiesBuilt, 0);
}

TEST_F(StartSceneTest, TheGuestIdAndTheDeviceIdReachNoLogLineAndNoIdentity) {
    // A whole run with a rejoin, a failed download and a failed migration: each writes to the log.
    for (int scenario = 0; scenario < 3; ++scenario) {
        StartSceneRig local;
        local.world.device.deviceUniqueIdentifier = "device-5a5a5a";
        local.auth.guestId = "device-5a5a5a_99887766";
        local.room.activeGame = scenario == 0;
        if (scenario == 1) local.freeMegabytes = 0;
        if (scenario == 2) local.migrationFailure = "migration of device-state failed";
        auto d = local.Make();
        d->Initialize();
        ASSERT_TRUE(local.RunUntil([&] { return d->ReadyToRestart(); }, 1000)) << scenario;
        local.RunUntil([&] { return !local.restart.IsProceedRestart(); }, 100);
        for (const auto& id : local.identities) EXPECT_EQ(id, "user-42") << scenario;
    }
    ASSERT_FALSE(log.Entries().empty());
    for (const auto& e : log.Entries()) {
        EXPECT_EQ(e.text.find("99887766"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("device-5a5a5a"), std::string::npos) << e.text;
    }
}

} // namespace
} // namespace Halvrek::Client
