/*
 * Builds the list of table entries for the card and commander commands, pairing each command type
 * with the argument types its constructor takes. Commands from two namespaces meet here, so the
 * function first brings their names into scope and then returns one new vector holding them all.
 */
#include "meta/rules/commands/cards/CardCommandEntries.h"

#include <cstdint>
#include <string>

#include "meta/rules/commands/cards/AddCopiesCardCommand.h"
#include "meta/rules/commands/cards/AddExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/AddExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/BuyGradeCardCommand.h"
#include "meta/rules/commands/cards/BuyGradePerkCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "meta/rules/commands/cards/SetRecentlyReceivedCardCommand.h"
#include "meta/rules/commands/cards/SetViewedCardCommand.h"
#include "meta/rules/commands/cards/UnlockAllCardsCommand.h"

namespace Halvrek::SharedLogic::MetaModels {

// Inside MetaModels the bare name Commands finds MetaModels::Commands, where the commander
// commands live. PlayerBattleResult therefore needs the SharedLogic prefix to reach the battle
// namespace.
std::vector<CommandFactoryEntry> CardCommandEntries() {
    using namespace Source::MetaModel::Commands::Cards;
    using Commands::Commanders::AddExperienceCommanderMetaCommand;
    using Commands::Commanders::CheatSetExperienceCommanderMetaCommand;
    using Commands::Commanders::CheatSetGradeCommanderMetaCommand;
    using BattleMode = PlayerData::CardsData::BattleMode;
    using PlayerBattleResult = SharedLogic::Commands::Battle::PlayerBattleResult;
    // Each type list must follow the order of the command's constructor. Entries with the same
    // list can still differ in meaning: for a string and an int32_t, AddCopiesCardCommand takes
    // the number as copies to add, BuyGradePerkCardMetaCommand as a slot index. The compiler
    // cannot tell such arguments apart, so a new command needs its order checked by hand.
    return {
        MakeCommandEntry<AddCopiesCardCommand, CommandConstructor<std::string, int32_t>>(),
        MakeCommandEntry<AddExperienceCardMetaCommand,
                         CommandConstructor<std::string, int32_t, BattleMode, PlayerBattleResult>>(),
        MakeCommandEntry<BuyGradeCardCommand, CommandConstructor<std::string>>(),
        MakeCommandEntry<BuyGradePerkCardMetaCommand, CommandConstructor<std::string, int32_t>>(),
        MakeCommandEntry<UnlockAllCardsCommand, CommandConstructor<UnlockCardType>>(),
        MakeCommandEntry<CheckStateCardsCommand, CommandConstructor<>>(),
        MakeCommandEntry<SetRecentlyReceivedCardCommand, CommandConstructor<std::string>>(),
        MakeCommandEntry<SetViewedCardCommand, CommandConstructor<std::string>>(),
        MakeCommandEntry<CheatSetExperienceCardMetaCommand, CommandConstructor<std::string, int32_t>>(),
        MakeCommandEntry<CheatSetGradeCardMetaCommand, CommandConstructor<std::string, int32_t>>(),
        MakeCommandEntry<AddExperienceCommanderMetaCommand, CommandConstructor<int32_t>>(),
        MakeCommandEntry<CheatSetExperienceCommanderMetaCommand, CommandConstructor<std::string, int32_t>>(),
        MakeCommandEntry<CheatSetGradeCommanderMetaCommand, CommandConstructor<std::string, int32_t>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels
