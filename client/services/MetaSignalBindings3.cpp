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
#include "meta/rules/commands/quests/QuestProgressCommands.h"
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

void MetaSignalBindings::BindTrophyRoadModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<AddTrophyMetaSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::AddTrophiesCommand>();
    binder.Bind<AddRewardForBattleTrophyRoadSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::AddRewardForBattleTrophyRoadCommand>();
    binder.Bind<IssueRewardForArenaUnlockSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::IssueRewardForArenaUnlockCommand>();
    binder.Bind<IssueTrophyRoadRewardSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::IssueTrophyRoadRewardCommand>();
    binder.Bind<IssueTrophyRoadEndlessRewardSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::IssueTrophyRoadEndlessRewardCommand>();
    binder.Bind<ShowArenaSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::ShowArenaCommand>();
    binder.Bind<ChangeEndlessRewardsIndex, ::Halvrek::SharedLogic::Commands::TrophyRoad::ChangeEndlessRewardsIndexCommand>();
    binder.Bind<MigrateTrophyRoadMetaSignal, ::Halvrek::SharedLogic::Commands::TrophyRoad::MigrateTrophyRoadCommand>();
}

void MetaSignalBindings::BindEmojiModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<CheckEmojiCollectionMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::CheckEmojiCollectionCommand>();
    binder.Bind<ActivateEmojiMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::ActivateEmojiCommand>();
    binder.Bind<RemoveEmojiAtDeckMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::RemoveEmojiAtDeckCommand>();
    binder.Bind<SetEmojiToDeckSlotMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::SetEmojiToDeckSlotCommand>();
    binder.Bind<SetEmojiCurrentDeckIdMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::SetEmojiCurrentDeckIdCommand>();
    binder.Bind<SetEmojiPresetMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::SetEmojiPresetCommand>();
    binder.Bind<ReplaceEmojiAtDeckMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::ReplaceEmojiAtDeckCommand>();
    binder.Bind<ShowEmojiMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Emoji::ShowEmojiCommand>();
}

void MetaSignalBindings::BindShopModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<UpdateShopStateMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateShopStateCommand>();
    binder.Bind<BuyProductMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Shop::BuyProductCommand>();
    binder.Bind<UpdateProductStateMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateProductStateCommand>();
    binder.Bind<UpdateDailyDealsByRewardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Shop::UpdateDailyDealsByRewardCommand>();
}

void MetaSignalBindings::BindQuestModel(Meta::SignalsCommandsBinder& binder) {
    binder.Bind<QuestCompleteMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::QuestCompleteCommand>();
    binder.Bind<QuestViewedMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::QuestViewedCommand>();
    binder.Bind<CaptureOpponentsFlagMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::CaptureOpponentsFlagCommand>();
    binder.Bind<RemoveQuestStateMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::RemoveQuestStateCommand>();
    binder.Bind<WipeQuestStatesMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WipeQuestStatesCommand>();
    binder.Bind<DefeatAnyUnitsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::DefeatAnyUnitsCommand>();
    binder.Bind<DefeatSquadMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::DefeatSquadCommand>();
    binder.Bind<DefeatUnitsWithCardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::DefeatUnitsWithCardCommand>();
    binder.Bind<FlagCaptureMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::FlagCaptureCommand>();
    binder.Bind<MakeCardUpgradeMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::MakeCardUpgradeCommand>();
    binder.Bind<PlayCardWithCardTypeMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::PlayCardWithCardTypeCommand>();
    binder.Bind<PlayInBattleModeMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::PlayInBattleModeCommand>();
    binder.Bind<PlaySquadMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::PlaySquadCommand>();
    binder.Bind<WinBattleWithCardMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinBattleWithCardCommand>();
    binder.Bind<WinBattleWithCardAppliedMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinBattleWithCardAppliedCommand>();
    binder.Bind<WinBeforeTimeRunsOutMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinBeforeTimeRunsOutCommand>();
    binder.Bind<WinByCapturingAllFlagsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinByCapturingAllFlagsCommand>();
    binder.Bind<WinByDefeatingAllEnemySquadsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinByDefeatingAllEnemySquadsCommand>();
    binder.Bind<WinByEarningPointsMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinByEarningPointsCommand>();
    binder.Bind<WinInBattleLocationMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinInBattleLocationCommand>();
    binder.Bind<WinInBattleModeMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinInBattleModeCommand>();
    binder.Bind<WinBattleWithCardDenyAllCardsSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinBattleWithCardDenyAllCardsCommand>();
    binder.Bind<AddFriendsQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::AddFriendQuestCommand>();
    binder.Bind<WinBattleQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::WinBattleQuestCommand>();
    binder.Bind<PlayBattleQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::PlayBattleQuestCommand>();
    binder.Bind<SpendGoldQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::SpendGoldQuestCommand>();
    binder.Bind<SpendGemsQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::SpendGemsQuestCommand>();
    binder.Bind<OpenChestQuestMetaSignal, ::Halvrek::SharedLogic::MetaModels::Commands::Quests::OpenChestQuestCommand>();
}

}  // namespace Halvrek::Client
