/*
 * Puts the loading panel's mediator over scripted services and checks which panel or battle action
 * it chooses once a frame has passed after Initialize. Load() builds the real mediator while a
 * recording double takes its place in the conductor's stack, so a test reads the outcome from the
 * panel names in Stack() and from the shared calls list, which the scripted battle entry writes
 * to. Flags on the doubles and the held model must be set before the frame runs, because the
 * decision is made there. The spinner test at the end needs no rig and checks the speed formula
 * alone.
 */
#include <gtest/gtest.h>

#include <optional>

#include "client/lobby/conductor/LoadingLobbyPanel.h"
#include "client/lobby/conductor/LobbyWarming.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using Lines = std::vector<std::string>;

// Its action methods write through calls without a null check, so the pointer must be set before
// the mediator can reach them.
struct ScriptedBattleEntry final : ILobbyBattleEntry {
    bool reconnected = false, fastStart = false;
    Lines* calls = nullptr;
    bool IsReconnected() const override { return reconnected; }
    void ReconnectInBattle() override { calls->push_back("ReconnectInBattle"); }
    bool IsFastStart() const override { return fastStart; }
    void ResetFastBattle() override {
        fastStart = false;
        calls->push_back("ResetFastBattle");
    }
    Tasks::Task<void> FindPVP() override {
        // The flag's state goes into the recorded text, so a search begun before ResetFastBattle
        // gives a different line and fails the comparison in the play-again test.
        calls->push_back(fastStart ? "FindPVP(flag still set)" : "FindPVP");
        co_return;
    }
    void StartTutorial() override { calls->push_back("StartTutorial"); }
    void StartTraining() override { calls->push_back("StartTraining"); }
};

// The conductor's services hold raw pointers into tutorials, held and release. As panel and
// conductor are declared after these, the fixture lets go of them first.
struct LoadingRig : ::testing::Test, LobbyScope {
    Lines calls;
    std::shared_ptr<ScriptedBattleEntry> entry = std::make_shared<ScriptedBattleEntry>();
    std::shared_ptr<ScriptedTutorials> tutorials = std::make_shared<ScriptedTutorials>();
    std::shared_ptr<ScriptedEntry> lobbyEntry = std::make_shared<ScriptedEntry>();
    std::shared_ptr<HeldModel> held = std::make_shared<HeldModel>();
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    std::shared_ptr<Lobby::LoadingLobbyPanelMediatorUI> panel;

    void SetUp() override {
        Start<OpenNetworkPanelSignal>();
        entry->calls = &calls;
        LobbyConductorServices s;
        s.tutorialDirector = tutorials.get();
        s.metaModelDirector = held.get();
        s.settingsProvider = &release;
        s.screens = &set.screens;
        // Keeps the viewed change log level with the scripted release, so no test here starts with
        // the two differing.
        held->model.changeLogModel->LastViewedChangeLog = release.version;
        conductor = std::make_shared<LobbyConductorUI>(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, s);
    }
    // The real loading panel, pushed the way the conductor's Initialize pushes its screen.
    void Load() {
        auto& object = rig.world.CreateUIObject("LoadingLobbyPanel");
        auto& view = object.AddComponent<LoadingLobbyPanelViewUI>();
        panel = std::make_shared<Lobby::LoadingLobbyPanelMediatorUI>(view, entry, conductor, held, tutorials, lobbyEntry);
        conductor->Open<LoadingLobbyPanel>(OpenWay::OnTop);  // the recording double stands in the stack
        panel->Initialize();
    }
    [[nodiscard]] Lines Stack() const {
        Lines names;
        // Names run from the bottom of the stack to the top. The reference cast throws
        // std::bad_cast if a panel is not one of the recording doubles.
        for (const auto& state : conductor->PanelStates()) names.push_back(dynamic_cast<Recording&>(*state.panel).name);
        return names;
    }
    // Needs the policy to be the top panel: back() on an empty stack is undefined, and another
    // panel on top makes the cast throw.
    PrivacyPolicyPanelMediatorUI& Privacy() {
        return dynamic_cast<PrivacyPolicyPanelMediatorUI&>(*conductor->PanelStates().back().panel);
    }
};

TEST_F(LoadingRig, TheDecisionWaitsForTheEndOfTheFrameThenOpensTheMainPanelWhenTheTermsAreViewed) {
    held->model.gameStatistics->NoticeTermsOfUseViewed = true;
    Load();
    EXPECT_EQ(Stack(), (Lines{"Loading"}));
    rig.Frame();
    EXPECT_EQ(Stack(), (Lines{"Main"}));
    EXPECT_EQ(lobbyEntry->checks, (std::vector<LobbyTutorialStartType>{LobbyTutorialStartType::Fast}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(LoadingRig, WithoutTheTermsThePrivacyPolicyComesFirstAndItsAcceptanceOpensTheMainPanel) {
    Load();
    rig.Frame();
    EXPECT_EQ(Stack(), (Lines{"Loading", "Privacy"}));
    ASSERT_TRUE(Privacy().accepted);
    // The lobby entry check belongs to opening the main panel, so it must not have run while the
    // policy is still up.
    EXPECT_TRUE(lobbyEntry->checks.empty());
    // The policy closes itself and marks the terms viewed before its action runs.
    auto accepted = Privacy().accepted;
    // The action was copied out beforehand, because closing takes the panel that holds it off the
    // stack.
    conductor->ClosePanel();
    held->model.gameStatistics->NoticeTermsOfUseViewed = true;
    accepted();
    EXPECT_EQ(Stack(), (Lines{"Main"}));
    EXPECT_EQ(lobbyEntry->checks.size(), 1u);
}

TEST_F(LoadingRig, TheFastStartTutorialRunsAtOnceOrAfterThePrivacyPolicy) {
    tutorials->fastStart = true;
    held->model.gameStatistics->NoticeTermsOfUseViewed = true;
    Load();
    rig.Frame();
    EXPECT_EQ(calls, (Lines{"StartTutorial"}));
    EXPECT_EQ(Stack(), (Lines{"Loading", "Network"}));

    // The second half reuses the rig. Without this reset the stack would keep the first Loading
    // and Network, and calls would still hold the first StartTutorial.
    conductor->CloseAllPanels();
    calls.clear();
    held->model.gameStatistics->NoticeTermsOfUseViewed = false;
    Load();
    rig.Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Stack(), (Lines{"Loading", "Privacy"}));
    auto accepted = Privacy().accepted;
    conductor->ClosePanel();
    // The viewed flag is still false here, so the tutorial's start follows from the acceptance
    // itself and not from a second look at the flag.
    accepted();
    EXPECT_EQ(calls, (Lines{"StartTutorial"}));
    EXPECT_EQ(Stack(), (Lines{"Loading", "Network"}));
}

TEST_F(LoadingRig, PlayAgainBuildsTheMainPanelBeneathMatchmakingAndClearsTheFlagBeforeSearching) {
    held->model.gameStatistics->NoticeTermsOfUseViewed = true;
    entry->fastStart = true;
    entry->reconnected = true;  // the fast start goes first
    Load();
    rig.Frame();
    EXPECT_EQ(Stack(), (Lines{"Main", "Network"}));
    // The exact list also shows that ReconnectInBattle was not called, although reconnected is
    // set.
    EXPECT_EQ(calls, (Lines{"ResetFastBattle", "FindPVP"}));
}

TEST_F(LoadingRig, ARejoinedBattleLeavesTheLoadingPanelUntilTheBattleSceneComes) {
    held->model.gameStatistics->NoticeTermsOfUseViewed = true;
    entry->reconnected = true;
    Load();
    rig.Frame();
    EXPECT_EQ(calls, (Lines{"ReconnectInBattle"}));
    EXPECT_EQ(Stack(), (Lines{"Loading"}));
}

TEST(LoadingSpinner, SpeedSwellsAndFadesBetweenZeroAndHalfATurnASecond) {
    EXPECT_FLOAT_EQ(LoadingLobbyPanelViewUI::SpinSpeed(0), 0);
    EXPECT_NEAR(LoadingLobbyPanelViewUI::SpinSpeed(std::numbers::pi / 2), 180, 1e-3);
    EXPECT_NEAR(LoadingLobbyPanelViewUI::SpinSpeed(3 * std::numbers::pi / 2), 180, 1e-3);  // |sin| of the rise
    // Past 2π the ping-pong runs back: t = 2π + 0.5 reads pingpong 2π - 0.5.
    EXPECT_NEAR(LoadingLobbyPanelViewUI::SpinSpeed(6.2831855 + 0.5), std::abs(std::sin(6.2831855 - 0.5)) * 180, 1e-3);
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
