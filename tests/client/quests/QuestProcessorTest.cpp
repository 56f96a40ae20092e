// The processor framework: snapshot, evaluation, delivery at a later frame, the battle hold-back and
// completion at initialisation, through the defeat-any-units and play-in-mode kinds.
#include "tests/client/quests/QuestWorld.h"

namespace Halvrek::Testing {
namespace {

using Client::Services::GameType;

// Follows an event from the signal to the stored count through the defeat-any-units processor and,
// for event quests, the play-in-mode one. A signal changes nothing at first; a later frame updates
// the prediction, announces the delivery and runs the counting command. During a battle the
// command is held back until the return to the lobby, while the prediction moves on. Quests must
// be added before Init, which also detects completion. The worker test at the end checks on which
// threads the work and its delivery run.
class QuestProcessorTest : public ::testing::Test {
protected:
    // Fills only the state edit and leaves the settings edit empty; count is the target to reach.
    void AddDefeat(const std::string& code, int32_t count, std::function<void(QST::DefeatAnyUnitsQuestState&)> edit = {}) {
        world.Add<QSK::DefeatAnyUnitsQuestSettings, QST::DefeatAnyUnitsQuestState>(code, count, {}, std::move(edit));
    }
    // False marks the unit as the opponent's, the kind of defeat that counts.
    void KillEnemyUnit() { world.Fire(Client::OnUnitDefeatSignal{"archer", false}); }
    // Index 2 must be the defeat-any-units processor, because the cast is not checked.
    QK::DefeatAnyUnitsQuestProcessor& Defeats() {
        return static_cast<QK::DefeatAnyUnitsQuestProcessor&>(*world.processors.processors[2]);
    }
    QuestWorld world;
};

TEST_F(QuestProcessorTest, AnEventWithoutQuestsStartsNothing) {
    KillEnemyUnit();
    world.Frame();
    // With no quest held, not even the delivery is announced. This differs from holding quests
    // that cannot advance.
    EXPECT_TRUE(world.proceeded.empty());
    EXPECT_TRUE(world.changed.empty());
}

TEST_F(QuestProcessorTest, AnEventIsDeliveredAtALaterFrame) {
    AddDefeat("kill", 5);
    world.Init();
    KillEnemyUnit();
    // The signal only starts the evaluation; both this list and the stored count wait for the
    // frame.
    EXPECT_TRUE(world.changed.empty());
    EXPECT_EQ(world.StateOf<QST::DefeatAnyUnitsQuestState>("kill").DefeatCount, 0);
    world.Frame();
    EXPECT_EQ(world.AdvancedCodes(), std::vector<std::string>{"kill"});
    EXPECT_EQ(world.proceeded.size(), 1u);
    EXPECT_EQ(world.StateOf<QST::DefeatAnyUnitsQuestState>("kill").DefeatCount, 1);
    // Outside a battle the prediction and the stored count move in the same frame.
    EXPECT_EQ(Defeats().Find("kill")->PredictedState.DefeatCount, 1);
}

TEST_F(QuestProcessorTest, BattleEventsArePredictedAtOnceButCountedAfterTheReturnToTheLobby) {
    AddDefeat("kill", 5);
    world.Init();
    world.Fire<Client::StartBattleSignal>();
    world.Frame();  // the start's flush of earlier actions ends with this frame
    for (int i = 0; i < 3; ++i) KillEnemyUnit();
    world.Frame();
    // The prediction follows the three defeats during the battle, while the stored count stays at
    // 0 and three commands wait.
    EXPECT_EQ(Defeats().Find("kill")->PredictedState.DefeatCount, 3);
    EXPECT_EQ(world.AdvancedCodes().size(), 3u);
    // The code is kept once although three changes were reported for it.
    EXPECT_EQ(world.director.GetProceededQuests(), std::vector<std::string>{"kill"});
    EXPECT_EQ(world.StateOf<QST::DefeatAnyUnitsQuestState>("kill").DefeatCount, 0);
    EXPECT_EQ(Defeats().DeferredActionCount(), 3u);
    world.Fire(Client::FinishBattleSignal{});
    world.Frame();
    // The end of the battle does not release the commands; the return to the lobby does.
    EXPECT_EQ(world.StateOf<QST::DefeatAnyUnitsQuestState>("kill").DefeatCount, 0);
    world.Fire<Client::ToLobbySignal>();
    world.Frame();  // the flush runs at the end of the frame
    EXPECT_EQ(world.StateOf<QST::DefeatAnyUnitsQuestState>("kill").DefeatCount, 3);
    // The held commands run one by one, three for three defeats, and are not merged into one.
    EXPECT_EQ(world.rig.Count("DefeatAnyUnitsMetaSignal"), 3);
    EXPECT_EQ(Defeats().DeferredActionCount(), 0u);
}

TEST_F(QuestProcessorTest, CompleteQuestsInactiveEventQuestsAndTrainingBattlesAdvanceNothing) {
    // Already complete, so the defeat below must not advance it.
    AddDefeat("done", 5, [](auto& s) { s.IsComplete = true; });
    world.Add<QSK::PlayInBattleModeQuestSettings, QST::PlayInBattleModeQuestState>(
        "event", 5,
        [](auto& s) {
            // An event quest advances only while its event is active; the event is looked up under
            // the name of the quest's mode.
            s.QuestType = QST::QuestType::Event;
            s.BattleMode = QK::BattleMode::KingOfTheHill;
        },
        {}, QuestList::Event);
    world.Init();
    KillEnemyUnit();
    Client::FinishBattleSignal finish;
    finish.BattleMode = Systems::BattleMode::KingOfTheHill;
    world.Fire(finish);
    world.Frame();
    EXPECT_TRUE(world.changed.empty());
    // One delivery is for the defeat and one for the end of the battle.
    EXPECT_EQ(world.proceeded.size(), 2u);  // each delivery is announced, even with nothing advanced

    // The event is active from here on, so the training battle is the one remaining reason why the
    // quest stays put.
    world.specialEvents.events["KingOfTheHill"] = {true, {}, {}};
    world.gameDirector.type = GameType::Training;
    world.Fire(finish);
    world.Frame();
    EXPECT_TRUE(world.changed.empty());
    // The same signal now advances the quest: a friendly battle counts, a training one does not.
    world.gameDirector.type = GameType::Friendly;
    world.Fire(finish);
    world.Frame();
    EXPECT_EQ(world.AdvancedCodes(), std::vector<std::string>{"event"});
}

TEST_F(QuestProcessorTest, CompletionIsDetectedOnlyWhenTheQuestIsInitialised) {
    AddDefeat("kill", 1);
    world.Init();
    KillEnemyUnit();
    world.Frame();
    EXPECT_EQ(world.StateOf<QST::DefeatAnyUnitsQuestState>("kill").DefeatCount, 1);
    // The target of 1 is reached, but counting does not set completion.
    EXPECT_FALSE(world.StateOf<QST::DefeatAnyUnitsQuestState>("kill").IsComplete);
    // Initialising again compares the count with the target and requests the completion.
    world.Init();
    EXPECT_TRUE(world.StateOf<QST::DefeatAnyUnitsQuestState>("kill").IsComplete);
    EXPECT_EQ(world.rig.Count("QuestCompleteMetaSignal"), 1);
    world.Init();  // already complete: not requested again
    EXPECT_EQ(world.rig.Count("QuestCompleteMetaSignal"), 1);
}

TEST_F(QuestProcessorTest, CompletedWarPassQuestsCountOnlyWithThePremiumPass) {
    AddDefeat("plain", 1, [](auto& s) { s.IsComplete = true; });
    AddDefeat("pass", 1, [](auto& s) {
        s.IsComplete = true;
        s.IsWarpass = true;
    });
    world.Init();
    // Both quests are complete, but "pass" is left out while the premium pass is inactive.
    EXPECT_EQ(Defeats().GetCompletedQuestCount(), 1);
    world.rig.Season().PremiumPassIsActive = true;
    EXPECT_EQ(Defeats().GetCompletedQuestCount(), 2);
    world.rig.Season().PremiumPassIsActive = false;
    // Changed directly in the model with no new Init, so the search below has to read the live
    // state.
    world.StateOf<QST::DefeatAnyUnitsQuestState>("plain").IsComplete = false;
    std::string code;
    // The search for a completed code does not look at the pass, unlike the count: "pass" is found
    // although the premium pass is off.
    ASSERT_TRUE(Defeats().TryGetFirstCompletedQuestCode(code));
    EXPECT_EQ(code, "pass");
}

TEST_F(QuestProcessorTest, ViewedStatusIsRequestedOnlyForUnviewedHeldQuests) {
    AddDefeat("new", 5);
    // Its state already says viewed, so marking it again must send no request.
    AddDefeat("seen", 5, [](auto& s) { s.IsViewedQuest = true; });
    world.Init();
    EXPECT_EQ(Defeats().GetNewQuests(), std::vector<std::string>{"new"});
    Defeats().SetQuestViewedStatus("seen");
    // A code the processor does not hold is ignored without an error.
    Defeats().SetQuestViewedStatus("unknown");
    EXPECT_EQ(world.rig.Count("QuestViewedMetaSignal"), 0);
    Defeats().SetQuestViewedStatus("new");
    EXPECT_EQ(world.rig.Count("QuestViewedMetaSignal"), 1);
    EXPECT_TRUE(world.StateOf<QST::DefeatAnyUnitsQuestState>("new").IsViewedQuest);
}

TEST_F(QuestProcessorTest, AQuestRemovedBeforeDeliveryGetsNoPredictionButItsActionRuns) {
    AddDefeat("kill", 5);
    world.Init();
    KillEnemyUnit();
    // Removed between the signal and the frame, when the evaluation has started but nothing has
    // been delivered.
    Defeats().RemoveQuest("kill");
    EXPECT_EQ(world.rig.Count("RemoveQuestStateMetaSignal"), 1);
    world.Frame();
    // The delivery must cope with the quest being gone and must not bring it back.
    EXPECT_EQ(Defeats().Find("kill"), nullptr);
    EXPECT_EQ(world.rig.Count("DefeatAnyUnitsMetaSignal"), 1);  // the command ignores the missing state
}

TEST(ThreadQuestWorkerTest, WorkRunsOffTheMainThreadAndIsDeliveredOnIt) {
    Tasks::FrameLoop loop;
    QK::ThreadQuestWorker worker(loop);
    const auto main = std::this_thread::get_id();
    // A default thread id stands for no thread, so it differs from the main thread's id even
    // before the work has run.
    std::thread::id workThread;
    bool delivered = false;
    std::thread::id deliverThread;
    worker.Run([&] { workThread = std::this_thread::get_id(); },
               [&] {
                   delivered = true;
                   deliverThread = std::this_thread::get_id();
               });
    // Limits the wait to five seconds, so that a delivery that never comes fails the test and does
    // not hang it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!delivered && std::chrono::steady_clock::now() < deadline) {
        // Delivery happens inside a frame, so the loop has to keep running frames. The flag is
        // thus written on this thread and can be a plain bool.
        loop.RunFrame(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stops here if nothing was delivered, because workThread may be read only once the work has
    // finished.
    ASSERT_TRUE(delivered);
    EXPECT_NE(workThread, main);
    EXPECT_EQ(deliverThread, main);
}

}  // namespace
}  // namespace Halvrek::Testing
