/*
 * Fills a caller's binder with the signal and command pairs for quest planning, runes, ads, daily
 * login rewards and auto battles, plus two general signals that belong to no such group. Nothing
 * is executed while binding: Bind takes no runtime arguments, and the data of a signal is produced
 * separately by its GetArgs(). Each method covers one group and works without the others, so
 * leaving out a call leaves just that group unbound. The command namespaces do not follow the
 * header folders closely, so a command's qualified name has to be taken from its declaration
 * rather than worked out from its include path.
 */
#include "client/services/MetaSignalBindings.h"

#include "client/services/MetaSignals.h"
#include "meta/model/commands/GenerateRandomCommand.h"
#include "meta/rules/commands/ads/AddViewAdsAutoBattleCommand.h"
#include "meta/rules/commands/ads/AddViewAdsDailyDealsCommand.h"
#include "meta/rules/commands/ads/AddViewAdsDailyQuestsCommand.h"
#include "meta/rules/commands/ads/AddViewAdsShopChestCommand.h"
#include "meta/rules/commands/ads/AddViewAdsTokenPoolCommand.h"
#include "meta/rules/commands/ads/AddViewAdsVictoryChestCommand.h"
#include "meta/rules/commands/ads/CheckAdsRewardsCommand.h"
#include "meta/rules/commands/ads/ClaimAdsVictoryChestRewardCommand.h"
#include "meta/rules/commands/ads/CreateNewVictoryChestCommand.h"
#include "meta/rules/commands/ads/DestroyVictoryChestCommand.h"
#include "meta/rules/commands/autobattle/ActivateAutoBattleMetaCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattlesByAdsCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattlesInBattlesCommand.h"
#include "meta/rules/commands/autobattle/CheckStateAutoBattleMetaCommand.h"
#include "meta/rules/commands/dailylogin/CheckDailyLoginRewardsCommand.h"
#include "meta/rules/commands/dailylogin/CreateNewDailyLoginRewardsCommand.h"
#include "meta/rules/commands/dailylogin/IssueDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ResetActiveDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/UnlockDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ViewDailyLoginRewardsCommand.h"
#include "meta/rules/commands/quests/QuestPlanningCommands.h"
#include "meta/rules/commands/quests/QuestProgressCommands.h"
#include "meta/rules/commands/resources/AddRunesMetaCommand.h"
#include "meta/rules/commands/resources/SpendRunesMetaCommand.h"
#include "meta/rules/commands/triggers/ChangeLogViewedCommand.h"

namespace Halvrek::Client {

using namespace SharedMetaModel::Signals;

// Covers the lists and schedule of quests, while progress on single quests is bound in
// BindQuestModel. The commands of both methods share the Commands::Quests namespace, so the
// namespace does not tell which method a new pair belongs in.
void MetaSignalBindings::BindQuestPlannerModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<QuestsGeneratedForNewUserMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::QuestsGeneratedForNewUserCommand>();
    // Not the same as RemoveQuestStateMetaSignal in BindQuestModel. Both pass just a quest code,
    // but they lead to different commands, so firing this one does not dispatch the other.
    binder.Bind<RemoveQuestFromListsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::RemoveQuestFromListsCommand>();
    binder.Bind<GenerateDailyQuestsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::GenerateDailyQuestsCommand>();
    binder.Bind<ProvideAccessToQuestsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::ProvideAccessToQuestsCommand>();
    // Init and the update below each pass a single date, whereas generating the daily quests
    // passes a date and a second value.
    binder.Bind<InitQuestsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::InitQuestsCommand>();
    binder.Bind<UpdateActiveQuestsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::UpdateActiveQuestsCommand>();
}

// The headers of these commands lie in the resources folder, but the types are in the
// Commands::Runes namespace.
void MetaSignalBindings::BindRunesModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<AddRunesMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Runes::AddRunesMetaCommand>();
    // Adding and spending are separate commands with the same argument shape, a type id and an
    // amount, so the direction of the change is given by the signal type.
    binder.Bind<SpendRunesMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Runes::SpendRunesMetaCommand>();
}

