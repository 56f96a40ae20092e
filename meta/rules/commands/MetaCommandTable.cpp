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
    Append(all, BattleCommandEntries());
    Append(all, AutoBattleCommandEntries());
    Append(all, TrophyRoadCommandEntries());
    Append(all, WarPassCommandEntries());
    Append(all, AdsCommandEntries());
    Append(all, Commands::ShopCommandEntries());
    Append(all, Commands::DailyLoginCommandEntries());
    Append(all, Commands::EmojiCommandEntries());
    Append(all, Commands::Quests::QuestCommandEntries());
    return CommandTable(std::move(all));
}
}  // namespace

const CommandTable& MetaCommandTable() {
    static const CommandTable table = Build();
    return table;
}

}  // namespace Halvrek::SharedLogic::MetaModels
