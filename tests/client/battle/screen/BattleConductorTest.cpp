// The battle layer's stack over the battle's signals, and the delayed finish.
#include <gtest/gtest.h>

#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/ui/top/TopUIConductor.h"
#include "tests/client/battle/screen/ScreenRig.h"

namespace Halvrek::Client::Battle::Screens::Testing {
namespace {

using Lines = std::vector<std::string>;
using Halvrek::UI::Common::ToLobbySignal;

// Keeps the root the conductor hands over, null until then, so a test can compare it with the
// conductor's own UIRoot().
struct Marks final : IBattleMarksUIRoot {
    void SetUIRoot(Engine::Transform* root) override { uiRoot = root; }
    Engine::Transform* uiRoot = nullptr;
};

// Counts the calls, so a test can tell a battle that ends in results (0) from one that never
// started (1).
struct Finisher final : IBattleGameFinisher {
    void FinishGame() override { ++finished; }
    int finished = 0;
};

// An info modal the test closes by hand.
struct TopLayer final : IBattleTopLayer {
    // Records the text first, then stays pending frame by frame until a test sets closed, which
    // holds back whatever awaits it. Nothing resets closed, so a later modal in the same test
    // would not wait.
    Tasks::Task<void> OpenInfoModal(std::string header, std::string information, std::string buttonText) override {
        modals.push_back(header + "|" + information + "|" + buttonText);
        while (!closed) co_await loop->NextFrame();
    }
    void ClosePanel(const std::shared_ptr<UI::IMediatorUI>&) override {}
    // Not owned; it must be set before a modal opens, because the wait dereferences it.
    Tasks::FrameLoop* loop = nullptr;
    Lines modals;
    bool closed = false;
};

// The fakes are declared before the conductor built on them, so they are destroyed after it; keep
// that order.
struct ConductorRig : ::testing::Test, ScreenScope {
    Marks marks;
    Finisher finisher;
    TopLayer top;
    std::unique_ptr<BattleConductorUI> conductor;
    int toLobby = 0;
    Signals::SignalSubscription toLobbySubscription;

