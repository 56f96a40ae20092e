// The meta signals fired by name whose names begin with D to Q, each with its constructor's parameter types.
#include "client/app/composition/NamedMetaSignalGroups.h"

#include <string>
#include <vector>

#include "client/services/MetaSignals.h"
#include "client/app/composition/MetaSignalEntry.h"

namespace Halvrek::Client::NamedMetaSignalGroups {

using namespace SharedMetaModel::Signals;
using MetaSignalTable::Entry;

// Adds to whatever the table already holds, so the groups can be filled in any order as long as
// their names differ. For GenerateDailyQuestsMetaSignal the DateTime is read from args[0] and the
// bool from args[1]; one argument alone throws with the text "GenerateDailyQuestsMetaSignal: 1
// arguments, expected 2" before anything is built.
void AddDToQ(Table& table) {
    // Inserting never overwrites: if a name is already in the table, the earlier entry stays and
    // the new one is dropped without an error. A second entry for the same name, here or in
    // another group, would therefore have no effect.
    table.insert({
        Entry<DestroyVictoryChestMetaSignal>("DestroyVictoryChestMetaSignal"),
        Entry<DiscordInvitationPrizeReceivedMetaSignal>("DiscordInvitationPrizeReceivedMetaSignal"),
        Entry<DiscordInvitationViewedMetaSignal>("DiscordInvitationViewedMetaSignal"),
        Entry<GenerateDailyQuestsMetaSignal, Wire::DateTime, bool>("GenerateDailyQuestsMetaSignal"),
        Entry<InitQuestsMetaSignal, Wire::DateTime>("InitQuestsMetaSignal"),
        Entry<IssueDailyLoginRewardMetaSignal, int32_t>("IssueDailyLoginRewardMetaSignal"),
        Entry<IssueRewardForArenaUnlockSignal, int32_t>("IssueRewardForArenaUnlockSignal"),
        Entry<IssueTrophyRoadEndlessRewardSignal, int32_t, int32_t>("IssueTrophyRoadEndlessRewardSignal"),
        Entry<IssueTrophyRoadRewardSignal, int32_t, int32_t, int32_t>("IssueTrophyRoadRewardSignal"),
        Entry<MigrateTrophyRoadMetaSignal, Wire::DateTime>("MigrateTrophyRoadMetaSignal"),
        Entry<NoticeChangeNameViewedMetaSignal>("NoticeChangeNameViewedMetaSignal"),
        Entry<NoticeTermsOfUseViewedMetaSignal>("NoticeTermsOfUseViewedMetaSignal"),
        Entry<OpenBattleRewardChestMetaSignal>("OpenBattleRewardChestMetaSignal"),
        Entry<ProceedTokenPoolRecoveryWarPassSignal, Wire::DateTime>("ProceedTokenPoolRecoveryWarPassSignal"),
        Entry<QuestCompleteMetaSignal, std::string>("QuestCompleteMetaSignal"),
        Entry<QuestViewedMetaSignal, std::string>("QuestViewedMetaSignal"),
    });
}

} // namespace Halvrek::Client::NamedMetaSignalGroups
