// The lobby tutorial runner: when a lobby tutorial starts, its steps in order over the overlay, the
// analytics codes and delays; frames of 0.1 s.
#include "tests/client/quests/LobbyTutorialFixture.h"

namespace Halvrek::Testing {
namespace {

using namespace LobbyTutorialTests;  // the fixture, its doubles and the tutorial namespaces

TEST_F(LobbyTutorialTest, StepsRunInOrderAndTheRunFinishesTheOverlay) {
    auto skipped = MakeStep("skipped", StepType::Info);
    skipped._disabled = true;
    Begin({MakeStep("hello", StepType::Info), skipped, MakeStep("press", StepType::ButtonClick)});
    EXPECT_TRUE(director.IsLobbyInProgress);
    EXPECT_TRUE(director.GetTutorial("lobby-first")->IsCompleted());  // completed before its first step
    EXPECT_EQ(rig.Count("CompleteLobbyTutorialMetaSignal"), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"event 13 2_lobby-first", "open"}));
    Frames(0.9);
    EXPECT_FALSE(Has("start hello"));
    Frames(0.2);
    EXPECT_TRUE(Has("start hello"));
    rig.hub.Fire(Client::OnClickButtonLobbyTutorialSignal{});  // not this step's completion
    Frames(0.3);
    EXPECT_FALSE(Has("start press"));
    rig.hub.Fire(Client::OnTapLobbyTutorialSignal{});
    Frames(0.2);
    EXPECT_TRUE(Has("event 14 2_1_hello"));
    EXPECT_TRUE(Has("start press"));
    EXPECT_FALSE(Has("start skipped"));
    rig.hub.Fire(Client::OnClickButtonLobbyTutorialSignal{});
    Frames(0.2);
    EXPECT_TRUE(Has("event 14 2_2_press"));  // the disabled step took no number
    EXPECT_EQ(log.back(), "close");
    EXPECT_TRUE(Has("event 15 2_lobby-first"));
    EXPECT_FALSE(director.IsLobbyInProgress);
}

TEST_F(LobbyTutorialTest, ARunningOrCompletedTutorialIsNotStartedAgain) {
    Begin({MakeStep("hello", StepType::Info)});
    entry.CheckStartTutorialIfNeeded(TD::LobbyTutorialStartType::MainPanelUpdate);
    entry.CheckStartTutorialIfNeeded(TD::LobbyTutorialStartType::Fast);
    EXPECT_EQ(std::count(log.begin(), log.end(), "open"), 1);
    EXPECT_TRUE(entry.TutorialActiveOrWillStart());
    manager.Dispose();  // left half-way
    director.IsLobbyInProgress = false;
    entry.CheckStartTutorialIfNeeded(TD::LobbyTutorialStartType::Fast);
    EXPECT_EQ(std::count(log.begin(), log.end(), "open"), 1);
    EXPECT_FALSE(entry.TutorialActiveOrWillStart());
}

TEST_F(LobbyTutorialTest, DelaysAndAutocompletion) {
    auto automatic = MakeStep("auto", StepType::Info);
    automatic._infoCompleteType = TD::LobbyTutorialSettingsSO::InfoCompleteType::Autocomplete;
    automatic._autocompleteTimer = 3;
    Begin({automatic, MakeStep("later", StepType::ButtonClick, 2.5f)});
    Frames(1.1);
    EXPECT_TRUE(Has("start auto"));
    Frames(2.8);
    EXPECT_FALSE(Has("event 14 2_1_auto"));
    Frames(0.3);
    EXPECT_TRUE(Has("event 14 2_1_auto"));
    Frames(2.1);
    EXPECT_FALSE(Has("start later"));
    Frames(0.5);
    EXPECT_TRUE(Has("start later"));
}

}  // namespace
}  // namespace Halvrek::Testing