    void SetUp() override {
        Start<StartBattleSignal, FinishBattleSignal, StartTutorialSignal, FinishTutorialSignal, ToLobbySignal,
              UpdateCountdownTimerSignal, AllClientsReadySignal>();
        top.loop = &rig.loop;
        // Subscribed before the conductor exists, so no lobby signal it fires can be missed.
        toLobbySubscription = Hub().Subscribe<ToLobbySignal>(std::function<void()>([this] { ++toLobby; }));
        conductor = std::make_unique<BattleConductorUI>(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, marks,
                                                        finisher, top);
    }
    // Names the panels from the bottom of the stack up. A panel of another type reads "?" and an
    // inactive one gets "(hidden)", so a plain "Main" in an expected list also asserts that the
    // panel is active.
    [[nodiscard]] Lines Stack() const {
        Lines names;
        for (const auto& state : conductor->PanelStates()) {
            std::string name = dynamic_cast<CountdownBattlePanelMediatorUI*>(state.panel.get()) ? "Countdown"
                               : dynamic_cast<MainBattlePanelMediatorUI*>(state.panel.get())    ? "Main"
                               : dynamic_cast<TutorialBattlePanelMediatorUI*>(state.panel.get()) ? "Tutorial"
                               : dynamic_cast<TutorialResultsBattlePanelMediatorUI*>(state.panel.get()) ? "TutorialResults"
                               : dynamic_cast<ResultsBattlePanelMediatorUI*>(state.panel.get())          ? "Results"
                                                                                                         : "?";
            if (!state.panel->IsActive()) name += "(hidden)";
            names.push_back(name);
        }
        return names;
    }
    // Only fires the signal; the conductor reacts after its delay, so the caller has to run frames
    // before looking at the outcome.
    void Finish(GameType type, bool notStarted = false) {
        FinishBattleSignal signal;
        signal.GameType = type;
        signal.BattleResultInfo.BattleNotStartedCorrectly = SimKit::FrameBool(notStarted);
        Hub().Fire(signal);
    }
};

// No frame runs here: the panels change within Fire itself.
TEST_F(ConductorRig, TheCountdownOpensAtOnceAndTheBattleStartSwapsItForTheMainPanel) {
    EXPECT_EQ(marks.uiRoot, conductor->UIRoot());
    EXPECT_NE(conductor->UIRoot(), &sceneRoot.transform());
    EXPECT_EQ(Stack(), (Lines{"Countdown"}));
    Hub().Fire(StartBattleSignal{});
    EXPECT_EQ(Stack(), (Lines{"Main"}));
    Hub().Fire(StartTutorialSignal{});
    Hub().Fire(FinishTutorialSignal{});
    EXPECT_EQ(Stack(), (Lines{"Main", "Tutorial"}));  // the panel below stays visible
}

TEST_F(ConductorRig, ResultsOpenTwoAndAHalfRealSecondsAfterTheFinishWhateverTheBattleSpeed) {
    Hub().Fire(StartBattleSignal{});
    // At this scale a delay counted in game time would be over after 9 frames (9 x 0.3 = 2.7 s),
    // and the check after 24 would already find the results.
    rig.loop.SetTimeScale(3);
    rig.Frame(0.1);
    Finish(GameType::Multiplayer);
    rig.Frames(24, 0.1);  // 2.4 s of real time, 7.2 s of game time
    EXPECT_EQ(Stack(), (Lines{"Main"}));
    // 2.6 s in all: the checks stand on either side of 2.5 s, so rounding in the summed frame
    // times cannot decide them.
    rig.Frames(2, 0.1);
    EXPECT_EQ(Stack(), (Lines{"Main", "Results"}));
    EXPECT_EQ(finisher.finished, 0);
    EXPECT_EQ(toLobby, 0);
}

TEST_F(ConductorRig, ATutorialBattleEndsOnTheTutorialResultsPanel) {
    Hub().Fire(StartBattleSignal{});
    Finish(GameType::Tutorial);
    rig.Frames(30, 0.1);
    EXPECT_EQ(Stack(), (Lines{"Main", "TutorialResults"}));
}

TEST_F(ConductorRig, ABattleThatNeverStartedShowsTheNoticeOverTheCountdownAndClosingItLeadsToTheLobby) {
    // A tutorial battle that did not start correctly carries game type None: the notice all the same.
    Finish(GameType::None, true);
    rig.Frames(24, 0.1);
    EXPECT_TRUE(top.modals.empty());
    rig.Frames(2, 0.1);
    EXPECT_EQ(finisher.finished, 1);
    EXPECT_EQ(top.modals, (Lines{"Battle/Info/Header/BattleEnded|Battle/Info/OpponentLeavedGame|OK"}));
    // The open modal holds the lobby signal back, although the game is already finished.
    rig.Frames(5, 0.1);
    EXPECT_EQ(toLobby, 0);
    top.closed = true;
    rig.Frames(2, 0.1);
    EXPECT_EQ(toLobby, 1);
    EXPECT_EQ(Stack(), (Lines{"Countdown"}));  // no results panel
}

TEST_F(ConductorRig, DisposingEndsTheSubscriptionsAndAPendingFinishStepStops) {
    Hub().Fire(StartBattleSignal{});
    Finish(GameType::Multiplayer);
    // Drops the entries made so far, so the journal shows just what disposing causes.
    journal->clear();
    conductor->Dispose();
    EXPECT_EQ(*journal, (Lines{"MainBattlePanelMediatorUI.Dispose"}));
    Hub().Fire(StartTutorialSignal{});
    Hub().Fire(StartBattleSignal{});
    // 3 s, past the 2.5 s delay: a finish step still pending would have opened its results by now.
    rig.Frames(30, 0.1);
    // The disposed conductor let go of its panels, and the signals after it opened none.
    EXPECT_TRUE(conductor->PanelStates().empty());
    EXPECT_EQ(*journal, (Lines{"MainBattlePanelMediatorUI.Dispose"}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Screens::Testing
