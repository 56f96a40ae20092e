// The lobby tutorial runner: when a lobby tutorial starts, its steps in order over the overlay, the
// screen locks of the card steps, the analytics codes and cancellation; frames of 0.1 s.
#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/quests/LobbyTutorialManager.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing {
namespace {

namespace TD = Client::Tutorial;
namespace TS = SharedLogic::Tutorials;
using StepType = TD::StepType;

struct Scenarios final : TD::ILobbyTutorialScenarios {
    std::shared_ptr<TD::LobbyTutorialSettingsSO> first = std::make_shared<TD::LobbyTutorialSettingsSO>();
    [[nodiscard]] std::shared_ptr<const TD::LobbyTutorialSettingsSO> TryGetLobbyTutorialSettings(const std::string& code) const override {
        return code == "lobby-first" ? first : nullptr;
    }
};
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
    std::vector<std::string>* log = nullptr;
    void OpenTutorialPanel() override { log->push_back("open"); }
    void CloseTutorialPanel() override { log->push_back("close"); }
};
struct Analytics final : TD::ITutorialAnalytics {
    std::vector<std::string>* log = nullptr;
    void Send(int32_t event, const std::map<std::string, std::string>& parameters) override {
        log->push_back("event " + std::to_string(event) + " " + parameters.at("Code"));
    }
};

TD::Step MakeStep(const std::string& code, StepType type, float delay = 0) {
    TD::Step s;
    s._code = code;
    s._type = type;
    s._delayStart = delay;
    s._cardCode = "knight";
    return s;
}

class LobbyTutorialTest : public ::testing::Test {
protected:
    LobbyTutorialTest() {
        TS::TutorialSettings tutorials;
        tutorials.IsEnabled = true;
        tutorials.BattleTutorials.emplace();
        for (const char* code : {"battle-first", "battle-second"}) {
            TS::BattleTutorialSettings b;
            b.Code = code;
            tutorials.BattleTutorials->emplace_back(b);
        }
        tutorials.LobbyTutorials.emplace();
        TS::LobbyTutorialSettings lobby;
        lobby.Code = "lobby-first";
        lobby.Index = 2;
        tutorials.LobbyTutorials->emplace_back(lobby);
        rig.settings.Tutorial = tutorials;
        rig.UseSeason({0, 100});
        scenarios.first->_code = "lobby-first";
        rig.Declare<Client::StartStepLobbyTutorialSignal>();
        rig.Declare<Client::FinishStepLobbyTutorialSignal>();
        rig.Declare<Client::OnTapLobbyTutorialSignal>();
        rig.Declare<Client::OnClickButtonLobbyTutorialSignal>();
        rig.Declare<Client::ChestOpenCompleteSignal>();
        rig.Declare<Client::LockCollectionGridSignal>();
        rig.Declare<Client::LockCollectionActionsSignal>();
        rig.Declare<Client::LockCollectionHorizontalLayoutGroupSignal>();
        rig.Declare<Client::LockDeckActionsSignal>();
        rig.Declare<Client::CollectionCardSelectedSignal>();
        rig.Declare<Client::CollectionCardPutInDeckSignal>();
        rig.Declare<Client::DeckCardSelectedSignal>();
        rig.Declare<Client::Lobby::HighlightElementsLobbyTutorialSignal>();
        rig.Declare<Client::UpdateActivePanelUISignal>();
        overlay.log = &log;
        analytics.log = &log;
        subscriptions.push_back(rig.hub.Subscribe<Client::StartStepLobbyTutorialSignal>(
            std::function<void(const Client::StartStepLobbyTutorialSignal&)>(
                [this](const auto& s) { log.push_back("start " + s.Code); })));
        subscriptions.push_back(rig.hub.Subscribe<Client::FinishStepLobbyTutorialSignal>(
            std::function<void()>([this] { log.push_back("finish"); })));
        subscriptions.push_back(rig.hub.Subscribe<Client::LockCollectionActionsSignal>(
            std::function<void(const Client::LockCollectionActionsSignal&)>(
                [this](const auto& s) { log.push_back("actions " + std::to_string(static_cast<int>(s.Type))); })));
        subscriptions.push_back(rig.hub.Subscribe<Client::LockCollectionGridSignal>(
            std::function<void(const Client::LockCollectionGridSignal&)>(
                [this](const auto& s) { log.push_back(std::string("grid ") + (s.Status ? "on" : "off")); })));
        director.Initialize();
    }
    void Begin(std::vector<TD::Step> steps) {
        scenarios.first->_steps = std::move(steps);
        rig.Install();
        director.CompleteBattle("battle-first");
        entry.CheckStartTutorialIfNeeded(TD::LobbyTutorialStartType::Fast);
    }
    void Frames(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) rig.loop.RunFrame(0.1);
    }
    [[nodiscard]] bool Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    QuestsRig rig;
    Scenarios scenarios;
    Conditions conditions;
    UserInfo userInfo;
    TD::TutorialDirector director{rig.hub, rig, rig, scenarios, rig, rig.warPass, conditions, userInfo};
    std::vector<std::string> log;
    Overlay overlay;
    Analytics analytics;
    TD::LobbyTutorialStepProcessorsFactory factory{rig.hub, rig.loop};
    TD::LobbyTutorialManager manager{overlay, factory, rig.hub, director, analytics, rig.loop};
    TD::LobbyEntryDirector entry{director, manager};
    std::vector<Signals::SignalSubscription> subscriptions;
};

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
