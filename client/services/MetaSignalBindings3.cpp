/*
 * Pairs signal types with command types for the trophy road, the emoji decks and the shop, with
 * one binding method per area. Both halves of a pair are template arguments of Bind, so they are
 * fixed at compile time and a misspelt or undeclared type fails the build. The methods write only
 * to the binder passed in by reference and touch no member state, so the pairs gather in the
 * caller's object. They do not call one another: a caller has to run the method of an area before
 * that area's pairs exist in its binder.
 */
#include "client/services/MetaSignalBindings.h"

#include "client/services/MetaSignals.h"
#include "meta/rules/commands/emoji/ActivateEmojiCommand.h"
#include "meta/rules/commands/emoji/CheckEmojiCollectionCommand.h"
#include "meta/rules/commands/emoji/RemoveEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/ReplaceEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/SetEmojiCurrentDeckIdCommand.h"
#include "meta/rules/commands/emoji/SetEmojiPresetCommand.h"
#include "meta/rules/commands/emoji/SetEmojiToDeckSlotCommand.h"
#include "meta/rules/commands/emoji/ShowEmojiCommand.h"
#include "meta/rules/commands/shop/BuyProductCommand.h"
#include "meta/rules/commands/shop/UpdateDailyDealsByRewardCommand.h"
#include "meta/rules/commands/shop/UpdateProductStateCommand.h"
#include "meta/rules/commands/shop/UpdateShopStateCommand.h"
#include "meta/rules/commands/trophyroad/AddRewardForBattleTrophyRoadCommand.h"
#include "meta/rules/commands/trophyroad/AddTrophiesCommand.h"
#include "meta/rules/commands/trophyroad/ChangeEndlessRewardsIndexCommand.h"
#include "meta/rules/commands/trophyroad/IssueRewardForArenaUnlockCommand.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadEndlessRewardCommand.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadRewardCommand.h"
#include "meta/rules/commands/trophyroad/MigrateTrophyRoadCommand.h"
#include "meta/rules/commands/trophyroad/ShowArenaCommand.h"

namespace Halvrek::Client {

using namespace SharedMetaModel::Signals;

// The leading :: on the command names starts lookup at the global namespace, so a SharedLogic or
// Commands namespace nested inside Halvrek::Client cannot capture them. The signal names are short
// because of the using-directive above. These commands sit in SharedLogic::Commands::TrophyRoad,
// without the MetaModels level that the emoji and shop commands have.
void MetaSignalBindings::BindTrophyRoadModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<AddTrophyMetaSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::AddTrophiesCommand>();
    binder.Bind<AddRewardForBattleTrophyRoadSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::AddRewardForBattleTrophyRoadCommand>();
    binder.Bind<IssueRewardForArenaUnlockSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::IssueRewardForArenaUnlockCommand>();
    binder.Bind<IssueTrophyRoadRewardSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::IssueTrophyRoadRewardCommand>();
    // Endless rewards have a signal and a command of their own; unlike the pair above, this signal
    // passes no arena level.
    binder.Bind<IssueTrophyRoadEndlessRewardSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::IssueTrophyRoadEndlessRewardCommand>();
    binder.Bind<ShowArenaSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::ShowArenaCommand>();
    // The signal type here lacks the usual Signal ending, so a search by that suffix misses it.
    binder.Bind<ChangeEndlessRewardsIndex, ::Halvrek::SharedLogic::Commands::TrophyRoad::ChangeEndlessRewardsIndexCommand>();
    binder.Bind<MigrateTrophyRoadMetaSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::MigrateTrophyRoadCommand>();
}

// Takes in both the emoji collection and the decks that emojis are placed in. A new emoji signal
// needs a line here as well as a GetArgs() definition in MetaSignals.cpp.
void MetaSignalBindings::BindEmojiModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<CheckEmojiCollectionMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::CheckEmojiCollectionCommand>();
    binder.Bind<ActivateEmojiMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::ActivateEmojiCommand>();
    binder.Bind<RemoveEmojiAtDeckMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::RemoveEmojiAtDeckCommand>();
    binder.Bind<SetEmojiToDeckSlotMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::SetEmojiToDeckSlotCommand>();
    binder.Bind<SetEmojiCurrentDeckIdMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::SetEmojiCurrentDeckIdCommand>();
    binder.Bind<SetEmojiPresetMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::SetEmojiPresetCommand>();
    // Differs from SetEmojiToDeckSlot in scope: that signal names one slot and one emoji, while
    // this one passes a deck id with codes and no slot.
    binder.Bind<ReplaceEmojiAtDeckMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::ReplaceEmojiAtDeckCommand>();
    binder.Bind<ShowEmojiMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::ShowEmojiCommand>();
}

// All four shop signals carry a time among their arguments, so code that fires one has to fill
// that field first.
void MetaSignalBindings::BindShopModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<UpdateShopStateMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateShopStateCommand>();
    binder.Bind<BuyProductMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Shop::BuyProductCommand>();
    binder.Bind<UpdateProductStateMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateProductStateCommand>();
    binder.Bind<UpdateDailyDealsByRewardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateDailyDealsByRewardCommand>();
}

}  // namespace Halvrek::Client
