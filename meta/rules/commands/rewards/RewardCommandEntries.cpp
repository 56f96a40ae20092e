/*
 * Builds the reward commands' entries for the command table, pairing each class with the argument
 * types it is constructed from. Most of them share one argument list, which lets
 * ApplyRewardCommand run whichever class the reward map names without knowing its type.
 */
#include "meta/rules/commands/rewards/RewardCommandEntries.h"

#include "meta/rules/commands/rewards/AccessBattleModeCommand.h"
#include "meta/rules/commands/rewards/AccessMapRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyBundleRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyCardRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyExperienceRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyGemRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyGoldRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyRuneRewardCommand.h"
#include "meta/rules/commands/rewards/ApplySupplyPackRewardCommand.h"
#include "meta/rules/commands/rewards/ApplyTokenDoublersRewardCommand.h"
#include "meta/rules/commands/rewards/ClaimedCompensationChangingGraphicsRewardCommand.h"
#include "meta/rules/commands/rewards/DiscordInvitationPrizeReceivedCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

// A reward type mapped to a class of this area in RewardUtils::ApplyRewardCommands needs that
// class listed here too, since it is run by name.
std::vector<CommandFactoryEntry> RewardCommandEntries() {
    using Reward = CommandConstructor<Source::RewardData::BaseReward, int32_t, RewardSource>;
    // The types and order in Reward must match what ApplyRewardCommand passes by name: the reward,
    // the visual id, the source. The last two entries differ: one takes a single bool, the other
    // no arguments.
    return {
        MakeCommandEntry<ApplyRewardCommand, Reward>(),
        MakeCommandEntry<ApplyBundleRewardCommand, Reward>(),
        MakeCommandEntry<ApplyGoldRewardCommand, Reward>(),
        MakeCommandEntry<ApplyGemRewardCommand, Reward>(),
        MakeCommandEntry<ApplyCardRewardCommand, Reward>(),
        MakeCommandEntry<ApplyExperienceRewardCommand, Reward>(),
        MakeCommandEntry<ApplyTokenDoublersRewardCommand, Reward>(),
        MakeCommandEntry<ApplyRuneRewardCommand, Reward>(),
        MakeCommandEntry<ApplySupplyPackRewardCommand, Reward>(),
        MakeCommandEntry<AccessMapRewardCommand, Reward>(),
        MakeCommandEntry<AccessBattleModeCommand, Reward>(),
        MakeCommandEntry<ClaimedCompensationChangingGraphicsRewardCommand, CommandConstructor<bool>>(),
        MakeCommandEntry<DiscordInvitationPrizeReceivedCommand, CommandConstructor<>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
