/*
 * Gathers the command factory entries of the framework and the game areas into one table that is
 * built once and then shared. Beside it stands a fixed list of developer command names with a
 * lookup. The two are independent: building the table does not consult the list, so code that
 * treats developer commands differently has to ask IsDeveloperCommand itself.
 */
#include "meta/rules/commands/MetaCommandTable.h"

#include <algorithm>
#include <array>
#include <vector>

#include "meta/model/commands/RandomTestCommand.h"
#include "meta/rules/commands/autobattle/CheatSetAutoBattleTokensMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetExperienceCommanderMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCardMetaCommand.h"
#include "meta/rules/commands/cards/CheatSetGradeCommanderMetaCommand.h"
#include "meta/rules/commands/cards/UnlockAllCardsCommand.h"
#include "meta/rules/commands/chests/CheatOpenChestMetaCommand.h"
#include "meta/rules/commands/emoji/UnlockAllEmojiCommand.h"
#include "meta/rules/commands/resources/CheatSetBooksMetaCommand.h"

#include "meta/model/commands/FrameworkCommandEntries.h"
#include "meta/rules/commands/chests/ChestCommandEntries.h"
#include "meta/rules/commands/resources/ResourceCommandEntries.h"
#include "meta/rules/commands/rewards/RewardCommandEntries.h"
#include "meta/rules/commands/cards/CardCommandEntries.h"
#include "meta/rules/commands/decks/DeckCommandEntries.h"
#include "meta/rules/commands/nations/NationCommandEntries.h"
#include "meta/rules/commands/quests/QuestCommandEntries.h"
#include "meta/rules/commands/triggers/NoticeCommandEntries.h"
#include "meta/rules/commands/tutorials/TutorialCommandEntries.h"
#include "meta/rules/commands/battle/BattleCommandEntries.h"
#include "meta/rules/commands/autobattle/AutoBattleCommandEntries.h"
#include "meta/rules/commands/trophyroad/TrophyRoadCommandEntries.h"
#include "meta/rules/commands/warpass/WarPassCommandEntries.h"
#include "meta/rules/commands/ads/AdsCommandEntries.h"
#include "meta/rules/commands/shop/ShopCommandEntries.h"
#include "meta/rules/commands/dailylogin/DailyLoginCommandEntries.h"
#include "meta/rules/commands/emoji/EmojiCommandEntries.h"

namespace Halvrek::SharedLogic::MetaModels {

namespace {
// Accepts any container with begin and end, so the areas need not share one return type. The const
// reference keeps a returned temporary alive during the insert, and the vector receives its own
// copies of the entries.
void Append(std::vector<CommandFactoryEntry>& all, const auto& entries) { all.insert(all.end(), entries.begin(), entries.end()); }

// A new command area needs its header included above and an Append line here; without that line
// its entries never reach the table.
CommandTable Build() {
    std::vector<CommandFactoryEntry> all;
    Append(all, FrameworkCommandEntries());
    Append(all, Commands::ResourceCommandEntries());
    Append(all, Commands::RewardCommandEntries());
    Append(all, Commands::ChestCommandEntries());
    Append(all, NoticeCommandEntries());
    Append(all, NationCommandEntries());
    Append(all, CardCommandEntries());
    Append(all, DeckCommandEntries());
    Append(all, TutorialCommandEntries());
    Append(all, BattleCommandEntries());
    Append(all, AutoBattleCommandEntries());
    Append(all, TrophyRoadCommandEntries());
    Append(all, WarPassCommandEntries());
    Append(all, AdsCommandEntries());
    Append(all, Commands::ShopCommandEntries());
    Append(all, Commands::DailyLoginCommandEntries());
    Append(all, Commands::EmojiCommandEntries());
    Append(all, Commands::Quests::QuestCommandEntries());
    // The vector is moved because it is not needed afterwards, which spares a second copy of the
    // entries.
    return CommandTable(std::move(all));
}
}  // namespace

const CommandTable& MetaCommandTable() {
    // Built on the first call, not at program start, so it does not depend on the initialization
    // order of other globals. The language makes this initialization thread-safe, and if Build
    // throws, the next call tries again. The returned reference stays valid for the rest of normal
    // execution, until static objects are destroyed.
    static const CommandTable table = Build();
    return table;
}

std::span<const std::string_view> DeveloperCommandNames() {
    // Static storage is required because the function returns a span into this array; a plain
    // local would be gone on return. The size must match the number of names: too many fail to
    // compile, but too few leave empty names at the end, and IsDeveloperCommand would then accept
    // an empty string. The names come from the command classes, so changing a class's
    // CommandTypeName needs no edit here.
    static constexpr std::array<std::string_view, 10> names{
        SharedLogic::Commands::Battle::CheatSetAutoBattleTokensMetaCommand::CommandTypeName,
        Source::MetaModel::Commands::Cards::CheatSetExperienceCardMetaCommand::CommandTypeName,
        Source::MetaModel::Commands::Cards::CheatSetGradeCardMetaCommand::CommandTypeName,
        Commands::Commanders::CheatSetExperienceCommanderMetaCommand::CommandTypeName,
        Commands::Commanders::CheatSetGradeCommanderMetaCommand::CommandTypeName,
        SharedLogic::Commands::Rewards::Chest::CheatOpenChestMetaCommand::CommandTypeName,
        Commands::Books::CheatSetBooksMetaCommand::CommandTypeName,
        Source::MetaModel::Commands::Cards::UnlockAllCardsCommand::CommandTypeName,
        Commands::Emoji::UnlockAllEmojiCommand::CommandTypeName,
        Commands::RandomTestCommand::CommandTypeName,
    };
    return names;
}

bool IsDeveloperCommand(std::string_view commandType) {
    const auto names = DeveloperCommandNames();
    // An exact, case-sensitive comparison over a short list, so a linear search is enough. An
    // unknown name gives false, whether or not the command table holds it.
    return std::find(names.begin(), names.end(), commandType) != names.end();
}

}  // namespace Halvrek::SharedLogic::MetaModels
