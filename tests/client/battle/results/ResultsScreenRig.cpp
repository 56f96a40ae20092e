// The results screen rig's view, links and mediator, made once for the results test files.
#include "tests/client/battle/results/ResultsScreenRig.h"

namespace Halvrek::Client::Battle::Testing {

// Builds the results panel by hand, one object for each link the view holds, and then puts a
// mediator on top of it. Many widgets start hidden, so a test that finds one shown knows the
// screen did it. The view is completely linked before the mediator is made and initialized, so the
// mediator never meets a half-built panel. Pointers to the widgets that tests read are kept in the
// rig's members.
ResultsScreenRig::ResultsScreenRig() {
    Engine::GameObject& root = world.CreateUIObject("ResultsBattlePanel");
    view = &root.AddComponent<ResultsBattlePanelViewUI>();
    playerStats = &Linked(*view, view->_playerStatsUI, "PlayerStats");
    opponentStats = &Linked(*view, view->_opponentStatsUI, "OpponentStats");
    for (BattleResultStatsUI* stats : {playerStats, opponentStats})
        for (auto* row : {&stats->_capturedFlags, &stats->_pointsReceived, &stats->_portalsDestroyed, &stats->_casualties,
                          &stats->_squadsSurvived, &stats->_squadsDefeated}) {
            // The row starts hidden and its value text hangs beside it under the stats block, not
            // below it. Hiding a row therefore does not deactivate its text, and a test has to
            // check the two separately.
            Linked(*stats, row->_root, "Row").SetActive(false);
            Linked(*stats, row->_valueText, "Value");
        }
    for (BattleResultStatsUI* stats : {playerStats, opponentStats}) Linked(*stats, stats->_progressText, "Bar");
    addFriend = &Linked(*view, view->_addFriendButton, "AddFriend");
    for (auto* deck : {&view->_playerDeckContainer, &view->_opponenDeckContainer})
        for (auto* grid : {&deck->_small, &deck->_large}) {
            Engine::Transform& container = Linked(*view, *grid, "Grid");
            // Eight slots for each of the four grids, so decks in the tests can use positions 0 to
            // 7.
            for (int i = 0; i < 8; ++i) Child<Engine::Transform>(container, "Slot" + std::to_string(i));
        }
    modeText = &Linked(*view, view->_typeGameModeText, "Mode");
    mapText = &Linked(*view, view->_mapNameText, "Map");
    timeText = &Linked(*view, view->_battleTimeText, "Time");
    finishText = &Linked(*view, view->_typeResultText, "Finish");
    trophyText = &Linked(*view, view->_trophyText, "Trophy");
    calculationText = &Linked(*view, view->_calculationWarTokensText, "Calculation");
    warTokensRoot = &Linked(*view, view->_warTokensRoot, "WarTokens");
    specialRoot = &Linked(*view, view->_specialRewardsRoot, "Special");
    runeChest = &Linked(*view, view->_specialRewardRuneChest, "RuneChest");
    cardChest = &Linked(*view, view->_specialRewardCardChest, "CardChest");
    x3 = &Linked(*view, view->_specialRewardX3CardExperience, "X3");
    inviteSent = &Linked(*view, view->_completedInviteSentNotification, "InviteSent");
    // Hidden from the start, so that only a successful invite can bring it up.
    inviteSent->SetActive(false);
    questRoot = &Linked(*view, view->_questRootGO, "Quests");
    questRoot->SetActive(false);
    scroll = &Linked(*view, view->_contentScrollRect, "Scroll");
    scroll->horizontal = true;
    scroll->vertical = false;
    content = &Linked(*view, view->_contenRectTransform, "Content");
    scroll->content = content;
    // The width gives the strip a fixed extent that does not depend on the quests placed in it.
    content->sizeDelta = {1000, 100};
    // Both at their left edges: the strip rests at its first quest.
    content->pivot = {0, 0.5f};
    dynamic_cast<Engine::RectTransform&>(scroll->transform()).pivot = {0, 0.5f};
    leftGroup = &Linked(*view, view->_leftButtonCanvasGroup, "Left");
    rightGroup = &Linked(*view, view->_rightButtonCanvasGroup, "Right");
    Engine::GameObject& questTemplate = world.CreateUIObject("QuestTemplate");
    questTemplate.AddComponent<ResultsQuestStateHandlerUI>();
    // The template itself stays inactive and outside the content, so it is not counted among the
    // quest items there.
    questTemplate.SetActive(false);
    view->_questTemplate = &questTemplate;
    for (int i = 0; i < 3; ++i) {
        Linked(*view, view->_tabs[i]._tabRootGO, "Tab" + std::to_string(i));
        Linked(*view, view->_tabs[i]._buttonCanvasGroup, "TabButton" + std::to_string(i));
    }
    for (int i = 0; i < 3; ++i) {
        // A different headline for each outcome lets a test tell from the text alone which entry
        // was used.
        view->_typeResults[i]._headlineText = "Headline/" + std::to_string(i);
        // All three backgrounds start off, so the one found active is the one the outcome chose.
        Linked(*view, view->_typeResults[i]._typeResultBGGO, "Outcome" + std::to_string(i)).SetActive(false);
    }
    headline = &Linked(*view, view->_headlineText, "Headline");
    Linked(*view, view->_lobbyButtonRoot, "LobbyButton").gameObject().SetActive(false);
    fightMoreRoot = &Linked(*view, view->_fightMoreButtonRoot, "FightMore");
    // Starts hidden because showing it is part of what the quest cue is tested for.
    fightMoreRoot->SetActive(false);
    // Tests go on changing the battle, the game and the services after this point. Such changes
    // count because the mediator reads them when it acts, not when it is made.
    mediator = std::make_unique<ResultsBattlePanelMediatorUI>(*view, hub, battle, game, services);
    // Done here so that a test can fire the close signal or press a button without calling Show
    // first.
    mediator->Initialize();
}

ResultsScreenRig::~ResultsScreenRig() = default;

}  // namespace Halvrek::Client::Battle::Testing
