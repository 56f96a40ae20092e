/*
 * Builds a complete GameSettings value by plain assignment. BuiltInSettingsInCode makes a default
 * object and passes it by reference through two fillers, which write different members and never
 * read it, so the sections do not depend on the order they run in. Within a section the inner
 * objects come first and are then placed in the outer one, so each has to be finished before it is
 * handed on. Sections refer to each other by string codes, which the compiler cannot match up. A
 * member that is not assigned keeps what its constructor gave it.
 */
#include "BuiltInSettingsInCode.h"

#include "SettingsMakers.h"

namespace LoaderTests {

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::GameSettingsModels;
namespace CS = Source::GameSettings::CardsSettings;
namespace RD = Source::RewardData;
using Halvrek::Wire::DateTime;
using PlayerData::CardsData::BattleMode;

// Writes the cards, commanders, perks, deck rules, locations, battle variants, events, auto
// battle, tutorials and application settings. It assigns whole members, so anything the caller had
// already put in those members of s is replaced.
void FillCardsAndBattle(GameSettings& s) {
    using CS::Rarity;
    using RD::RewardType;
    using Source::CardData::CardType;

    CS::CollectionSettings collection;
    // All four codes have to exist in the card list below, and the starting deck draws on the same
    // four.
    collection.AvailableOnStart = Codes({"knight", "spearman", "archer", "commander"});
    s.CollectionSettings = collection;

    CS::CommanderRaritySettings commander;
    commander.Rarity = Rarity::Common;
    // Going from StartGrade 1 to MaxGrade 4 takes three upgrades, so both price lists hold three
    // entries. Raising MaxGrade means adding a price to each.
    commander.GloryForUpgrade = Ints({10, 20, 40});
    commander.GoldForUpgrade = Ints({100, 200, 400});
    commander.StartGrade = 1;
    commander.MaxGrade = 4;
    commander.CommandersExpForRank = Ints({0, 100, 250, 500});
    CS::CommandersMetaSettings commanders;
    commanders.CommandersRarities = List<CS::CommanderRaritySettings>({commander});
    s.CommandersMetaSettings = commanders;

    CS::CardsSettings cards;
    // These codes are the keys for the rest of the settings: the deck below, and the arenas, pass
    // rewards, quests and chests of the other half, use them as text. Renaming a card here means
    // renaming it there too. The third argument is 0 for the commander, tower and portal cards and
    // from 2 to 6 for the others.
    cards.Cards = List<CS::CardSettings>({Card("knight", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("spearman", Rarity::Common, 3, CS::Nation::Greek, CardType::Spearman),
                                          Card("archer", Rarity::Rare, 3, CS::Nation::Celt, CardType::Archer),
                                          Card("horseman", Rarity::Epic, 5, CS::Nation::Hun, CardType::HorseSwordsman),
                                          Card("ballista", Rarity::Rare, 4, CS::Nation::China, CardType::WarMachine),
                                          Card("commander", Rarity::Common, 0, CS::Nation::Rome, CardType::Commander),
                                          Card("fireball", Rarity::Rare, 4, CS::Nation::Africa, CardType::Spell),
                                          Card("lightning", Rarity::Common, 2, CS::Nation::Greek, CardType::Spell),
                                          Card("tower", Rarity::Common, 0, CS::Nation::Rome, CardType::Tower),
                                          Card("portal", Rarity::Common, 0, CS::Nation::Rome, CardType::Portal),
                                          Card("berserk", Rarity::Rare, 3, CS::Nation::Rome, CardType::Spell),
                                          Card("chain-lightning", Rarity::Epic, 4, CS::Nation::Rome, CardType::Spell),
                                          Card("fear", Rarity::Epic, 3, CS::Nation::Rome, CardType::Spell),
                                          Card("meteor-shower", Rarity::Legendary, 6, CS::Nation::Rome, CardType::Spell),
                                          Card("poison", Rarity::Rare, 3, CS::Nation::Rome, CardType::Spell),
                                          Card("trap", Rarity::Common, 2, CS::Nation::Rome, CardType::Spell),
                                          Card("guard-1", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("guard-2", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("guard-3", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("guard-4", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("guard-5", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("guard-6", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("guard-7", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("guard-8", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("marksman-1", Rarity::Rare, 3, CS::Nation::Rome, CardType::Archer),
                                          Card("marksman-2", Rarity::Rare, 3, CS::Nation::Rome, CardType::Archer),
                                          Card("banner-1", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("banner-2", Rarity::Common, 3, CS::Nation::Rome, CardType::Swordsman),
                                          Card("mortar", Rarity::Rare, 3, CS::Nation::Rome, CardType::Archer)});
    s.CardsSettings = cards;

    // Both lists of a rarity hold 15 entries, for grades 0 to 14, and must stay equally long. The
    // last argument is the starting grade. An Epic card starts at 4, so its first upgrade, to
    // grade 5, reads entry 5 of each list: 2 and 400. Zeros fill grades that cannot be reached, to
    // keep the later entries at the right index.
    CS::CardsMetaSettings cardsMeta;
    // Entry g: what reaching grade g costs, to the last grade (14); grades below a rarity's start are never reached.
    cardsMeta.CardRarities = List<CS::CardRaritySettings>(
        {CardRarity(Rarity::Common, {2, 4, 10, 20, 50, 100, 200, 400, 800, 1000, 1500, 2000, 3000, 4000, 5000},
                    {5, 20, 50, 150, 400, 1000, 2000, 4000, 8000, 15000, 20000, 30000, 40000, 50000, 100000}, 0),
         CardRarity(Rarity::Rare, {2, 4, 10, 2, 4, 10, 20, 50, 100, 200, 400, 800, 1000, 1500, 2000},
                    {50, 150, 400, 50, 150, 400, 1000, 2000, 4000, 8000, 15000, 20000, 30000, 40000, 50000}, 2),
         CardRarity(Rarity::Epic, {2, 4, 0, 0, 0, 2, 4, 10, 20, 50, 100, 200, 400, 800, 1000},
                    {400, 1000, 0, 0, 0, 400, 1000, 2000, 4000, 8000, 15000, 20000, 30000, 40000, 50000}, 4),
         CardRarity(Rarity::Legendary, {2, 0, 0, 0, 0, 0, 0, 2, 4, 10, 20, 50, 100, 200, 400},
                    {2000, 0, 0, 0, 0, 0, 0, 2000, 4000, 8000, 15000, 20000, 30000, 40000, 50000}, 6),
         CardRarity(Rarity::Hero, {1, 0, 0, 0, 0, 0, 0, 1, 2, 4, 10, 20, 50, 100, 200},
                    {5000, 0, 0, 0, 0, 0, 0, 5000, 8000, 15000, 20000, 30000, 40000, 50000, 100000}, 6)});
    cardsMeta.BaseCardExperience = Ints({10, 20, 40});
    cardsMeta.BattleResultExperienceMultipliers = Ints({3, 1, 2});
    s.CardsMetaSettings = cardsMeta;

    // Every rarity opens its perk slots at card grades 0, 6 and 10.
    std::vector<CS::PerkRaritySettings> perkRarities;
    // All five rarities get the same numbers and differ only in the Rarity field. The order of
    // this list becomes the order of PerkRarities. A new rarity needs an entry here as well as a
    // CardRarity row above.
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Hero}) {
        // Declared inside the loop, so each rarity starts from a fresh object and nothing carries
        // over from the one before.
        CS::PerkRaritySettings perk;
        perk.Rarity = rarity;
        perk.RunesForUpgrade = Ints({10, 20, 40});
        perk.ExperienceForUpgrade = Ints({0, 100, 250, 500});
        perk.UnlockSlotAtCardGrade = Ints({0, 6, 10});
        perkRarities.push_back(perk);
    }
    CS::PerksMetaSettings perks;
    perks.PerkRarities = List<CS::PerkRaritySettings>(perkRarities);
    s.PerksMetaSettings = perks;

    namespace DB = Source::GameSettings::DeckBuildingsSettings;
    DB::DeckBuildingSettings deck;
    deck.BattleMode = BattleMode::WinPoints;
    deck.AmountSlots = 8;
    deck.CopiesInSlot = 4;
    deck.CardsDragAmount = 1;
    // The starting deck below meets this minimum exactly: 3 knights, 3 spearmen and 2 archers make
    // 8 cards. No slot goes over the 4 copies allowed, and only three of the 8 slots are used.
    // Lowering an amount there would leave the deck short.
    deck.MinCards = 8;
    DB::DeckCommanderSlotSettings slot;
    slot.Code = "commander";
    // The commander has a slot of its own and is not among the 8 cards of Deck0.
    deck.CommanderSlot0 = slot;
    const auto deckSlot = [](std::string code, int32_t amount) {
        DB::DeckSlotSettings d;
        d.Code = std::move(code);
        d.Amount = amount;
        return d;
    };
    deck.Deck0 = List<DB::DeckSlotSettings>({deckSlot("knight", 3), deckSlot("spearman", 3), deckSlot("archer", 2)});
    deck.MinCost = 10;
    deck.MaxCost = 40;
    DB::DeckBuildingsSettings decks;
    decks.DeckBuildings = List<DB::DeckBuildingSettings>({deck});
    s.DeckBuildingsSettings = decks;

    const auto location = [](std::string code, bool onStart) {
        Battle::BattleLocationSettings l;
        l.Code = std::move(code);
        l.AvailableOnStart = onStart;
        return l;
    };
    Battle::BattleLocationsSettings locations;
    // The battle variants below and the arenas of the other half name these two locations by code.
    locations.Locations = List<Battle::BattleLocationSettings>({location("meadow", true), location("river", false)});
    s.BattleLocations = locations;

    const auto chance = [](std::string code, float p) {
        LocationWithProbability l;
        l.Code = std::move(code);
        l.Probability = p;
        return l;
    };
    BattleVariantSettings points;
    points.BattleMode = BattleMode::WinPoints;
    points.AvailableOnStart = true;
    points.AutoBattleAvailable = true;
    points.RewardType = BattleVariantRewardType::Default;
    // The probabilities of a variant add up to 1: here one location takes it all, and the hill
    // variant splits it 0.5 and 0.5. Adding a location means lowering the others.
    points.AvailableLocations = List<LocationWithProbability>({chance("meadow", 1.0f)});
    MatchmakingSettings matchmaking;
    // 0.1 has no exact binary form, so the f suffix matters when values are compared: the nearest
    // float and the nearest double to 0.1 are different numbers. The halves and ones used for
    // probabilities are exact in both.
    matchmaking.SpreadPercent = 0.1f;
    matchmaking.MinSpread = 50;
    matchmaking.MaxSpread = 300;
    points.Matchmaking = matchmaking;
    BattleVariantSettings hill;
    hill.BattleMode = BattleMode::KingOfTheHill;
    hill.BattleVariantType = BattleVariantType::SpecialEvent;
    // Ties this variant to the repeatable event built below, whose Code must be spelled the same.
    hill.SpecialEventCode = "hill_weekend";
    hill.RewardTokensForUnlock = 30;
    hill.RewardType = BattleVariantRewardType::RuneChest;
    hill.AvailableLocations = List<LocationWithProbability>({chance("meadow", 0.5f), chance("river", 0.5f)});
    BattleVariantsSettings variants;
    variants.Variants = List<BattleVariantSettings>({points, hill});
    s.BattleVariants = variants;

    SpecialEvents::RepeatableSpecialEventSettings weekend;
    weekend.Code = "hill_weekend";
    // The first start is 3 January 2027 at 10 o'clock, given field by field as day, month, year
    // and hour. The two days of Duration and the five of AwaitTime together make a week.
    Common::DateSettings first;
    first.Day = 3;
    first.Month = 1;
    first.Year = 2027;
    first.Hour = 10;
    weekend.FirstStartDate = first;
    Common::TimeSpanSettings await;
    await.Day = 5;
    weekend.AwaitTime = await;
    Common::TimeSpanSettings duration;
    duration.Day = 2;
    weekend.Duration = duration;
    SpecialEvents::SpecialEventsSettings events;
    events.Repeatable = List<SpecialEvents::RepeatableSpecialEventSettings>({weekend});
    s.SpecialEvents = events;

    GameSettingsModels::AutoBattleSettings autoBattle;
    autoBattle.TokensDaily = 3;
    autoBattle.TokensForWarPass = 2;
    autoBattle.TokenPrice = 10;
    s.AutoBattleSettings = autoBattle;

    Tutorials::TutorialSettings tutorial;
    tutorial.IsEnabled = true;
    tutorial.RewardGemsForComplete = 50;
    // Index and Priority are both int32_t, so swapping them still compiles. The two orders are
    // independent: open_chest has index 1 and priority 2, upgrade_card has index 2 and priority 1.
    const auto lobby = [](std::string code, int32_t index, int32_t priority) {
        Tutorials::LobbyTutorialSettings t;
        t.Code = std::move(code);
        t.Index = index;
        t.Priority = priority;
        return t;
    };
    // The chest's tutorial runs first: the higher priority comes first.
    tutorial.LobbyTutorials = List<Tutorials::LobbyTutorialSettings>({lobby("open_chest", 1, 2), lobby("upgrade_card", 2, 1)});
    Tutorials::BattleTutorialSettings battle;
    battle.Code = "first_battle";
    tutorial.BattleTutorials = List<Tutorials::BattleTutorialSettings>({battle});
    s.Tutorial = tutorial;

    GameSettingsModels::ApplicationSettings application;
    application.DiscordLink = "https://community.example.org/halvrek";
    s.ApplicationSettings = application;

}

// Builds a new object on each call and returns it by value, so a test can alter its result without
// changing what the next call gives. A new settings section belongs in one of the two fillers and
// should be assigned in just one, as the later call would overwrite the earlier.
GameSettings BuiltInSettingsInCode() {
    GameSettings s;
    FillCardsAndBattle(s);
    FillProgressionAndShop(s);
    return s;
}

}  // namespace LoaderTests
