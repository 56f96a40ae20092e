/*
 * Builds the factory table entries for the trophy-road commands. Each entry ties a command class
 * to the argument types its constructor takes. The behaviour of the commands is defined elsewhere;
 * here only their construction is described.
 */
#include "meta/rules/commands/trophyroad/TrophyRoadCommandEntries.h"

#include <cstdint>

#include "meta/rules/commands/trophyroad/AddRewardForBattleTrophyRoadCommand.h"
#include "meta/rules/commands/trophyroad/AddTrophiesCommand.h"
#include "meta/rules/commands/trophyroad/ChangeEndlessRewardsIndexCommand.h"
#include "meta/rules/commands/trophyroad/CheckTrophyRoadArenaAndRewardUnlockCommand.h"
#include "meta/rules/commands/trophyroad/IssueRewardForArenaUnlockCommand.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadEndlessRewardCommand.h"
#include "meta/rules/commands/trophyroad/IssueTrophyRoadRewardCommand.h"
#include "meta/rules/commands/trophyroad/MigrateTrophyRoadCommand.h"
#include "meta/rules/commands/trophyroad/ShowArenaCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

// The using directives stay inside the function, so the short command names do not leak into the
// MetaModels namespace.
std::vector<CommandFactoryEntry> TrophyRoadCommandEntries() {
    using namespace SharedLogic::Commands::TrophyRoad;
    using Wire::DateTime;
    using Level = CommandConstructor<int32_t>;
    // Each type list must follow its constructor's parameter order. Several commands take only
    // int32_t values, so two swapped arguments of that type would still compile. Level is
    // shorthand for the single int32_t that both the arena-unlock reward and the arena-viewed
    // commands take.
    return {
        MakeCommandEntry<AddTrophiesCommand, CommandConstructor<int32_t, DateTime>>(),
        MakeCommandEntry<AddRewardForBattleTrophyRoadCommand,
                         CommandConstructor<int32_t, PlayerData::CardsData::BattleMode, int32_t, DateTime>>(),
        MakeCommandEntry<CheckTrophyRoadArenaAndRewardUnlockCommand, CommandConstructor<DateTime>>(),
        MakeCommandEntry<IssueRewardForArenaUnlockCommand, Level>(),
        MakeCommandEntry<IssueTrophyRoadRewardCommand, CommandConstructor<int32_t, int32_t, int32_t>>(),
        MakeCommandEntry<IssueTrophyRoadEndlessRewardCommand, CommandConstructor<int32_t, int32_t>>(),
        MakeCommandEntry<ChangeEndlessRewardsIndexCommand, CommandConstructor<int32_t, int32_t, bool>>(),
        MakeCommandEntry<MigrateTrophyRoadCommand, CommandConstructor<DateTime>>(),
        MakeCommandEntry<ShowArenaCommand, Level>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels
