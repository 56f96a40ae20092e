// The results screen's add-friend flow, its buttons, the loot and the quests.
#include "tests/client/battle/results/ResultsMediatorFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Systems::BattleMode;

// Presses the results screen's buttons through its mediator and checks what becomes visible and
// which calls reach the game and the services. Answers and timed changes arrive only when the loop
// runs, so the tests step frames between an action and its check. Quests wait for a cue from the
// view, while leaving the screen can start from a button or from a signal on the hub. Tests with a
// table of cases build a new rig for each one, so no widget state carries over.
TEST_F(ResultsMediator, BotAndFriendlyBattlesNeverShowTheAddFriendButton) {
    for (GameType type : {GameType::FakeMultiplayer, GameType::Training, GameType::Friendly}) {
        ResultsScreenRig rig;
        rig.game->type = type;
        // Switched on beforehand, so the check proves that the screen hides it and not merely that
        // it started hidden.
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
        // No value means that no friend list could be had, which is different from an empty list;
        // the button is then offered.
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
    // Delays the friend list's answer until frames have run, which leaves room to dispose of the
    // mediator first.
    services->slowLoop = &loop;
    addFriend->SetActive(false);
    mediator->Show();
    // Taken while the button still exists. The reference reads as null once the object is
    // destroyed, whereas the plain pointer could no longer be examined.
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
    // Together with the frame before it this makes 1.5 s, by which time the notice must have gone
    // again.
    RunFor(1.4, 0.1);
    EXPECT_FALSE(inviteSent->activeSelf());

    // A refused invite still reaches the service, which is why two are counted at the end, but it
    // shows no notice.
    services->invite = {false, "Friends/Error"};
    mediator->OnResultsAction(ResultsAction::OnClickAddFriend);
    loop.RunFrame(0.1);
    EXPECT_FALSE(inviteSent->activeSelf());

    // Without an opponent id there is nobody to invite, so the count stays at two.
    game->opponent.UserId.reset();
    mediator->OnResultsAction(ResultsAction::OnClickAddFriend);
    loop.RunFrame(0.1);
    EXPECT_EQ(services->invites.size(), 2u);
}

TEST_F(ResultsMediator, LeavingForTheLobbyHappensOnce) {
    Deck(battle->playerDeck, {"knight"});
    mediator->Show();
    int returned = 0;
    // Counts how often the card goes back to its pool; a second return would put the same card
    // there twice.
    mediator->CardUIs()[0]->ReturnToPool().Subscribe([&](IPoolableGO&) { ++returned; });
    // The first way out wins: the lobby button and the close signal that follow add no call, no
    // second lobby signal and no second return of the card.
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
    // Closing clears the fast battle request before finishing, where the fight-more button sets
    // one.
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
    // A special reward needs a won battle, a multiplayer or fake multiplayer game and a reward
    // other than the default. The last four rows each break one of these.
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
        // The doubled part is shown apart from the rest: 9 tokens with 3 doublers used read as 6 +
        // 3.
        rig.services->reward->TokenDoublersUsed = 3;
        // Starts opposite to most results, with the root shown and its three children hidden, so
        // that a change at the five-second mark can be seen.
        for (auto* object : {rig.specialRoot, rig.runeChest, rig.cardChest, rig.x3}) object->SetActive(object == rig.specialRoot);
        rig.mediator->Show();
        EXPECT_EQ(rig.trophyText->text, "+12");
        EXPECT_EQ(rig.calculationText->text, "<sprite=3> 6 + <sprite=4> 3");
        // At 4.9 s even the cases without a reward still show the root; hiding it waits for the
        // same moment, passed at 5.1 s.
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
    // The code "missing" has no quest behind it and must be skipped, which leaves three items.
    services->proceeded = {"a", "missing", "b", "c"};
    // The shares are 2 of 10 for a, 5 of 5 for b and 1 of 5 for c, so a and c tie at 0.2.
    services->quests = {{"a", Quest(1, 2, 10)}, {"b", Quest(4, 5, 5)}, {"c", Quest(0, 1, 5)}};
    mediator->Show();
    EXPECT_TRUE(view->QuestItems().empty());
    view->StartFillQuestsEvent();
    EXPECT_TRUE(questRoot->activeSelf());
    ASSERT_EQ(content->childCount(), 3u);
    // b (1.0), c (0.2), a (0.2): equal shares keep the order of the progressed list.
    std::vector<std::string> order;
    // Reads the order from the content's children, since that is the order in which the strip lays
    // them out.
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
    // A quest with progress is there on purpose: it is the training game that keeps the block
    // hidden, not an empty list.
    services->quests = {{"a", Quest(1, 2, 10)}};
    mediator->Show();
    view->StartFillQuestsEvent();
    EXPECT_FALSE(fightMoreRoot->activeSelf());
    EXPECT_FALSE(questRoot->activeSelf());
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
