/*
 * Runs the three nation commands through RulesCommandRun and checks what they leave in the model.
 * CheckStateNationsMetaCommand creates the per-nation states, and the glory and rating commands
 * only change states that already exist, so most tests run the check first. Glory is addressed by
 * nation id, while a rating change finds its nation through the selected battle mode, the deck set
 * of that mode, its selected deck, the commander's card and that card's nation. Where a command
 * must do nothing, the model's hash is compared before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/commands/nations/AddGloryNationMetaCommand.h"
#include "meta/rules/commands/nations/AddRatingNationMetaCommand.h"
#include "meta/rules/commands/nations/CheckStateNationsMetaCommand.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels;
using namespace Halvrek::SharedLogic::MetaModels::Commands::Nations;
using Halvrek::SharedLogic::Testing::RulesCommandRun;
using Source::GameSettings::CardsSettings::CardSettings;
using Source::GameSettings::CardsSettings::Nation;

namespace {

// The rating command gets from a commander's code to a nation through these cards. Two nations are
// present so that a test can see the Hun rating move while the Roman one stays at 0.
GameSettingsModels::GameSettings SettingsWithCommanders() {
    auto settings = Testing::NewPlayerSettings();
    Source::GameSettings::CardsSettings::CardsSettings cards;
    cards.Cards.emplace();
    CardSettings attila;
    attila.Code = "attila";
    attila.Nation = Nation::Hun;
    CardSettings caesar;
    caesar.Code = "caesar";
    caesar.Nation = Nation::Rome;
    cards.Cards->emplace_back(attila);
    cards.Cards->emplace_back(caesar);
    settings.CardsSettings = cards;
    return settings;
}

// A deck set of battle mode 1 whose deck 2 (the selected one) is led by `commander`.
void SelectDeckLedBy(MetaModel& model, const std::string& commander) {
    Cards::Decks::DeckSetModel set;
    set.BattleModeId = 1;
    // SelectedDeck is an index into Decks, not an id. With the four decks added below, 0 to 3 are
    // valid, and 4 is the first value outside the set.
    set.SelectedDeck = 2;
    set.Decks.emplace();
    for (int i = 0; i < 4; ++i) set.Decks->emplace_back(Cards::Decks::DeckModel(2));
    (*set.Decks)[2]->CommanderSlot->Code = commander;
    model.deckSets->DeckSets->emplace_back(set);
    // This has to equal the set's BattleModeId, or the deck set is not found. One failure case
    // breaks the match by setting it to 0 afterwards.
    model.battleVariants->SelectedBattleModeId = 1;
}

// Searches by NationId because list position equals the id only when the check started from an
// empty list. ADD_FAILURE is used since gtest's ASSERT macros need a void function; the test then
// goes on with 0.
int32_t Rating(const MetaModel& model, Nation nation) {
    for (const auto& n : *model.nations->Nations)
        if (n->NationId == static_cast<int32_t>(nation)) return n->Rating;
    ADD_FAILURE() << "no state";
    return 0;
}

}  // namespace

TEST(NationCommandsTest, CheckCreatesSixStatesInNationOrderOnceAndFiresOnce) {
    RulesCommandRun run;
    int updated = 0;
    run.model.nations->OnUpdated.Subscribe([&] { ++updated; });
    const auto t = run.Run<CheckStateNationsMetaCommand>();
    EXPECT_EQ(t->GetCommandType(),
              "Halvrek.SharedLogic.MetaModels.Commands.Nations.CheckStateNationsMetaCommand");
    // ASSERT rather than EXPECT, because the loop below indexes six elements and would read past a
    // shorter list.
    ASSERT_EQ(run.model.nations->Nations->size(), 6u);
    for (int32_t i = 0; i < 6; ++i) {
        const auto& n = *(*run.model.nations->Nations)[static_cast<size_t>(i)];
        EXPECT_EQ(n.NationId, i) << "Rome first, Greek last";
        EXPECT_EQ(n.Glory, 0);
        EXPECT_EQ(n.Rating, 0);
    }
    EXPECT_EQ(updated, 1);

    // The hash covers the second run as a whole: a duplicated, reordered or reset state would
    // change it.
    const std::string hash = run.Hash();
    run.Run<CheckStateNationsMetaCommand>();
    EXPECT_EQ(run.Hash(), hash);
    EXPECT_EQ(updated, 1) << "nothing created, nothing fired";
}

TEST(NationCommandsTest, CheckAppendsOnlyTheMissingStatesAfterTheExistingOnes) {
    RulesCommandRun run;
    auto china = MetaModels::Nations::NationModel{};
    china.NationId = static_cast<int32_t>(Nation::China);
    china.Glory = 40;
    run.model.nations->Nations->emplace_back(china);
    run.Run<CheckStateNationsMetaCommand>();
    std::vector<int32_t> ids;
    for (const auto& n : *run.model.nations->Nations) ids.push_back(n->NationId);
    // China has id 3 and keeps its place at the front; the missing 0, 1, 2, 4 and 5 follow in
    // ascending order. The glory of 40 shows that the old state was kept and not made anew.
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 0, 1, 2, 4, 5}));
    EXPECT_EQ((*run.model.nations->Nations)[0]->Glory, 40);
}

TEST(NationCommandsTest, GloryGoesToItsNationAndIsLostWithoutAState) {
    RulesCommandRun run;
    run.Run<AddGloryNationMetaCommand>(5, static_cast<int32_t>(Nation::Celt));
    EXPECT_TRUE(run.model.nations->Nations->empty()) << "before the check, glory is lost";

    run.Run<CheckStateNationsMetaCommand>();
    // Subscribing has to wait until the check has run, since the state that owns the event does
    // not exist earlier. Index 1 is the Celt state because the check filled an empty list in
    // nation order.
    std::vector<int32_t> seen;
    (*run.model.nations->Nations)[1]->OnGloryUpdated.Subscribe([&](int32_t v) { seen.push_back(v); });
    const auto t = run.Run<AddGloryNationMetaCommand>(5, static_cast<int32_t>(Nation::Celt));
    run.Run<AddGloryNationMetaCommand>(7, static_cast<int32_t>(Nation::Celt));
    EXPECT_EQ((*run.model.nations->Nations)[1]->Glory, 12);
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 12})) << "the new total, at once";
    // The arguments belong to the first of the two runs, hence 5 and not 7.
    EXPECT_EQ(*t->GetArgs(), (CommandArgs{UntaggedValue(int32_t{5}), UntaggedValue(int32_t{1})}))
        << "Glory, NationId";
}

TEST(NationCommandsTest, TrophiesMoveTheRatingOfTheSelectedDecksCommander) {
    RulesCommandRun run(SettingsWithCommanders());
    run.Run<CheckStateNationsMetaCommand>();
    SelectDeckLedBy(run.model, "attila");
    std::vector<int32_t> seen;
    (*run.model.nations->Nations)[4]->OnRatingUpdated.Subscribe([&](int32_t v) { seen.push_back(v); });

    run.Run<AddRatingNationMetaCommand>(10);
    const auto t = run.Run<AddRatingNationMetaCommand>(-25);
    // 0 + 10 = 10, then 10 - 25 = -15; the total is not clamped at 0.
    EXPECT_EQ(Rating(run.model, Nation::Hun), -15) << "a loss may take it below 0";
    EXPECT_EQ(Rating(run.model, Nation::Rome), 0);
    EXPECT_EQ(seen, (std::vector<int32_t>{10, -15}));
    EXPECT_EQ(*t->GetArgs(), CommandArgs{UntaggedValue(int32_t{-25})});
}

// Each case breaks one link of the lookup from selected mode to nation state, and the command must
// then leave the model untouched instead of failing.
TEST(NationCommandsTest, RatingChangesNothingWhenALookupFails) {
    struct Case {
        const char* what;
        void (*arrange)(MetaModel&);
    };
    const Case cases[] = {
        {"no commander", [](MetaModel& m) { SelectDeckLedBy(m, ""); }},
        {"no deck set for the selected mode",
         [](MetaModel& m) {
             SelectDeckLedBy(m, "attila");
             m.battleVariants->SelectedBattleModeId = 0;
         }},
        {"selected deck outside the set",
         [](MetaModel& m) {
             SelectDeckLedBy(m, "attila");
             (*m.deckSets->DeckSets)[0]->SelectedDeck = 4;
         }},
        {"commander without card settings", [](MetaModel& m) { SelectDeckLedBy(m, "nobody"); }},
        {"nation without a state",
         [](MetaModel& m) {
             SelectDeckLedBy(m, "attila");
             // Index 4 is the Hun state, the one attila's card leads to. The other five remain, so
             // a command that fell back to another nation would change the hash.
             m.nations->Nations->erase(m.nations->Nations->begin() + 4);
         }},
    };
    for (const auto& c : cases) {
        RulesCommandRun run(SettingsWithCommanders());
        // The states must exist before arrange runs, because the last case erases one of them.
        run.Run<CheckStateNationsMetaCommand>();
        c.arrange(run.model);
        // Taken after arrange, so that only the command's own effect is compared and not the
        // setup.
        const std::string hash = run.Hash();
        run.Run<AddRatingNationMetaCommand>(-25);
        EXPECT_EQ(run.Hash(), hash) << c.what;
    }
}
