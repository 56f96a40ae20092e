/*
 * Builds the table entries that pair each listed chest command with the argument types of its
 * constructor.
 */
#include "meta/rules/commands/chests/ChestCommandEntries.h"

#include "meta/rules/commands/chests/CheatOpenChestMetaCommand.h"
#include "meta/rules/commands/chests/OpenBattleRewardChestCommand.h"
#include "meta/rules/commands/chests/OpenChestCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

std::vector<CommandFactoryEntry> ChestCommandEntries() {
    // The types in CommandConstructor must follow the constructor's order; OpenChestCommand takes
    // the reward, the visual id, then the source.
    return {
        MakeCommandEntry<OpenChestCommand, CommandConstructor<Source::RewardData::BaseReward, int32_t, RewardSource>>(),
        MakeCommandEntry<SharedLogic::Commands::Battle::OpenBattleRewardChestCommand, CommandConstructor<>>(),
        MakeCommandEntry<SharedLogic::Commands::Rewards::Chest::CheatOpenChestMetaCommand,
                         CommandConstructor<NullableString>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
