/*
 * Checks the card, deck and nation models, above all when their subscribers hear of a change. Card
 * and collection changes take a TestQueue and notify once InvokePostExecutionEvents() runs, so
 * handlers see the state of that later moment. Deck set and nation changes take no queue and
 * notify before the call returns. Presets are built from the small settings structs declared here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/model/Box.h"
#include "meta/model/cards/CollectionModel.h"
#include "meta/model/cards/DeckSetsModel.h"
#include "meta/model/nations/NationsModel.h"
#include "tests/meta/model/TestQueue.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::CardsModel::CollectionModel;
using namespace Halvrek::SharedLogic::MetaModels::Cards::Decks;
using Halvrek::SharedLogic::MetaModels::Testing::TestQueue;

namespace {

CardModel Card(const char* code, int32_t grade) {
    CardModel c;
    c.Code = code;
    c.Grade = grade;
    return c;
}

// Deck-building settings shaped like the settings layer's records.
struct SlotSetting {
    NullableString Code;
    int32_t Amount = 0;
};
struct CommanderSetting {
    NullableString Code;
};
// DeckSetModel's constructor reads these members by name, so they have to keep the names of the
// real settings. AmountSlots fixes the length of each deck, whatever the preset lists hold.
struct DeckBuilding {
    int32_t BattleMode = 2;
    int32_t AmountSlots = 3;
    Box<CommanderSetting> CommanderSlot0, CommanderSlot1, CommanderSlot2;
    RecordArray<SlotSetting> Deck0, Deck1, Deck2;
};

RecordArray<SlotSetting> Slots(std::vector<std::pair<const char*, int32_t>> entries) {
    std::vector<Box<SlotSetting>> v;
    for (auto& [c, a] : entries) v.emplace_back(SlotSetting{c, a});
    return v;
}

}  // namespace

TEST(CollectionModelTest, UnlockedMeansGradeZeroOrMoreOfTheFirstMatch) {
    CollectionModel m;
    TestQueue q;
    // Duplicates are kept, not merged. The lookup for "a" stops at grade -1 and never reaches the
    // 3, while "b" shows that grade 0 already counts as unlocked.
    m.AddCards({Card("a", -1), Card("b", 0), Card("a", 3)}, q);
    EXPECT_FALSE(m.IsCardUnlocked("a")) << "the first card with the code decides";
    EXPECT_TRUE(m.IsCardUnlocked("b"));
    EXPECT_FALSE(m.IsCardUnlocked("missing"));
}

TEST(CollectionModelTest, AppendingKeepsExistingCardsAndTheirSubscriptions) {
    CollectionModel m;
    TestQueue q;
    m.AddCards({Card("a", 0)}, q);
    // The address is kept to prove that growing the array leaves each card where it is.
    // Subscriptions and queued notices refer to the card itself, so a moved card would lose them.
    CardModel* first = (*m.Cards)[0].Get();
    int copiesSeen = -1;
    first->OnCopiesUpdated.Subscribe([&](const NullableString&, int32_t c) { copiesSeen = c; });
    first->AddCopies(2, q);  // queued before the array grows
    std::vector<Box<CardModel>> more;
    for (int i = 0; i < 40; ++i) more.emplace_back(Card("x", -1));
    m.AddCards(std::move(more), q);
    EXPECT_EQ((*m.Cards)[0].Get(), first);
    EXPECT_EQ(m.Cards->size(), 41u);
    int updated = 0;
    // Subscribed after both AddCards calls and still counted twice: each call queued one notice,
    // and listeners are looked up only when the queue runs.
    m.OnCardsUpdated.Subscribe([&] { ++updated; });
    q.InvokePostExecutionEvents();
    EXPECT_EQ(copiesSeen, 2);
    EXPECT_EQ(updated, 2);
}

TEST(CardModelTest, NotificationsReadTheCardWhenTheyRun) {
    CardModel c = Card("k", 0);
    TestQueue q;
    std::vector<int32_t> copies;
    c.OnCopiesUpdated.Subscribe([&](const NullableString& code, int32_t v) {
        EXPECT_EQ(code, "k");
        copies.push_back(v);
    });
    c.AddCopies(3, q);
    c.AddCopies(4, q);
    q.InvokePostExecutionEvents();
    // By the time either notice runs the count is 3 + 4 = 7, so the intermediate 3 is never
    // reported.
    EXPECT_EQ(copies, (std::vector<int32_t>{7, 7}));
}

TEST(CardModelTest, PerkSlotsAndUnlock) {
    CardModel c = Card("k", -1);
    EXPECT_TRUE(c.IsLocked());
    TestQueue q;
    std::vector<std::string> log;
    c.OnUnlocked.Subscribe([&](const NullableString&) { log.push_back("unlocked"); });
    c.OnPerkSlotUnlocked.Subscribe([&](const NullableString&, int32_t i) { log.push_back("slot " + std::to_string(i)); });
    c.OnPerkSlotGradeIncreased.Subscribe(
        [&](const NullableString&, int32_t i) { log.push_back("grade " + std::to_string(i)); });
    c.Unlock(0, q);
    EXPECT_TRUE(c.IsNew && c.RecentlyReceived && !c.IsLocked());
    // Slots are added straight to the list, which raises nothing, so the notice has to be queued
    // separately.
    c.PerkSlots->push_back(0);
    c.InvokeOnPerkSlotUnlocked(q);
    c.IncreasePerkGrade(0, q);
    c.PerkSlots->push_back(0);  // a second slot before the queue runs: the unlock notice reads the last index then
    // A bad index throws without queueing a notice: the log below has no "grade 5".
    EXPECT_THROW(c.IncreasePerkGrade(5, q), std::out_of_range);
    EXPECT_EQ((*c.PerkSlots)[0], 1);
    q.InvokePostExecutionEvents();
    // The two slot notices differ: the unlock notice works out its index when it runs (two slots,
    // so 1), while the grade notice keeps the index 0 it was called with.
    EXPECT_EQ(log, (std::vector<std::string>{"unlocked", "slot 1", "grade 0"}));
}

TEST(DeckSetModelTest, PresetsNeedACommanderAndANonEmptySlotList) {
    DeckBuilding s;
    s.CommanderSlot0 = CommanderSetting{"hero0"};
    s.Deck0 = Slots({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});  // more entries than slots
    s.CommanderSlot1 = CommanderSetting{"hero1"};
    s.Deck1 = Slots({});  // empty list: no preset at all
    s.CommanderSlot2 = CommanderSetting{"hero2"};
    s.Deck2 = Slots({{"z", 9}});  // fewer entries than slots

    DeckSetModel set(s);
    EXPECT_EQ(set.BattleModeId, 2);
    EXPECT_EQ(set.SelectedDeck, 0);
    // Three preset decks plus the bot's deck, which no preset fills.
    ASSERT_EQ(set.Decks->size(), 4u);
    for (const auto& d : *set.Decks) ASSERT_EQ(d->Slots->size(), 3u);

    const auto& d0 = *(*set.Decks)[0];
    EXPECT_EQ(d0.CommanderSlot->Code, "hero0");
    // With three slots, "a", "b" and "c" are taken and the fourth entry "d" is dropped without an
    // error.
    EXPECT_EQ((*d0.Slots)[2]->CardCode, "c");
    EXPECT_EQ((*d0.Slots)[2]->Amount, 3);

    const auto& d1 = *(*set.Decks)[1];
    EXPECT_EQ(d1.CommanderSlot->Code, "") << "commander without slots is not applied";
    EXPECT_EQ((*d1.Slots)[0]->CardCode, "");

    const auto& d2 = *(*set.Decks)[2];
    EXPECT_EQ((*d2.Slots)[0]->CardCode, "z");
    // Slots beyond the end of a short list stay blank, with amount 0.
    EXPECT_EQ((*d2.Slots)[1]->CardCode, "");
    EXPECT_EQ((*d2.Slots)[1]->Amount, 0);

    const auto& bot = *(*set.Decks)[DeckSetModel::BotDeckId];
    EXPECT_EQ(bot.CommanderSlot->Code, "");
}

TEST(DeckSetModelTest, MissingCommanderLeavesDeckEmpty) {
    DeckBuilding s;
    s.Deck0 = Slots({{"a", 1}});
    DeckSetModel set(s);
    // The reverse of the empty slot list: cards without a commander are not applied either, so "a"
    // never reaches the first slot.
    EXPECT_EQ((*(*set.Decks)[0]->Slots)[0]->CardCode, "");
}

TEST(DeckSetsModelTest, DeckNotificationsAreImmediate) {
    DeckSetsModel m;
    int updated = 0;
    AddCardResultType lastResult = AddCardResultType::Empty;
    m.OnUpdated.Subscribe([&] { ++updated; });
    m.OnAddCardResult.Subscribe([&](AddCardResultType r, const NullableString&) { lastResult = r; });
    m.AddDeckSets({DeckSetModel{}});
    // Already 1 with no queue to run, so a handler is called while AddDeckSets is still in
    // progress.
    EXPECT_EQ(updated, 1);
    m.SetAddCardResult(AddCardResultType::FailMaxCopies, "a");
    EXPECT_EQ(lastResult, AddCardResultType::FailMaxCopies);
    EXPECT_EQ(m.DeckSets->size(), 1u);
}

TEST(NationModelTest, AddRaisesTheNewTotalAtOnce) {
    using namespace Halvrek::SharedLogic::MetaModels::Nations;
    NationModel n;
    n.AddGlory(5);  // nobody listens: only the value changes
    EXPECT_EQ(n.Glory, 5);
    std::vector<int32_t> seen;
    n.OnGloryUpdated.Subscribe([&](int32_t g) { seen.push_back(g); });
    // Totals are not held at zero: 5 - 7 gives -2, and the handler receives the new total, not the
    // change.
    n.AddGlory(-7);
    // The factor of 100 marks rating entries in the shared list: a rating of 2 is logged as 200.
    n.OnRatingUpdated.Subscribe([&](int32_t r) { seen.push_back(r * 100); });
    n.AddRating(2);
    EXPECT_EQ(seen, (std::vector<int32_t>{-2, 200}));

    NationsModel all;
    int updated = 0;
    all.OnUpdated.Subscribe([&] { ++updated; });
    // Two nations are added in one call, which raises a single notice. The stored nation keeps the
    // glory of -2 that n had.
    all.AddNation({n, NationModel{}});
    EXPECT_EQ(updated, 1);
    EXPECT_EQ((*all.Nations)[0]->Glory, -2);
}
