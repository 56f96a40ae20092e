// The start scene director when a step fails: a download, the server check, the model load, a migration
// or the game settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/client/shell/startup/StartSceneTest.h"

namespace Halvrek::Client {
namespace {

using Testing::StartSceneRig;
using Testing::StartSceneTest;
using R = ServerCommunicationResult;

// With no free space the download fails before the server is contacted. The director reports the
// problem and asks for a restart that names the same error, then ends its own sequence, which lets
// the restart go through without waiting.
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
    // This message would mean that the restart had given up on a blocker and gone ahead by force.
    for (const auto& e : log.Entries()) EXPECT_NE(e.text, "Blockers not resolved. Force restart.");
}

TEST_F(StartSceneTest, ASoftRestartDuringTheDownloadEndsTheSequenceAtTheNextCheck) {
    // Real-time growth of the catalog is one file per frame: the download takes some frames.
    Start();
    // The wait for a restart is entered while the download is in progress, so the restart below
    // begins in the middle of it.
    ASSERT_TRUE(rig.RunUntil([&] { return Called("WaitForGameRestart"); }));
    rig.restart.RestartGame();
    EXPECT_FALSE(director->ReadyToRestart());
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.restart.IsProceedRestart(); }));
    EXPECT_TRUE(director->ReadyToRestart());
    EXPECT_FALSE(Called("CheckAllConnections"));
    EXPECT_EQ(std::count(rig.stages.begin(), rig.stages.end(), LoadingStage::Loading), 0);
    // An interrupted download is not an error: the sequence has to stop without asking for a
    // second restart with an Ok result.
    EXPECT_EQ(rig.script.Count("RestartGameAfterError:Ok"), 0);
    for (const auto& e : log.Entries()) EXPECT_NE(e.text, "Blockers not resolved. Force restart.");
}

// Both cases expect a single report. The 10% is fired before the server check, and the next one,
// 20%, is not fired until the model has loaded, so a failure at either step leaves the count at 1.
TEST_F(StartSceneTest, AFailedServerCheckOrModelLoadEndsTheSequence) {
    struct Case {
        const char* failing;
        const char* notReached;
        size_t progressReports;
    };
    for (const Case c : {Case{"CheckAllConnections", "Migrations.Run", 1}, Case{"LoadMetaModel", "RequestPlayerDataUpdate", 1}}) {
        StartSceneRig local;
        // Converting to std::string compares the characters; two const char pointers would be
        // compared by address.
        if (std::string(c.failing) == "CheckAllConnections")
            local.connection.check = R::ServerNotAvailable;
        else
            local.metaModel.loaded = false;
        auto d = local.Make();
        d->Initialize();
        ASSERT_TRUE(local.RunUntil([&] { return d->ReadyToRestart(); })) << c.failing;
        // Gives a report that is still on its way time to arrive, so that the count below is
        // final.
        local.Frame();
        EXPECT_TRUE(local.script.Find(c.failing)) << c.failing;
        EXPECT_FALSE(local.script.Find(c.notReached)) << c.failing;
        EXPECT_EQ(local.progress.size(), c.progressReports) << c.failing;
        EXPECT_EQ(local.lobbiesBuilt, 0) << c.failing;
    }
}

// A failed migration takes a different way out from a failed download: the start scene is loaded
// again directly, so the restart counter, the restart panel and the restart signal all stay at
// zero. The migrations are disposed even though the run failed.
TEST_F(StartSceneTest, AFailedMigrationReloadsTheStartSceneWithoutTheSoftRestart) {
    rig.migrationFailure = "stored deck data unreadable";
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    // The scene may be rebuilt some frames after the director is ready, so up to 20 are allowed;
    // the check that follows decides the outcome.
    rig.RunUntil([&] { return rig.startScenesBuilt > 0; }, 20);
    EXPECT_EQ(rig.startScenesBuilt, 1);
    EXPECT_TRUE(Called("Migrations.Dispose"));
    EXPECT_FALSE(Called("LoginProcess"));
    EXPECT_EQ(rig.restart.RestartsStarted(), 0);
    EXPECT_EQ(rig.restartPanel.opened, 0);
    EXPECT_EQ(rig.restartedSignals, 0);
    bool logged = false;
    // One matching entry is enough. It needs both the exception level and the text of the failure,
    // so the cause is known to have reached the log.
    for (const auto& e : log.Entries()) logged |= e.level == Log::LogLevel::Exception && e.text.find("stored deck data unreadable") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The backend is left without settings here. They are requested but not passed on, and the run
// still reaches the lobby.
TEST_F(StartSceneTest, MissingGameSettingsDoNotStopTheSequence) {
    Start();
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    EXPECT_TRUE(Called("GetGameSettings"));
    EXPECT_FALSE(Called("SetGameSettings"));
    EXPECT_EQ(rig.lobbiesBuilt, 1);
}

} // namespace
} // namespace Halvrek::Client
