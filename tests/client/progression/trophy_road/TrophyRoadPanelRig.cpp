// The trophy road panel test's set-up, compiled once.
#include "tests/client/progression/trophy_road/TrophyRoadPanelRig.h"

#include "tests/client/progression/trophy_road/TrophyRoadRecords.h"

namespace Halvrek::Testing::TrophyRoadPanelRig {

// Settings, command routes and signals are put on the rig here, but the rig itself is installed
// later by Reached, once a test has chosen its trophies. The card director works on the card
// world's own model and is installed at once.
TrophyRoadPanelTest::TrophyRoadPanelTest() {
    UseThreeArenaRoad(rig.settings);
    RouteTrophyRoadClaimCommands(rig);
    RecordTrophyRoadSignals(rig);
    // Signals that tests check are recorded through these two pointers; the two declared below are
    // fired without being kept here.
    gains = &rig.Record<Client::PlayCurrencyGainAnimationSignal>();
    closes = &rig.Record<CloseTrophyRoadPanelSignal>();
    rig.Declare<ShowIssueCardAnimationSignal>();
    rig.Declare<Client::OnCurrencyAccrualSignal>();
    director.Install(*models.model);
    BuildTemplates();
    BuildView();
}

// Defined here so that the members' destruction is compiled in this file and not in each test that
// includes the header.
TrophyRoadPanelTest::~TrophyRoadPanelTest() = default;

// Makes the two cells that the fixture hands out as templates, with just the parts set that are
// wired here.
void TrophyRoadPanelTest::BuildTemplates() {
    auto& root = world.CreateUIObject("ArenaCellTemplate");
    arenaCell = &root.AddComponent<TrophyRoadItemUI>();
    arenaCell->_root = dynamic_cast<Engine::RectTransform*>(&root.transform());
    arenaCell->_root->sizeDelta = {0, 400};
    // One rectangle serves as both the cell's root and its right border.
    arenaCell->_rightBorderRoot = arenaCell->_root;
    arenaCell->_arenaUi = &world.CreateUIObject("Arena").AddComponent<TrophyRoadArenaUI>();
    arenaCell->_availableCardsUi = &world.CreateUIObject("Cards").AddComponent<TrophyRoadAvailableCardsUI>();
    arenaCell->_progressViewUi = &world.CreateUIObject("Bar").AddComponent<TrophyRoadProgressViewUI>();
    auto& endlessRoot = world.CreateUIObject("EndlessTemplate");
    endlessCell = &endlessRoot.AddComponent<TrophyRoadEndlessItemUI>();
    endlessCell->_progress = &world.CreateUIObject("EndlessBar").AddComponent<TrophyRoadEndlessProgressViewUI>();
}

// Scripted parts such as the list and the message display are fixture members, so the view only
// points at them.
void TrophyRoadPanelTest::BuildView() {
    auto& root = world.CreateUIObject("TrophyRoadPanel");
    view = &root.AddComponent<TrophyRoadLobbyPanelViewUI>();
    auto& scroll = world.CreateUIObject("Scroll");
    scroll.transform().SetParent(&root.transform());
    view->_scrollRect = &scroll.AddComponent<::Halvrek::UI::ScrollRect>();
    auto& content = world.CreateUIObject("Content");
    content.transform().SetParent(&scroll.transform());
    view->_scrollRect->content = dynamic_cast<Engine::RectTransform*>(&content.transform());
    // Content 5000 wide against a screen of 1000 leaves room to scroll.
    view->_scrollRect->content->sizeDelta = {5000, 400};
    view->_trophyRoadScroller = &list;
    view->_messageDisplayUi = &messages;
    view->_currencyDisplayUi = &currency;
    view->_centreRectTransform = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Centre").transform());
    view->_arenaUnclokAnimation = &root.AddComponent<AnimationClipPlayer>();
    auto& rank = world.CreateUIObject("HighestRank");
    view->_highestRankRoot = dynamic_cast<Engine::RectTransform*>(&rank.transform());
    view->_highestRankTrophy = &world.CreateUIObject("RankTrophy").AddComponent<::Halvrek::UI::Text>();
    view->_highestRankDate = &world.CreateUIObject("RankDate").AddComponent<::Halvrek::UI::Text>();
    world.screen.width = 1000;
}

// The edit has to be in place before Install, so that the installed model carries these numbers.
void TrophyRoadPanelTest::Reached(int32_t trophies, int32_t maximum, std::vector<int32_t> viewed) {
    rig.edit = ReachedEdit(trophies, maximum, std::move(viewed));
    rig.Install();
}

// Returns an initialised mediator owned by the caller. It works on the fixture's view and
// services, so it must be gone before the fixture is. The services are listed by position, with
// the rig, the UI audio and the fixture itself each filling the roles they implement.
std::unique_ptr<TrophyRoadLobbyPanelMediatorUI> TrophyRoadPanelTest::Mediator() {
    auto m = std::make_unique<TrophyRoadLobbyPanelMediatorUI>(
        *view, TrophyRoadLobbyPanelMediatorUI::Services{conductor, trophyRoad, sprites, rewards, informers, rig.hub, music, uiAudio,
                                                        routines, resources, lobby, rig, uiAudio, cards, themes, *this, panels, tweens});
    m->Initialize();
    return m;
}

// Frames last 0.1 s and the count is rounded: 0.25 s runs three frames and anything under 0.05 s
// runs none.
void TrophyRoadPanelTest::RunSeconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i) rig.loop.RunFrame(0.1);
}

}  // namespace Halvrek::Testing::TrophyRoadPanelRig
