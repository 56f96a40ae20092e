/*
 * Builds the list of table entries for the battle commands, pairing each command type with the
 * argument types its constructor takes. The list holds no state between calls: a new vector is
 * built and returned each time, in the order written here.
 */
#include "meta/rules/commands/battle/BattleCommandEntries.h"

#include <cstdint>
#include <string>

#include "meta/rules/commands/battle/BattleEndCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleLocationsCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleVariantsCommand.h"
#include "meta/rules/commands/battle/ReceiveRewardForUnlockBattleVariantCommand.h"
#include "meta/rules/commands/battle/SelectBattleVariantCommand.h"
#include "meta/rules/commands/battle/SetDefaultBattleVariantCommand.h"
#include "meta/rules/commands/battle/SetDynamicsVictoriesCommand.h"
#include "meta/rules/commands/battle/UnlockBattleLocationCommand.h"
#include "meta/rules/commands/battle/UnlockBattleVariantCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

std::vector<CommandFactoryEntry> BattleCommandEntries() {
    using namespace SharedLogic::Commands::Battle;
    using PlayerData::CardsData::BattleMode;
    using Mode = CommandConstructor<int32_t>;
    // The types in CommandConstructor follow the order of the command's constructor and of its
    // GetArgs, so BattleEndCommand lists the result before the mode. Mode stands for a single
    // int32_t, for commands that hold the mode as a plain number instead of the BattleMode
    // enumeration.
    return {
        MakeCommandEntry<BattleEndCommand, CommandConstructor<PlayerBattleResult, BattleMode>>(),
        MakeCommandEntry<SetDynamicsVictoriesCommand, CommandConstructor<BattleMode, int32_t>>(),
        MakeCommandEntry<SelectBattleVariantCommand, Mode>(),
        MakeCommandEntry<SetDefaultBattleVariantCommand, CommandConstructor<>>(),
        MakeCommandEntry<UnlockBattleVariantCommand, Mode>(),
        MakeCommandEntry<UnlockBattleLocationCommand, CommandConstructor<std::string>>(),
        MakeCommandEntry<ReceiveRewardForUnlockBattleVariantCommand, Mode>(),
        MakeCommandEntry<CheckStateBattleVariantsCommand, CommandConstructor<>>(),
        MakeCommandEntry<CheckStateBattleLocationsCommand, CommandConstructor<>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels
