#pragma once
// Table entries of the framework's own commands, for the rules layer's command table.
#include <array>

#include "meta/model/commands/CommandTable.h"
#include "meta/model/commands/GenerateRandomCommand.h"
#include "meta/model/commands/RandomTestCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

[[nodiscard]] inline std::array<CommandFactoryEntry, 2> FrameworkCommandEntries() {
    return {MakeCommandEntry<Commands::GenerateRandomCommand, CommandConstructor<>>(),
            MakeCommandEntry<Commands::RandomTestCommand, CommandConstructor<>>()};
}

}  // namespace Halvrek::SharedLogic::MetaModels
