/*
 * Builds the table entries that pair each deck command class with the parameter types it can be
 * constructed from.
 */
#include "meta/rules/commands/decks/DeckCommandEntries.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "meta/rules/commands/decks/AddCardInDeckCommand.h"
#include "meta/rules/commands/decks/CheckStateDecksCommand.h"
#include "meta/rules/commands/decks/ClearBotDecksCommand.h"
#include "meta/rules/commands/decks/RemoveCardFromDeckCommand.h"
#include "meta/rules/commands/decks/RemoveCommanderFromDeckCommand.h"
#include "meta/rules/commands/decks/ReplaceCardsFromDeckCommand.h"
#include "meta/rules/commands/decks/SelectDeckCommand.h"
#include "meta/rules/commands/decks/SetCommanderInDeckCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

std::vector<CommandFactoryEntry> DeckCommandEntries() {
    using namespace Source::MetaModel::Commands::Decks;
    using Text = std::string;
    // Types follow the constructor order, so the two leading integers are the battle mode and the
    // deck wherever a command takes them. The replace command has two forms: one with typed,
    // optional lists of codes and counts, and one with untagged lists, whose elements its
    // constructor converts one by one. The last two commands take no arguments and work on all
    // deck sets, hence their empty constructor lists.
    return {
        MakeCommandEntry<AddCardInDeckCommand, CommandConstructor<int32_t, int32_t, Text, int32_t, Text>>(),
        MakeCommandEntry<RemoveCardFromDeckCommand, CommandConstructor<int32_t, int32_t, Text, int32_t>>(),
        MakeCommandEntry<RemoveCommanderFromDeckCommand, CommandConstructor<int32_t, int32_t>>(),
        MakeCommandEntry<ReplaceCardsFromDeckCommand,
                         CommandConstructor<int32_t, int32_t, std::optional<std::vector<Text>>,
                                            std::optional<std::vector<int32_t>>>,
                         CommandConstructor<int32_t, int32_t, UntaggedValue::List, UntaggedValue::List>>(),
        MakeCommandEntry<SetCommanderInDeckCommand, CommandConstructor<int32_t, int32_t, Text>>(),
        MakeCommandEntry<SelectDeckCommand, CommandConstructor<int32_t, int32_t>>(),
        MakeCommandEntry<CheckStateDecksCommand, CommandConstructor<>>(),
        MakeCommandEntry<ClearBotDecksCommand, CommandConstructor<>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels
