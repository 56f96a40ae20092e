/*
 * Lists the auto-battle commands that can be built by name, each with its constructor's argument
 * types. MetaCommandTable joins the list with the other areas' entries, so a command left out here
 * is not accepted from the wire.
 */
#include "meta/rules/commands/autobattle/AutoBattleCommandEntries.h"

#include <cstdint>
#include <string>

#include "meta/rules/commands/autobattle/ActivateAutoBattleMetaCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattleTokensForActivatePremiumWarPassMetaCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattlesByAdsCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattlesInBattlesCommand.h"
#include "meta/rules/commands/autobattle/CheatSetAutoBattleTokensMetaCommand.h"
#include "meta/rules/commands/autobattle/CheckStateAutoBattleMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

std::vector<CommandFactoryEntry> AutoBattleCommandEntries() {
    using namespace SharedLogic::Commands::Battle;
    // Argument types must match each constructor: the battle's guid, the check time and the
    // cheat's target value are the only ones passed. The entries carry no mark for developer
    // tools; IsDeveloperCommand answers that by name.
    return {
        MakeCommandEntry<ActivateAutoBattleMetaCommand, CommandConstructor<std::string>>(),
        MakeCommandEntry<AddAutoBattlesByAdsCommand, CommandConstructor<>>(),
        MakeCommandEntry<AddAutoBattlesInBattlesCommand, CommandConstructor<>>(),
        MakeCommandEntry<AddAutoBattleTokensForActivatePremiumWarPassMetaCommand, CommandConstructor<>>(),
        MakeCommandEntry<CheckStateAutoBattleMetaCommand, CommandConstructor<Wire::DateTime>>(),
        MakeCommandEntry<CheatSetAutoBattleTokensMetaCommand, CommandConstructor<int32_t>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels
