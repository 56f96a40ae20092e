// The card info screen fixture's view and mediator, built the way the screen's template is laid out;
// compiled apart from the fixture's services, which read the model.
#include "tests/client/collection/CardInfoScreenRig.h"

namespace Halvrek::Testing {

// Builds the card info view field by field, lets it run one frame, then puts a mediator over it.
// The order matters: the widgets and button lists are filled before the frame in which the view
// starts, and the mediator is created only after that frame, on a view already listening to its
// buttons. Everything the view and the mediator are given comes from the fixture's own members, so
// tests can later change those members or read what reached them.
void CardInfoScreenTest::BuildView() {
    Engine::GameObject& root = world.CreateUIObject("CardInfo");
    view = &root.AddComponent<Col::CardInfoLobbyPanelViewUI>();
    view->SetTweenManager(tweens);
    auto text = [&](const std::string& n) { return &Widget<UI::Text>(root, n); };
    auto image = [&](const std::string& n) { return &Widget<UI::Image>(root, n); };
    view->_nameText = text("name");
    view->_manaText = text("mana");
    view->_levelText = text("level");
    // The level root is the text's own object, so hiding one hides the other. The formation root
    // further down is an object apart from the formation text, so its active flag has to be
    // checked separately.
    view->_levelRoot = &view->_levelText->gameObject();
    view->_gradeRoot = &ChildObject(world, root.transform(), "grade");
    view->_gradeSpacer = &ChildObject(world, root.transform(), "gradeSpacer");
    view->_formationText = text("formation");
    view->_formationRoot = &ChildObject(world, root.transform(), "formationRoot");
    view->_unitsText = text("units");
    view->_cardExperienceText = text("experience");
    view->_nationText = text("nation");
    view->_nationFlagImage = image("flag");
    view->_rarityText = text("rarity");
    view->_rarityHeaderImage = image("rarityHeader");
    view->_typeText = text("type");
    view->_cardTypeImage = image("cardType");
    view->_horseArcherTypeGO = &ChildObject(world, root.transform(), "horseArcher");
    view->_avatarImages = {image("avatar0"), image("avatar1")};
    // The cast is unchecked: it relies on ChildObject creating an object whose transform really is
    // a RectTransform.
    view->_unitImageTransform = &static_cast<Engine::RectTransform&>(ChildObject(world, root.transform(), "unit").transform());
    view->_unit2DRoot = &ChildObject(world, root.transform(), "unit2D");
    view->_hiddenGOs = {&ChildObject(world, root.transform(), "hidden")};
    // The four upgrade lists run in parallel, so index i must mean the same button in each. A new
    // per-button list has to be filled in this loop too. The image sits on the button's own
    // object, while the cost and label are widgets made under it.
    for (int i = 0; i < 2; ++i) {
        auto& b = Widget<UI::Button>(root, "upgrade");
        b.gameObject().AddComponent<Col::ButtonSpriteState>();
        view->_upgradeButtons.push_back(&b);
        view->_upgradeButtonImages.push_back(&b.gameObject().AddComponent<UI::Image>());
        view->_upgradeCostTexts.push_back(&Widget<UI::Text>(b.gameObject(), "cost"));
        view->_upgradeLabelTexts.push_back(&Widget<UI::Text>(b.gameObject(), "label"));
    }
    view->_upgradeSpacer = &ChildObject(world, root.transform(), "upgradeSpacer");
    view->_parametersLayout = &Widget<UI::LayoutGroup>(root, "parameters");
    Engine::GameObject& row = ChildObject(world, root.transform(), "perks");
    view->_effectsUI = &row.AddComponent<Col::LobbyCardEffectsUI>();
    perkItem = &Widget<Col::CardEffectItemUI>(row, "perk");
    perkItem->_perkUnlockAnimator = &perkItem->gameObject().AddComponent<Engine::Animator>();
    // Switched off from the start, so an enabled animator seen later was turned on by the code
    // under test.
    perkItem->_perkUnlockAnimator->SetEnabled(false);
    perkItem->_currentLevelText = &Widget<UI::Text>(perkItem->gameObject(), "level");
    view->_effectsUI->_effectItemsUI = {perkItem};
    view->_upgradeData._experiencePopupText = text("xp");
    // The popup's text, transform and canvas group all belong to one object, so moving the
    // transform or fading the group acts on that same text.
    view->_upgradeData._experiencePopupTransform =
        &static_cast<Engine::RectTransform&>(view->_upgradeData._experiencePopupText->transform());
    view->_upgradeData._experiencePopupGroup = &view->_upgradeData._experiencePopupText->gameObject().AddComponent<UI::CanvasGroup>();
    view->_upgradeData._currentLevelText = text("currentLevel");
    view->_upgradeData._nextLevelTexts = {text("nextLevel")};
    view->_upgradeData._shieldFillImage = image("shield");
    view->_notificationText = text("notification");
    view->_notificationGO = &ChildObject(world, root.transform(), "notificationRoot");
    view->_notificationAnimation = &view->_notificationGO->AddComponent<Engine::Animation>();
    view->_notificationAnimation->clips = {{"Show", 2}};
    // One object serves as both the currency display and the quests view, so a test finds the
    // effects on both in one place.
    view->_currencyDisplay = &counters;
    view->_questsView = &counters;
    for (auto action : {Col::CardInfoAction::OnClickUpgrade, Col::CardInfoAction::OnClickBack,
                        Col::CardInfoAction::OnClickHome, Col::CardInfoAction::OnClickGems}) {
        auto& b = Widget<UI::Button>(root, "action");
        auto& panelButton = b.gameObject().AddComponent<Col::CardInfoPanelButton>();
        // The action is set before Awake, so Awake already sees which action the button stands
        // for.
        panelButton._cardInfoAction = action;
        panelButton.Awake();
        view->_cardInfoPanelButtons.push_back(&panelButton);
    }
    loop.RunFrame(0.02f);  // the view starts and listens to its buttons
    // The struct itself is local, but the objects it points to are the fixture's and stay alive
    // after this function returns. One services object fills several of the ports.
    Col::CardInfoLobbyPanelMediatorUI::Services s;
    s.signalBus = &hub;
    s.audio = &services;
    s.conductor = &services;
    s.resources = &data;
    s.uiData = &services;
    s.softTips = &services;
    s.currencySpend = &services;
    s.kinds = &kinds;
    // A simple linear rule keeps expected values easy to work out: level 3 gives 30 and level 0
    // gives 0.
    s.experiencePerCardUpgradeLevel = [](int32_t level) { return 10 * level; };
    mediator = std::make_unique<Col::CardInfoLobbyPanelMediatorUI>(*view, s);
    mediator->Initialize();
}

}  // namespace Halvrek::Testing
