/*
 * Pairs signals with commands for decks, battles, game statistics and tutorials.
 * BindSignalsAndCommands calls these four functions one after another, straight after the cards
 * area, and they share nothing but the binder they are given. Within a function the line order is
 * the binding order, so sorting the lines would change the order in which the executor subscribes.
 * The commands come from several namespace roots, which do not always follow the area or the
 * header folder.
 */
#include "client/services/MetaSignalBindings.h"

#include "client/services/MetaSignals.h"
#include "meta/rules/commands/battle/BattleEndCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleLocationsCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleVariantsCommand.h"
#include "meta/rules/commands/battle/ReceiveRewardForUnlockBattleVariantCommand.h"
#include "meta/rules/commands/battle/SelectBattleVariantCommand.h"
#include "meta/rules/commands/battle/SetDefaultBattleVariantCommand.h"
#include "meta/rules/commands/battle/UnlockBattleLocationCommand.h"
#include "meta/rules/commands/battle/UnlockBattleVariantCommand.h"
#include "meta/rules/commands/chests/OpenBattleRewardChestCommand.h"
#include "meta/rules/commands/decks/AddCardInDeckCommand.h"
#include "meta/rules/commands/decks/CheckStateDecksCommand.h"
#include "meta/rules/commands/decks/RemoveCardFromDeckCommand.h"
#include "meta/rules/commands/decks/ReplaceCardsFromDeckCommand.h"
#include "meta/rules/commands/decks/SelectDeckCommand.h"
#include "meta/rules/commands/rewards/ClaimedCompensationChangingGraphicsRewardCommand.h"
#include "meta/rules/commands/rewards/DiscordInvitationPrizeReceivedCommand.h"
#include "meta/rules/commands/triggers/DiscordInvitationViewedCommand.h"
#include "meta/rules/commands/triggers/NoticeChangeNameViewedCommand.h"
#include "meta/rules/commands/triggers/NoticeLeaveFeedbackViewedCommand.h"
#include "meta/rules/commands/triggers/NoticeTermsOfUseViewedCommand.h"
#include "meta/rules/commands/tutorials/AddRewardForBattleTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CheckStateTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CompleteBattleTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CompleteLobbyTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/ReceiveRewardConsolationPrizeMetaCommand.h"
#include "meta/rules/commands/tutorials/ReceiveRewardForCompleteTutorialMetaCommand.h"

namespace Halvrek::Client {

using namespace SharedMetaModel::Signals;

// Adding, removing and replacing cards are three signals with a command each. The namespace root
// is the same Source::MetaModel::Commands as for cards, with Decks at the end; the battle area
// below uses a shorter one.
void MetaSignalBindings::BindDecksModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<CheckStateDecksSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Decks::CheckStateDecksCommand>();
    binder.Bind<SelectDeckSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Decks::SelectDeckCommand>();
    binder.Bind<RemoveCardFromDeckSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Decks::RemoveCardFromDeckCommand>();
    binder.Bind<AddCardInDeckSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Decks::AddCardInDeckCommand>();
    binder.Bind<ReplaceCardsFromDeckSignal, ::Halvrek::SharedLogic::Source::MetaModel::Commands::Decks::ReplaceCardsFromDeckCommand>();
}

