/*
 * Runs a real lobby tutorial from its settings to its end and writes what happens as lines of one
 * log. A test gives its steps to Begin, which fills the scenario and starts the tutorial, moves
 * time with Frames and fires the signals the steps wait for. The overlay, the analytics and the
 * recording subscriptions share that log, so its order shows how their work interleaves.
 */
#pragma once
// The lobby tutorial runner's fixture: a tutorial director over the quests' rig with one lobby tutorial
// after two battle tutorials, its manager over a recording overlay and analytics, frames of 0.1 s. One
// class for every file of the runner's tests (one test suite, one fixture).
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/quests/LobbyTutorialManager.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing::LobbyTutorialTests {

namespace TD = Client::Tutorial;
namespace TS = SharedLogic::Tutorials;
using StepType = TD::StepType;

struct Scenarios final : TD::ILobbyTutorialScenarios {
    // Shared and not const, so Begin can still fill in the steps after the director has been built
    // over this object.
    std::shared_ptr<TD::LobbyTutorialSettingsSO> first = std::make_shared<TD::LobbyTutorialSettingsSO>();
    [[nodiscard]] std::shared_ptr<const TD::LobbyTutorialSettingsSO> TryGetLobbyTutorialSettings(const std::string& code) const override {
        // Any other code gives null, the answer for a tutorial without a scenario.
        return code == "lobby-first" ? first : nullptr;
    }
};
// Fixed answers: no card's grade is known and both decks are empty, so no test depends on a
// player's deck.
struct Conditions final : TD::ILobbyTutorialConditions {
    bool TryGetCardIsFirstGrade(const std::string&, bool&) const override { return false; }
    [[nodiscard]] std::vector<DeckEntry> PressPlayDeck() const override { return {}; }
    [[nodiscard]] std::vector<DeckEntry> FirstPresetDeck() const override { return {}; }
    [[nodiscard]] TD::BattleMode CurrentBattleVariantMode() const override { return TD::BattleMode::FlagCapture; }
};
struct UserInfo final : TD::IUserInfo {
    void CompleteTutorial() override {}
    [[nodiscard]] int32_t BattlesCount() const override { return 0; }
};
struct Overlay final : TD::ITopLobbyConductor {
    // Null until the fixture's constructor sets it; opening or closing the panel before that would
    // dereference null.
    std::vector<std::string>* log = nullptr;
    void OpenTutorialPanel() override { log->push_back("open"); }
    void CloseTutorialPanel() override { log->push_back("close"); }
};
struct Analytics final : TD::ITutorialAnalytics {
    std::vector<std::string>* log = nullptr;
    void Send(int32_t event, const std::map<std::string, std::string>& parameters) override {
        // at() throws when an event is sent without a "Code" parameter, so such an event fails the
        // test.
        log->push_back("event " + std::to_string(event) + " " + parameters.at("Code"));
    }
};

// Each step gets the knight as its card, whatever its type.
inline TD::Step MakeStep(const std::string& code, StepType type, float delay = 0) {
    TD::Step s;
    s._code = code;
    s._type = type;
    s._delayStart = delay;
    s._cardCode = "knight";
    return s;
}

class LobbyTutorialTest : public ::testing::Test {
protected:
    // Out of line: the tutorial settings, the declared signals and the recording subscriptions are set
    // up once, in LobbyTutorialFixture.cpp.
    LobbyTutorialTest();
    ~LobbyTutorialTest() override;
    // The steps go in first, then the rig is installed. Completing the first battle lets the lobby
    // tutorial become due before the entry check looks for one.
    void Begin(std::vector<TD::Step> steps) {
        scenarios.first->_steps = std::move(steps);
        rig.Install();
        director.CompleteBattle("battle-first");
        entry.CheckStartTutorialIfNeeded(TD::LobbyTutorialStartType::Fast);
    }
    void Frames(double seconds) {
        // Adding 0.1 repeatedly drifts: eleven additions give slightly less than 1.1, so without
        // the tolerance Frames(1.1) would run a twelfth frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) rig.loop.RunFrame(0.1);
    }
    [[nodiscard]] bool Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    QuestsRig rig;
    Scenarios scenarios;
    Conditions conditions;
    UserInfo userInfo;
    // Built from the members above it, and in turn used by the manager and the entry below, so the
    // order of these declarations matters.
    TD::TutorialDirector director{rig.hub, rig, rig, scenarios, rig, rig.warPass, conditions, userInfo};
    std::vector<std::string> log;
    Overlay overlay;
    Analytics analytics;
    TD::LobbyTutorialStepProcessorsFactory factory{rig.hub, rig.loop};
    TD::LobbyTutorialManager manager{overlay, factory, rig.hub, director, analytics, rig.loop};
    TD::LobbyEntryDirector entry{director, manager};
    // Declared last and so destroyed first, while the log and the hub still exist.
    std::vector<Signals::SignalSubscription> subscriptions;
};

}  // namespace Halvrek::Testing::LobbyTutorialTests
