// Whole deck lists and the bot decks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/cards/CheckStateCardsCommand.h"
#include "meta/rules/commands/decks/AddCardInDeckCommand.h"
#include "meta/rules/commands/decks/CheckStateDecksCommand.h"
#include "meta/rules/commands/decks/ClearBotDecksCommand.h"
#include "meta/rules/commands/decks/RemoveCardFromDeckCommand.h"
#include "meta/rules/commands/decks/RemoveCommanderFromDeckCommand.h"
#include "meta/rules/commands/decks/ReplaceCardsFromDeckCommand.h"
#include "meta/rules/commands/decks/SelectDeckCommand.h"
#include "meta/rules/commands/decks/SetCommanderInDeckCommand.h"
#include "tests/meta/rules/commands/cards/CardSettingsFixture.h"
#include "tests/meta/rules/commands/decks/DeckRun.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Testing;
using namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks;

// Entries go through the same add rules one by one, after the old slots have been emptied.
TEST(DeckCommandsTest, ReplacingADeckListEmptiesTheSlotsThenAddsEachEntryUnderTheRules) {
    DeckRun run;
    run.Fill(0, {{"knight", 3}, {"knight", 2}, {"archer", 1}});
    // Five codes meet four amounts, so pairing stops after caesar and horse is not tried. The
    // empty code and the knight with 0 copies are passed over without a result.
    const auto t = run.Run<ReplaceCardsFromDeckCommand>(
        Mode, 0, std::vector<std::string>{"archer", "", "knight", "caesar", "horse"},
        std::vector<int32_t>{2, 3, 0, 1});
    EXPECT_EQ(run.Slots(0), (Slots{{"archer", 2}, {"caesar", 1}, {"", 0}}))
        << "shorter length; empty code and 0 copies skipped";
    EXPECT_EQ(run.Deck(0).CommanderSlot->Code, "caesar") << "the commander stays";
    // Archer was in the deck before, yet it reports a free slot instead of an added copy, because
    // the slots were cleared first.
    EXPECT_EQ(run.results, (std::vector<std::pair<AddCardResultType, std::string>>{
                               {AddCardResultType::SuccessFreeSlot, "archer"},
                               {AddCardResultType::SuccessFreeSlot, "caesar"}}));
    // The arguments keep both lists as they were given, with their unequal lengths and the entries
    // that were skipped.
    EXPECT_EQ(*t->GetArgs(),
              (CommandArgs{
                  UntaggedValue(Mode), UntaggedValue(int32_t{0}),
                  UntaggedValue(UntaggedValue::List{
                      UntaggedValue(std::string("archer")), UntaggedValue(std::string("")),
                      UntaggedValue(std::string("knight")), UntaggedValue(std::string("caesar")),
                      UntaggedValue(std::string("horse"))}),
                  UntaggedValue(UntaggedValue::List{UntaggedValue(int32_t{2}), UntaggedValue(int32_t{3}),
                                                    UntaggedValue(int32_t{0}), UntaggedValue(int32_t{1})})}));

    // Built from untyped values: numbers as their decimal text, nil as the empty text.
    const auto made = MetaModels::MetaCommandTable().Create(
        ReplaceCardsFromDeckCommand::CommandTypeName,
        {UntaggedValue(Mode), UntaggedValue(int32_t{0}),
         UntaggedValue(UntaggedValue::List{UntaggedValue(int64_t{12}), UntaggedValue(),
                                           UntaggedValue(std::string("archer"))}),
         UntaggedValue(UntaggedValue::List{UntaggedValue(uint8_t{1}), UntaggedValue(int16_t{2}),
                                           UntaggedValue(int32_t{3})})});
    // A cast to a reference throws std::bad_cast when the table built some other command, so a
    // wrong type cannot pass unnoticed.
    const auto& replace = dynamic_cast<const ReplaceCardsFromDeckCommand&>(*made);
    EXPECT_EQ(*replace.Cards, (std::vector<std::string>{"12", "", "archer"}));
    // Amounts arrive in different integer widths and all end up as int32_t.
    EXPECT_EQ(*replace.Amounts, (std::vector<int32_t>{1, 2, 3}));
    // An amount has to be a number. Text is refused while the command is being built, before it
    // could run.
    EXPECT_THROW((void)MetaModels::MetaCommandTable().Create(
                     ReplaceCardsFromDeckCommand::CommandTypeName,
                     {UntaggedValue(Mode), UntaggedValue(int32_t{0}), UntaggedValue(UntaggedValue::List{}),
                      UntaggedValue(UntaggedValue::List{UntaggedValue(std::string("x"))})}),
                 MetaModels::CommandArgumentsError);

    const std::string hash = run.Hash();
    // First a missing card list, then deck 7 in a set of four decks.
    run.Run<ReplaceCardsFromDeckCommand>(Mode, 0, std::nullopt, std::vector<int32_t>{1});
    run.Run<ReplaceCardsFromDeckCommand>(Mode, 7, std::vector<std::string>{"archer"},
                                         std::vector<int32_t>{1});
    EXPECT_EQ(run.Hash(), hash) << "a missing list or deck changes nothing";
}

// The command works on the win-points set: deck 3 loses its cards, and a selection pointing at
// deck 3 falls back to deck 0.
TEST(DeckCommandsTest, ClearingBotDecksEmptiesDeckThreeAndMovesItsPlayerToDeckZero) {
    DeckRun run;
    run.Fill(3, {{"knight", 2}, {"archer", 1}, {"", 0}});
    // Deck 1 is filled as well, to show that the other decks keep their cards.
    run.Fill(1, {{"knight", 2}, {"", 0}, {"", 0}});
    run.Deck(3).CommanderSlot->Code = "caesar";
    run.Set().SelectedDeck = 3;
    // Set(0) is the other mode's set. Its selection is not deck 3 and has to survive the command.
    run.Set(0).SelectedDeck = 1;
    run.Run<ClearBotDecksCommand>();
    EXPECT_EQ(run.Slots(3), (Slots{{"", 0}, {"", 0}, {"", 0}}));
    EXPECT_EQ(run.Slots(1), (Slots{{"knight", 2}, {"", 0}, {"", 0}}));
    EXPECT_EQ(run.Set().SelectedDeck, 0);
    EXPECT_EQ(run.Set(0).SelectedDeck, 1);
    EXPECT_EQ(run.Deck(3).CommanderSlot->Code, "caesar") << "only card slots are cleared";
}
