// The quest commands behind the quest processors' signals, bound apart from the rig's constructor so
// that neither file compiles for long.
#include "tests/client/quests/QuestsRig.h"

#include "meta/rules/commands/quests/QuestPlanningCommands.h"
#include "meta/rules/commands/quests/QuestProgressCommands.h"

namespace Halvrek::Testing {

// Binds quest command types to the names of the signals that stand for them, one call to the rig's
// Route template per command. The rig's constructor runs this between its war-pass and tutorial
// routes, so a constructed rig already has the bindings. The command is a template argument and is
// checked by the compiler, but the signal name is a plain string, so a misspelt name still
// compiles.
void QuestsRig::RouteQuestCommands() {
    namespace C = SharedLogic::MetaModels::Commands;
    namespace Q = C::Quests;
    Route<Q::QuestCompleteCommand>("QuestCompleteMetaSignal");
    Route<Q::QuestViewedCommand>("QuestViewedMetaSignal");
    Route<Q::RemoveQuestStateCommand>("RemoveQuestStateMetaSignal");
    Route<Q::RemoveQuestFromListsCommand>("RemoveQuestFromListsMetaSignal");
    Route<Q::WipeQuestStatesCommand>("WipeQuestStatesMetaSignal");
    Route<Q::PlayBattleQuestCommand>("PlayBattleQuestMetaSignal");
    Route<Q::WinBattleQuestCommand>("WinBattleQuestMetaSignal");
    Route<Q::WinBattleWithCardCommand>("WinBattleWithCardMetaSignal");
    Route<Q::WinBattleWithCardAppliedCommand>("WinBattleWithCardAppliedMetaSignal");
    // This name ends in plain Signal while the others in the list end in MetaSignal, so the names
    // cannot be generated from the command types by one rule.
    Route<Q::WinBattleWithCardDenyAllCardsCommand>("WinBattleWithCardDenyAllCardsSignal");
    Route<Q::PlayCardWithCardTypeCommand>("PlayCardWithCardTypeMetaSignal");
    Route<Q::PlaySquadCommand>("PlaySquadMetaSignal");
    Route<Q::PlayInBattleModeCommand>("PlayInBattleModeMetaSignal");
    Route<Q::WinInBattleModeCommand>("WinInBattleModeMetaSignal");
    Route<Q::WinInBattleLocationCommand>("WinInBattleLocationMetaSignal");
    Route<Q::WinByEarningPointsCommand>("WinByEarningPointsMetaSignal");
    Route<Q::WinByCapturingAllFlagsCommand>("WinByCapturingAllFlagsMetaSignal");
    Route<Q::WinByDefeatingAllEnemySquadsCommand>("WinByDefeatingAllEnemySquadsMetaSignal");
    Route<Q::WinBeforeTimeRunsOutCommand>("WinBeforeTimeRunsOutMetaSignal");
    Route<Q::FlagCaptureCommand>("FlagCaptureMetaSignal");
    Route<Q::CaptureOpponentsFlagCommand>("CaptureOpponentsFlagMetaSignal");
    Route<Q::DefeatSquadCommand>("DefeatSquadMetaSignal");
    Route<Q::DefeatAnyUnitsCommand>("DefeatAnyUnitsMetaSignal");
    Route<Q::DefeatUnitsWithCardCommand>("DefeatUnitsWithCardMetaSignal");
    Route<Q::OpenChestQuestCommand>("OpenChestQuestMetaSignal");
    Route<Q::MakeCardUpgradeCommand>("MakeCardUpgradeMetaSignal");
    // The command says Friend and the signal says Friends; the two spellings are independent, so
    // renaming one must not change the other.
    Route<Q::AddFriendQuestCommand>("AddFriendsQuestMetaSignal");
    // The one command here that lives outside the Quests namespace, which is why the wider alias C
    // is kept beside Q.
    Route<C::Ads::WatchAdsCommand>("WatchAdsMetaSignal");
    Route<Q::SpendGoldQuestCommand>("SpendGoldQuestMetaSignal");
    Route<Q::SpendGemsQuestCommand>("SpendGemsQuestMetaSignal");
}

}  // namespace Halvrek::Testing
