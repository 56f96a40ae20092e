/*
 * Pairs signal types with the command types they run, for resources, experience, the war pass,
 * commanders and cards, and holds the entry point that calls every area in turn. The functions are
 * static and keep no state; the binder passed through them collects the result. Callers later fire
 * a signal by name with its arguments in the command's constructor order, so a pair decides both
 * what runs and which arguments callers must supply.
 */
#include "client/services/MetaSignalBindings.h"

#include "client/services/MetaSignals.h"
#include "meta/rules/commands/ads/RefreshCountTokensForAdsCommand.h"
#include "meta/rules/commands/cards/AddCopiesCardCommand.h"
#include "meta/rules/commands/cards/AddExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/AddExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/BuyGradeCardCommand.h"
#include "meta/rules/commands/cards/BuyGradePerkCardMetaCommand.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "meta/rules/commands/cards/SetRecentlyReceivedCardCommand.h"
#include "meta/rules/commands/cards/SetViewedCardCommand.h"
#include "meta/rules/commands/resources/AddExperienceCommand.h"
#include "meta/rules/commands/resources/AddGemsCommand.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/resources/AddTokenDoublersCommand.h"
#include "meta/rules/commands/resources/SpendGemsCommand.h"
#include "meta/rules/commands/resources/SpendGoldCommand.h"
#include "meta/rules/commands/resources/SpendTokenDoublersCommand.h"
#include "meta/rules/commands/warpass/ActivatePremiumPassWarPassCommand.h"
#include "meta/rules/commands/warpass/AddTokensCommandWarPass.h"
#include "meta/rules/commands/warpass/AddTokensForBattleWarPassCommand.h"
#include "meta/rules/commands/warpass/BuyWarPassLevelCommand.h"
#include "meta/rules/commands/warpass/CheckSeasonAvailabilityWarPassCommand.h"
#include "meta/rules/commands/warpass/IssueFreeRewardCommandBaseIssueRewardCommandWarPass.h"
#include "meta/rules/commands/warpass/IssuePremiumRewardCommandBaseIssueRewardCommandWarPass.h"
#include "meta/rules/commands/warpass/IssueRepeatableRewardCommandWarpass.h"
#include "meta/rules/commands/warpass/ProceedTokenPoolRecoveryWarPassCommand.h"

namespace Halvrek::Client {

using namespace SharedMetaModel::Signals;

// Adding and spending are separate signals for gold, gems and token doublers alike. The command
// names start with a global :: so that lookup begins at the outermost namespace and cannot pick up
// a nested Halvrek or SharedLogic instead.
void MetaSignalBindings::BindResourceModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<AddGoldSignal, ::Halvrek::SharedLogic::MetaModels::Commands::AddGoldCommand>();
    binder.Bind<SpendGoldSignal, ::Halvrek::SharedLogic::MetaModels::Commands::SpendGoldCommand>();
    binder.Bind<AddGemsSignal, ::Halvrek::SharedLogic::MetaModels::Commands::AddGemsCommand>();
    binder.Bind<SpendGemsSignal, ::Halvrek::SharedLogic::MetaModels::Commands::SpendGemsCommand>();
    binder.Bind<AddTokenDoublersSignal, ::Halvrek::SharedLogic::MetaModels::Commands::AddTokenDoublersCommand>();
    binder.Bind<SpendTokenDoublersSignal, ::Halvrek::SharedLogic::MetaModels::Commands::SpendTokenDoublersCommand>();
}

// Three signals have similar names: this one, AddExperienceCommanderMetaSignal and
// AddExperienceCardMetaSignal. Each is bound to a different command in its own area, so check the
// full name before moving or copying a line.
void MetaSignalBindings::BindExperienceModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<AddExperienceMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::AddExperienceCommand>();
}

