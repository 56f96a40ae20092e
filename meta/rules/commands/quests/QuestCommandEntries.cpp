/*
 * Lists the quest commands together with the constructor parameter types each one is made from,
 * and returns them as a new vector of table entries. Most commands take one quest code; the others
 * take a code with an amount, a date, a reward, or nothing.
 */
#include "meta/rules/commands/quests/QuestCommandEntries.h"

#include <string>

#include "meta/rules/commands/quests/AccessToQuestsRewardCommand.h"
#include "meta/rules/commands/quests/QuestPlanningCommands.h"
#include "meta/rules/commands/quests/QuestProgressCommands.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Quests {

// Each parameter list has to agree with the command's constructor in type and order, and with what
// its GetArgs returns. GenerateDailyQuests, for example, has the date and then considerTime in all
// three places.
std::vector<CommandFactoryEntry> QuestCommandEntries() {
    using Code = CommandConstructor<std::string>;
    using CodeCount = CommandConstructor<std::string, int32_t>;
    using None = CommandConstructor<>;
    using Date = CommandConstructor<Wire::DateTime>;
    using Reward = CommandConstructor<Source::RewardData::BaseReward, int32_t, RewardSource>;
    // WatchAds takes the date before the code, while the amount commands put the code first.
    // AccessToQuestsReward lives in the enclosing Commands namespace and so is found without a
    // qualifier; WatchAds needs its Ads prefix. A command added to the quest headers needs its own
    // line here to be among the returned entries.
    return {
        MakeCommandEntry<CaptureOpponentsFlagCommand, Code>(),
        MakeCommandEntry<DefeatAnyUnitsCommand, Code>(),
        MakeCommandEntry<DefeatSquadCommand, Code>(),
        MakeCommandEntry<DefeatUnitsWithCardCommand, Code>(),
        MakeCommandEntry<FlagCaptureCommand, Code>(),
        MakeCommandEntry<MakeCardUpgradeCommand, Code>(),
        MakeCommandEntry<OpenChestQuestCommand, Code>(),
        MakeCommandEntry<PlayBattleQuestCommand, Code>(),
        MakeCommandEntry<PlayCardWithCardTypeCommand, Code>(),
        MakeCommandEntry<PlayInBattleModeCommand, Code>(),
        MakeCommandEntry<PlaySquadCommand, Code>(),
        MakeCommandEntry<WinBattleQuestCommand, Code>(),
        MakeCommandEntry<WinBattleWithCardCommand, Code>(),
        MakeCommandEntry<WinBeforeTimeRunsOutCommand, Code>(),
        MakeCommandEntry<WinByCapturingAllFlagsCommand, Code>(),
        MakeCommandEntry<WinByDefeatingAllEnemySquadsCommand, Code>(),
        MakeCommandEntry<WinByEarningPointsCommand, Code>(),
        MakeCommandEntry<WinInBattleLocationCommand, Code>(),
        MakeCommandEntry<WinInBattleModeCommand, Code>(),
        MakeCommandEntry<WinBattleWithCardAppliedCommand, Code>(),
        MakeCommandEntry<QuestCompleteCommand, Code>(),
        MakeCommandEntry<QuestViewedCommand, Code>(),
        MakeCommandEntry<RemoveQuestFromListsCommand, Code>(),
        MakeCommandEntry<RemoveQuestStateCommand, Code>(),
        MakeCommandEntry<SpendGemsQuestCommand, CodeCount>(),
        MakeCommandEntry<SpendGoldQuestCommand, CodeCount>(),
        MakeCommandEntry<AddFriendQuestCommand, CodeCount>(),
        MakeCommandEntry<WinBattleWithCardDenyAllCardsCommand, None>(),
        MakeCommandEntry<WipeQuestStatesCommand, None>(),
        MakeCommandEntry<ProvideAccessToQuestsCommand, None>(),
        MakeCommandEntry<QuestsGeneratedForNewUserCommand, None>(),
        MakeCommandEntry<Ads::WatchAdsCommand, CommandConstructor<Wire::DateTime, std::string>>(),
        MakeCommandEntry<AccessToQuestsRewardCommand, Reward>(),
        MakeCommandEntry<InitQuestsCommand, Date>(),
        MakeCommandEntry<UpdateActiveQuestsCommand, Date>(),
        MakeCommandEntry<GenerateDailyQuestsCommand, CommandConstructor<Wire::DateTime, bool>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Quests
