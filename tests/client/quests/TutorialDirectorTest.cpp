// The tutorial director over the real tutorial commands: the registry built from the model and the
// settings, battle tutorial choice, deck lock, progress and completion.
#include "client/quests/TutorialDirector.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing {
namespace {

namespace TD = Client::Tutorial;
namespace TS = SharedLogic::Tutorials;

struct Scenarios final : TD::ILobbyTutorialScenarios {
    std::map<std::string, std::shared_ptr<const TD::LobbyTutorialSettingsSO>> byCode;
    [[nodiscard]] std::shared_ptr<const TD::LobbyTutorialSettingsSO> TryGetLobbyTutorialSettings(const std::string& code) const override {
        const auto it = byCode.find(code);
        // A null result is how a tutorial that has settings but no scenario is reported, as with
        // "lobby-unscripted" below.
        return it == byCode.end() ? nullptr : it->second;
    }
};
struct Conditions final : TD::ILobbyTutorialConditions {
    // Empty at first, so a card is unknown rather than known to be past its first grade. The first
    // lobby tutorial treats the two differently.
    std::map<std::string, bool> firstGrade;
    std::vector<DeckEntry> deck, preset;
    TD::BattleMode mode = TD::BattleMode::FlagCapture;
    bool TryGetCardIsFirstGrade(const std::string& code, bool& isFirstGrade) const override {
        const auto it = firstGrade.find(code);
        if (it == firstGrade.end()) return false;
        isFirstGrade = it->second;
        return true;
    }
    [[nodiscard]] std::vector<DeckEntry> PressPlayDeck() const override { return deck; }
    [[nodiscard]] std::vector<DeckEntry> FirstPresetDeck() const override { return preset; }
    [[nodiscard]] TD::BattleMode CurrentBattleVariantMode() const override { return mode; }
};
struct UserInfo final : TD::IUserInfo {
    // A count rather than a flag, so a completion reported twice would show.
    int completions = 0;
    void CompleteTutorial() override { ++completions; }
    [[nodiscard]] int32_t BattlesCount() const override { return 0; }
};

TS::BattleTutorialSettings Battle(const std::string& code, int32_t priority, TS::BattleTutorialStartType start) {
    TS::BattleTutorialSettings s;
    s.Code = code;
    // Index and priority get the same number. Priority decides the order in the registry, with the
    // higher number first.
    s.Index = priority;
    s.Priority = priority;
    s.StartType = start;
    return s;
}
TS::LobbyTutorialSettings Lobby(const std::string& code, int32_t priority) {
    TS::LobbyTutorialSettings s;
    s.Code = code;
    // Moved up by 10 to keep clear of the battle indices: the battles here use 5 and 4, the lobby
    // tutorials 19, 11 and 12.
    s.Index = 10 + priority;
    s.Priority = priority;
    return s;
}

class TutorialDirectorTest : public ::testing::Test {
protected:
    // Prepares the settings, scenarios and conditions but leaves Install to each test, so a test
    // can still change the settings or add listeners before the model arrives.
    TutorialDirectorTest() {
        TS::TutorialSettings tutorials;
        tutorials.IsEnabled = true;
        tutorials.BattleTutorials.emplace();
        tutorials.BattleTutorials->emplace_back(Battle("battle-first", 5, TS::BattleTutorialStartType::Fast));
        tutorials.BattleTutorials->emplace_back(Battle("battle-second", 4, TS::BattleTutorialStartType::PressPlay));
        tutorials.LobbyTutorials.emplace();
        tutorials.LobbyTutorials->emplace_back(Lobby("lobby-first", 9));
        tutorials.LobbyTutorials->emplace_back(Lobby("lobby-clash", 1));
        tutorials.LobbyTutorials->emplace_back(Lobby("lobby-unscripted", 2));
        rig.settings.Tutorial = tutorials;
        // The first lobby tutorial also depends on the war pass, so a season must exist; its row
        // at 0 tokens is reached from the start.
        rig.UseSeason({0, 100});
        auto first = std::make_shared<TD::LobbyTutorialSettingsSO>();
        first->_code = "lobby-first";
        first->_type = Client::LobbyTutorialType::First;
        scenarios.byCode["lobby-first"] = first;
        auto clash = std::make_shared<TD::LobbyTutorialSettingsSO>();
        clash->_code = "lobby-clash";
        clash->_type = Client::LobbyTutorialType::ClashDeckBuilding;
        clash->_startType = Client::LobbyTutorialStartType::MainPanelUpdate;
        scenarios.byCode["lobby-clash"] = clash;
        // The deck has an empty third slot that the preset does not list. The two still count as
        // equal, so empty slots are left out of the comparison.
        conditions.deck = {{"knight", 2}, {"archer", 1}, {"", 0}};
        conditions.preset = {{"knight", 2}, {"archer", 1}};
        director.Initialize();
    }
    void CompleteBattle(const std::string& code) { director.CompleteBattle(code); }

