/*
 * Builds the settings that the card command tests run on: four cards, their rarity prices, perk
 * rules, commander start grade, starting collection and player levels. Card() fills one catalogue
 * entry, and CardGameSettings() adds the tables to the settings from NewPlayerSettings() and
 * returns them by value, so a test can alter its own set freely. The tests trace exact numbers
 * from these tables, so changing an entry changes their expected results.
 */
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

// Swordsman is the default type, which knight uses.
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
inline GameSettingsModels::GameSettings CardGameSettings() {
    using namespace Source::GameSettings::CardsSettings;
    auto settings = NewPlayerSettings();

    Source::GameSettings::CardsSettings::CardsSettings cards;
    // The collection keeps this order, and tests read archer as entry 0.
    cards.Cards = std::vector<Box<CardSettings>>{
        Card("archer", CardRarity::Common, 3, CardNation::Celt, CardKind::Archer),
        Card("knight", CardRarity::Rare, 5, CardNation::Hun),
        Card("caesar", CardRarity::Epic, 0, CardNation::Rome, CardKind::Commander),
        Card("horse", CardRarity::Common, 4, CardNation::Rome, CardKind::HorseSwordsman),
    };
    settings.CardsSettings = cards;

    CardsMetaSettings meta;
    CardRaritySettings common;
    common.Rarity = CardRarity::Common;
    // Indexed by the grade being reached: going from 2 to 3 costs entry 3, so 4 copies and 40
    // gold. Entry 10 is the last one, matching MaxGrade.
    common.CopiesForUpgrade = std::vector<int32_t>{0, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    common.GoldForUpgrade = std::vector<int32_t>{0, 0, 20, 40, 60, 80, 100, 120, 140, 160, 180};
    common.StartGrade = 1;
    common.MaxGrade = 10;
    CardRaritySettings rare;
    rare.Rarity = CardRarity::Rare;
    rare.CopiesForUpgrade = std::vector<int32_t>{1, 3, 5};
    rare.GoldForUpgrade = std::vector<int32_t>{10, 30, 50};
    // An unlocked Rare card may sit at grade 0; locked is -1.
    rare.StartGrade = 0;
    rare.MaxGrade = 2;
    meta.CardRarities = std::vector<Box<CardRaritySettings>>{common, rare};
    // Indexed by card grade; higher grades use the last entry and a locked card uses the first.
    meta.BaseCardExperience = std::vector<int32_t>{10, 20, 50};
    // In ten-thousandths: a win counts in full, a loss half and a draw seven tenths.
    meta.BattleResultExperienceMultipliers = std::vector<int32_t>{10'000, 5'000, 7'000};
    settings.CardsMetaSettings = meta;

    PerksMetaSettings perks;
    PerkRaritySettings commonPerks;
    commonPerks.Rarity = CardRarity::Common;
    // Indexed by the perk grade being reached, so perk grade 2 is the last for Common.
    commonPerks.RunesForUpgrade = std::vector<int32_t>{0, 10, 3};
    commonPerks.ExperienceForUpgrade = std::vector<int32_t>{0, 100, 200};
    // The position is the slot and the value is the card grade that opens it.
    commonPerks.UnlockSlotAtCardGrade = std::vector<int32_t>{3, 5, 7};
    PerkRaritySettings rarePerks;
    rarePerks.Rarity = CardRarity::Rare;
    rarePerks.RunesForUpgrade = std::vector<int32_t>{0, 1, 1, 1};
    rarePerks.ExperienceForUpgrade = std::vector<int32_t>{0, 1, 1, 1};
    rarePerks.UnlockSlotAtCardGrade = std::vector<int32_t>{1, 2};
    // Rare has to stay last: unlocking all cards takes its target grade from the last entry.
    perks.PerkRarities = std::vector<Box<PerkRaritySettings>>{commonPerks, rarePerks};
    settings.PerksMetaSettings = perks;

    CommandersMetaSettings commanders;
    CommanderRaritySettings epic;
    epic.Rarity = CardRarity::Epic;
    // Commanders have their own rarity table, which is where caesar's starting grade 2 comes from.
    epic.StartGrade = 2;
    commanders.CommandersRarities = std::vector<Box<CommanderRaritySettings>>{epic};
    settings.CommandersMetaSettings = commanders;

    CollectionSettings collection;
    // Cards not listed here are created locked.
    collection.AvailableOnStart = std::vector<NullableString>{"archer", "caesar"};
    settings.CollectionSettings = collection;

    GameSettingsModels::ExperienceSettings experience;
    GameSettingsModels::PlayerLevel first;
    first.levelIndex = 0;
    first.MinExperience = 0;
    GameSettingsModels::PlayerLevel second;
    second.levelIndex = 1;
    second.MinExperience = 100;
    GameSettingsModels::PlayerLevel last;
    last.levelIndex = 2;
    last.MinExperience = 1000;
    experience._levels = std::vector<Box<GameSettingsModels::PlayerLevel>>{first, second, last};
    // Indexed by the grade being left; grade 2 gives 9, and so does grade 9, past the end.
    experience._experiencePerCardUpgradeLevel = std::vector<int32_t>{5, 7, 9};
    settings.experienceSettings = experience;
    return settings;
}

}  // namespace Halvrek::SharedLogic::Testing
