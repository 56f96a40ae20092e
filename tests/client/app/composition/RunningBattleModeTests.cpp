// The decks' running battle mode is the game director's, read when asked: the running battle's deck,
// and with it the room profile's figures, follow the mode the director holds, not the play button's.
#include <gtest/gtest.h>

#include "client/connection/MetaModelDirector.h"
#include "client/room/GameDirector.h"
#include "client/room/RoomServices.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/PlayerDecks.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

using CardsMode = SharedLogic::PlayerData::CardsData::BattleMode;

using RunningBattleModeTest = Testing::SignedInApplicationTest;

TEST_F(RunningBattleModeTest, TheRunningDeckIsTheGameDirectorsModesDeck) {
    auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
    auto decks = App().Resolve<PlayerDecks>();
    auto game = App().Resolve<GameDirector>();
    auto profile = App().Resolve<IRoomPlayerProfile>();
    ASSERT_TRUE(decks->DeckSets().count(CardsMode::WinPoints) && decks->DeckSets().count(CardsMode::FlagCapture));
    // One knight in the win-points deck only.
    decks->CurrentBattleMode = CardsMode::WinPoints;
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    const auto playButtons = static_cast<CardsMode>(App().Resolve<Services::BattleVariantsDirector>()->CurrentSimulationBattleMode());

    const struct {
        CardsMode mode;
        int32_t cards;
    } cases[] = {{CardsMode::WinPoints, 1}, {CardsMode::FlagCapture, 0}, {CardsMode::WinPoints, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        game->CurrentBattleMode = static_cast<Systems::BattleMode>(c.mode);
        EXPECT_EQ(decks->RunningBattleMode(), c.mode);
        EXPECT_EQ(&decks->CurrentBattleDeck(), &decks->DeckSets().at(c.mode)->CurrentDeck());
        EXPECT_EQ(profile->DeckCardCount(), c.cards);
        // The play button keeps its own mode.
        EXPECT_EQ(&decks->DeckForPressPlay(), &decks->DeckSets().at(playButtons)->CurrentDeck());
    }
}

} // namespace
} // namespace Halvrek::Client
