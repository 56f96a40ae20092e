/*
 * Builds the table entries that pair each daily-login command class with the parameter types of
 * its constructor.
 */
#include "meta/rules/commands/dailylogin/DailyLoginCommandEntries.h"

#include <cstdint>

#include "meta/rules/commands/dailylogin/CheckDailyLoginRewardsCommand.h"
#include "meta/rules/commands/dailylogin/CreateNewDailyLoginRewardsCommand.h"
#include "meta/rules/commands/dailylogin/IssueDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ResetActiveDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/UnlockDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ViewDailyLoginRewardsCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

std::vector<CommandFactoryEntry> DailyLoginCommandEntries() {
    using namespace DailyLogins;
    // The types in each entry follow the order of the command's constructor, and where GetArgs is
    // overridden in these commands it lists the fields in that same order. Changing a constructor
    // therefore means changing its GetArgs and its entry here together; the check command, for
    // instance, is a DateTime followed by an int32_t in all three places.
    return {
        MakeCommandEntry<CheckDailyLoginRewardsCommand, CommandConstructor<Wire::DateTime, int32_t>>(),
        MakeCommandEntry<CreateNewDailyLoginRewardsCommand, CommandConstructor<Wire::DateTime, int32_t>>(),
        MakeCommandEntry<IssueDailyLoginRewardCommand, CommandConstructor<int32_t>>(),
        MakeCommandEntry<UnlockDailyLoginRewardCommand, CommandConstructor<int32_t>>(),
        MakeCommandEntry<ResetActiveDailyLoginRewardCommand, CommandConstructor<Wire::DateTime>>(),
        MakeCommandEntry<ViewDailyLoginRewardsCommand, CommandConstructor<Wire::DateTime>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
