/*
 * Pins down the text form of a deck and the byte forms of the start configuration and player. Deck
 * text goes through DeckSlot, and the later tests build on it: a configuration turns its static
 * deck texts into slots, and a player's bytes carry the deck as text, so a player reads back only
 * if its deck does. Bytes come from the types' own writers, or from a BitBuffer filled by hand
 * where a test needs input those writers would refuse. The tests share helper functions but no
 * state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "sim/schema/start/DeckSlot.h"
#include "sim/schema/start/RuntimeConfig.h"
#include "sim/schema/start/RuntimePlayer.h"

namespace Halvrek::Systems {
namespace {

using SimKit::BitBuffer;
using SimKit::SimAssetId;

// ---- deck text ----

TEST(DeckText, WritesTheSlotsOfTheExamples) {
    // A slot is code, grade, amount and perk grades. Perk grades are written as single digits with
    // nothing between them, so 1, 0, 2 becomes 102. With no perk grades the last comma stays, as
    // in "A,7,1,", which keeps the fourth part present for the strict reader.
    const std::vector<DeckSlot> deck{{"K", 8, 2, {1, 0, 2}}, {"A", 7, 1, {}}};
    EXPECT_EQ(deck[0].ToText(), "K,8,2,102");
    EXPECT_EQ(deck[1].ToText(), "A,7,1,");
    EXPECT_EQ(DeckSlot::TryBuildText(deck), "K,8,2,102;A,7,1,");
}

TEST(DeckText, ReadsBackWhatItWrites) {
    // The decks also cover the edges the format accepts: an amount of 16 and one of 0, an empty
    // code, a negative grade and repeated perk digits.
    const std::vector<std::vector<DeckSlot>> decks{
        {{"K", 8, 2, {1, 0, 2}}, {"A", 7, 1, {}}},
        {{"knight", 0, 1, {3, 0, 1}}},
        {{"archer", 12, 16, {9, 9, 9, 9}}, {"", 1, 0, {0}}},
        {{"x", -3, 3, {}}},
    };
    for (const auto& deck : decks) {
        const std::optional<std::string> text = DeckSlot::TryBuildText(deck);
        ASSERT_TRUE(text);
        // Comparing the optional with a plain deck is false when nothing was parsed, so a refused
        // text fails here as well as a differing one.
        EXPECT_EQ(DeckSlot::TryParseText(*text, false), deck) << *text;
    }
    // Perk grades 3, 0, 1 end the slot in "301".
    EXPECT_EQ(DeckSlot::TryBuildText({{"K", 1, 1, {3, 0, 1}}}), "K,1,1,301");
}

TEST(DeckText, WriterRefusesDecksThatWouldNotReadBack) {
    // Each case breaks one rule, so a refusal points at that rule. In the last one, each slot is
    // valid by itself with MaxAmount copies. One slot more than MaxDeckCopies / MaxAmount takes
    // the sum past the deck bound whatever the two constants are.
    const std::vector<std::pair<const char*, std::vector<DeckSlot>>> cases{
        {"empty deck", {}},
        {"perk grade 12 reads back as 1, 2", {{"K", 1, 1, {12}}}},
        {"negative perk grade", {{"K", 1, 1, {-1}}}},
        {"code with ;", {{"K;A", 1, 1, {}}}},
        {"code with ,", {{"K,A", 1, 1, {}}}},
        {"negative amount", {{"K", 1, -1, {}}}},
        {"amount over the bound", {{"K", 1, DeckSlot::MaxAmount + 1, {}}}},
        {"too many perk slots", {{"K", 1, 1, std::vector<int32_t>(DeckSlot::MaxPerkGrades + 1, 1)}}},
        {"copies over the deck bound",
         std::vector<DeckSlot>(DeckSlot::MaxDeckCopies / DeckSlot::MaxAmount + 1,
                               DeckSlot{"K", 1, DeckSlot::MaxAmount, {}})},
    };
    for (const auto& [what, deck] : cases) {
        std::string error;
        EXPECT_FALSE(DeckSlot::TryBuildText(deck, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(DeckText, ParticipantTextMustReadWhole) {
    // One bad slot refuses the whole text; no shortened deck comes back. 99999999999 does not fit
    // in 32 bits (the largest value is 2147483647) and has to be refused rather than wrapped to
    // some smaller amount.
    const std::vector<std::pair<const char*, std::string>> bad{
        {"empty text", ""},
        {"three parts", "K,8,2"},
        {"trailing separator", "K,8,2,1;"},
        {"grade not decimal", "K,x,2,1"},
        {"amount not decimal", "K,8,2.5,1"},
        {"amount with spaces", "K,8, 2,1"},
        {"amount beyond 32 bits", "K,8,99999999999,"},
        {"perk not a digit", "K,8,2,1-2"},
        {"amount over the bound", "K,8,17,"},
        {"negative amount", "K,8,-1,"},
        {"too many perk slots", "K,8,1,00000000000000000"},
    };
    for (const auto& [what, text] : bad) EXPECT_FALSE(DeckSlot::TryParseText(text, false)) << what;

    // A sign is part of a decimal number here: -2 is kept as a negative grade and +3 reads as 3.
    // The empty fourth part gives an empty perk list.
    const auto signedGrade = DeckSlot::TryParseText("K,-2,+3,", false);
    ASSERT_TRUE(signedGrade);
    EXPECT_EQ((*signedGrade)[0], (DeckSlot{"K", -2, 3, {}}));
    // Parts after the perk part are not looked at.
    const auto extra = DeckSlot::TryParseText("K,1,1,2,rest", false);
    ASSERT_TRUE(extra);
    EXPECT_EQ((*extra)[0], (DeckSlot{"K", 1, 1, {2}}));
}

TEST(DeckText, CopiesAreBoundedOverTheWholeDeck) {
    std::string text;
    // Slots of 16 copies are added until their sum reaches MaxDeckCopies. That text has to parse,
    // so the sum must land exactly on the bound, and the single copy added afterwards is the first
    // one too many. The 16 in the text must stay equal to MaxAmount, and the deck bound a multiple
    // of it.
    for (int32_t i = 0; i * DeckSlot::MaxAmount < DeckSlot::MaxDeckCopies; ++i)
        text += (i ? ";" : "") + std::string("K,1,16,");
    EXPECT_TRUE(DeckSlot::TryParseText(text, false));
    EXPECT_FALSE(DeckSlot::TryParseText(text + ";K,1,1,", false));
}

// ---- static decks ----

TEST(StaticDecks, EmptyOrAbsentLeavesTheNormalDecks) {
    RuntimeConfig config;
    // The list starts with an old slot to show that a call returning false also empties it, so a
    // caller cannot go on with leftovers.
    std::vector<DeckSlot> slots{{"old", 1, 1, {}}};
    EXPECT_FALSE(config.TryGetDeckSlots(true, slots));
    EXPECT_TRUE(slots.empty());
    config.PlayerStaticDeck = "";
    EXPECT_FALSE(config.TryGetDeckSlots(true, slots));
}

TEST(StaticDecks, PerkPartIsOptionalThere) {
    RuntimeConfig config;
    config.PlayerStaticDeck = "K,8,2;A,7,1,12";
    config.BotStaticDeck = "B,3,1,";
    std::vector<DeckSlot> slots;
    // True selects the player's text and false the bot's. The same list serves both calls, which
    // shows that a call replaces the earlier slots and does not append to them.
    ASSERT_TRUE(config.TryGetDeckSlots(true, slots));
    EXPECT_EQ(slots, (std::vector<DeckSlot>{{"K", 8, 2, {}}, {"A", 7, 1, {1, 2}}}));
    ASSERT_TRUE(config.TryGetDeckSlots(false, slots));
    EXPECT_EQ(slots, (std::vector<DeckSlot>{{"B", 3, 1, {}}}));
    // The same three-part text is not valid participant data.
    EXPECT_FALSE(DeckSlot::TryParseText("K,8,2", false));
    // A slot of two parts is refused and leaves the normal decks.
    config.BotStaticDeck = "B,3";
    EXPECT_FALSE(config.TryGetDeckSlots(false, slots));
    EXPECT_TRUE(slots.empty());
}

// ---- runtime configuration ----

RuntimeConfig FullConfig() {
    // Gives the fields values that differ from the defaults, so one lost between writing and
    // reading shows up in the comparison. One static deck is present and the other absent, and the
    // card list holds an empty string, to cover both forms of an optional text and a text of
    // length zero.
    RuntimeConfig c;
    c.Seed = -12345;
    uint64_t id = 0x0102030405060708;
    for (SimAssetId* a : {&c.Map, &c.SimulationConfig, &c.PrototypeAssetRefs, &c.MapSettings,
                          &c.BotMapSettings, &c.BattleSettings, &c.BotBattleSettings, &c.AiSettings, &c.Cards,
                          &c.Perks, &c.Auras, &c.Meta, &c.BotCardsSettings, &c.BotStaticDecksSettings,
                          &c.BotEmojisSettings, &c.BotEmojiReactionSettings, &c.Tutorial}) {
        *a = SimAssetId{static_cast<int64_t>(id)};
        // Gives the 17 references different ids, so two of them mixed up cannot compare equal. The
        // value outgrows 64 bits on the way, which is well defined because it is unsigned.
        id = id * 3 + 1;
    }
    c.BattleSpeed = BattleSpeed::X2;
    c.AutoBattleAvailable = true;
    c.BotStaticDeckIndex = 4;
    c.IsTutorial = true;
    c.UseSameGradeAllCards = true;
    c.GradeAllCards = 9;
    c.DisableBotActions = true;
    c.BotControlsPlayer = true;
    c.PlayerStaticDeck = "K,8,2,102";
    c.BotStaticDeck = std::nullopt;
    c.CardsAvailableOnCurrentArena = {"knight", "", "archer"};
    return c;
}

TEST(RuntimeConfigBytes, RoundTripsFieldForField) {
    for (const RuntimeConfig& config : {FullConfig(), RuntimeConfig{}}) {
        const auto bytes = RuntimeConfig::ToByteArray(config);
        ASSERT_TRUE(bytes);
        const auto back = RuntimeConfig::FromByteArray(*bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, config);
    }
}

TEST(RuntimeConfigBytes, LayoutOfTheFields) {
    RuntimeConfig c;
    c.Seed = 0x11223344;
    c.Map = SimAssetId{0x0000000500000006};
    const auto bytes = RuntimeConfig::ToByteArray(c);
    ASSERT_TRUE(bytes);
    // Seed (32) + 17 references (64 each) + speed (32) + bool + index (32) + 3 bools + grade (32) + 2 bools
    // + two absent texts (1 each) + count (32).
    const size_t bits = 32 + 17 * 64 + 32 + 1 + 32 + 3 + 32 + 2 + 2 + 32;
    // The sum is 1256 bits, exactly 157 bytes. Adding or removing a field, or changing its width,
    // has to change this sum too.
    EXPECT_EQ(bytes->size(), (bits + 7) / 8);
    // Numbers are stored with the lowest byte first: 0x11223344 gives 44 33 22 11, and the 64-bit
    // id gives 06 in its first byte and 05 in its fifth.
    EXPECT_EQ(std::vector<uint8_t>(bytes->begin(), bytes->begin() + 12),
              (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11, 0x06, 0, 0, 0, 0x05, 0, 0, 0}));
    // Speed Normal right after the 17 references.
    EXPECT_EQ((*bytes)[4 + 17 * 8], 1);
}

TEST(RuntimeConfigBytes, OverTheSizeLimitFailsLoudly) {
    RuntimeConfig c;
    // 100 texts of 100 characters are 10000 bytes before any lengths are counted, which is above
    // the 8192 the message must name. The reader applies its own limit, tested with one byte more
    // than MaxBytes.
    c.CardsAvailableOnCurrentArena.assign(100, std::string(100, 'c'));  // about 10 KB
    std::string error;
    EXPECT_FALSE(RuntimeConfig::ToByteArray(c, &error));
    EXPECT_NE(error.find("8192"), std::string::npos) << error;
    EXPECT_FALSE(RuntimeConfig::FromByteArray(std::vector<uint8_t>(RuntimeConfig::MaxBytes + 1, 0)));
}

TEST(RuntimeConfigBytes, HostileBytesDoNotRead) {
    const auto bytes = *RuntimeConfig::ToByteArray(FullConfig());
    // Cuts the bytes at each shorter length, from empty to one byte short. Padding takes less than
    // a whole byte, so even the longest cut loses real data.
    for (size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(RuntimeConfig::FromByteArray(
            std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(n))))
            << "cut at " << n;
    }
    // A card count far beyond what the bytes hold is refused before anything is allocated.
    BitBuffer w = BitBuffer::ForWriting();
    RuntimeConfig empty;
    empty.Serialize(w);
    std::vector<uint8_t> hostile = w.ToArray();
    // A default configuration has no cards, so the count is the last 32 bits written. With the
    // 1256 bits of the layout test it starts at bit 1224, the first bit of byte 153. Setting its
    // lower 31 bits gives 2147483647; the sign bit stays clear, so the count is huge but not
    // negative.
    const size_t countBit = w.BitPosition() - 32;
    for (int b = 0; b < 31; ++b)
        hostile[(countBit + b) / 8] |= static_cast<uint8_t>(1u << ((countBit + b) % 8));
    std::string error;
    EXPECT_FALSE(RuntimeConfig::FromByteArray(hostile, &error));
    EXPECT_FALSE(error.empty());
}

// ---- runtime player ----

TEST(RuntimePlayerBytes, RoundTripsAndKeepsTheDeckText) {
    RuntimePlayer p;
    p.Name = "Ada";
    p.LevelIndex = 7;
    p.DeckSlots = {{"K", 8, 2, {1, 0, 2}}, {"A", 7, 1, {}}};
    p.BotLevel = -2;
    const auto bytes = RuntimePlayer::ToByteArray(p);
    ASSERT_TRUE(bytes);
    // Writing also stores the built text in Deck of the player passed in; the test itself never
    // set it.
    EXPECT_EQ(p.Deck, "K,8,2,102;A,7,1,");
    const auto back = RuntimePlayer::FromByteArray(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p);
}

TEST(RuntimePlayerBytes, AbsentNameIsOneBit) {
    RuntimePlayer p;
    p.DeckSlots = {{"A", 7, 1, {}}};
    const auto bytes = RuntimePlayer::ToByteArray(p);
    ASSERT_TRUE(bytes);
    // The name is the first field, so its absent flag is the lowest bit of the first byte.
    EXPECT_EQ((*bytes)[0] & 1, 1);  // the absent bit
    const auto back = RuntimePlayer::FromByteArray(*bytes);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->Name.has_value());
    EXPECT_EQ(back->DeckSlots, p.DeckSlots);
}

// Writes the four fields in the order the player reader expects, without checking the deck, so a
// test can produce bytes that RuntimePlayer::ToByteArray would refuse.
std::vector<uint8_t> PlayerBytesWithDeck(std::optional<std::string> deck) {
    BitBuffer w = BitBuffer::ForWriting();
    std::optional<std::string> name = "x";
    int32_t level = 1;
    int32_t bot = 0;
    w.Serialize(name);
    w.Serialize(level);
    w.Serialize(deck);
    w.Serialize(bot);
    return w.ToArray();
}

TEST(RuntimePlayerBytes, UnreadableDataFailsAsAWhole) {
    // Shows first that the handmade layout is readable, so the refusals below come from the deck
    // text and not from misplaced fields.
    EXPECT_TRUE(RuntimePlayer::FromByteArray(PlayerBytesWithDeck("K,8,2,1")));
    for (const std::optional<std::string>& deck : std::vector<std::optional<std::string>>{
             std::nullopt, "", "K,8,2", "K,8,x,", "K,8,100000,", "K,8,2,1;"}) {
        std::string error;
        EXPECT_FALSE(RuntimePlayer::FromByteArray(PlayerBytesWithDeck(deck), &error))
            << deck.value_or("<absent>");
        EXPECT_FALSE(error.empty());
    }
    const auto good = PlayerBytesWithDeck("K,8,2,1");
    // The bot level is written last, so dropping one byte cuts into it while the deck text stays
    // whole.
    EXPECT_FALSE(RuntimePlayer::FromByteArray(std::vector<uint8_t>(good.begin(), good.end() - 1)));
    // The writer refuses a deck that would not read back.
    RuntimePlayer p;
    std::string error;
    // A new player has no slots, and an empty deck cannot be written. The grade 10 below would
    // read back as 1 and 0.
    EXPECT_FALSE(RuntimePlayer::ToByteArray(p, &error));
    p.DeckSlots = {{"K", 1, 1, {10}}};
    EXPECT_FALSE(RuntimePlayer::ToByteArray(p, &error));
}

TEST(RuntimePlayerBytes, MutatedBytesReadWithinTheBoundsOrNotAtAll) {
    RuntimePlayer p;
    p.Name = "Ada";
    p.DeckSlots = {{"K", 8, 2, {1, 0, 2}}, {"A", 7, 1, {}}, {"B", 3, 9, {9}}};
    const std::vector<uint8_t> good = *RuntimePlayer::ToByteArray(p);
    // The start value is fixed and the arithmetic wraps at 32 bits, so each run makes the same
    // 3000 mutations and a failure can be repeated.
    uint32_t state = 12345;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    int32_t read = 0;
    for (int32_t round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = good;
        const int32_t flips = 1 + static_cast<int32_t>(next() % 4);
        for (int32_t f = 0; f < flips; ++f)
            bytes[next() % bytes.size()] ^= static_cast<uint8_t>(1u << (next() % 8));
        const std::optional<RuntimePlayer> back = RuntimePlayer::FromByteArray(bytes);
        // A refusal is a valid outcome for damaged bytes. Only players that were read are held to
        // the bounds below.
        if (!back) continue;
        ++read;
        int32_t copies = 0;
        for (const DeckSlot& slot : back->DeckSlots) {
            EXPECT_GE(slot.Amount, 0);
            EXPECT_LE(slot.Amount, DeckSlot::MaxAmount);
            EXPECT_LE(slot.PerkGrades.size(), static_cast<size_t>(DeckSlot::MaxPerkGrades));
            for (int32_t g : slot.PerkGrades) EXPECT_TRUE(g >= 0 && g <= 9);
            copies += slot.Amount;
        }
        EXPECT_LE(copies, DeckSlot::MaxDeckCopies);
        // What reads also writes back to a form that reads as the same player.
        RuntimePlayer copy = *back;
        const auto again = RuntimePlayer::ToByteArray(copy);
        ASSERT_TRUE(again);
        EXPECT_EQ(RuntimePlayer::FromByteArray(*again), copy);
    }
    // Without this, a reader that refused all the mutated bytes would pass without one bound
    // having been checked.
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace Halvrek::Systems
