// The quests' signals and commands: apart from MetaSignalBindings3.cpp, so that no one file compiles
// every signal's binding.
#include "client/services/MetaSignalBindings.h"

#include "client/services/MetaSignals.h"
#include "meta/rules/commands/quests/QuestProgressCommands.h"

namespace Halvrek::Client {

using namespace SharedMetaModel::Signals;

// Binds one signal per kind of quest goal, along with signals that manage a quest's state. There
// is no general progress signal with a goal field, so a new kind of goal needs a new signal type,
// a new command and a line here. If the line is left out, the code still compiles, because nothing
// checks this list against the declared signals.
void MetaSignalBindings::BindQuestModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<QuestCompleteMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::QuestCompleteCommand>();
    binder.Bind<QuestViewedMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::QuestViewedCommand>();
    // Separate from FlagCaptureMetaSignal further down, although the names are close and both pass
    // only a quest code. Check which of the two a quest needs before firing either.
    binder.Bind<CaptureOpponentsFlagMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::CaptureOpponentsFlagCommand>();
    // Removes by quest code, whereas the wipe below takes no arguments and so cannot be limited to
    // one quest.
    binder.Bind<RemoveQuestStateMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::RemoveQuestStateCommand>();
    binder.Bind<WipeQuestStatesMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WipeQuestStatesCommand>();
    binder.Bind<DefeatAnyUnitsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::DefeatAnyUnitsCommand>();
    binder.Bind<DefeatSquadMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::DefeatSquadCommand>();
    // The card in the name is not among the arguments: the signal passes only the quest code, so a
    // caller cannot use it to say which card was used.
    binder.Bind<DefeatUnitsWithCardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::DefeatUnitsWithCardCommand>();
    binder.Bind<FlagCaptureMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::FlagCaptureCommand>();
    binder.Bind<MakeCardUpgradeMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::MakeCardUpgradeCommand>();
    binder.Bind<PlayCardWithCardTypeMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::PlayCardWithCardTypeCommand>();
    binder.Bind<PlayInBattleModeMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::PlayInBattleModeCommand>();
    binder.Bind<PlaySquadMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::PlaySquadCommand>();
    binder.Bind<WinBattleWithCardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinBattleWithCardCommand>();
    // Paired with a command of its own, apart from the WinBattleWithCard pair above. The two
    // signals have the same argument shape, so a mix-up would not show in the arguments.
    binder.Bind<WinBattleWithCardAppliedMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinBattleWithCardAppliedCommand>();
    binder.Bind<WinBeforeTimeRunsOutMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinBeforeTimeRunsOutCommand>();
    binder.Bind<WinByCapturingAllFlagsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinByCapturingAllFlagsCommand>();
    binder.Bind<WinByDefeatingAllEnemySquadsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinByDefeatingAllEnemySquadsCommand>();
    binder.Bind<WinByEarningPointsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinByEarningPointsCommand>();
    binder.Bind<WinInBattleLocationMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinInBattleLocationCommand>();
    binder.Bind<WinInBattleModeMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinInBattleModeCommand>();
    // Belongs with the two card signals above, but has no arguments and therefore addresses no
    // particular quest. Its name also ends in Signal, not MetaSignal.
    binder.Bind<WinBattleWithCardDenyAllCardsSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinBattleWithCardDenyAllCardsCommand>();
    // The signal says Friends and the command says Friend. It is one of three signals here that
    // pass a count next to the quest code; the gold and gems signals below are the others.
    binder.Bind<AddFriendsQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::AddFriendQuestCommand>();
    binder.Bind<WinBattleQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinBattleQuestCommand>();
    binder.Bind<PlayBattleQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::PlayBattleQuestCommand>();
    binder.Bind<SpendGoldQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::SpendGoldQuestCommand>();
    binder.Bind<SpendGemsQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::SpendGemsQuestCommand>();
    // Passes no count, unlike the two spending signals before it, so one firing cannot report
    // several opened chests.
    binder.Bind<OpenChestQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::OpenChestQuestCommand>();
}

}  // namespace Halvrek::Client
