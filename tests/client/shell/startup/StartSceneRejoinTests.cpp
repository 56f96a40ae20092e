// The start scene director's rejoin of a running battle and what its log keeps of the player's ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/client/shell/startup/StartSceneTest.h"

namespace Halvrek::Client {
namespace {

using Testing::StartSceneRig;
using Testing::StartSceneTest;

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
