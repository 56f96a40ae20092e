/*
 * Exercises the tutorial commands: creating states from the settings, completing tutorials, and
 * paying battle, completion and consolation rewards. TutorialGameSettings supplies the entries,
 * TutorialLog records the model's update and completion events, and States reduces a state list to
 * comparable pairs. The check command has to run before a tutorial can be completed, because it
 * creates the states that the completion commands look up. Calls that should have no effect are
 * checked by comparing the model's hash before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/commands/tutorials/AddRewardForBattleTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CheckStateTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CompleteBattleTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CompleteLobbyTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/ReceiveRewardConsolationPrizeMetaCommand.h"
#include "meta/rules/commands/tutorials/ReceiveRewardForCompleteTutorialMetaCommand.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Commands::Tutorials;
using Halvrek::SharedLogic::MetaModels::CommandArgs;
using Halvrek::SharedLogic::MetaModels::UntaggedValue;
using Halvrek::SharedLogic::MetaModels::Commands::RewardSource;
using Halvrek::SharedLogic::Testing::RulesCommandRun;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

namespace {

// Lobby tutorials "shop" (index 4) and "deck" (index 7); battle tutorials "first" (index 1) and
// "second" (index 2); 30 gems for completing; a consolation prize of 25 gold.
GameSettingsModels::GameSettings TutorialGameSettings(bool enabled) {
    auto settings = Testing::NewPlayerSettings();
    Halvrek::SharedLogic::Tutorials::TutorialSettings tutorials;
    // When this is false, the check command marks the tutorials as completed instead of leaving
    // them open.
    tutorials.IsEnabled = enabled;
    tutorials.RewardGemsForComplete = 30;
    auto lobby = [](const char* code, int32_t index) {
        Halvrek::SharedLogic::Tutorials::LobbyTutorialSettings s;
        s.Code = code;
        s.Index = index;
        return s;
    };
    auto battle = [](const char* code, int32_t index) {
        Halvrek::SharedLogic::Tutorials::BattleTutorialSettings s;
        s.Code = code;
        s.Index = index;
        return s;
    };
    // The indices 4 and 7 deliberately differ from the list positions 0 and 1, so an event that
    // reported a position would be noticed.
    tutorials.LobbyTutorials = std::vector<Box<Halvrek::SharedLogic::Tutorials::LobbyTutorialSettings>>{
        lobby("shop", 4), lobby("deck", 7)};
    tutorials.BattleTutorials = std::vector<Box<Halvrek::SharedLogic::Tutorials::BattleTutorialSettings>>{
        battle("first", 1), battle("second", 2)};
    settings.Tutorial = tutorials;
    GameSettingsModels::BattleRewardSettings rewards;
    // The tests either pay this prize or set it to null to see the offer kept.
    rewards._consolationPrize = BaseReward(RewardType::Gold, 25);
    settings.battleRewardSettings = rewards;
    return settings;
}

// Collects events as text in the order they fire. The handlers capture `this`, so the log must
// stay alive and in place while commands run on the watched model.
struct TutorialLog {
    std::vector<std::string> lines;
    void Watch(MetaModels::Tutorials::TutorialsModel& tutorials) {
        tutorials.OnUpdated.Subscribe([this] { lines.push_back("updated"); });
        tutorials.OnTutorialCompleted.Subscribe(
            [this](int32_t i) { lines.push_back("completed " + std::to_string(i)); });
    }
};

// Keeps the stored order, so tests can check where new states are added. It dereferences the code,
// which means each listed state must have one.
std::vector<std::pair<std::string, bool>> States(
    const RecordArray<MetaModels::Tutorials::TutorialModel>& states) {
    std::vector<std::pair<std::string, bool>> out;
    for (const auto& s : *states) out.emplace_back(*s->Code, s->IsCompleted);
    return out;
}

using StateList = std::vector<std::pair<std::string, bool>>;

}  // namespace

TEST(TutorialCommandsTest, CheckCreatesOneStatePerSettingsEntryAndNotifiesPerGrownArray) {
    RulesCommandRun run(TutorialGameSettings(true));
    TutorialLog log;
    log.Watch(*run.model.tutorials);
    // Both lists start empty and both grow, which gives two "updated" events, one per list rather
    // than one per added state.
    run.Run<CheckStateTutorialMetaCommand>();
    EXPECT_EQ(States(run.model.tutorials->LobbyTutorials), (StateList{{"shop", false}, {"deck", false}}));
    EXPECT_EQ(States(run.model.tutorials->BattleTutorials), (StateList{{"first", false}, {"second", false}}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"updated", "updated"}));
    EXPECT_FALSE(run.model.tutorials->RewardForCompleteReceived);

    // A later settings entry gets its state after the existing ones; only that array notifies.
    log.lines.clear();
    Halvrek::SharedLogic::Tutorials::BattleTutorialSettings third;
    third.Code = "third";
    third.Index = 3;
    // The entry is added to the run's own settings after the first check, as if a later set of
    // settings had brought a new tutorial.
    run.settings.Tutorial->BattleTutorials->emplace_back(third);
    run.Run<CheckStateTutorialMetaCommand>();
    EXPECT_EQ(States(run.model.tutorials->BattleTutorials),
              (StateList{{"first", false}, {"second", false}, {"third", false}}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"updated"}));
}

TEST(TutorialCommandsTest, DisabledTutorialsAreAllCompletedAndTheirRewardIsNeverPaid) {
    RulesCommandRun run(TutorialGameSettings(false));
    // A state whose code left the settings is never completed.
    MetaModels::Tutorials::TutorialModel removed;
    removed.Code = "removed";
    // Placed in the model before the check, so the states created from the settings come after it.
    run.model.tutorials->LobbyTutorials->emplace_back(removed);
    TutorialLog log;
    log.Watch(*run.model.tutorials);
    run.Run<CheckStateTutorialMetaCommand>();
    EXPECT_EQ(States(run.model.tutorials->LobbyTutorials),
              (StateList{{"removed", false}, {"shop", true}, {"deck", true}}));
    EXPECT_EQ(States(run.model.tutorials->BattleTutorials), (StateList{{"first", true}, {"second", true}}));
    // Both lists are filled before the first completion fires. The completions then follow the
    // settings, lobby before battle, and "removed" has no event because it has no index there.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"updated", "updated", "completed 4", "completed 7",
                                                   "completed 1", "completed 2"}));
    // The flag is set without a payment, and that is why the reward command below finds nothing to
    // pay.
    EXPECT_TRUE(run.model.tutorials->RewardForCompleteReceived);

    const std::string hash = run.Hash();
    run.Run<ReceiveRewardForCompleteTutorialMetaCommand>();
    run.Run<CompleteLobbyTutorialMetaCommand>("removed");
    EXPECT_EQ(run.Hash(), hash) << "no gems; a code without settings cannot be completed";
}

TEST(TutorialCommandsTest, CompletingNotifiesWithTheSettingsIndexEachTime) {
    RulesCommandRun run(TutorialGameSettings(true));
    // Runs before the log starts watching, so its "updated" events don't mix with the completions
    // checked below.
    run.Run<CheckStateTutorialMetaCommand>();
    TutorialLog log;
    log.Watch(*run.model.tutorials);
    // Counts the event of the "deck" state itself, at list position 1, separately from the event
    // of the whole tutorials model.
    int completed = 0;
    (*run.model.tutorials->LobbyTutorials)[1]->OnCompleted.Subscribe([&] { ++completed; });

    const auto t = run.Run<CompleteLobbyTutorialMetaCommand>("deck");
    // The state is already completed, but both events fire again. Listeners must cope with
    // repeats.
    run.Run<CompleteLobbyTutorialMetaCommand>("deck");
    run.Run<CompleteBattleTutorialMetaCommand>("second");
    EXPECT_EQ(States(run.model.tutorials->LobbyTutorials), (StateList{{"shop", false}, {"deck", true}}));
    EXPECT_EQ(States(run.model.tutorials->BattleTutorials), (StateList{{"first", false}, {"second", true}}));
    // The numbers are the Index values from the settings: 7 for "deck" and 2 for "second".
    EXPECT_EQ(log.lines, (std::vector<std::string>{"completed 7", "completed 7", "completed 2"}));
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(t->GetCommandType(), "Halvrek.SharedLogic.Commands.Tutorials.CompleteLobbyTutorialMetaCommand");
    EXPECT_EQ(*t->GetArgs(), CommandArgs{UntaggedValue(std::string("deck"))});

    const std::string hash = run.Hash();
    // Codes are looked up in the list of the command's own kind, so a code that exists in the
    // other list counts as unknown and is ignored without an error.
    run.Run<CompleteLobbyTutorialMetaCommand>("first");  // a battle tutorial, not a lobby one
    run.Run<CompleteBattleTutorialMetaCommand>("nobody");
    EXPECT_EQ(run.Hash(), hash);
}

TEST(TutorialCommandsTest, TutorialBattlesPayFiftyGoldForAWinUntilTheLastBattleTutorial) {
    RulesCommandRun run(TutorialGameSettings(true));
    run.Run<CheckStateTutorialMetaCommand>();
    std::vector<int32_t> changes;
    // The event passes the amount added, not the new balance; with balances the list would read
    // 50, 50, 50, 100.
    run.model.gameResources->Gold->OnChange.Subscribe([&](int32_t v) { changes.push_back(v); });
    // Result 0 is a win, 1 a loss and 2 a draw. Two wins at 50 make 100.
    for (int32_t result : {0, 1, 2, 0}) run.Run<AddRewardForBattleTutorialMetaCommand>(result);
    EXPECT_EQ(run.model.gameResources->Gold->Value, 100);
    EXPECT_EQ(changes, (std::vector<int32_t>{50, 0, 0, 50})) << "a loss or draw still notifies";

    // With both battle tutorials completed, a further win pays nothing and leaves the hash as it
    // was.
    run.Run<CompleteBattleTutorialMetaCommand>("first");
    run.Run<CompleteBattleTutorialMetaCommand>("second");
    const std::string hash = run.Hash();
    run.Run<AddRewardForBattleTutorialMetaCommand>(0);
    EXPECT_EQ(run.Hash(), hash);
}

TEST(TutorialCommandsTest, TheCompletionRewardIsPaidOnce) {
    RulesCommandRun run(TutorialGameSettings(true));
    std::vector<RewardSource> sources;
    run.model.gameResources->OnCurrencyAccrual.Subscribe(
        [&](Halvrek::SharedLogic::Shop::CurrencyType, int32_t, RewardSource s) { sources.push_back(s); });
    // The check command has not run, so there are no tutorial states yet. The payment does not
    // wait for completed tutorials.
    run.Run<ReceiveRewardForCompleteTutorialMetaCommand>();
    EXPECT_EQ(run.model.gameResources->Gems->Value, 30);
    EXPECT_TRUE(run.model.tutorials->RewardForCompleteReceived);
    // One entry shows that one payment was made and that it carries its own reward source.
    EXPECT_EQ(sources, std::vector<RewardSource>{RewardSource::CompleteTutorial});
    const std::string hash = run.Hash();
    // The received flag set by the first call stops the second.
    run.Run<ReceiveRewardForCompleteTutorialMetaCommand>();
    EXPECT_EQ(run.Hash(), hash);
}

TEST(TutorialCommandsTest, TheConsolationPrizeIsPaidThroughTheRewardCommandAndTheOfferWithdrawn) {
    RulesCommandRun run(TutorialGameSettings(true));
    // The offer is raised by hand, which stands for whatever makes the prize available in a game.
    run.model.tutorials->HasConsolationPrize = true;
    std::vector<RewardSource> sources;
    run.model.gameResources->OnCurrencyAccrual.Subscribe(
        [&](Halvrek::SharedLogic::Shop::CurrencyType, int32_t, RewardSource s) { sources.push_back(s); });
    run.Run<ReceiveRewardConsolationPrizeMetaCommand>();
    EXPECT_EQ(run.model.gameResources->Gold->Value, 25);
    EXPECT_TRUE(run.model.tutorials->ConsolationPrizeReceived);
    EXPECT_FALSE(run.model.tutorials->HasConsolationPrize);
    // The accrual event carries the source, so this tells the prize apart from other gold paid to
    // the same balance.
    EXPECT_EQ(sources, std::vector<RewardSource>{RewardSource::ConsolationPrize});

    RulesCommandRun noPrize(TutorialGameSettings(true));
    // Just the prize is cleared while the surrounding reward settings remain, so the command
    // reaches its own test for a prize.
    noPrize.settings.battleRewardSettings->_consolationPrize = nullptr;
    noPrize.model.tutorials->HasConsolationPrize = true;
    const std::string hash = noPrize.Hash();
    noPrize.Run<ReceiveRewardConsolationPrizeMetaCommand>();
    EXPECT_EQ(noPrize.Hash(), hash) << "without a prize the offer stays";
}
