/*
 * Tests the two bot deck generators, limited and endless, first through their separate steps and
 * then through GetBestGeneratedEquivalentSetup, which takes the player's deck and returns one for
 * the bot. The steps share a list of slots and often a delta, the strength still to be added or
 * taken away, which each step reduces by what it managed to change. Random picks depend on the
 * frame's seed, so tests either check properties over many seeds or compare two worlds with the
 * same seed. The last test covers the bot's level index, which is worked out apart from the decks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/armies/PlayerHelper.h"
#include "sim/rules/bots/BaseDeckGenerator.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/MetaSettings.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/events/EventBotInitialized.h"
#include "tests/sim/rules/RulesFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using Slot = BaseDeckGenerator::Slot;

// Level 0 of 9901 adds -100 mana (nothing fits), of 9902 +10 mana over a cap of 20; 9903 allows no copy.
const char* DeckContent() {
    return R"({ "assets": [
  { "id": 9901, "class": "BotBattleSettings", "path": "test/deck-cut", "data": { "BattleMode": 1, "Container": {
      "Deck": { "AmountSlots": 6, "CopiesInSlot": 2, "MaxCost": 40 },
      "Difficulties": { "Difficulties": [ { "Level": 0, "CostDelta": -100 } ] } } } },
  { "id": 9902, "class": "BotBattleSettings", "path": "test/deck-capped", "data": { "BattleMode": 1, "Container": {
      "Deck": { "AmountSlots": 6, "CopiesInSlot": 2, "MaxCost": 20, "ExcludedCards": ["ballista"] },
      "Difficulties": { "Difficulties": [ { "Level": 0, "CostDelta": 10 } ] } } } },
  { "id": 9903, "class": "BotBattleSettings", "path": "test/deck-no-copies", "data": { "BattleMode": 3, "Container": {
      "Deck": { "AmountSlots": 6, "CopiesInSlot": 0, "MaxCost": 20 },
      "Difficulties": { "Difficulties": [ { "Level": 0 } ] } } } } ] })";
}

std::shared_ptr<const SimKit::AssetDatabase> DeckDb() {
    // Built on the first call and then shared by every DeckWorld. Since all frames use the same
    // database, a card pointer taken from one world is also valid in another, which the test of
    // the limited fill relies on.
    static const auto db = [] {
        std::vector<ContentFile> files = BattleContent::EmbeddedFiles();
        files.push_back(ContentFile{"test/deck.json", DeckContent()});
        std::string error;
        auto loaded = BattleContent(&BattleAiNodes::Registry()).Load(files, error);
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }();
    return db;
}

struct DeckWorld {
    // Must stay declared before frame: members are initialised in declaration order, and the frame
    // is made from this config.
    RuntimeConfig config;
    SimKit::Frame frame;
    explicit DeckWorld(int64_t botSettings = 9902, int32_t seed = 7) : config(Config(botSettings)), frame(Make(config, seed)) {}
    static RuntimeConfig Config(int64_t botSettings) {
        RuntimeConfig c;
        c.Cards = DefaultContent::Cards;
        c.Meta = DefaultContent::Meta;
        c.BotBattleSettings = SimKit::SimAssetId{botSettings};
        // The pool the generators may draw from. It holds ballista and commander on purpose, so
        // that a test can see them being left out.
        c.CardsAvailableOnCurrentArena = {"knight", "spearman", "archer", "horseman", "ballista", "fireball", "lightning", "fear", "commander"};
        return c;
    }
    static SimKit::Frame Make(const RuntimeConfig& c, int32_t seed) {
        RegisterBattleComponents();
        return MakeFrame(DeckDb(), c, seed);
    }
    const CardSettings* Card(int64_t id) { return frame.FindAsset<CardSettings>(SimKit::SimAssetId{id}); }
    const MetaSettings& Meta() { return *frame.FindAsset<MetaSettings>(DefaultContent::Meta); }
    // Builds a player's deck from text with entries split by semicolons, each one being code,
    // grade, number of copies and perk grades. "knight,1,2,3" is two knights of grade 1 with a
    // perk of grade 3. The parse result is used without a check, so the text has to be well
    // formed.
    std::vector<ArmySlot> Deck(const std::string& text) {
        std::vector<ArmySlot> slots;
        const std::vector<DeckSlot> deck = *DeckSlot::TryParseText(text, false);
        for (const DeckSlot& d : deck) PlayerHelper::AddSlot(frame, d.Code, d.IdGrade, d.Amount, d.PerkGrades, slots);
        return slots;
    }
    std::vector<std::string> BotReports() {
        std::vector<std::string> logs;
        for (const auto& e : frame.EventList().Events()) {
            // Matching the id first is what makes the static_cast valid, since the list holds
            // events of other types too.
            if (e->Id == EventBotInitialized::ID) logs.push_back(static_cast<const EventBotInitialized*>(e.get())->Log);
        }
        return logs;
    }
};

// Ids of cards in the built-in content. They have to follow the content files if an id changes
// there.
constexpr int64_t Knight = 1001, Spearman = 1002, Archer = 1003, Horseman = 1004, Fear = 1303, Fireball = 1304, Lightning = 1305;

Slot S(const CardSettings* card, int32_t amount, int32_t grade, std::vector<int32_t> perks = {}) { return Slot{card, amount, grade, std::move(perks)}; }

TEST(BotDeck, TheReportRoundsAveragesHalfToEvenAndCountsGradesFromOne) {
    DeckWorld w;
    // Player: 8 copies, grade sum 1 -> 0.125 -> 12.5 -> 12 -> "1.12"; bot: 3 / 8 = 0.375 -> 38 -> "1.38".
    const std::vector<ArmySlot> player = w.Deck("knight,1,1,;knight,0,7,");
    const std::vector<Slot> bot{S(w.Card(Knight), 5, 0), S(w.Card(Archer), 3, 1), Slot{}};
    EXPECT_EQ(BaseDeckGenerator::GenerationStatistics(w.frame, 3, player, bot, 6), "lvl=3, cost=24/24, avg_lvl=1.12/1.38 (p/b) at 6/5it");
    // Whole averages are printed without decimals: two knights of grade 1 give "2" and two
    // horsemen of grade 4 give "5". The costs are 2 × 3 = 6 and 2 × 5 = 10 mana.
    const std::vector<Slot> whole{S(w.Card(Horseman), 2, 4)};
    EXPECT_EQ(BaseDeckGenerator::GenerationStatistics(w.frame, -2, w.Deck("knight,1,2,"), whole, 1), "lvl=-2, cost=6/10, avg_lvl=2/5 (p/b) at 1/5it");
}

TEST(BotDeck, GradeRaisesNeverOvershootTheDelta) {
    DeckWorld w;
    struct Case {
        int32_t delta;
        int32_t amount;
        int32_t grade;
        int32_t gradeAfter;
        int32_t deltaAfter;
    };
    // One raise lifts every copy in the slot, so it uses up as much delta as there are copies.
    // With delta 1 and two copies nothing happens; with delta 5 there are two raises, 5 - 2 - 2 =
    // 1, and the last point stays unused. The final case stops at grade 14, the highest one, with
    // 2 left over.
    for (const Case c : {Case{1, 2, 0, 0, 1}, Case{2, 2, 0, 1, 0}, Case{5, 2, 0, 2, 1}, Case{3, 1, 13, 14, 2}}) {
        std::vector<Slot> slots{S(w.Card(Knight), c.amount, c.grade)};
        int32_t delta = c.delta;
        BaseDeckGenerator::IncreaseCardGrades(w.Meta(), slots, delta);
        EXPECT_EQ(slots[0].idGrade, c.gradeAfter) << c.delta << " " << c.amount;
        EXPECT_EQ(delta, c.deltaAfter) << c.delta << " " << c.amount;
    }
    // The lowest grade rises first.
    std::vector<Slot> two{S(w.Card(Knight), 1, 3), S(w.Card(Archer), 1, 2)};
    int32_t delta = 1;
    BaseDeckGenerator::IncreaseCardGrades(w.Meta(), two, delta);
    // Knight is at 3 and archer at 2, so the single point goes to the archer although it comes
    // second.
    EXPECT_EQ(two[1].idGrade, 3);
}

TEST(BotDeck, ADeckTooStrongSwapsACardForALowerRarityOfTheSameMana) {
    DeckWorld w;
    // Archer (rare, start grade 2) and knight: the spearman (common, 3 mana) takes the archer's place.
    std::vector<Slot> slots{S(w.Card(Archer), 1, 2), S(w.Card(Knight), 1, 0)};
    int32_t delta = -2;
    // A negative delta is how far the deck is above its target. Going from an archer of grade 2 to
    // a spearman of grade 0 takes off exactly two grades, which brings -2 to 0.
    BaseDeckGenerator::ReplaceCardForLowerRarities(w.frame, w.frame.FindAsset<BotBattleSettings>(w.config.BotBattleSettings)->Deck(),
                                                   w.Meta(), slots, delta);
    EXPECT_EQ(slots[0].card->Code, "spearman");
    EXPECT_EQ(slots[0].idGrade, 0);
    EXPECT_EQ(delta, 0);
    // A common card has nothing lower to swap to.
    std::vector<Slot> common{S(w.Card(Knight), 2, 5)};
    delta = -4;
    BaseDeckGenerator::ReplaceCardForLowerRarities(w.frame, w.frame.FindAsset<BotBattleSettings>(w.config.BotBattleSettings)->Deck(),
                                                   w.Meta(), common, delta);
    EXPECT_EQ(common[0].card->Code, "knight");
    // Whatever cannot be taken away stays in delta, so a caller has to expect a remainder.
    EXPECT_EQ(delta, -4);
}

TEST(BotDeck, PerkGradesOnlyRiseToThePlayersSum) {
    DeckWorld w;
    // Grade 6 unlocks two perk slots (thresholds 0, 6, 10).
    std::vector<Slot> slots{S(w.Card(Knight), 2, 6), S(w.Card(Archer), 1, 2)};
    // The player's sum is 1 × (3 + 1) = 4, as each perk grade counts one more than its index and
    // is multiplied by the copies.
    BaseDeckGenerator::SetupPerkGrades(w.frame, w.Deck("knight,1,1,3"), w.Meta(), slots);
    EXPECT_EQ(slots[0].perkGrades, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(slots[1].perkGrades, (std::vector<int32_t>{0}));  // generated sum 2 x 2 + 1 = 5 >= 4: kept
    // Player sum 2 x (3 + 1) + 3 = 11: the deficit 6 goes to the lowest entries, first slot first;
    // each raise of the 2-copy slot counts twice, so the last one passes the player's sum by 1.
    std::vector<Slot> raised{S(w.Card(Knight), 2, 6), S(w.Card(Archer), 1, 2)};
    BaseDeckGenerator::SetupPerkGrades(w.frame, w.Deck("knight,1,2,3;archer,1,1,2"), w.Meta(), raised);
    // Traced from the start: the sum goes 5, 7, 9 as both knight perks reach 1, then 10 with the
    // archer's. All entries are now equal, so the first one rises again and the sum ends at 12.
    EXPECT_EQ(raised[0].perkGrades, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(raised[1].perkGrades, (std::vector<int32_t>{1}));
    EXPECT_EQ(BaseDeckGenerator::GetSumPerkGrades(raised), 12);
}

TEST(BotDeck, TheLimitedFillStartsWithASquadAndPicksAtMostTwoSpells) {
    DeckWorld w;
    const std::vector<const CardSettings*> cards{w.Card(Fireball), w.Card(Lightning), w.Card(Fear), w.Card(Knight)};
    // The picks are random, so the rules are checked over twenty seeds, each with a frame of its
    // own and a fresh copy of the card list.
    for (int32_t seed = 0; seed < 20; ++seed) {
        DeckWorld s(9902, seed);
        std::vector<const CardSettings*> available = cards;
        std::vector<Slot> slots = BaseDeckGenerator::CreateEmptySlots(6);
        LimitedDeckGenerator::FillSlots(s.frame, w.Meta(), 30, 6, available, slots);
        ASSERT_FALSE(slots[0].IsEmpty());
        EXPECT_TRUE(slots[0].card->IsSquad()) << seed;
        int32_t spells = 0;
        // Counts copies and not slots, so two copies of one spell already use up the limit.
        for (const Slot& slot : slots) spells += !slot.IsEmpty() && !slot.card->IsSquad() ? slot.amount : 0;
        EXPECT_LE(spells, 2) << seed;
        EXPECT_LE(BaseDeckGenerator::GetSlotsCost(slots), 30);
    }
    // No squad fits 2 mana: nothing at all is picked.
    std::vector<const CardSettings*> available = cards;
    std::vector<Slot> slots = BaseDeckGenerator::CreateEmptySlots(6);
    // The only squad offered costs 3 mana, and since a squad has to come first, the spells are not
    // tried in its place.
    LimitedDeckGenerator::FillSlots(w.frame, w.Meta(), 2, 2, available, slots);
    EXPECT_EQ(BaseDeckGenerator::GetAmountCards(slots), 0);
}

TEST(BotDeck, TheLimitedTopUpAddsARunOfCopiesButNeverASingleOne) {
    DeckWorld w;
    std::vector<Slot> single{S(w.Card(Knight), 1, 0), Slot{}};
    // The knight costs 3 mana, so a limit of 6 leaves room for exactly one more copy, which is not
    // added.
    LimitedDeckGenerator::AddCardsToSlots(w.frame, 6, 2, single);
    EXPECT_EQ(single[0].amount, 1) << "one missing copy possible adds nothing";
    std::vector<Slot> two{S(w.Card(Knight), 1, 0), Slot{}};
    // A limit of 9 mana and three copies leaves room for two more, and these are added together: 3
    // × 3 = 9.
    LimitedDeckGenerator::AddCardsToSlots(w.frame, 9, 3, two);
    EXPECT_EQ(two[0].amount, 3);
    EXPECT_EQ(BaseDeckGenerator::GetSlotsCost(two), 9);
}

TEST(BotDeck, AClampedCostBecomesGradeStepsAndANegativeOneGivesNoCards) {
    DeckWorld capped(9902);
    // 16 mana + 10 is cut to 20: the 6 mana over the cap are grade steps on top of the player's grade 1.
    const std::vector<ArmySlot> player = capped.Deck("knight,1,2,;archer,1,2,;fireball,1,1,");
    const std::vector<ArmySlot> deck = LimitedDeckGenerator().GetBestGeneratedEquivalentSetup(capped.frame, player);
    ASSERT_FALSE(deck.empty());
    int32_t cost = 0;
    int32_t grades = 0;
    // Each entry of the returned deck is a single copy, so adding up mana per entry gives the cost
    // of the whole deck.
    for (const ArmySlot& s : deck) {
        const auto* card = capped.frame.FindAsset<CardSettings>(s.Card.Id);
        // The ballista is barred by the ExcludedCards list in the settings. The commander is on no
        // such list and must still not be picked.
        EXPECT_NE(card->Code, "ballista");
        EXPECT_NE(card->Code, "commander");
        cost += card->Mana;
        grades += s.CardGrade;
    }
    EXPECT_LE(cost, 20);
    // If the sum of the grades is greater than the number of cards, the average is above 1.
    EXPECT_GT(grades, static_cast<int32_t>(deck.size())) << "above the player's average grade of 1";
    ASSERT_EQ(capped.BotReports().size(), 1u);

    DeckWorld cut(9901);
    const std::vector<ArmySlot> none = LimitedDeckGenerator().GetBestGeneratedEquivalentSetup(cut.frame, cut.Deck("knight,1,2,"));
    EXPECT_TRUE(none.empty());
    // 6 - 100 leaves nothing to spend, so the deck is empty, but the run is still reported. The
    // bot's average of an empty deck is shown as 1, because grades are counted from one.
    EXPECT_EQ(cut.BotReports(), (std::vector<std::string>{"lvl=0, cost=6/0, avg_lvl=2/1 (p/b) at 1/5it"}));
}

TEST(BotDeck, TheEndlessFillGivesEachPickAWholeSlotAndNeverHangs) {
    DeckWorld w;
    std::vector<const CardSettings*> available{w.Card(Knight), w.Card(Spearman), w.Card(Archer)};
    std::vector<Slot> slots = BaseDeckGenerator::CreateEmptySlots(2);
    EndlessDeckGenerator::FillSlots(w.frame, w.Meta(), 3, available, slots);
    ASSERT_TRUE(BaseDeckGenerator::IsAllSlotsFilled(slots));
    EXPECT_NE(slots[0].card, slots[1].card);
    EXPECT_EQ(slots[0].amount, 3);
    // A card that has been picked leaves the list: three cards for two slots leave one. This is
    // also what keeps the two slots different.
    EXPECT_EQ(available.size(), 1u);
    // A code listed twice on the arena adds to its first slot and then runs out.
    std::vector<const CardSettings*> twice{w.Card(Knight), w.Card(Knight)};
    std::vector<Slot> more = BaseDeckGenerator::CreateEmptySlots(2);
    EndlessDeckGenerator::FillSlots(w.frame, w.Meta(), 2, twice, more);
    // The second knight finds a slot with the same card and adds its two copies there, 2 + 2 = 4.
    // The list is then empty, which ends the fill with the second slot still free.
    EXPECT_EQ(more[0].amount, 4);
    EXPECT_TRUE(more[1].IsEmpty());
    // Less than one copy per slot would never fill a slot: refused, nothing generated or reported.
    DeckWorld none(9903);
    EXPECT_TRUE(EndlessDeckGenerator().GetBestGeneratedEquivalentSetup(none.frame, none.Deck("knight,1,2,")).empty());
    EXPECT_TRUE(LimitedDeckGenerator().GetBestGeneratedEquivalentSetup(none.frame, none.Deck("knight,1,2,")).empty());
    // This is how a refusal differs from an empty result: a run that finds no cards still sends
    // its report, a refused one sends none.
    EXPECT_TRUE(none.BotReports().empty());
}

TEST(BotDeck, TheSameSeedGivesTheSameDeck) {
    DeckWorld a(9902, 3);
    DeckWorld b(9902, 3);
    const auto da = EndlessDeckGenerator().GetBestGeneratedEquivalentSetup(a.frame, a.Deck("knight,1,2,;archer,3,1,"));
    const auto db = EndlessDeckGenerator().GetBestGeneratedEquivalentSetup(b.frame, b.Deck("knight,1,2,;archer,3,1,"));
    ASSERT_EQ(da.size(), db.size());
    for (size_t i = 0; i < da.size(); ++i) {
        EXPECT_EQ(da[i].Card, db[i].Card);
        EXPECT_EQ(da[i].CardGrade, db[i].CardGrade);
    }
    // The checksum covers the frame and not just the deck, so it also shows a difference in state
    // that the returned cards do not reveal.
    EXPECT_EQ(a.frame.CalculateChecksum(), b.frame.CalculateChecksum());
}

}  // namespace
}  // namespace Halvrek::Systems::Test

namespace Halvrek::Systems::Test {
namespace {

TEST(BotLevelIndex, ThePlayersLevelIndexMovesByTheDifficultysDeltaWithinTheMetaRange) {
    DeckWorld w;
    // Uses the built-in settings for this mode, not the test asset named in the world's config.
    const auto* bot = w.frame.FindAsset<BotBattleSettings>(DefaultContent::BotBattleSettingsFor(BattleMode::WinPoints));
    const auto* meta = w.frame.FindAsset<MetaSettings>(DefaultContent::Meta);  // highest level index 20
    ASSERT_NE(bot, nullptr);
    struct Case {
        int32_t playerLevel;
        int32_t botLevel;
        int32_t expected;
    };
    // Level 0 moves by -2, level 7 by +5; level 9 is not in the table and finds the level-0 entry.
    for (const Case c : {Case{1, 0, 0}, Case{5, 0, 3}, Case{18, 7, 20}, Case{5, 9, 3}, Case{5, -2, 1}}) {
        EXPECT_EQ(PlayerHelper::GetBotLevelIndex(c.playerLevel, c.botLevel, meta, bot), c.expected) << c.playerLevel << " " << c.botLevel;
    }
    // With the settings present, level 7 would have added 5. Without them the player's index comes
    // back unchanged.
    EXPECT_EQ(PlayerHelper::GetBotLevelIndex(5, 7, meta, nullptr), 5) << "no bot settings: no delta";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
