/*
 * Builds the list that pairs the tutorial command classes with the argument types their
 * constructors take, so that the command table can hold them next to other groups of commands.
 */
#include "meta/rules/commands/tutorials/TutorialCommandEntries.h"

#include <cstdint>
#include <string>

#include "meta/rules/commands/tutorials/AddRewardForBattleTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CheckStateTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CompleteBattleTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/CompleteLobbyTutorialMetaCommand.h"
#include "meta/rules/commands/tutorials/ReceiveRewardConsolationPrizeMetaCommand.h"
#include "meta/rules/commands/tutorials/ReceiveRewardForCompleteTutorialMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

std::vector<CommandFactoryEntry> TutorialCommandEntries() {
    using namespace SharedLogic::Commands::Tutorials;
    // The types in CommandConstructor follow the constructor of the class beside them: a string
    // for a tutorial code, int32_t for a battle result, empty for commands without arguments.
    // Change a constructor and its entry together, along with GetArgs.
    return {
        MakeCommandEntry<CompleteLobbyTutorialMetaCommand, CommandConstructor<std::string>>(),
        MakeCommandEntry<CompleteBattleTutorialMetaCommand, CommandConstructor<std::string>>(),
        MakeCommandEntry<CheckStateTutorialMetaCommand, CommandConstructor<>>(),
        MakeCommandEntry<AddRewardForBattleTutorialMetaCommand, CommandConstructor<int32_t>>(),
        MakeCommandEntry<ReceiveRewardForCompleteTutorialMetaCommand, CommandConstructor<>>(),
        MakeCommandEntry<ReceiveRewardConsolationPrizeMetaCommand, CommandConstructor<>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels
