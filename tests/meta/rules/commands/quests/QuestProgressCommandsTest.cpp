// The quest progress commands through the production table, each replayed the way the server
// approves it (same hash).
#include <gtest/gtest.h>

#include <functional>

#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "tests/meta/rules/commands/quests/QuestCommandKit.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestCommandTesting;

namespace {

template <class Command, class State>
void ExpectCounts(int32_t State::*counter) {
    QuestPlayer p;
    State& s = Holding<State>(p);
    s.IsComplete = true;  // counting goes on after completion
    p.Run<Command>(std::string("q"));
    p.Run<Command>(std::string("q"));
    EXPECT_EQ(s.*counter, 2) << Command::CommandTypeName;
    p.Run<Command>(std::string("missing"));
    p.Run<Command>(std::string("other"));  // a state of another kind
    EXPECT_EQ(s.*counter, 2) << Command::CommandTypeName;
    EXPECT_EQ(p.States()[1].As<Quests::PlayBattleQuestState>()->Count, 0) << Command::CommandTypeName;
}

}  // namespace

TEST(QuestProgressCommandsTest, EachCountingCommandCountsOnItsOwnKind) {
    namespace S = Quests;
    ExpectCounts<QC::CaptureOpponentsFlagCommand>(&S::CaptureOpponentsFlagQuestState::CountOfCapturedFlags);
    ExpectCounts<QC::DefeatAnyUnitsCommand>(&S::DefeatAnyUnitsQuestState::DefeatCount);
    ExpectCounts<QC::DefeatSquadCommand>(&S::DefeatSquadQuestState::DefeatCount);
    ExpectCounts<QC::DefeatUnitsWithCardCommand>(&S::DefeatUnitsWhitCardTypeQuestState::DefeatCount);
    ExpectCounts<QC::FlagCaptureCommand>(&S::FlagCaptureQuestState::FlagsCaptured);
    ExpectCounts<QC::MakeCardUpgradeCommand>(&S::MakeCardUpgradeQuestState::CardsUpgraded);
    ExpectCounts<QC::OpenChestQuestCommand>(&S::OpenChestQuestState::Count);
    ExpectCounts<QC::PlayCardWithCardTypeCommand>(&S::PlayCardWithCardTypeQuestState::PlayCount);
    ExpectCounts<QC::PlayInBattleModeCommand>(&S::PlayInBattleModeQuestState::BattlesPlayedInGameMode);
    ExpectCounts<QC::PlaySquadCommand>(&S::PlaySquadQuestState::NumberOfUses);
    ExpectCounts<QC::WinBattleQuestCommand>(&S::WinBattleQuestState::Count);
    ExpectCounts<QC::WinBattleWithCardCommand>(&S::WinBattleWithCardQuestState::BattlesWonWithCardCount);
    ExpectCounts<QC::WinBeforeTimeRunsOutCommand>(&S::WinBeforeTimeRunsOutQuestState::BattlesWonCount);
    ExpectCounts<QC::WinByCapturingAllFlagsCommand>(&S::WinByCapturingAllFlagsQuestState::BattlesWonCount);
    ExpectCounts<QC::WinByDefeatingAllEnemySquadsCommand>(&S::WinByDefeatingAllEnemySquadsQuestState::BattlesWonCount);
    ExpectCounts<QC::WinByEarningPointsCommand>(&S::WinByEarningPointsQuestState::WinCount);
    ExpectCounts<QC::WinInBattleLocationCommand>(&S::WinInBattleLocationQuestState::BattlesWonCount);
    ExpectCounts<QC::WinInBattleModeCommand>(&S::WinInBattleModeQuestState::BattlesWonInGameMode);
}
