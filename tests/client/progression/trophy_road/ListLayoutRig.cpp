// The list layout test's set-up, compiled once (the road's settings in ListLayoutRoad.cpp).
#include "tests/client/progression/trophy_road/ListLayoutRig.h"

namespace Halvrek::Testing::ListLayoutRig {

// Sets up the world in which the arena cell's tests run: settings first, then services, then the
// cell. PrepareRoad comes before Install, so the rig is installed with the road's settings already
// in place. BuildCell assembles the cell part by part, with the sizes that the tests add up in
// their expected lengths, and Init later hands it a record along with the fixture's services.
ListLayoutTest::ListLayoutTest() {
    PrepareRoad();
    rig.Install();
    director.Install(*models.model);
    hub.DeclareSignal<OpenCardInfoSignal>().OptionalSubscriber();
    BuildCell();
}

ListLayoutTest::~ListLayoutTest() = default;

void ListLayoutTest::BuildCell() {
    auto& root = world.CreateUIObject("ArenaCell");
    cell = &root.AddComponent<TrophyRoadItemUI>();
    cell->_root = dynamic_cast<Engine::RectTransform*>(&root.transform());
    cell->_root->sizeDelta = {0, 500};
    cell->_rootLayoutGroup = &root.AddComponent<UI::LayoutGroup>();
    // Top 6 and bottom 4 take the cell from 500 to the height of 510 that the length cases expect.
    cell->_rootLayoutGroup->padding = {0, 0, 6, 4};
    auto& border = world.CreateUIObject("Border");
    border.transform().SetParent(&root.transform());
    cell->_rightBorderRoot = dynamic_cast<Engine::RectTransform*>(&border.transform());
    cell->_rightBorderRoot->sizeDelta = {40, 500};
    auto& button = world.CreateUIObject("Button");
    button.transform().SetParent(&border.transform());
    // The tests expect this button among the collected ones although it is inactive.
    button.SetActive(false);
    button.AddComponent<Client::AudioButtonClick>();

    auto& strip = world.CreateUIObject("Cards");
    strip.transform().SetParent(&root.transform());
    cell->_availableCardsUi = &strip.AddComponent<TrophyRoadAvailableCardsUI>();
    cell->_availableCardsUi->_rootLayoutElement = &strip.AddComponent<UILayoutElement>();
    cell->_availableCardsUi->_rootLayoutElement->minWidth = 200;

    auto& card = world.CreateUIObject("Arena");
    card.transform().SetParent(&root.transform());
    cell->_arenaUi = &card.AddComponent<TrophyRoadArenaUI>();

    auto& bar = world.CreateUIObject("Progress");
    bar.transform().SetParent(&root.transform());
    cell->_progressViewUi = &bar.AddComponent<TrophyRoadProgressViewUI>();
    cell->_progressViewUi->_rootLayoutGroup = &bar.AddComponent<UI::LayoutGroup>();
    cell->_progressViewUi->_rootLayoutGroup->padding = {10, 14, 0, 0};
    cell->_progressViewUi->_rewardContainersRoot = &bar.transform();
    // Both images stay outside the cell's object tree, unlike the parts attached to root, so they
    // are not among its children when the cell is copied.
    cell->_progressViewUi->_currentProgressImage = &world.CreateUIObject("Current").AddComponent<UI::Image>();
    cell->_progressViewUi->_oldProgressImage = &world.CreateUIObject("Old").AddComponent<UI::Image>();
    // This comes last because a button has to hang below the cell before it can be collected.
    cell->CollectButtonsOnPanel();
}

ArenaModelAndSettings ListLayoutTest::A(int32_t level) { return trophyRoad.GetArenaByLevel(level); }

void ListLayoutTest::Init(TrophyRoadDataUI data) {
    cell->Init(std::move(data), uiAudio, trophyRoad, hub, cards, themes, tweens);
}

}  // namespace Halvrek::Testing::ListLayoutRig
