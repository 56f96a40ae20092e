// A tutorial battle in the battle scope: once it runs, the tutorial runner starts the tutorial manager,
// which locks the hand and turns the simulation's first step into its message; the conductor opens the
// tutorial panel, whose tap on that message completes the step; a second run of the same start and tap
// gives the same frame checksum.
#include <gtest/gtest.h>

#include "BattleScopeKit.h"
#include "client/battle/hand/HandController.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/BattleSimulationUpdater.h"
#include "client/battle/scene/installer/BattleTutorialPorts.h"
#include "client/battle/screen/BattleConductorUI.h"
#include "client/battle/tutorial/TutorialBattlePanel.h"
#include "platform/ui/Widgets.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/util/ShellSignals.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

struct Seen {
    bool started = false, handLocked = false, panelOnTop = false, tapped = false;
    std::vector<std::string> steps;  // the step messages shown and hidden, in order
    int32_t tick = 0;
    uint64_t checksum = 0;
};

Seen PlayTheTutorialStart() {
    BattleScopeRig rig;
    Seen seen;
    EXPECT_TRUE(rig.StartBattle().empty());
    auto hub = rig.battle->Hub();
    auto started = hub->Subscribe<StartTutorialSignal>(std::function<void()>([&] { seen.started = true; }));
    auto steps = hub->Subscribe<ShowTutorialStepSignal>([&](const ShowTutorialStepSignal& s) {
        seen.steps.push_back(s.Code + (s.Status ? " shown" : " hidden"));
    });
    std::string error;
    const auto bytes = Systems::RuntimeConfig::ToByteArray(App::DefaultBattle::TutorialConfig(), &error);
    EXPECT_TRUE(bytes.has_value()) << error;
    if (!bytes || !rig.session.runner.StartAgainstComputer(*bytes)) return seen;
    rig.app.Hub()->Fire(BattleSceneLoadedSignal{});
    // The first step shows its message a second after the battle runs.
    for (int i = 0; i < 4000 && seen.steps.empty(); ++i) rig.rig.Frame(BattleSimulationUpdater::DefaultTickSeconds);
    seen.handLocked = rig.battle->Resolve<HandController>()->IsTutorial();
    EXPECT_NE(rig.battle->Resolve<BattleTutorialRunner>()->Manager(), nullptr);
    // The player taps the message that waits for it, on the tutorial panel.
    auto conductor = rig.battle->Resolve<Screens::BattleConductorUI>();
    seen.panelOnTop = !conductor->PanelStates().empty() &&
                      dynamic_cast<Screens::TutorialBattlePanelMediatorUI*>(conductor->PanelStates().back().panel.get()) != nullptr;
    auto* panel = conductor->UIRoot()->gameObject().GetComponentInChildren<TutorialBattlePanelViewUI>();
    Engine::GameObject* welcome = panel ? panel->_stepMessages[0]._root.Get(*panel) : nullptr;
    if (auto* button = welcome ? welcome->GetComponent<Halvrek::UI::Button>() : nullptr) {
        button->onClick.Invoke();
        seen.tapped = true;
    }
    for (int i = 0; i < 60 && seen.steps.size() < 2; ++i) rig.rig.Frame(BattleSimulationUpdater::DefaultTickSeconds);
    SimKit::SimulationSession* session = rig.session.RunningSession();
    if (session == nullptr) return seen;
    seen.tick = session->VerifiedFrame().Number();
    seen.checksum = session->VerifiedChecksum(seen.tick).value_or(0);
    return seen;
}

TEST(BattleTutorialScopeTest, ATutorialBattleShowsItsFirstStepOnTheTutorialPanelAndATapCompletesIt) {
    const Seen first = PlayTheTutorialStart();
    EXPECT_TRUE(first.started);
    EXPECT_TRUE(first.handLocked);
    EXPECT_TRUE(first.panelOnTop);
    EXPECT_TRUE(first.tapped);
    // The simulation completes the step on the tap and the manager hides its message.
    EXPECT_EQ(first.steps, (std::vector<std::string>{"welcome shown", "welcome hidden"}));
    const Seen second = PlayTheTutorialStart();
    EXPECT_NE(first.checksum, 0u);
    EXPECT_EQ(second.tick, first.tick);
    EXPECT_EQ(second.checksum, first.checksum);
    EXPECT_EQ(second.steps, first.steps);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
