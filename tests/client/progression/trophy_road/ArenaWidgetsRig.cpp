// The arena widgets fixture: the road, the recorded signals, the texts and the authored widgets.
#include "tests/client/progression/trophy_road/ArenaWidgetsRig.h"

#include "client/shell/util/LocalizationTable.h"
#include "tests/client/progression/trophy_road/TrophyRoadRecords.h"

namespace Halvrek::Testing::ArenaWidgets {

// The road is filled in and the signals are recorded before Install runs. The localization table
// is reached through Current() and shared beyond this fixture, so it is cleared before the texts
// are set and a test sees just the entries below.
ArenaWidgetsTest::ArenaWidgetsTest() {
    PrepareRoad(rig);
    RecordTrophyRoadSignals(rig);
    rig.Install();
    auto& table = Client::LocalizationTable::Current();
    table.Clear();
    table.SetText("Arena", "Arena");
    // Arena name keys count from one while levels count from zero: level 0 reads "Arena/arena1"
    // and shows "Meadow", level 1 reads "Arena/arena2" and shows "Hills".
    table.SetText("Arena/arena1", "Meadow");
    table.SetText("Arena/arena2", "Hills");
    table.SetText("MenuTutorial", "Tutorial");
    table.SetText("MenuTraining", "Training");
    table.SetText("Claim", "Claim!");
    table.SetText("woodChest", "Wooden chest");
    // "field0" is the first location code that PrepareRoad gives arena 0.
    table.SetText("MainMap/field0", "Green field");
}

// Empties the shared table again so that these texts do not reach a later test in the same
// process.
ArenaWidgetsTest::~ArenaWidgetsTest() { Client::LocalizationTable::Current().Clear(); }

// Like Child, but for widgets that need a bare object with no component. The object is created in
// the fixture's world and then hung under the parent.
Engine::GameObject& ArenaWidgetsTest::Object(Engine::GameObject& parent, const std::string& name) {
    auto& o = world.CreateUIObject(name);
    o.transform().SetParent(&parent.transform());
    return o;
}

// Builds a new card on each call and wires its fields by hand, as an authored prefab would. The
// sizes and positions set here are inputs to numbers the tests expect, so changing one means
// changing those expectations too.
TrophyRoadArenaUI& ArenaWidgetsTest::Card() {
    auto& root = world.CreateUIObject("ArenaCard");
    auto& card = root.AddComponent<TrophyRoadArenaUI>();
    // The cast gives null if the transform is not a RectTransform, and the next line dereferences
    // it, so CreateUIObject has to supply one.
    card._root = dynamic_cast<Engine::RectTransform*>(&root.transform());
    card._root->sizeDelta = {300, 410};
    card._rootLayoutGroup = &root.AddComponent<UI::LayoutGroup>();
    // The padding enters the card's size: with a minimum width of 320 the test expects 320 + 10 +
    // 14 = 344 across and 410 + 6 + 4 = 420 down.
    card._rootLayoutGroup->padding = {10, 14, 6, 4};
    card._arenaElement = &root.AddComponent<UILayoutElement>();
    card._themedArenaImage = &Child<UI::Image>(root, "Themed");
    card._themedArenaEffect = &card._themedArenaImage->gameObject().AddComponent<UIEffect>();
    card._unlockedArenaGO = &Object(root, "Unlocked");
    card._lockedArenaGO = &Object(root, "Locked");
    card._lockImageCanvasGroup = &Child<UI::CanvasGroup>(root, "Lock");
    // The depth of 3 is a marker: the card moves the lock in x and y, and the tests check that z
    // is still 3 afterwards.
    card._lockImageCanvasGroup->transform().SetLocalPosition({0, 0, 3});
    card._rootArenaNameGO = &Object(root, "Header");
    // Two pictures, because the card puts the map sprite on its list of images and the tests look
    // at either entry.
    card._arenaImages = {&Child<UI::Image>(root, "Map1"), &Child<UI::Image>(root, "Map2")};
    card._arenaIdText = &Child<UI::Text>(root, "Id");
    card._arenaNameText = &Child<UI::Text>(root, "Name");
    card._arenaUnlockAnimation = &root.AddComponent<AnimationClipPlayer>();
    card._arenaUnlockAnimation->clip = "ArenaUnlock";
    card._arenaRewardNotificationGO = &Object(root, "Notification");
    card._animationArenaRoot = &Object(root, "AnimationRoot").transform();
    card._headerBgImage = &Child<UI::Image>(root, "HeaderBg");
    card._activeHeaderBGSprite = "headerOn";
    card._inactiveHeaderBGSprite = "headerOff";
    // Injection comes last, once the widget fields are filled.
    card.CustomInject(road, data, tweens);
    return card;
}

TrophyRoadArenaRewardUI& ArenaWidgetsTest::Info() {
    auto& root = world.CreateUIObject("ArenaInfo");
    auto& info = root.AddComponent<TrophyRoadArenaRewardUI>();
    info._arenaIDText = &Child<UI::Text>(root, "Id");
    info._arenaNameText = &Child<UI::Text>(root, "Name");
    info._arenaDescriptionText = &Child<UI::Text>(root, "Description");
    info._descriptionScrollRect = &Child<UI::ScrollRect>(root, "DescriptionScroll");
    // A recording function takes the fader's place, so a test can read from faded the values the
    // panel sent, in order.
    info._scrollRectFaderUI = [this](float p) { faded.push_back(p); };
    info._goldRewardText = &Child<UI::Text>(root, "Gold");
    info._goldForVictoryTransform = dynamic_cast<Engine::RectTransform*>(&Object(root, "GoldBlock").transform());
    // Kept on the fixture so a test can reach the layout group directly. A second call to Info
    // points it at the newer panel.
    goldLayout = &info._goldForVictoryTransform->gameObject().AddComponent<UI::LayoutGroup>();
    info._arenaRewardsTransform = &Object(root, "Chests").transform();
    info._themedArenaImage = &Child<UI::Image>(root, "Themed");
    info._themedArenaEffect = &info._themedArenaImage->gameObject().AddComponent<UIEffect>();
    info._arenaImages = {&Child<UI::Image>(root, "Picture")};
    info._unlockedImage = &Object(root, "UnlockedImage");
    info._lockImage = &Object(root, "LockImage");
    info._arenaRewardGO = &Object(root, "UnlockReward");
    info._arenaRewardImage = &Child<UI::Image>(*info._arenaRewardGO, "UnlockRewardImage");
    info._arenaRewardButtonBG = &Object(*info._arenaRewardGO, "UnlockRewardButton");
    info._arenaRewardText = &Child<UI::Text>(*info._arenaRewardGO, "UnlockRewardText");
    info._arenaGO = &Object(root, "ArenaPage");
    info._rewardsGO = &Object(root, "RewardsPage");
    // The panel starts on the arena page, with the rewards page hidden.
    info._rewardsGO->SetActive(false);
    info._arenaTabImage = &Child<UI::Image>(root, "ArenaTab");
    info._rewardsTabImage = &Child<UI::Image>(root, "RewardsTab");
    info._arenaTabText = &Child<UI::Text>(root, "ArenaTabText");
    info._rewardTabText = &Child<UI::Text>(root, "RewardsTabText");
    info._rewardTabText->color = {0.2f, 0.4f, 0.6f, 1};
    // Each slot is an object with its own name text, background and picture beneath it, so hiding
    // the slot's object takes all three with it.
    for (int i = 0; i < 3; ++i) {
        auto& slot = Object(root, "Map" + std::to_string(i));
        info._availableMaps.push_back({&slot, &Child<UI::Text>(slot, "MapName"), &Child<UI::Image>(slot, "MapBg"),
                                       &Child<UI::Image>(slot, "MapImage")});
    }
    // The template is a root object outside the panel, and it is switched off so that it does not
    // count as a visible chest itself.
    auto& item = world.CreateUIObject("ChestItem");
    auto& itemUI = item.AddComponent<TrophyRoadArenaRewardChestItemUI>();
    itemUI._rewardImage = &Child<UI::Image>(item, "ChestIcon");
    itemUI._countCardsText = &Child<UI::Text>(item, "ChestCards");
    item.SetActive(false);
    info._chestItemUI = &item;
    auto& popupObject = Object(root, "Popup");
    popupObject.SetActive(false);
    auto& popup = popupObject.AddComponent<TrophyRoadChestRewardPopupUI>();
    popup._popupRectTransform = dynamic_cast<Engine::RectTransform*>(&popupObject.transform());
    popup._popupRectTransform->SetLocalPosition({0, 55, 0});
    popup._columnPositions = {-200, 200};
    popup._chestNameText = &Child<UI::Text>(popupObject, "ChestName");
    popup._goldInChestText = &Child<UI::Text>(popupObject, "ChestGold");
    popup._amountCardsInChestText = &Child<UI::Text>(popupObject, "ChestCount");
    popup._chanceToGetLegendariesText = &Child<UI::Text>(popupObject, "Chance");
    // One preview row per listed rarity. The row object and its text are siblings under the popup,
    // so the state of one does not carry over to the other.
    for (auto rarity : {Client::Services::ChestRarity::Common, Client::Services::ChestRarity::Epic,
                        Client::Services::ChestRarity::Legendary})
        popup._chestCardByRarityPreview.push_back({rarity, &Object(popupObject, "Row"), &Child<UI::Text>(popupObject, "RowText")});
    for (int i = 0; i < 3; ++i) popup._rowsGO.push_back(&Object(popupObject, "ItemsRow"));
    info._chestInfoPopup = &popup;
    // Unlike the card, the panel also takes the location views and the chest data provider. It is
    // injected once the popup and the template are in place.
    info.Inject(locations, chests, road, data, tweens);
    return info;
}

// SetReached only stores the edit, so Install has to follow to produce a model that carries it.
// Call this before SetupArena, since a widget set up earlier was filled from the previous model.
void ArenaWidgetsTest::Reached(int32_t maximum) {
    SetReached(rig, maximum);
    rig.Install();
}

}  // namespace Halvrek::Testing::ArenaWidgets
