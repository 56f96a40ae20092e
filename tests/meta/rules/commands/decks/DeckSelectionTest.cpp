// Deck commanders and the selected deck.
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

// A refused commander reports a result but raises no notice on the slot or the deck.
TEST(DeckCommandsTest, CommandersAreSetOnceAndRemoved) {
    DeckRun run;
    std::vector<std::string> log;
    // Subscribed on the slot object itself, so the log also relies on the commands changing the
    // code in place.
    run.Deck(1).CommanderSlot->OnChanged.Subscribe([&] { log.push_back("commander"); });
    run.Deck(1).OnChanged.Subscribe([&] { log.push_back("deck"); });

    const auto t = run.Run<SetCommanderInDeckCommand>(Mode, 1, "caesar");
    EXPECT_EQ(run.Deck(1).CommanderSlot->Code, "caesar");
    // Setting the same commander again is a failure of its own kind, distinct from the one for
    // horse, which is not owned.
    run.Run<SetCommanderInDeckCommand>(Mode, 1, "caesar");
    run.Run<SetCommanderInDeckCommand>(Mode, 1, "horse");
    // Replaces caesar directly; the old commander need not be removed first.
    run.Run<SetCommanderInDeckCommand>(Mode, 1, "knight");
    EXPECT_EQ(run.Deck(1).CommanderSlot->Code, "knight") << "any owned card may lead";
    EXPECT_EQ(run.commanderResults, (std::vector<std::pair<SetCommanderResultType, std::string>>{
                                        {SetCommanderResultType::SuccessSet, "caesar"},
                                        {SetCommanderResultType::FailSameCommander, "caesar"},
                                        {SetCommanderResultType::FailOther, "horse"},
                                        {SetCommanderResultType::SuccessSet, "knight"}}));
    // Four commands ran but two succeeded, giving two pairs with the slot's notice ahead of the
    // deck's.
    EXPECT_EQ(log, (std::vector<std::string>{"commander", "deck", "commander", "deck"}));
    // Read from the first command's run: mode, deck and card code, in that order.
    EXPECT_EQ(*t->GetArgs(), (CommandArgs{UntaggedValue(Mode), UntaggedValue(int32_t{1}),
                                          UntaggedValue(std::string("caesar"))}));

    run.Run<RemoveCommanderFromDeckCommand>(Mode, 1);
    EXPECT_EQ(run.Deck(1).CommanderSlot->Code, "");
    // Removal adds one more pair to the four entries, which makes six.
    EXPECT_EQ(log.size(), 6u);
}

// A set has four decks, so valid indices run from 0 to 3.
TEST(DeckCommandsTest, SelectingADeckStoresOnlyAnIndexOfTheSet) {
    DeckRun run;
    run.Run<SelectDeckCommand>(Mode, 2);
    EXPECT_EQ(run.Set().SelectedDeck, 2);
    // Taken after deck 2 was selected, so the refused calls must also keep that choice.
    const std::string hash = run.Hash();
    // The first index past the end, then a negative one, then a mode that has no deck set.
    run.Run<SelectDeckCommand>(Mode, 4);
    run.Run<SelectDeckCommand>(Mode, -1);
    run.Run<SelectDeckCommand>(99, 1);
    EXPECT_EQ(run.Hash(), hash);
}