// The words are ordered differently on the two sides, as in WarPassAddTokensSignal with
// AddTokensCommandWarPass, and one command ends in Warpass with a small p. Match a pair by reading
// both names, not by a search on one pattern.
void MetaSignalBindings::BindWarPassModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<WarPassAddTokensSignal, ::Halvrek::SharedLogic::MetaModels::Commands::AddTokensCommandWarPass>();
    binder.Bind<CheckSeasonAvailabilityWarPassSignal, ::Halvrek::SharedLogic::MetaModels::Commands::CheckSeasonAvailabilityWarPassCommand>();
    binder.Bind<WarPassIssueFreeRewardSignal, ::Halvrek::SharedLogic::MetaModels::Commands::IssueFreeRewardCommandBaseIssueRewardCommandWarPass>();
    binder.Bind<WarPassIssuePremiumRewardSignal, ::Halvrek::SharedLogic::MetaModels::Commands::IssuePremiumRewardCommandBaseIssueRewardCommandWarPass>();
    binder.Bind<AddTokensForBattleWarPassSignal, ::Halvrek::SharedLogic::MetaModels::Commands::AddTokensForBattleWarPassCommand>();
    binder.Bind<ProceedTokenPoolRecoveryWarPassSignal, ::Halvrek::SharedLogic::MetaModels::Commands::ProceedTokenPoolRecoveryWarPassCommand>();
    binder.Bind<WarPassIssueRepeatableRewardSignal, ::Halvrek::SharedLogic::MetaModels::Commands::IssueRepeatableRewardCommandWarpass>();
    binder.Bind<BuyWarPassLevelSignal, ::Halvrek::SharedLogic::MetaModels::Commands::BuyWarPassLevelCommand>();
    binder.Bind<ActivatePremiumPassWarPassSignal, ::Halvrek::SharedLogic::MetaModels::Commands::ActivatePremiumPassWarPassCommand>();
    // Bound here although its command header sits in the ads folder. Binding it once more under
    // BindAdsSignals would be a duplicate, which throws and stops the application scope from being
    // built.
    binder.Bind<RefreshCountTokensForAdsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::RefreshCountTokensForAdsCommand>();
}

// The command lives in a nested Commanders namespace, while its header is in the cards folder next
// to those used by BindCardsModel.
void MetaSignalBindings::BindCommandersModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<AddExperienceCommanderMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Commanders::AddExperienceCommanderMetaCommand>();
}

// These commands come from SharedLogic::Source::MetaModel::Commands::Cards, not from the
// SharedLogic::MetaModels::Commands root used by the areas above, so a line copied from there
// needs its namespace changed.
void MetaSignalBindings::BindCardsModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<CheckStateCardsSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::CheckStateCardsCommand>();
    binder.Bind<AddCopiesCardSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::AddCopiesCardCommand>();
    binder.Bind<BuyGradeCardSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::BuyGradeCardCommand>();
    binder.Bind<SetViewedCardSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::SetViewedCardCommand>();
    binder.Bind<SetRecentlyReceivedCardSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::SetRecentlyReceivedCardCommand>();
    binder.Bind<AddExperienceCardMetaSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::AddExperienceCardMetaCommand>();
    binder.Bind<BuyGradePerkCardMetaSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::BuyGradePerkCardMetaCommand>();
}

}  // namespace Halvrek::Client

namespace Halvrek::Client {

// The call order is the binding order, and with it the executor's subscription order. The first
// five areas bind 6, 1, 10, 1 and 7 signals, so CheckStateDecksSignal, the first in
// BindDecksModel, is the 26th; a pair inserted earlier moves it and all that follow. A new area
// takes effect only when its function is called here.
void MetaSignalBindings::BindSignalsAndCommands(Meta::SignalsCommandsBinder& binder) {
    BindResourceModel(binder);
    BindExperienceModel(binder);
    BindWarPassModel(binder);
    BindCommandersModel(binder);
    BindCardsModel(binder);
    BindDecksModel(binder);
    BindBattleModel(binder);
    BindGameStatisticsModel(binder);
    BindTutorialModel(binder);
    BindTrophyRoadModel(binder);
    BindEmojiModel(binder);
    BindShopModel(binder);
    BindQuestModel(binder);
    BindQuestPlannerModel(binder);
    BindRunesModel(binder);
    BindCommonSignals(binder);
    BindAdsSignals(binder);
    BindDailyLoginRewardSignals(binder);
    BindAutoBattleSignals(binder);
}

}  // namespace Halvrek::Client
