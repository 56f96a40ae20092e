#include "meta/rules/commands/MetaCommandTable.h"

#include <vector>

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

namespace Halvrek::SharedLogic::MetaModels {

namespace {
void Append(std::vector<CommandFactoryEntry>& all, const auto& entries) { all.insert(all.end(), entries.begin(), entries.end()); }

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
    Append(all, Commands::Quests::QuestCommandEntries());
    return CommandTable(std::move(all));
}
}  // namespace

const CommandTable& MetaCommandTable() {
    static const CommandTable table = Build();
    return table;
}

}  // namespace Halvrek::SharedLogic::MetaModels
