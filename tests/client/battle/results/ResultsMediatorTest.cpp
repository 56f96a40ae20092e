// The results screen filled from a finished battle, its buttons and the add-friend flow.
#include <gtest/gtest.h>

#include "tests/client/battle/results/ResultsScreenRig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Systems::BattleMode;

void Texts() {
    LocalizationTable::Current().SetText("FinishType/Win/Time", "Won on time");
    LocalizationTable::Current().SetText("FinishType/Defeat/Time", "Lost on time");
    LocalizationTable::Current().SetText("MainMap/meadow", "Meadow");
}

struct ResultsMediator : ::testing::Test, ResultsScreenRig {
    void SetUp() override {
        battle->statistics.BattleMode = BattleMode::WinPoints;
        battle->statistics.MapCode = std::string("meadow");
        battle->statistics.Duration = 125;
        battle->statistics.PointsEarnedTeam0 = {7, 10};
        battle->statistics.PointsEarnedTeam1 = {4, 10};
        battle->statistics.CardsLeftTeam0 = {5, 8};
        battle->statistics.CardsLeftTeam1 = {2, 9};
        battle->result.FinishType = Systems::BattleFinishType::Time;
        Texts();
    }
};

TEST_F(ResultsMediator, OutcomeDecidesLookFinishTextAndPerformanceRanges) {
    struct Case {
        int32_t localTeam, idWinner, outcome;
        const char* finish;
        float playerMin, playerMax, opponentMin, opponentMax;
    };
    const Case cases[] = {
        {0, 0, 0, "Won on time", 0.5f, 0.95f, 0.2f, 0.5f},
        {1, 1, 0, "Won on time", 0.5f, 0.95f, 0.2f, 0.5f},
        {0, 1, 1, "Lost on time", 0.2f, 0.5f, 0.5f, 0.95f},
        {1, 2, 2, "Lost on time", 0.2f, 0.5f, 0.2f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        ResultsScreenRig rig;
        Texts();
        rig.battle->statistics = Systems::BattleStatisticsInfo{};
        rig.battle->statistics.MapCode = std::string("meadow");
        rig.battle->statistics.Duration = 125;
        rig.battle->result.FinishType = Systems::BattleFinishType::Time;
        rig.battle->localTeam = c.localTeam;
        rig.battle->result.IdWinner = c.idWinner;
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
        EXPECT_EQ(rig.timeText->text, "2:05");
        EXPECT_EQ(rig.mapText->text, "Meadow");
        EXPECT_EQ(rig.loadedCount, 20);
    }
}

TEST_F(ResultsMediator, StatisticsRowsFollowTheBattleMode) {
    struct Case {
        BattleMode mode;
        bool cardRows, bar;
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
        s.PortalsDestroyedTeam0 = 1;
        s.TowersDestroyedTeam0 = {2, 3};
        s.PortalsDestroyedTeam1 = 0;
        s.TowersDestroyedTeam1 = {2, 3};
        s.CardsLeftTeam0 = {5, 8};
        s.CardsLeftTeam1 = {2, 9};
        rig.mediator->Show();
        if (c.row) {
            EXPECT_EQ(rig.Value(rig.playerStats->*c.row, *rig.playerStats), c.player);
            EXPECT_EQ(rig.Value(rig.opponentStats->*c.row, *rig.opponentStats), c.opponent);
        }
        EXPECT_EQ(rig.playerStats->_progressText.Get(*rig.playerStats)->text.empty(), !c.bar);
        EXPECT_EQ(rig.Shown(rig.playerStats->_casualties, *rig.playerStats), c.cardRows);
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
    battle->localTeam = 1;
    mediator->Show();
    EXPECT_EQ(Value(playerStats->_pointsReceived, *playerStats), "4");
    EXPECT_EQ(Value(opponentStats->_pointsReceived, *opponentStats), "7");
}

TEST_F(ResultsMediator, DecksFillTheirSlotsAndLeaveGapsForUnknownCards) {
    Deck(battle->playerDeck, {"knight", "unknown", "archer"});
    Deck(battle->enemyDeck, {"golem"});
    mediator->Show();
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
    EXPECT_FALSE(services->cards[0].small);
    EXPECT_EQ(services->cards[0].parent, view->GetPlayerCardRoot(0, false));
}

TEST_F(ResultsMediator, BotAndFriendlyBattlesNeverShowTheAddFriendButton) {
    for (GameType type : {GameType::FakeMultiplayer, GameType::Training, GameType::Friendly}) {
        ResultsScreenRig rig;
        rig.game->type = type;
        rig.addFriend->SetActive(true);
        rig.mediator->Show();
        rig.loop.RunFrame(0.1);
        EXPECT_FALSE(rig.addFriend->activeSelf());
        rig.mediator->OnResultsAction(ResultsAction::OnCliclLoot);
        EXPECT_FALSE(rig.addFriend->activeSelf());
    }
}

TEST_F(ResultsMediator, AddFriendButtonFollowsTheFriendList) {
    struct Case {
        std::optional<std::vector<std::string>> friends;
        bool shown;
    };
    const Case cases[] = {{std::vector<std::string>{"someone"}, true},
                          {std::vector<std::string>{"someone", "rival-1"}, false},
                          {std::nullopt, true}};
    for (const Case& c : cases) {
        ResultsScreenRig rig;
        rig.services->friends = c.friends;
        rig.mediator->Show();
        rig.loop.RunFrame(0.1);
        EXPECT_EQ(rig.addFriend->activeSelf(), c.shown);
        rig.mediator->OnResultsAction(ResultsAction::OnClickArmies);
        EXPECT_FALSE(rig.addFriend->activeSelf());
        rig.mediator->OnResultsAction(ResultsAction::OnCliclLoot);
        EXPECT_TRUE(rig.addFriend->activeSelf());
    }
}

TEST_F(ResultsMediator, FriendListAfterDisposalIsDropped) {
    services->slowLoop = &loop;
    addFriend->SetActive(false);
    mediator->Show();
    Engine::Ref<Engine::GameObject> button(addFriend);
    mediator->Dispose();  // the screen goes with its mediator
    loop.RunFrame(0.1);
    loop.RunFrame(0.1);
    // The late answer finds no screen to touch.
    EXPECT_EQ(button.Get(), nullptr);
    EXPECT_EQ(loop.PendingWaitCount(), 0u);
}

TEST_F(ResultsMediator, InviteGoesToTheOpponentAndShowsItsOutcome) {
    mediator->OnResultsAction(ResultsAction::OnClickAddFriend);
    loop.RunFrame(0.1);
    EXPECT_EQ(services->invites, std::vector<std::string>{"rival-1"});
    EXPECT_TRUE(inviteSent->activeSelf());
    RunFor(1.4, 0.1);
    EXPECT_FALSE(inviteSent->activeSelf());

    services->invite = {false, "Friends/Error"};
    mediator->OnResultsAction(ResultsAction::OnClickAddFriend);
    loop.RunFrame(0.1);
    EXPECT_FALSE(inviteSent->activeSelf());

    game->opponent.UserId.reset();
    mediator->OnResultsAction(ResultsAction::OnClickAddFriend);
    loop.RunFrame(0.1);
    EXPECT_EQ(services->invites.size(), 2u);
}

TEST_F(ResultsMediator, LeavingForTheLobbyHappensOnce) {
    Deck(battle->playerDeck, {"knight"});
    mediator->Show();
    int returned = 0;
    mediator->CardUIs()[0]->ReturnToPool().Subscribe([&](IPoolableGO&) { ++returned; });
    mediator->OnResultsAction(ResultsAction::OnClickFightMore);
    mediator->OnResultsAction(ResultsAction::OnClickLobby);
    hub.Fire(CloseResultsBattlePanelSignal{});
    EXPECT_EQ(game->calls, (std::vector<std::string>{"fast", "finish"}));
    EXPECT_EQ(toLobbyCount, 1);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(mediator->CardUIs().empty());
}

TEST_F(ResultsMediator, CloseSignalLeavesWithoutAFastBattle) {
    hub.Fire(CloseResultsBattlePanelSignal{});
    EXPECT_EQ(game->calls, (std::vector<std::string>{"reset-fast", "finish"}));
    EXPECT_TRUE(mediator->IsToLobby());
}

TEST_F(ResultsMediator, LootAndTheSpecialRewardAfterFiveSeconds) {
    struct Case {
        int32_t idWinner;
        GameType type;
        BattleVariantRewardType reward;
        bool root, rune, card, triple;
    };
    const Case cases[] = {
        {0, GameType::Multiplayer, BattleVariantRewardType::RuneChest, true, true, false, false},
        {0, GameType::FakeMultiplayer, BattleVariantRewardType::CardChest, true, false, true, false},
        {0, GameType::Multiplayer, BattleVariantRewardType::CardExperienceMultiplier, true, false, false, true},
        {0, GameType::Multiplayer, BattleVariantRewardType::Default, false, false, false, false},
        {1, GameType::Multiplayer, BattleVariantRewardType::RuneChest, false, false, false, false},
        {0, GameType::Training, BattleVariantRewardType::RuneChest, false, false, false, false},
        {0, GameType::Friendly, BattleVariantRewardType::RuneChest, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reward));
        ResultsScreenRig rig;
        rig.battle->result.IdWinner = c.idWinner;
        rig.game->type = c.type;
        rig.services->rewardType = c.reward;
        rig.services->reward = BattleReward{};
        rig.services->reward->RaitingReward = 12;
        rig.services->reward->TokenReward = 9;
        rig.services->reward->TokenDoublersUsed = 3;
        for (auto* object : {rig.specialRoot, rig.runeChest, rig.cardChest, rig.x3}) object->SetActive(object == rig.specialRoot);
        rig.mediator->Show();
        EXPECT_EQ(rig.trophyText->text, "+12");
        EXPECT_EQ(rig.calculationText->text, "<sprite=3> 6 + <sprite=4> 3");
        rig.RunFor(4.9, 0.1);
        EXPECT_TRUE(rig.specialRoot->activeSelf());
        rig.RunFor(0.2, 0.1);
        EXPECT_EQ(rig.specialRoot->activeSelf(), c.root);
        EXPECT_EQ(rig.runeChest->activeSelf(), c.rune);
        EXPECT_EQ(rig.cardChest->activeSelf(), c.card);
        EXPECT_EQ(rig.x3->activeSelf(), c.triple);
    }
}

TEST_F(ResultsMediator, QuestsAreOrderedByProgressAndFilledOnTheIntroCue) {
    services->proceeded = {"a", "missing", "b", "c"};
    services->quests = {{"a", Quest(1, 2, 10)}, {"b", Quest(4, 5, 5)}, {"c", Quest(0, 1, 5)}};
    mediator->Show();
    EXPECT_TRUE(view->QuestItems().empty());
    view->StartFillQuestsEvent();
    EXPECT_TRUE(questRoot->activeSelf());
    ASSERT_EQ(content->childCount(), 3u);
    // b (1.0), c (0.2), a (0.2): equal shares keep the order of the progressed list.
    std::vector<std::string> order;
    for (auto* child : content->children()) order.push_back(child->gameObject().GetComponent<ResultsQuestStateHandlerUI>()->QuestCode());
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(fightMoreRoot->activeSelf());
}

TEST_F(ResultsMediator, NoProgressedQuestsLeaveTheQuestBlockAlone) {
    mediator->Show();
    view->StartFillQuestsEvent();
    EXPECT_FALSE(questRoot->activeSelf());
    EXPECT_EQ(content->childCount(), 0u);
}

TEST_F(ResultsMediator, TrainingHidesFightMoreAndSkipsTheQuests) {
    game->type = GameType::Training;
    services->proceeded = {"a"};
    services->quests = {{"a", Quest(1, 2, 10)}};
    mediator->Show();
    view->StartFillQuestsEvent();
    EXPECT_FALSE(fightMoreRoot->activeSelf());
    EXPECT_FALSE(questRoot->activeSelf());
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