// Holds pairs that fit no single model. Their commands come from two different namespaces:
// Commands::Common for the change log, and MetaModels::Commands itself, with no area below it, for
// the random command.
void MetaSignalBindings::BindCommonSignals(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<ChangeLogViewedSignal, ::Halvrek::SharedLogic::Commands::Common::ChangeLogViewedCommand>();
    binder.Bind<GenerateRandomMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::GenerateRandomCommand>();
}

// Ad views have a separate signal for each place they count towards, rather than one signal with a
// place field. A new place therefore needs its own signal, command and line here.
void MetaSignalBindings::BindAdsSignals(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<CheckAdsRewardsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::CheckAdsRewardsCommand>();
    binder.Bind<AddViewAdsTokenPoolMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::AddViewAdsTokenPoolCommand>();
    binder.Bind<AddViewAdsDailyDealsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::AddViewAdsDailyDealsCommand>();
    binder.Bind<AddViewAdsDailyQuestsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::AddViewAdsDailyQuestsCommand>();
    binder.Bind<AddViewAdsShopChestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::AddViewAdsShopChestCommand>();
    // Distinct from AddAutoBattlesByAdsMetaSignal in BindAutoBattleSignals: this one passes a
    // viewing date to an Ads command, the other passes nothing to a Battle command. Binding one
    // does not make it trigger the other.
    binder.Bind<AddViewAdsAutoBattleMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::AddViewAdsAutoBattleCommand>();
    binder.Bind<AddViewAdsVictoryChestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::AddViewAdsVictoryChestCommand>();
    // Creating a victory chest passes a date and a reward code; the destroy and claim signals
    // below pass nothing, so those two cannot say which chest they mean.
    binder.Bind<CreateNewVictoryChestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::CreateNewVictoryChestCommand>();
    binder.Bind<DestroyVictoryChestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::DestroyVictoryChestCommand>();
    binder.Bind<ClaimAdsVictoryChestRewardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::ClaimAdsVictoryChestRewardCommand>();
    // No include is named after WatchAdsCommand, so its declaration arrives through one of the
    // other headers. Trimming the ads includes can break this line.
    binder.Bind<WatchAdsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Ads::WatchAdsCommand>();
}

// Checking, creating, resetting, issuing, unlocking and viewing are bound as six separate steps;
// no order between them is set here, so it is up to the code that fires the signals.
void MetaSignalBindings::BindDailyLoginRewardSignals(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<CheckDailyLoginRewardsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::DailyLogins::CheckDailyLoginRewardsCommand>();
    // The signal name is singular and the command name plural, so neither can be derived from the
    // other by swapping the suffix.
    binder.Bind<CreateNewDailyLoginRewardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::DailyLogins::CreateNewDailyLoginRewardsCommand>();
    binder.Bind<ResetActiveDailyLoginRewardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::DailyLogins::ResetActiveDailyLoginRewardCommand>();
    binder.Bind<IssueDailyLoginRewardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::DailyLogins::IssueDailyLoginRewardCommand>();
    binder.Bind<UnlockDailyLoginRewardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::DailyLogins::UnlockDailyLoginRewardCommand>();
    binder.Bind<ViewDailyLoginRewardsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::DailyLogins::ViewDailyLoginRewardsCommand>();
}

// The commands come from the autobattle folder but live in SharedLogic::Commands::Battle, again
// without the MetaModels level.
void MetaSignalBindings::BindAutoBattleSignals(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<CheckStateAutoBattleMetaSignal, ::Halvrek::SharedLogic::Commands::Battle::CheckStateAutoBattleMetaCommand>();
    binder.Bind<ActivateAutoBattleMetaSignal, ::Halvrek::SharedLogic::Commands::Battle::ActivateAutoBattleMetaCommand>();
    // Auto battles gained in battles and those gained by ads have separate signals. Neither has
    // arguments, so the type alone tells the two sources apart.
    binder.Bind<AddAutoBattlesInBattlesMetaSignal, ::Halvrek::SharedLogic::Commands::Battle::AddAutoBattlesInBattlesCommand>();
    binder.Bind<AddAutoBattlesByAdsMetaSignal, ::Halvrek::SharedLogic::Commands::Battle::AddAutoBattlesByAdsCommand>();
}

}  // namespace Halvrek::Client
