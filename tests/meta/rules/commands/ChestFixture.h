#pragma once
// Chest settings for the chest tests: six cards (c1, c2 common; r1, r2 rare; e1 epic; l1 legendary,
// in no arena), arena 0 offering c1 c2 r1 e1 and arena 1 adding r2 and c1 again; builders for the
// four chest kinds; a recorder of applied-reward notices.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "meta/model/cards/CardModel.h"
#include "tests/meta/rules/commands/RulesCommandKit.h"

namespace Halvrek::SharedLogic::RulesTesting {

using Source::GameSettings::CardsSettings::Nation;
using Source::GameSettings::CardsSettings::Rarity;

GameSettings ChestWorldSettings();

// The player owns these cards.
void Own(World& w, std::initializer_list<const char*> codes);

void AddChest(World& w, Wire::Polymorphic<GameSettingsModels::BaseChestSettings> chest);

struct CardEntry {
    const char* code;
    int32_t amount;
    bool asNew;
};

RecordArray<GameSettingsModels::StaticCardsData> CardEntries(std::vector<CardEntry> entries);

GameSettingsModels::StaticChestSettings StaticChest(const char* code, int32_t gold, std::vector<CardEntry> cards);

GameSettingsModels::StaticCardSettings StaticCardChest(const char* code, std::vector<CardEntry> cards);

RecordArray<GameSettingsModels::RarityData> RarityList(std::vector<std::pair<Rarity, int32_t>> items);

GameSettingsModels::WildChestSettings WildChest(const char* code, std::vector<std::pair<Rarity, int32_t>> cards);

// A random chest that gives nothing but a gold draw in [0, 0): tests fill in what they exercise.
GameSettingsModels::RandomChestSettings EmptyRandomChest(const char* code);

Box<GameSettingsModels::RuneTypeSettings> RuneEntry(MetaModels::ResourceModel::RuneType type, int32_t probability,
                                                    std::vector<int32_t> maxPerArena);

// Applied-reward notices as text, and the reward source of every gold accrual.
struct ChestNotices {
    std::vector<std::string> applied;
    std::vector<int> sources;
    explicit ChestNotices(World& w);
};

}  // namespace Halvrek::SharedLogic::RulesTesting
