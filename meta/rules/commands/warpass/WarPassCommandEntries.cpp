/*
 * Lists how the war-pass commands can be built: each entry ties a command type to the argument
 * types of one constructor. The aliases stand for signatures that recur, and the two commands that
 * work on the current season without further input use an empty list. The types have to agree with
 * the constructors.
 */
#include "meta/rules/commands/warpass/WarPassCommandEntries.h"

#include <cstdint>

#include "meta/rules/commands/warpass/ActivatePremiumPassWarPassCommand.h"
#include "meta/rules/commands/warpass/ActivatePremiumPassWarPassCommandRewardCommand.h"
#include "meta/rules/commands/warpass/AddTokensCommandWarPass.h"
#include "meta/rules/commands/warpass/AddTokensForBattleWarPassCommand.h"
#include "meta/rules/commands/warpass/BuyWarPassLevelCommand.h"
#include "meta/rules/commands/warpass/CheckCurrentSeasonLevelUnlockedCommand.h"
#include "meta/rules/commands/warpass/CheckSeasonAvailabilityWarPassCommand.h"
#include "meta/rules/commands/warpass/IssueFreeRewardCommandBaseIssueRewardCommandWarPass.h"
#include "meta/rules/commands/warpass/IssuePremiumRewardCommandBaseIssueRewardCommandWarPass.h"
#include "meta/rules/commands/warpass/IssueRepeatableRewardCommandWarpass.h"
#include "meta/rules/commands/warpass/ProceedTokenPoolRecoveryWarPassCommand.h"
#include "meta/rules/commands/warpass/UpdateAddTokenPoolTimeWarPassCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

// Builds a new vector on each call, so the caller owns the result and may move its entries into a
// larger table.
std::vector<CommandFactoryEntry> WarPassCommandEntries() {
    using namespace MetaModels::Commands;
    using Wire::DateTime;
    using Time = CommandConstructor<DateTime>;
    using Season = CommandConstructor<int32_t>;
    using SeasonLevel = CommandConstructor<int32_t, int32_t>;
    // SeasonLevel stands for the shape int32_t, int32_t and not for a meaning:
    // AddTokensCommandWarPass is constructed with a season and a token amount. A new war-pass
    // command needs a line of its own here to be part of this table.
    return {
        MakeCommandEntry<CheckSeasonAvailabilityWarPassCommand, Time>(),
        MakeCommandEntry<AddTokensCommandWarPass, SeasonLevel>(),
        MakeCommandEntry<AddTokensForBattleWarPassCommand, CommandConstructor<int32_t, DateTime>>(),
        MakeCommandEntry<ProceedTokenPoolRecoveryWarPassCommand, Time>(),
        MakeCommandEntry<UpdateAddTokenPoolTimeWarPassCommand, Time>(),
        MakeCommandEntry<CheckCurrentSeasonLevelUnlockedCommand, CommandConstructor<>>(),
        MakeCommandEntry<IssueFreeRewardCommandBaseIssueRewardCommandWarPass, SeasonLevel>(),
        MakeCommandEntry<IssuePremiumRewardCommandBaseIssueRewardCommandWarPass, SeasonLevel>(),
        MakeCommandEntry<IssueRepeatableRewardCommandWarpass, Season>(),
        MakeCommandEntry<BuyWarPassLevelCommand, CommandConstructor<>>(),
        MakeCommandEntry<ActivatePremiumPassWarPassCommand, Season>(),
        MakeCommandEntry<ActivatePremiumPassWarPassCommandRewardCommand,
                         CommandConstructor<Source::RewardData::BaseReward, int32_t, RewardSource>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels
