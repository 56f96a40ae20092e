/*
 * Builds the table entries that tie each resource command type to the argument list it is
 * constructed from. Two shapes cover most of them: one number for plain counters and experience,
 * two numbers for book and rune stacks. Gold and gem gains take a reward source as well.
 */
#include "meta/rules/commands/resources/ResourceCommandEntries.h"

#include "meta/rules/commands/resources/AddBooksMetaCommand.h"
#include "meta/rules/commands/resources/AddExperienceCommand.h"
#include "meta/rules/commands/resources/AddGemsCommand.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/commands/resources/AddRunesMetaCommand.h"
#include "meta/rules/commands/resources/AddTokenDoublersCommand.h"
#include "meta/rules/commands/resources/CheatSetBooksMetaCommand.h"
#include "meta/rules/commands/resources/SpendBooksMetaCommand.h"
#include "meta/rules/commands/resources/SpendGemsCommand.h"
#include "meta/rules/commands/resources/SpendGoldCommand.h"
#include "meta/rules/commands/resources/SpendRunesMetaCommand.h"
#include "meta/rules/commands/resources/SpendTokenDoublersCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

// The types listed in an entry must match the command's constructor in number and order; for Stack
// both are int32_t, so the compiler cannot notice a swapped kind and amount.
std::vector<CommandFactoryEntry> ResourceCommandEntries() {
    using Amount = CommandConstructor<int32_t>;
    using Stack = CommandConstructor<int32_t, int32_t>;
    // Gold and gems need a second binding because their transaction order is (RewardSource,
    // amount), the reverse of the constructor's (amount, rewardSource).
    return {
        MakeCommandEntry<AddGoldCommand, CommandConstructor<int32_t, RewardSource>,
                         TransactionBinding<RewardSource, int32_t>>(),
        MakeCommandEntry<AddGemsCommand, CommandConstructor<int32_t, RewardSource>,
                         TransactionBinding<RewardSource, int32_t>>(),
        MakeCommandEntry<AddTokenDoublersCommand, Amount>(),
        MakeCommandEntry<SpendGoldCommand, Amount>(),
        MakeCommandEntry<SpendGemsCommand, Amount>(),
        MakeCommandEntry<SpendTokenDoublersCommand, Amount>(),
        MakeCommandEntry<AddExperienceCommand, Amount>(),
        MakeCommandEntry<Books::AddBooksMetaCommand, Stack>(),
        MakeCommandEntry<Books::SpendBooksMetaCommand, Stack>(),
        MakeCommandEntry<Books::CheatSetBooksMetaCommand, Stack>(),
        MakeCommandEntry<Runes::AddRunesMetaCommand, Stack>(),
        MakeCommandEntry<Runes::SpendRunesMetaCommand, Stack>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