// Locations and variants have separate check and unlock pairs that differ in one word, so a
// swapped command would still compile as long as both types exist. Unlocking a variant, receiving
// the reward for it and selecting it are also three distinct signals.
void MetaSignalBindings::BindBattleModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<CheckStateBattleLocationsSignal, ::Halvrek::SharedLogic::Commands::Battle::CheckStateBattleLocationsCommand>();
    binder.Bind<UnlockBattleLocationSignal, ::Halvrek::SharedLogic::Commands::Battle::UnlockBattleLocationCommand>();
    binder.Bind<CheckStateBattleVariantsSignal, ::Halvrek::SharedLogic::Commands::Battle::CheckStateBattleVariantsCommand>();
    binder.Bind<UnlockBattleVariantSignal, ::Halvrek::SharedLogic::Commands::Battle::UnlockBattleVariantCommand>();
    binder.Bind<ReceiveRewardForUnlockBattleVariantSignal, ::Halvrek::SharedLogic::Commands::Battle::ReceiveRewardForUnlockBattleVariantCommand>();
    binder.Bind<SelectBattleVariantSignal, ::Halvrek::SharedLogic::Commands::Battle::SelectBattleVariantCommand>();
    binder.Bind<SetDefaultBattleVariantSignal, ::Halvrek::SharedLogic::Commands::Battle::SetDefaultBattleVariantCommand>();
    // The header is in the chests folder, but the command belongs to the Commands::Battle
    // namespace like the rest of this area.
    binder.Bind<OpenBattleRewardChestMetaSignal, ::Halvrek::SharedLogic::Commands::Battle::OpenBattleRewardChestCommand>();
}

// Two namespace roots meet here: BattleEndCommand is in Commands::Battle, the other six commands
// are in MetaModels::Commands.
void MetaSignalBindings::BindGameStatisticsModel(Meta::SignalsCommandsBinder& binder) {
    // The end of a battle is bound in this area and not in BindBattleModel, so it comes after all
    // eight battle pairs. Adding it there as well would bind the signal twice, and that throws.
    binder.Bind<BattleEndMetaSignal, ::Halvrek::SharedLogic::Commands::Battle::BattleEndCommand>();
    binder.Bind<ClaimedCompensationChangingGraphicsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::ClaimedCompensationChangingGraphicsRewardCommand>();
    binder.Bind<NoticeChangeNameViewedMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::NoticeChangeNameViewedCommand>();
    binder.Bind<NoticeLeaveFeedbackViewedMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::NoticeLeaveFeedbackViewedCommand>();
    binder.Bind<NoticeTermsOfUseViewedMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::NoticeTermsOfUseViewedCommand>();
    // Viewing the invitation and receiving its prize are two signals with a command each. Their
    // names share a long prefix, so take care which one a caller fires.
    binder.Bind<DiscordInvitationViewedMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::DiscordInvitationViewedCommand>();
    binder.Bind<DiscordInvitationPrizeReceivedMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::DiscordInvitationPrizeReceivedCommand>();
}

// Lobby and battle tutorials are completed through different signals. The three reward signals,
// for completion, for the consolation prize and for a tutorial battle, are likewise bound to
// separate commands, so a caller has to choose the one that fits its case.
void MetaSignalBindings::BindTutorialModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<CheckStateTutorialMetaSignal, ::Halvrek::SharedLogic::Commands::Tutorials::CheckStateTutorialMetaCommand>();
    binder.Bind<CompleteLobbyTutorialMetaSignal, ::Halvrek::SharedLogic::Commands::Tutorials::CompleteLobbyTutorialMetaCommand>();
    binder.Bind<CompleteBattleTutorialMetaSignal, ::Halvrek::SharedLogic::Commands::Tutorials::CompleteBattleTutorialMetaCommand>();
    binder.Bind<ReceiveRewardForCompleteTutorialMetaSignal, ::Halvrek::SharedLogic::Commands::Tutorials::ReceiveRewardForCompleteTutorialMetaCommand>();
    binder.Bind<ReceiveRewardConsolationPrizeMetaSignal, ::Halvrek::SharedLogic::Commands::Tutorials::ReceiveRewardConsolationPrizeMetaCommand>();
    // Last pair of the area; the binder goes on to BindTrophyRoadModel after it. A pair appended
    // here leaves the order of all earlier ones unchanged but moves the later areas back by one.
    binder.Bind<AddRewardForBattleTutorialMetaSignal, ::Halvrek::SharedLogic::Commands::Tutorials::AddRewardForBattleTutorialMetaCommand>();
}

}  // namespace Halvrek::Client
