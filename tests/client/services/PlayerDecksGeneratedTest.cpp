// The player decks service: a generated deck replaces the current one through the command.
#include <gtest/gtest.h>

#include "tests/client/services/PlayerDecksRig.h"

#include "client/meta/SignalCommandsExecutioner.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing::PlayerDecksCases {
namespace {

TEST_F(PlayerDecksTest, GeneratedDeckReplacesTheCurrentDeckThroughTheCommand) {
    decks->GenerateNewDeck();
    EXPECT_EQ(LastCommand(), "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.ReplaceCardsFromDeckCommand");
    const auto& deck = decks->CurrentDeck();
    EXPECT_TRUE(deck.IsFull());
    EXPECT_LE(deck.GetCost(), 20);
    EXPECT_GT(deck.GetCost(), 15);

    // Nobody owns a card any more after a restart without cards: two empty arrays go out.
    hub.Fire(Client::GameRestartedSignal{});
    models.settings.CollectionSettings->AvailableOnStart = std::vector<SharedLogic::NullableString>{};
    auto fresh = std::make_unique<SharedLogic::MetaModels::MetaModel>(models.settings);
    models.model = std::move(fresh);
    director.Install(*models.model);
    for (auto* c : cards->Cards()) ASSERT_FALSE(c->CanUse());
    decks->GenerateNewDeck();
    EXPECT_EQ(LastCommand(), "Halvrek.SharedLogic.Source.MetaModel.Commands.Decks.ReplaceCardsFromDeckCommand");
    using Value = SharedLogic::MetaModels::UntaggedValue;
    const auto& args = *executor.TransactionList().back()->args;
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[2], Value(Value::List{}));
    EXPECT_EQ(args[3], Value(Value::List{}));
}

}  // namespace
}  // namespace Halvrek::Testing::PlayerDecksCases
