// The card info screen's fixture and its recording services, compiled apart from the screen's tests.
#include "tests/client/collection/CardInfoScreenRig.h"

#include "meta/model/MetaModel.h"

namespace Halvrek::Testing {

Col::UIData::UpgradeButtonData RecordingCardInfoServices::GetUpgradeButtonInfo() const {
    Col::UIData::UpgradeButtonData d;
    d._activeUpgradeSprite = "up-on";
    d._inactiveUpgradeSprite = "up-off";
    d._activePressedUpgradeSprite = "up-on-pressed";
    d._inactivePressedUpgradeSprite = "up-off-pressed";
    d._activeUpgradeColor = {0, 1, 0, 1};
    d._inactiveUpgradeColor = {0.5f, 0.5f, 0.5f, 1};
    d._activeCostColor = {1, 1, 1, 1};
    d._inactiveCostColor = {0.2f, 0.2f, 0.2f, 1};
    d._notEnoughGoldColor = {1, 0, 0, 1};
    return d;
}

Col::UIData::LevelUpButtonData RecordingCardInfoServices::GetLevelUpButtonInfo() const { return {}; }

Col::UIData::CardRarityCommonData RecordingCardInfoServices::GetCardRarityCommonData(Cards::Rarity r) const {
    Col::UIData::CardRarityCommonData d;
    d._namesColor = {0.1f * static_cast<float>(r) + 0.1f, 0, 0, 1};
    return d;
}

Col::UIData::CardRarityLobbyData RecordingCardInfoServices::GetCardRarityLobbyData(Cards::Rarity r) const {
    Col::UIData::CardRarityLobbyData d;
    d._rarityAndTypeBGSprite = "rarity-bg-" + std::to_string(static_cast<int>(r));
    d._effectBgSprite = "effect-bg";
    d._effectMaxLevelBgSprite = "effect-max";
    d._effectLevelBgSprite = "effect-level";
    return d;
}

Col::UIData::CardTypeIcon RecordingCardInfoServices::GetCardTypeIcon(Cards::CardType t) const {
    Col::UIData::CardTypeIcon d;
    d._mainSprite = "type-" + std::to_string(static_cast<int>(t));
    return d;
}

Col::UIData::NationData RecordingCardInfoServices::GetNationData(Cards::Nation n) const {
    Col::UIData::NationData d;
    d._nationFlagSprite = "flag-" + std::to_string(static_cast<int>(n));
    d._nationNameColor = {0, 0, 1, 1};
    return d;
}

Col::UIData::UpgradeRarityData RecordingCardInfoServices::GetUpgradeRarityData(Cards::Rarity) const {
    Col::UIData::UpgradeRarityData d;
    d._shieldFillSprite = "shield";
    d._fxBgIdleColor = {0.3f, 0.3f, 0.3f, 1};
    return d;
}

int32_t ModelCardInfoResources::Gold() const { return models.model->gameResources->Gold->Value; }

int32_t ModelCardInfoResources::Gems() const { return models.model->gameResources->Gems->Value; }

int32_t ModelCardInfoResources::Runes(SharedLogic::MetaModels::ResourceModel::RuneType t) const {
    return models.model->gameResources->Runes ? models.model->gameResources->GetRunes(t) : 0;
}

CardInfoScreenTest::CardInfoScreenTest() : CollectionRig(false), data(models) {
    for (auto* declare : {+[](Signals::SignalHub& h) { h.DeclareSignal<Client::Lobby::ShowCard3DModelSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::Lobby::HideCard3DModelSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::Lobby::Change3DModelPositionSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::Lobby::Show3DCardUpgradeSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::Lobby::ShowPerkUpgradeSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::OnClickCardPerkSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::StartCardUpgradeSignal>().OptionalSubscriber(); }})
        declare(hub);
    subs.push_back(hub.Subscribe<Client::Lobby::ShowCard3DModelSignal>(std::function<void(const Client::Lobby::ShowCard3DModelSignal&)>(
        [this](const Client::Lobby::ShowCard3DModelSignal& s) { models3D.push_back("show " + s.Code); })));
    subs.push_back(hub.Subscribe<Client::Lobby::HideCard3DModelSignal>(std::function<void()>([this] { models3D.push_back("hide"); })));
    subs.push_back(hub.Subscribe<Client::Lobby::Change3DModelPositionSignal>(std::function<void(const Client::Lobby::Change3DModelPositionSignal&)>(
        [this](const Client::Lobby::Change3DModelPositionSignal& s) { models3D.push_back(s.Change ? "aside" : "back"); })));
    Client::LocalizationTable::Current().SetText("Level", "Level");
    for (const char* key : {"Unit", "Units2-4", "Units5-6", "YouNeed", "CardsToImprove", "NotEnoughGoldToUpgrade",
                            "MaximumCardLevelReached", "LevelUp/PerkLocked", "LevelUp/MaximumPerkLevelReached",
                            "LevelUp/NotEnoughExperienceToLevelUp", "LevelUp/YouNeedMoreRunes"})
        Client::LocalizationTable::Current().SetText(key, std::string("~") + key);
    kinds.AddSquad("archer").effects = {{"perk-a", "A", true, "a"}};
    kinds.AddSquad("knight").formation = 6;
    BuildView();
}

void CardInfoScreenTest::BuildView() {
    Engine::GameObject& root = world.CreateUIObject("CardInfo");
    view = &root.AddComponent<Col::CardInfoLobbyPanelViewUI>();
    view->SetTweenManager(tweens);
    auto text = [&](const std::string& n) { return &Widget<UI::Text>(root, n); };
    auto image = [&](const std::string& n) { return &Widget<UI::Image>(root, n); };
    view->_nameText = text("name");
    view->_manaText = text("mana");
    view->_levelText = text("level");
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
    view->_unitImageTransform = &static_cast<Engine::RectTransform&>(ChildObject(world, root.transform(), "unit").transform());
    view->_unit2DRoot = &ChildObject(world, root.transform(), "unit2D");
    view->_hiddenGOs = {&ChildObject(world, root.transform(), "hidden")};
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
    perkItem->_perkUnlockAnimator->SetEnabled(false);
    perkItem->_currentLevelText = &Widget<UI::Text>(perkItem->gameObject(), "level");
    view->_effectsUI->_effectItemsUI = {perkItem};
    view->_upgradeData._experiencePopupText = text("xp");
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
    view->_currencyDisplay = &counters;
    view->_questsView = &counters;
    for (auto action : {Col::CardInfoAction::OnClickUpgrade, Col::CardInfoAction::OnClickBack,
                        Col::CardInfoAction::OnClickHome, Col::CardInfoAction::OnClickGems}) {
        auto& b = Widget<UI::Button>(root, "action");
        auto& panelButton = b.gameObject().AddComponent<Col::CardInfoPanelButton>();
        panelButton._cardInfoAction = action;
        panelButton.Awake();
        view->_cardInfoPanelButtons.push_back(&panelButton);
    }
    loop.RunFrame(0.02f);  // the view starts and listens to its buttons
    Col::CardInfoLobbyPanelMediatorUI::Services s;
    s.signalBus = &hub;
    s.audio = &services;
    s.conductor = &services;
    s.resources = &data;
    s.uiData = &services;
    s.softTips = &services;
    s.currencySpend = &services;
    s.kinds = &kinds;
    s.experiencePerCardUpgradeLevel = [](int32_t level) { return 10 * level; };
    mediator = std::make_unique<Col::CardInfoLobbyPanelMediatorUI>(*view, s);
    mediator->Initialize();
}

CardInfoScreenTest::~CardInfoScreenTest() = default;

}  // namespace Halvrek::Testing
