#pragma once
// A small card catalogue with its upgrade, perk and player-level tables.
#include <string>
#include <vector>

#include "meta/rules/settings/GameSettings.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

namespace Halvrek::SharedLogic::Testing {

using CardSettings = Source::GameSettings::CardsSettings::CardSettings;
using CardRarity = Source::GameSettings::CardsSettings::Rarity;
using CardNation = Source::GameSettings::CardsSettings::Nation;
using CardKind = Source::CardData::CardType;

inline CardSettings Card(std::string code, CardRarity rarity, int32_t cost, CardNation nation,
                         CardKind type = CardKind::Swordsman) {
    CardSettings c;
    c.Code = std::move(code);
    c.Rarity = rarity;
    c.Cost = cost;
    c.Nation = nation;
    c.Type = type;
    return c;
}

// archer: Common, Celt, cost 3, owned from the start; knight: Rare, Hun, cost 5; caesar: an Epic
// Rome commander, owned from the start; horse: Common, Rome, cost 4.
// Common cards start at grade 1 and end at grade 10; their perk slots open at card grades 3, 5, 7.
// Built once, in CardSettingsFixture.cpp, for the card and deck test files.
GameSettingsModels::GameSettings CardGameSettings();

}  // namespace Halvrek::SharedLogic::Testing
