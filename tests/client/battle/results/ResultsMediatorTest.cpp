// The results screen filled from a finished battle: outcome, statistics and decks.
#include <gtest/gtest.h>

#include "tests/client/battle/results/ResultsMediatorFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Systems::BattleMode;

// Prepares the data of a finished battle, lets the mediator fill the screen and reads the result
// back from the widgets and from the cards requested of the services. Everything is seen from the
// local player's side, so the same statistics land in different columns depending on the local
// team. Show does the filling, so the battle has to be set up before it is called. Where several
// cases run, each gets its own rig.
TEST_F(ResultsMediator, OutcomeDecidesLookFinishTextAndPerformanceRanges) {
    struct Case {
        int32_t localTeam, idWinner, outcome;
        const char* finish;
        float playerMin, playerMax, opponentMin, opponentMax;
    };
    // The outcome is 0 when the winner is the local team, 1 when it is the other team and 2 when
    // it is neither. The last shares the defeat text and gives both sides the low range.
    const Case cases[] = {
        {0, 0, 0, "Won on time", 0.5f, 0.95f, 0.2f, 0.5f},
        {1, 1, 0, "Won on time", 0.5f, 0.95f, 0.2f, 0.5f},
        {0, 1, 1, "Lost on time", 0.2f, 0.5f, 0.5f, 0.95f},
        {1, 2, 2, "Lost on time", 0.2f, 0.5f, 0.2f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        ResultsScreenRig rig;
        // Has to follow the rig, whose construction clears the shared localization table and with
        // it the fixture's texts.
        Texts();
        rig.battle->statistics = Systems::BattleStatisticsInfo{};
        rig.battle->statistics.MapCode = std::string("meadow");
        rig.battle->statistics.Duration = 125;
        rig.battle->result.FinishType = Systems::BattleFinishType::Time;
        rig.battle->localTeam = c.localTeam;
        rig.battle->result.IdWinner = c.idWinner;
        // Performance is only bound to a range, so it is sampled over many shows. Each show also
        // fires the loaded signal once, hence the 20 at the end.
        for (int round = 0; round < 20; ++round) {
            rig.mediator->Show();
            EXPECT_EQ(rig.mediator->IdLocalTeamWinner(), c.outcome);
            EXPECT_GE(rig.mediator->PlayerOverallPerformance(), c.playerMin);
            EXPECT_LE(rig.mediator->PlayerOverallPerformance(), c.playerMax);
            EXPECT_GE(rig.mediator->OpponentOverallPerformance(), c.opponentMin);
            EXPECT_LE(rig.mediator->OpponentOverallPerformance(), c.opponentMax);
        }
        EXPECT_EQ(rig.finishText->text, c.finish);
        EXPECT_EQ(rig.headline->text, "Headline/" + std::to_string(c.outcome));
        EXPECT_TRUE(rig.view->_typeResults[c.outcome]._typeResultBGGO.Get(*rig.view)->activeSelf());
        // 125 seconds are two full minutes and 5 seconds, with the seconds padded to two digits.
        EXPECT_EQ(rig.timeText->text, "2:05");
        EXPECT_EQ(rig.mapText->text, "Meadow");
        EXPECT_EQ(rig.loadedCount, 20);
    }
}

TEST_F(ResultsMediator, StatisticsRowsFollowTheBattleMode) {
    struct Case {
        BattleMode mode;
        bool cardRows, bar;
        // A pointer to member lets one case read the same row from both players' blocks; null
        // marks a mode without a score row.
        const Parameter BattleResultStatsUI::*row;
        const char *player, *opponent;
    };
    const Case cases[] = {
        {BattleMode::FlagCapture, true, true, &BattleResultStatsUI::_capturedFlags, "3", "1"},
        {BattleMode::WinPoints, true, true, &BattleResultStatsUI::_pointsReceived, "7", "4"},
        {BattleMode::AutoBattle, true, true, &BattleResultStatsUI::_pointsReceived, "7", "4"},
        {BattleMode::FlagPoints, true, true, &BattleResultStatsUI::_pointsReceived, "7", "4"},
        // Portals and towers together.
        {BattleMode::EndlessDeck, false, true, &BattleResultStatsUI::_portalsDestroyed, "3", "2"},
        {BattleMode::KingOfTheHill, true, false, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ResultsScreenRig rig;
        auto& s = rig.battle->statistics;
        s.BattleMode = c.mode;
        s.FlagsCapturedTeam0 = {3, 5};
        s.FlagsCapturedTeam1 = {1, 5};
        s.PointsEarnedTeam0 = {7, 10};
        s.PointsEarnedTeam1 = {4, 10};
        // The endless mode adds portals and towers: 1 + 2 = 3 for the player and 0 + 2 = 2 for the
        // opponent.
        s.PortalsDestroyedTeam0 = 1;
        s.TowersDestroyedTeam0 = {2, 3};
        s.PortalsDestroyedTeam1 = 0;
        s.TowersDestroyedTeam1 = {2, 3};
        // With 5 of 8 cards left the player lost 3, and with 2 of 9 the opponent lost 7. Each
        // side's defeated squads are the other side's losses, so 7 and 3 appear crosswise.
        s.CardsLeftTeam0 = {5, 8};
        s.CardsLeftTeam1 = {2, 9};
        rig.mediator->Show();
        if (c.row) {
            EXPECT_EQ(rig.Value(rig.playerStats->*c.row, *rig.playerStats), c.player);
            EXPECT_EQ(rig.Value(rig.opponentStats->*c.row, *rig.opponentStats), c.opponent);
        }
        // An empty text stands for a bar that was not filled.
        EXPECT_EQ(rig.playerStats->_progressText.Get(*rig.playerStats)->text.empty(), !c.bar);
        EXPECT_EQ(rig.Shown(rig.playerStats->_casualties, *rig.playerStats), c.cardRows);
        // Modes without card rows leave them hidden, so their values are not worth reading.
        if (!c.cardRows) continue;
        // Own losses, own survivors, the other side's losses.
        EXPECT_EQ(rig.Value(rig.playerStats->_casualties, *rig.playerStats), "3");
        EXPECT_EQ(rig.Value(rig.playerStats->_squadsSurvived, *rig.playerStats), "5");
        EXPECT_EQ(rig.Value(rig.playerStats->_squadsDefeated, *rig.playerStats), "7");
        EXPECT_EQ(rig.Value(rig.opponentStats->_casualties, *rig.opponentStats), "7");
        EXPECT_EQ(rig.Value(rig.opponentStats->_squadsSurvived, *rig.opponentStats), "2");
        EXPECT_EQ(rig.Value(rig.opponentStats->_squadsDefeated, *rig.opponentStats), "3");
    }
}

TEST_F(ResultsMediator, LocalTeamOneReadsTheOtherTeamsNumbers) {
    // The fixture gives team 0 seven points and team 1 four, so the player's column must now take
    // the second number.
    battle->localTeam = 1;
    mediator->Show();
    EXPECT_EQ(Value(playerStats->_pointsReceived, *playerStats), "4");
    EXPECT_EQ(Value(opponentStats->_pointsReceived, *opponentStats), "7");
}

TEST_F(ResultsMediator, DecksFillTheirSlotsAndLeaveGapsForUnknownCards) {
    Deck(battle->playerDeck, {"knight", "unknown", "archer"});
    Deck(battle->enemyDeck, {"golem"});
    mediator->Show();
    // Four codes give three cards, the player's first and then the opponent's. The assertion stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(services->cards.size(), 3u);
    const auto& knight = services->cards[0];
    EXPECT_EQ(knight.parent, view->GetPlayerCardRoot(0, true));
    EXPECT_EQ(knight.level, 1);
    EXPECT_EQ(knight.copies, 2);
    EXPECT_FALSE(knight.best);
    EXPECT_EQ(knight.experience, 60);
    const auto& archer = services->cards[1];
    EXPECT_EQ(archer.parent, view->GetPlayerCardRoot(2, true));  // the unknown card's slot stays empty
    EXPECT_EQ(archer.level, 3);
    EXPECT_TRUE(archer.best);
    const auto& golem = services->cards[2];
    EXPECT_EQ(golem.parent, view->GetOpponentCardRoot(0, true));
    EXPECT_FALSE(golem.local);
    EXPECT_TRUE(golem.best);
    EXPECT_EQ(golem.experience, 0);
    ASSERT_EQ(mediator->CardUIs().size(), 3u);
    EXPECT_EQ(mediator->CardUIs()[0]->transform().localScale().x, 1);
}

TEST_F(ResultsMediator, EndlessDeckUsesTheLargeGrids) {
    battle->statistics.BattleMode = BattleMode::EndlessDeck;
    Deck(battle->playerDeck, {"knight"});
    mediator->Show();
    ASSERT_EQ(services->cards.size(), 1u);
    // The grid and the card size change together: the endless mode asks for full-size cards in the
    // large grid, where the other deck test uses the small one.
    EXPECT_FALSE(services->cards[0].small);
    EXPECT_EQ(services->cards[0].parent, view->GetPlayerCardRoot(0, false));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