    // The director takes the other members in its constructor, so it comes last; it is then also
    // the first to be destroyed.
    QuestsRig rig;
    Scenarios scenarios;
    Conditions conditions;
    UserInfo userInfo;
    TD::TutorialDirector director{rig.hub, rig, rig, scenarios, rig, rig.warPass, conditions, userInfo};
};

TEST_F(TutorialDirectorTest, TheRegistryHoldsTutorialsWithSettingsAndScenariosByPriority) {
    rig.Install();
    // The expected order follows the priorities 9, 5, 4 and 1, so lobby and battle tutorials are
    // mixed in one list and not grouped by type.
    std::vector<std::string> codes;
    for (const auto& t : director.Tutorials()) codes.push_back(t->Code());
    // "lobby-unscripted" has no scenario.
    EXPECT_EQ(codes, (std::vector<std::string>{"lobby-first", "battle-first", "battle-second", "lobby-clash"}));
    rig.Install();  // the same codes again: no duplicates
    EXPECT_EQ(director.Tutorials().size(), 4u);
    EXPECT_EQ(director.GetFirstBattleCode(), "battle-first");
}

TEST_F(TutorialDirectorTest, BattleTutorialsAreChosenFastThenPressPlayThenTheFreeBattle) {
    rig.Install();
    EXPECT_TRUE(director.CanFastStartBattle());
    EXPECT_EQ(director.StartBattle()->Code(), "battle-first");
    EXPECT_TRUE(director.IsStartFromLobbyMenu());  // the free battle is also the first tutorial here
    // Without a code this completes the battle that StartBattle chose and clears it, so
    // StartBattle has to come before it.
    director.CompleteBattle();
    EXPECT_EQ(director.CurrentBattle(), nullptr);
    // The one battle with the Fast start type is done. What remains starts from the play button,
    // so the next StartBattle picks "battle-second".
    EXPECT_FALSE(director.CanFastStartBattle());
    EXPECT_TRUE(director.CanPressPlayStartBattle());
    EXPECT_EQ(director.StartBattle()->Code(), "battle-second");
    EXPECT_FALSE(director.IsStartFromLobbyMenu());
    EXPECT_FALSE(director.IsCurrentBattleCompleted());
    EXPECT_EQ(userInfo.completions, 0);
    director.CompleteBattle();
    EXPECT_EQ(userInfo.completions, 1);  // no battle tutorial left
    EXPECT_TRUE(director.IsCurrentBattleCompleted());
    // With both battles completed StartBattle still returns one: it falls back to the first
    // battle, which then counts as started from the lobby menu.
    EXPECT_EQ(director.StartBattle()->Code(), "battle-first");
    EXPECT_TRUE(director.IsStartFromLobbyMenu());
    // Counts the meta signals fired so far. A completed code and an unknown one must both leave
    // the count as it is, so no command is sent for either.
    const size_t before = rig.fired.size();
    director.CompleteBattle("battle-first");  // already completed: ignored
    director.CompleteLobby("nowhere");
    EXPECT_EQ(rig.fired.size(), before);
}

TEST_F(TutorialDirectorTest, DeckChangesWaitForTheBattleTutorialsUnlessALobbyTutorialRuns) {
    rig.Install();
    EXPECT_TRUE(director.IsBattleInProgress());
    EXPECT_FALSE(director.CanChangeDeck());
    // A running lobby tutorial lifts the lock although both battles are still open.
    director.IsLobbyInProgress = true;
    EXPECT_TRUE(director.CanChangeDeck());
    // Cleared again, so that the unlocked deck at the end can come only from the two completed
    // battles.
    director.IsLobbyInProgress = false;
    CompleteBattle("battle-first");
    CompleteBattle("battle-second");
    EXPECT_FALSE(director.IsBattleInProgress());
    EXPECT_TRUE(director.CanChangeDeck());
}

TEST_F(TutorialDirectorTest, ProgressCountsCompulsoryTutorials) {
    rig.Install();
    CompleteBattle("battle-first");
    CompleteBattle("battle-second");
    // Compulsory: lobby-first and both battles; the deck-building tutorial is not.
    EXPECT_EQ(director.GetProgress(), (std::pair<int32_t, int32_t>{2, 3}));
    // Changing this flag alone lowers the first number from 2 to 1, while the total stays at 3.
    director.IsLobbyInProgress = true;
    EXPECT_EQ(director.GetProgress(), (std::pair<int32_t, int32_t>{1, 3}));
}

TEST_F(TutorialDirectorTest, DisabledTutorialsNeverStartAndLeaveDecksFree) {
    // Must be set before Install, which is when the model arrives and the registry is built from
    // these settings.
    rig.settings.Tutorial->IsEnabled = false;
    rig.Install();
    TD::BaseLobbyTutorial* lobby = nullptr;
    EXPECT_FALSE(director.HaveNotCompletedLobby(TD::LobbyTutorialStartType::Fast, lobby));
    // Neither battle has been completed, yet none is in progress: the switch is enough to free the
    // deck. It does not count as completing the tutorials either, so the user info is not told.
    EXPECT_FALSE(director.IsBattleInProgress());
    EXPECT_FALSE(director.CanFastStartBattle());
    EXPECT_FALSE(director.CanPressPlayStartBattle());
    EXPECT_TRUE(director.CanChangeDeck());
    EXPECT_EQ(userInfo.completions, 0);
}

TEST_F(TutorialDirectorTest, FirstLobbyTutorialNeedsThePresetDeckAndTheFirstBattleDone) {
    rig.Install();
    TD::BaseLobbyTutorial* lobby = nullptr;
    // ASSERT, because the pointer it fills is used from here on. The conditions below are changed
    // around this one object, and CanStart looks at them afresh on each call.
    ASSERT_TRUE(director.HaveNotCompletedLobby(TD::LobbyTutorialStartType::Fast, lobby));
    EXPECT_EQ(lobby->Code(), "lobby-first");
    EXPECT_FALSE(lobby->CanStart());  // the first battle tutorial is not completed yet
    CompleteBattle("battle-first");
    // The grade of "pict-blades" is unknown at this point and does not block the start; a known
    // grade past the first, set next, does.
    EXPECT_TRUE(lobby->CanStart());
    conditions.firstGrade["pict-blades"] = false;
    EXPECT_FALSE(lobby->CanStart());
    conditions.firstGrade["pict-blades"] = true;
    // Fills the slot that was empty, so the deck now has a card the preset lacks. Each change is
    // undone before the next, so that one condition is tested at a time.
    conditions.deck[2] = {"spear", 1};  // a card past the preset
    EXPECT_FALSE(lobby->CanStart());
    conditions.deck[2] = {"", 0};
    // Same cards, but 2 archers against 1 in the preset: the amounts have to match too.
    conditions.deck[1].Amount = 2;
    EXPECT_FALSE(lobby->CanStart());
    conditions.deck[1].Amount = 1;
    // At 0 tokens the first row is reached. Its free reward is then marked as obtained, and that
    // mark alone stops the tutorial.
    rig.SetTokens(0);
    rig.model->gameProgression->WarPassModel->GetCurrentSeason()->Levels->front()->freeRewardModel->IsObtained = true;
    EXPECT_FALSE(lobby->CanStart());
    director.CompleteLobby("lobby-first");
    EXPECT_TRUE(lobby->IsCompleted());
    // Another start type finds another tutorial: the pointer now moves to "lobby-clash", which
    // starts only in the EndlessDeck mode set below.
    ASSERT_TRUE(director.HaveNotCompletedLobby(TD::LobbyTutorialStartType::MainPanelUpdate, lobby));
    EXPECT_EQ(lobby->Code(), "lobby-clash");
    EXPECT_FALSE(lobby->CanStart());
    conditions.mode = TD::BattleMode::EndlessDeck;
    EXPECT_TRUE(lobby->CanStart());
}

TEST_F(TutorialDirectorTest, TermsOfUseStartTheTutorialForAnalytics) {
    // Subscribed before the signal is fired, since the list records only what comes after it. The
    // viewed terms are reported as step -1.
    auto& steps = rig.Listen<Client::TutorialStepCompletedSignal>();
    rig.Install();
    rig.hub.Fire(Client::SharedMetaModel::Signals::NoticeTermsOfUseViewedMetaSignal{});
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].Step, -1);
}

TEST_F(TutorialDirectorTest, ARestartClearsTheRegistry) {
    rig.Install();
    rig.hub.Fire(Client::GameRestartedSignal{});
    EXPECT_TRUE(director.Tutorials().empty());
    // The restart emptied the registry but not the settings or scenarios, so the next install
    // builds the same four tutorials again.
    rig.Install();
    EXPECT_EQ(director.Tutorials().size(), 4u);
}

}  // namespace
}  // namespace Halvrek::Testing
