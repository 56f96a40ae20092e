// The lobby tutorial runner: the screen locks of the card steps, cancellation, a scenario without steps
// and the game stage; frames of 0.1 s.
#include "tests/client/quests/LobbyTutorialFixture.h"

namespace Halvrek::Testing {
namespace {

using namespace LobbyTutorialTests;  // the fixture, its doubles and the tutorial namespaces

TEST_F(LobbyTutorialTest, CardStepsLockTheScreensBeforeTheyStart) {
    Begin({MakeStep("tap-card", StepType::SelectCollectionCard), MakeStep("drag-card", StepType::DragToDeckCollectionCard)});
    Frames(1.1);
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()), (std::vector<std::string>{"grid on", "actions 1", "start tap-card"}));
    rig.hub.Fire(Client::CollectionCardSelectedSignal{"archer"});  // any card completes the step
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()), (std::vector<std::string>{"finish", "grid off", "actions 0"}));
    Frames(0.2);
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()), (std::vector<std::string>{"grid on", "actions 2", "start drag-card"}));
    rig.hub.Fire(Client::CollectionCardPutInDeckSignal{"knight"});
    Frames(0.2);
    EXPECT_EQ(log.back(), "close");
}

TEST_F(LobbyTutorialTest, DisposingStopsTheRunningStepWithoutFinishing) {
    auto automatic = MakeStep("auto", StepType::Info);
    automatic._infoCompleteType = TD::LobbyTutorialSettingsSO::InfoCompleteType::Autocomplete;
    automatic._autocompleteTimer = 1;
    Begin({automatic});
    Frames(1.1);
    manager.Dispose();
    Frames(3);
    EXPECT_FALSE(Has("finish"));
    EXPECT_FALSE(Has("close"));
    EXPECT_TRUE(director.IsLobbyInProgress);  // the loop does not touch the flag when cancelled
}

TEST_F(LobbyTutorialTest, AScenarioWithoutStepsOpensWaitsAndFinishes) {
    Begin({});
    Frames(0.9);
    EXPECT_FALSE(Has("close"));
    Frames(0.3);
    EXPECT_EQ(log.back(), "close");
}

TEST_F(LobbyTutorialTest, GameStageFollowsTheBattleTutorials) {
    rig.Install();
    EXPECT_EQ(entry.GetCurrentGameStage(), TD::LobbyGameStage::HaveNotCompletedBattleTutorial);
    director.CompleteBattle("battle-first");
    director.CompleteBattle("battle-second");
    EXPECT_EQ(entry.GetCurrentGameStage(), TD::LobbyGameStage::Free);
    EXPECT_FALSE(entry.NeedShowTutorialRewardPanel());
}

}  // namespace
}  // namespace Halvrek::Testing
