// What the room and the game entry read of the player over the real decks, cards and tutorial director:
// the running mode's deck figures, the computer opponent's card pool and the battle tutorial started.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/quests/TutorialDirector.h"
#include "client/room/GameDirector.h"
#include "client/room/GameEntryDirector.h"
#include "client/room/RoomServices.h"
#include "client/services/CardsDirector.h"
#include "client/services/PlayerDecks.h"
#include "client/shell/settings/SettingsProvider.h"
#include "tests/client/app/composition/CardSettingsFixtures.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

struct RoomProfileTest : Testing::SignedInApplicationTest {
};

// The figures are those of the running mode's current deck, read when asked: cost from the cards' mana,
// level from their grades.
TEST_F(RoomProfileTest, TheRoomProfileReadsTheRunningModesDeck) {
    auto profile = App().Resolve<IRoomPlayerProfile>();
    EXPECT_EQ(profile->DeckCardCount(), 0); // no model, no decks
    EXPECT_TRUE(profile->CardsAvailableForBot().empty());
    ASSERT_TRUE(LoadModel());
    auto decks = App().Resolve<PlayerDecks>();
    decks->CurrentBattleMode = decks->RunningBattleMode();
    EXPECT_EQ(profile->DeckCardCount(), 0);
    EXPECT_EQ(profile->DeckCost(), 0);
    decks->AddCardIntoCurrentDeck("fireball", 2, "");
    decks->AddCardIntoCurrentDeck("knight", 1, "");

    auto cards = App().Resolve<Cards::CardsDirector>();
    const Cards::Card* fireball = cards->GetCard("fireball");
    const Cards::Card* knight = cards->GetCard("knight");
    ASSERT_TRUE(fireball && knight);
    const int32_t cost = 2 * fireball->Mana() + knight->Mana();
    EXPECT_EQ(profile->DeckCardCount(), 3);
    EXPECT_EQ(profile->DeckCost(), cost);
    EXPECT_FLOAT_EQ(profile->DeckAverageCost(), static_cast<float>(cost) / 3);
    EXPECT_EQ(profile->DeckLevel(), 2 * (fireball->Grade() + 1) + knight->Grade() + 1);
    EXPECT_GT(profile->DeckLevel(), 0);

    // The computer opponent may use the player's own cards, each once.
    const auto pool = profile->CardsAvailableForBot();
    EXPECT_NE(std::find(pool.begin(), pool.end(), "knight"), pool.end());
    EXPECT_EQ(std::set<std::string>(pool.begin(), pool.end()).size(), pool.size());
}

// An unfinished battle tutorial in the settings is the one the entry starts; without one the code is empty.
TEST_F(RoomProfileTest, TheEntryStartsTheTutorialDirectorsBattleTutorial) {
    auto provider = App().Resolve<SettingsProvider>();
    provider->SetGameSettings(Testing::TutorialGameSettings(*provider->GameSettings()));
    ASSERT_TRUE(LoadModel());
    auto entry = App().Resolve<GameEntryDirector>();
    auto game = App().Resolve<GameDirector>();
    entry->StartTutorial();
    EXPECT_EQ(game->CurrentGameType, GameType::Tutorial);
    EXPECT_EQ(game->CurrentTutorial, std::optional<std::string>("battle-intro"));
    EXPECT_EQ(App().Resolve<Tutorial::TutorialDirector>()->CurrentBattle()->Code(), "battle-intro");
}

} // namespace
} // namespace Halvrek::Client
