/*
 * Fills and animates a lobby panel that shows one card, and carries out card and perk upgrades
 * from it. A button press goes from CardInfoPanelButton through the view's events to the mediator,
 * which queries or buys on the card and pushes results back into the view. The view caches the
 * card, its last displayed experience and its rest and detail positions, so the mediator must call
 * UpdatePanel before the other actions have anything to work on. Signals on the bus tell the 3D
 * model when to appear, move and disappear. Tweens and coroutines in progress are kept in run_ so
 * that OnDestroy can stop them.
 */
#include "client/collection/CardInfoLobbyPanelUI.h"

#include <chrono>
#include <cmath>

#include "client/collection/CollectionText.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/CardsDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/SoftTipViewUI.h"
#include "client/ui/lobby/Lobby3DModelViewer.h"
#include "platform/engine/CloneMap.h"
#include "platform/ui/UITweens.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Collection {

using Extensions::StringExtensions::Localize;
using RuneType = SharedLogic::MetaModels::ResourceModel::RuneType;

namespace {
bool HasGrowth(float v) { return ShowsGrowth(v); }
}  // namespace

// ---- button ----

void CardInfoPanelButton::Awake() {
    if (!_button) _button = gameObject().GetComponent<Halvrek::UI::Button>();
    // The listener_ check keeps a second Awake from adding another click handler, which would
    // raise the action twice per click. _cardInfoAction is read at click time, not when the
    // handler is added.
    if (_button && !listener_) listener_ = _button->onClick.AddListener([this] { OnSquadInfoActions.Invoke(_cardInfoAction); });
}

// ---- view ----

void CardInfoLobbyPanelViewUI::ListenToButtons() {
    // Setting the flag before subscribing makes repeated calls harmless. A second round of
    // subscriptions would run each panel action twice for one press.
    if (run_.buttonsListened) return;
    run_.buttonsListened = true;
    for (CardInfoPanelButton* b : _cardInfoPanelButtons)
        if (b) b->OnSquadInfoActions.Subscribe([this](CardInfoAction a) { ClickSquadInfoPanelButton(a); });
}

// Looks up parts of the panel by object name below this transform, so renaming one of these
// objects in the template means changing the string here as well. References that are not found by
// name are handled in RemapReferences.
void CardInfoLobbyPanelViewUI::Awake() {
    const Engine::Transform& r = transform();
    using Lobby::RebindChild;
    using Lobby::RebindObject;
    RebindChild(r, "_nationFlagImage", _nationFlagImage);
    RebindChild(r, "_nationText", _nationText);
    RebindObject(r, "_formationRoot", _formationRoot);
    RebindChild(r, "_formationText", _formationText);
    RebindChild(r, "_unitsText", _unitsText);
    RebindChild(r, "_cardExperienceText", _cardExperienceText);
    RebindChild(r, "_rarityHeaderText", _rarityHeaderText);
    RebindChild(r, "_rarityHeaderImage", _rarityHeaderImage);
    RebindChild(r, "_rarityText", _rarityText);
    RebindChild(r, "_typeHeaderText", _typeHeaderText);
    RebindChild(r, "_typeHeaderImage", _typeHeaderImage);
    RebindChild(r, "_typeText", _typeText);
    RebindChild(r, "_cardTypeImage", _cardTypeImage);
    RebindObject(r, "_horseArcherTypeGO", _horseArcherTypeGO);
    RebindChild(r, "_manaText", _manaText);
    RebindChild(r, "_nameText", _nameText);
    RebindChild(r, "_descriptionText", _descriptionText);
    RebindObject(r, "_gradeRoot", _gradeRoot);
    RebindObject(r, "_levelRoot", _levelRoot);
    RebindChild(r, "_levelText", _levelText);
    RebindObject(r, "_gradeSpacer", _gradeSpacer);
    // The unit is moved and scaled as a RectTransform, so an object with any other transform type
    // is ignored and the reference keeps its earlier value.
    if (Engine::GameObject* unit = Lobby::FindDescendant(r, "_unitImageTransform"))
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&unit->transform())) _unitImageTransform = rect;
    RebindObject(r, "_unit2DRoot", _unit2DRoot);
    RebindChild(r, "_defaultParameters", _defaultParameters);
    RebindChild(r, "_effectsUI", _effectsUI);
    RebindChild(r, "_parametersLayout", _parametersLayout);
    RebindChild(r, "_parametersDetails", _parametersDetails);
    RebindChild(r, "_effectsDetails", _effectsDetails);
    RebindObject(r, "_upgradeSpacer", _upgradeSpacer);
    RebindChild(r, "_sliderBar", _sliderBar);
    RebindChild(r, "_currencyDisplay", _currencyDisplay);
    RebindChild(r, "_questsView", _questsView);
    RebindObject(r, "_notificationGO", _notificationGO);
    RebindChild(r, "_notificationText", _notificationText);
    // Uses the same object name as _notificationGO above, because ShowNotification toggles that
    // object and plays the animation found on it.
    RebindChild(r, "_notificationGO", _notificationAnimation);
    std::vector<CardInfoPanelButton*> buttons;
    Lobby::CollectComponents(r, buttons);
    // An empty search result does not overwrite the list, so buttons assigned beforehand survive.
    // The soft tips below follow the same rule.
    if (!buttons.empty()) _cardInfoPanelButtons = std::move(buttons);
    if (auto tips = Client::UI::Common::SoftTipViewUI::Below(r); !tips.empty()) _softTipViews = std::move(tips);
}

// Covers the references that Awake does not look up by name: the lists and the parts of
// _upgradeData. A new pointer member that Awake does not rebind belongs here too, or a cloned
// panel may keep pointing at the objects it was cloned from.
void CardInfoLobbyPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_avatarImages, _upgradeButtons, _upgradeButtonImages, _upgradeLabelTexts, _upgradeCostTexts, _hiddenGOs);
    UpgradeData& u = _upgradeData;
    map.Remap(u._mainUpgradeAnimation, u._levelAnimation, u._currentLevelText, u._nextLevelTexts, u._experiencePopupText,
              u._experiencePopupTransform, u._experiencePopupGroup, u._idleBgImages, u._idleBgParticles, u._shieldFillImage,
              u._shieldInImage, u._shieldOutImage, u._bgLight);
}

void CardInfoLobbyPanelViewUI::SetExperienceText(int32_t value) {
    if (_cardExperienceText) _cardExperienceText->text = Format("<sprite=9> {0}", {std::to_string(value)});
}

// Caches the card and writes its texts. The cached pointer is not owned and is read again later by
// SetElementsState, ChangeOfPosition and PlaySpendExperienceAnimation, so the card must stay alive
// while the panel shows it.
void CardInfoLobbyPanelViewUI::SetupSquadInfo(Cards::Card& card) {
    card_ = &card;
    const Cards::CardViewSO& view = card.View();
    startPosition_ = {view._startPosition[0], view._startPosition[1]};
    endPosition_ = {view._endPosition[0], view._endPosition[1]};
    // Only x and y come from the card. The z value is kept so that the picture does not change
    // depth within the panel. Cards with a 3D model skip this, as their flat picture is not shown.
    if (!view._has3DLobbyModel && _unitImageTransform)
        _unitImageTransform->SetLocalPosition({startPosition_.x, startPosition_.y, _unitImageTransform->localPosition().z});
    // A negative grade means the card is not owned. Such a card gets the grayscale material, and
    // its grade and level blocks are hidden.
    const bool owned = card.Grade() >= 0;
    for (Halvrek::UI::Image* avatar : _avatarImages)
        if (avatar) avatar->material = owned ? std::string() : _grayscaleMaterial;
    const std::string prefix = card.LocalizationKeyPrefix();
    if (_nameText) _nameText->text = ToUpper(Localize(prefix + "Name"));
    if (_manaText) _manaText->text = std::to_string(card.Mana());
    if (_descriptionText) _descriptionText->text = Localize(prefix + "Description");
    // This value is the starting point for PlaySpendExperienceAnimation, which later counts down
    // from it to the card's new experience.
    experience_ = card.Experience();
    SetExperienceText(experience_);
    if (_nationText) _nationText->text = ToUpper(Localize("Nation/" + std::string(EnumName(card.CardNation()))));
    if (_rarityText) _rarityText->text = Localize("Rarity/" + std::string(EnumName(card.CardRarity())));
    if (_typeText) _typeText->text = Localize(prefix + "ShortDescription");
    if (_sliderBar) _sliderBar->Setup(&card);
    if (_gradeRoot) _gradeRoot->SetActive(owned);
    if (_levelRoot) _levelRoot->SetActive(owned);
    // Grades count from zero while the displayed level counts from one, so grade 0 reads as level
    // 1.
    if (owned && _levelText)
        _levelText->text = Format("{0} {1}", {Localize("Level"), std::to_string(card.Grade() + 1)});  // one line, one size
    if (_questsView) {
        _questsView->UpdateQuestView(card);
        // SetupSquadInfo runs on each panel refresh, but the quest handler must be attached once.
        // The handler only forwards the quest code to the view's own event.
        if (!run_.questsListened) {
            run_.questsListened = true;
            _questsView->SetOnClickQuestItem([this](const std::string& code) { OnClickQuestItem.Invoke(code); });
        }
    }
}

// Zero or less hides the formation block, which is how spells are shown. The word follows the
// plural form needed: 1 uses "Unit", 3 uses "Units2-4", and 5 or more uses "Units5-6".
void CardInfoLobbyPanelViewUI::SetAmountUnits(int32_t amount) {
    if (_formationRoot) _formationRoot->SetActive(amount > 0);
    if (_formationText) _formationText->text = std::to_string(amount);
    const char* key = amount < 2 ? "Unit" : (amount < 5 ? "Units2-4" : "Units5-6");
    if (_unitsText) _unitsText->text = ToUpper(Localize(key));
}

void CardInfoLobbyPanelViewUI::SetupNation(const Sprite& flag, Color nameColor) {
    if (_nationText) _nationText->color = nameColor;
    if (_nationFlagImage) _nationFlagImage->sprite = flag;
}

// Enough cards decides the look of the button and its label, while the price colour depends on
// both cards and gold. With enough cards but too little gold, the button looks active and only the
// price takes the not-enough-gold colour.
void CardInfoLobbyPanelViewUI::SetupUpgradeButtonView(bool isEnoughCards, bool isEnoughGold, int32_t upgradePrice,
                                                      bool isShowButton, const UIData::UpgradeButtonData& data) {
    for (Halvrek::UI::Button* b : _upgradeButtons)
        if (b) b->gameObject().SetActive(isShowButton);
    // A hidden button needs no styling, so its texts and sprites keep their previous values until
    // it is next shown.
    if (!isShowButton) return;
    // The four combinations give: cards and gold, active cost; cards only, not enough gold; gold
    // only, inactive upgrade; neither, inactive cost.
    const Color cost = isEnoughCards ? (isEnoughGold ? data._activeCostColor : data._notEnoughGoldColor)
                                     : (isEnoughGold ? data._inactiveUpgradeColor : data._inactiveCostColor);
    for (Halvrek::UI::Text* t : _upgradeCostTexts)
        if (t) {
            t->text = Format("<sprite=1> {0}", {std::to_string(upgradePrice)});
            t->color = cost;
        }
    for (Halvrek::UI::Text* t : _upgradeLabelTexts)
        if (t) t->color = isEnoughCards ? data._activeUpgradeColor : data._inactiveUpgradeColor;
    for (Halvrek::UI::Image* i : _upgradeButtonImages)
        if (i) i->sprite = isEnoughCards ? data._activeUpgradeSprite : data._inactiveUpgradeSprite;
    // The pressed look is held in a separate component, so it has to be switched along with the
    // normal sprite. Otherwise an inactive button would flash the active sprite when pressed.
    for (Halvrek::UI::Button* b : _upgradeButtons)
        if (b)
            if (auto* states = b->gameObject().GetComponent<ButtonSpriteState>())
                states->pressedSprite = isEnoughCards ? data._activePressedUpgradeSprite : data._inactivePressedUpgradeSprite;
}

void CardInfoLobbyPanelViewUI::SetupParametersView(bool isShowUpgradeButton, bool isShowCardProgress) {
    if (_upgradeSpacer) _upgradeSpacer->SetActive(isShowUpgradeButton);
    for (Halvrek::UI::Button* b : _upgradeButtons)
        if (b) b->gameObject().SetActive(isShowUpgradeButton);
    if (_gradeSpacer) _gradeSpacer->SetActive(isShowCardProgress);
    if (_gradeRoot) _gradeRoot->SetActive(isShowCardProgress);
    // The rebuild comes last because the spacers and blocks toggled above change what the layout
    // has to arrange.
    if (_parametersLayout) _parametersLayout->Rebuild();
}

// The ordinary type icon and the horse archer object are alternatives, so showing one hides the
// other. The sprite is assigned even while its image is hidden.
void CardInfoLobbyPanelViewUI::SetupCardType(const Sprite& sprite, bool isHorseArcherType) {
    if (_cardTypeImage) {
        _cardTypeImage->sprite = sprite;
        _cardTypeImage->gameObject().SetActive(!isHorseArcherType);
    }
    if (_horseArcherTypeGO) _horseArcherTypeGO->SetActive(isHorseArcherType);
}

void CardInfoLobbyPanelViewUI::SetRarity(const Sprite& sprite, Color color) {
    for (Halvrek::UI::Text* t : {_rarityHeaderText, _rarityText, _typeHeaderText, _typeText})
        if (t) t->color = color;
    for (Halvrek::UI::Image* i : {_rarityHeaderImage, _typeHeaderImage})
        if (i) i->sprite = sprite;
}

void CardInfoLobbyPanelViewUI::SetActiveAvatar(bool active) {
    for (Halvrek::UI::Image* avatar : _avatarImages)
        if (avatar) avatar->gameObject().SetActive(active);
}

void CardInfoLobbyPanelViewUI::SetUpgradeRarity(const UIData::UpgradeRarityData& data) {
    for (Halvrek::UI::Image* i : _upgradeData._idleBgImages)
        if (i) i->color = data._fxBgIdleColor;
    for (ParticleLook* p : _upgradeData._idleBgParticles)
        if (p) p->startColor = data._fxBgIdleStartColor;
    if (_upgradeData._shieldFillImage) _upgradeData._shieldFillImage->sprite = data._shieldFillSprite;
    if (_upgradeData._shieldInImage) _upgradeData._shieldInImage->color = data._shieldInColor;
    if (_upgradeData._shieldOutImage) _upgradeData._shieldOutImage->color = data._shieldOutColor;
    if (_upgradeData._bgLight) _upgradeData._bgLight->colorOverLifetime = data._fxBgLightColor;
}

// The scale is remembered as well as applied, because ChangeOfPosition shrinks the unit relative
// to it and later returns to it.
void CardInfoLobbyPanelViewUI::SetupUnitScale(float scale) {
    unitRootScale_ = scale;
    if (_unitImageTransform) _unitImageTransform->SetLocalScale({scale, scale, scale});
}

// Switches between the main layout (true) and the details layout (false). The objects in
// _hiddenGOs also require an owned card, so returning to the main layout does not reveal them for
// a card the player lacks. The flag is inverted for ChangeOfPosition, where true means the
// displaced position.
void CardInfoLobbyPanelViewUI::SetElementsState(bool state) {
    const bool owned = card_ && card_->Grade() >= 0;
    for (Engine::GameObject* o : _hiddenGOs)
        if (o) o->SetActive(state && owned);
    if (_effectsUI) _effectsUI->gameObject().SetActive(state);
    if (_parametersLayout) _parametersLayout->gameObject().SetActive(state);
    ChangeOfPosition(!state);
}

void CardInfoLobbyPanelViewUI::ChangeOfPosition(bool isChange) {
    has3Dmodel_ = card_ && card_->View()._has3DLobbyModel;
    // A card with a 3D model has no flat picture to move. The mediator sends
    // Change3DModelPositionSignal alongside this call for the model itself.
    if (has3Dmodel_) return;
    // The previous move is stopped first, so that opening and closing the details quickly does not
    // leave two tweens pulling the unit to different places. The new move then starts from
    // wherever the unit currently is.
    if (run_.positionSequence) run_.positionSequence->Kill();
    run_.positionSequence.reset();
    if (!tweens_ || !_unitImageTransform) return;
    Engine::RectTransform& unit = *_unitImageTransform;
    const Mathf::Vector2 to = isChange ? endPosition_ : startPosition_;
    Engine::TweenHandle move = tweens_->DOLocalMove(unit, {to.x, to.y, unit.localPosition().z}, 0.3f);
    move->ease = Engine::Ease::OutBack;
    // In the details layout the unit shrinks to 0.833 of its root scale, so a root scale of 1.2
    // becomes about 1.0. Going back restores the full root scale rather than dividing the current
    // one, which avoids drift.
    Engine::TweenHandle scale = tweens_->DOScale(unit, isChange ? unitRootScale_ * 0.833f : unitRootScale_, 0.3f);
    scale->ease = Engine::Ease::OutBack;
    run_.positionSequence = tweens_->Sequence();
    run_.positionSequence->Append(move).Join(scale);
    // The fade is joined, so the description disappears while the unit moves and finishes slightly
    // earlier, at 0.2 against 0.3 seconds.
    if (_descriptionText) run_.positionSequence->Join(Halvrek::UI::DOFade(*tweens_, *_descriptionText, isChange ? 0.0f : 1.0f, 0.2f));
}

// Expects the grade after the purchase. Since levels are displayed as grade plus one, that number
// is also the old displayed level: going from grade 2 to 3 passes 3, and the animation shows 3
// turning into 4.
void CardInfoLobbyPanelViewUI::SetUpgradeParameters(int32_t experience, int32_t level) {
    UpgradeData& u = _upgradeData;
    if (u._experiencePopupText) u._experiencePopupText->text = Format("+{0} XP", {std::to_string(experience)});
    if (u._currentLevelText) u._currentLevelText->text = std::to_string(level);
    for (Halvrek::UI::Text* t : u._nextLevelTexts)
        if (t) t->text = std::to_string(level + 1);
}

// The routine is stored in run_ so that it lives beyond this call and can be reset when the view
// is destroyed.
void CardInfoLobbyPanelViewUI::StartUpgradeAnimation(int32_t standIndex) { run_.upgrade = UpgradeRoutine(standIndex); }

namespace {
// Rewound and played from the start.
void Restart(Engine::Animation* animation, const std::string& clip) {
    if (!animation) return;
    // Turning a running animation off and on again rewinds it; an idle one only needs to be
    // enabled.
    if (animation->isPlaying()) animation->SetEnabled(false);
    animation->SetEnabled(true);
    animation->Play(clip);
}
}  // namespace

// Starts the spending effects at once, then stops the parameter particles after 1.25 seconds.
// UpgradeRoutine starts this without awaiting it, so the delay does not hold up the end-of-upgrade
// event.
Tasks::Task<void> CardInfoLobbyPanelViewUI::CopiesSpendRoutine() {
    if (_defaultParameters) _defaultParameters->PlayParametersAnimation();
    if (_sliderBar) _sliderBar->PlaySpendCardCopies();
    if (_parametersDetails && _parametersDetails->_detailsSliderBarStateHandlerUI)
        _parametersDetails->_detailsSliderBarStateHandlerUI->PlaySpendCardCopies();
    co_await world().loop().Delay(std::chrono::milliseconds(1250));
    if (_defaultParameters) _defaultParameters->StopParametersParticles();
}

void CardInfoLobbyPanelViewUI::PlayExperiencePopup() {
    UpgradeData& u = _upgradeData;
    Engine::RectTransform* popup = u._experiencePopupTransform;
    if (!popup) return;
    popup->gameObject().SetActive(true);
    // Scale and position are reset first because an earlier upgrade leaves the popup enlarged and
    // moved upwards.
    popup->SetLocalScale({0, 0, 0});
    popup->SetLocalPosition({-476, 0, popup->localPosition().z});
    if (!tweens_) return;
    if (u._experiencePopupGroup) Halvrek::UI::DOFade(*tweens_, *u._experiencePopupGroup, 1, 0.5f);
    tweens_->DOLocalMove(*popup, {-476, 200, popup->localPosition().z}, 2);
    if (run_.popupSequence) run_.popupSequence->Kill();
    run_.popupSequence = tweens_->Sequence();
    // The popup grows for 0.2 seconds, holds for 1.5 and fades for 0.5, so it is hidden after 2.2
    // seconds. The separate upward move takes 2 seconds and therefore ends during the fade.
    run_.popupSequence->Append(tweens_->DOScale(*popup, 1, 0.2f)).AppendInterval(1.5f);
    if (u._experiencePopupGroup) run_.popupSequence->Append(Halvrek::UI::DOFade(*tweens_, *u._experiencePopupGroup, 0, 0.5f));
    // The callback runs later, when the popup may already be gone, so it holds a checked reference
    // instead of the raw pointer.
    Engine::Ref<Engine::RectTransform> target(popup);
    run_.popupSequence->AppendCallback([target] {
        if (target) target->gameObject().SetActive(false);
    });
}

Tasks::Task<void> CardInfoLobbyPanelViewUI::UpgradeRoutine(int32_t standIndex) {
    UpgradeData& u = _upgradeData;
    // The stand index comes from card data and selects a clip name. An index outside the list
    // gives an empty name instead of reading past the end.
    const std::string clip = standIndex >= 0 && standIndex < static_cast<int32_t>(u._upgradeAnimationNames.size())
                                 ? u._upgradeAnimationNames[static_cast<size_t>(standIndex)]
                                 : std::string();
    Restart(u._mainUpgradeAnimation, clip);
    run_.copiesSpend = CopiesSpendRoutine();
    Restart(u._levelAnimation, {});
    PlayExperiencePopup();
    co_await world().loop().WaitForEndOfFrame();
    // Raised at the end of the frame in which the upgrade starts, not when the animations have
    // finished playing.
    OnEndUpgradeAnimation.Invoke();
}

// Counts the displayed experience down to the card's current value. Call it after the purchase,
// since the difference between the remembered and the current value is what gets animated.
void CardInfoLobbyPanelViewUI::PlaySpendExperienceAnimation() {
    const int32_t now = card_ ? card_->Experience() : experience_;
    const int32_t delta = experience_ - now;
    if (run_.countDownSequence) run_.countDownSequence->Kill(true);
    run_.countDownSequence.reset();
    if (delta > 0 && tweens_) {
        const int32_t from = experience_;
        Engine::Ref<CardInfoLobbyPanelViewUI> self(this);
        run_.countDownSequence = tweens_->Sequence();
        for (int32_t i = 0; i < delta; ++i) {
            // Each step lowers the number by one and the steps share animationTime equally. Going
            // from 5 to 2 gives three steps showing 4, 3 and 2, and the last one is taken directly
            // from the card's value.
            const int32_t value = i == delta - 1 ? now : from - (i + 1);
            run_.countDownSequence->AppendInterval(animationTime / static_cast<float>(delta));
            run_.countDownSequence->AppendCallback([self, value] {
                if (self) self->SetExperienceText(value);
            });
        }
    } else {
        // With nothing spent, experience gained, or no tween manager, the number is simply set.
        SetExperienceText(now);
    }
    // The new value is stored at once, not when the count ends, so a second purchase made during
    // the animation counts only its own cost.
    experience_ = now;
}

void CardInfoLobbyPanelViewUI::ShowNotification(const std::string& text) {
    if (_notificationText) _notificationText->text = text;
    if (!_notificationGO) return;
    // Deactivating the object while its animation still plays lets a new message start the
    // animation afresh.
    if (_notificationAnimation && _notificationAnimation->isPlaying()) _notificationGO->SetActive(false);
    _notificationGO->SetActive(true);
    if (_notificationAnimation) _notificationAnimation->Play();
    // If no animation is running after Play, the object is hidden again so that the message does
    // not stay on screen.
    if (!_notificationAnimation || !_notificationAnimation->isPlaying()) _notificationGO->SetActive(false);
}

// The sequences act on this panel's objects and the routines use the view after they resume, so
// both must be stopped before the view goes away.
void CardInfoLobbyPanelViewUI::OnDestroy() {
    if (run_.popupSequence) run_.popupSequence->Kill();
    if (run_.positionSequence) run_.positionSequence->Kill();
    if (run_.countDownSequence) run_.countDownSequence->Kill();
    run_.upgrade.Reset();
    run_.copiesSpend.Reset();
}

// ---- mediator ----

CardInfoLobbyPanelMediatorUI::CardInfoLobbyPanelMediatorUI(CardInfoLobbyPanelViewUI& view, Services services)
    : BaseMediatorUI(view), s_(std::move(services)) {
    if (s_.softTips) softTips_ = s_.softTips->CreateController(view._softTipViews);
}

CardInfoLobbyPanelMediatorUI::~CardInfoLobbyPanelMediatorUI() {
    if (!disposed_) {
        // The handler on the card captures this mediator, so it must be removed even when Dispose
        // was never called. After Dispose the subscription is already gone.
        if (unlockCard_ && unlockToken_) unlockCard_->OnUnlockPerkSlot.Unsubscribe(unlockToken_);
    }
}

// Connects the view's events to the mediator and keeps the tokens that Dispose needs to disconnect
// them. Calling it twice would overwrite the tokens and leave the first handlers attached.
void CardInfoLobbyPanelMediatorUI::Initialize() {
    CardInfoLobbyPanelViewUI* view = View.Get();
    if (!view) return;
    buttonToken_ = view->OnClickSquadInfoPanelButton.Subscribe([this](CardInfoAction a) { ClickCardInfoButton(a); });
    endToken_ = view->OnEndUpgradeAnimation.Subscribe([this] { EndUpgradeAnimation(); });
    questToken_ = view->OnClickQuestItem.Subscribe([this](const std::string& code) { ClickShowQuests(code); });
    if (view->_effectsUI)
        effectToken_ = view->_effectsUI->OnClickEffect.Subscribe([this](int32_t i) { OnClickShowCardEffect(i); });
    if (view->_effectsDetails)
        levelUpToken_ = view->_effectsDetails->OnClickLevelUpButton.Subscribe([this](int32_t i) { OnClickPerkUpgrade(i); });
    if (s_.kinds) {
        // The details read the same figures as the main panel.
        if (CardParametersDetails* details = view->_parametersDetails) {
            if (details->_lobbySquadParametersUI) details->_lobbySquadParametersUI->SetKinds(*s_.kinds);
            if (details->_lobbySpellParametersUI) details->_lobbySpellParametersUI->SetKinds(*s_.kinds);
        }
        if (CardEffectsDetails* effects = view->_effectsDetails) {
            effects->SetKinds(*s_.kinds);
            if (effects->_effectsDisplayUI) effects->_effectsDisplayUI->SetKinds(*s_.kinds);
        }
    }
    // The signal goes straight to StartCardUpgrade and skips the check and the notification in
    // OnClickUpgrade. A purchase that is refused is still caught there by comparing grades.
    if (s_.signalBus)
        startUpgrade_ = s_.signalBus->Subscribe<StartCardUpgradeSignal>(std::function<void()>([this] { StartCardUpgrade(); }));
}

// Refreshes the whole panel for a card; with no card or no view, everything stays as it was.
// Missing services are tolerated: without uiData the styling falls back to default values, and
// without kinds the card counts as neither squad nor spell.
void CardInfoLobbyPanelMediatorUI::UpdatePanel(Cards::Card* newCard) {
    CardInfoLobbyPanelViewUI* view = View.Get();
    if (!view || !newCard) return;
    card = newCard;
    const Cards::CardViewSO& cardView = card->View();
    has3DUnit = cardView._has3DLobbyModel;
    if (view->_currencyDisplay && s_.resources) view->_currencyDisplay->UpdateView(s_.resources->Gold(), s_.resources->Gems());
    const UIData::UpgradeButtonData buttons = s_.uiData ? s_.uiData->GetUpgradeButtonInfo() : UIData::UpgradeButtonData{};
    const UIData::CardRarityCommonData common =
        s_.uiData ? s_.uiData->GetCardRarityCommonData(card->CardRarity()) : UIData::CardRarityCommonData{};
    cardRarityLobbyData = s_.uiData ? s_.uiData->GetCardRarityLobbyData(card->CardRarity()) : UIData::CardRarityLobbyData{};
    const UIData::CardTypeIcon typeIcon =
        s_.uiData ? s_.uiData->GetCardTypeIcon(cardView._container._cardType) : UIData::CardTypeIcon{};
    const UIData::NationData nation = s_.uiData ? s_.uiData->GetNationData(card->CardNation()) : UIData::NationData{};
    view->SetupSquadInfo(*card);
    const SquadCard* squad = card->IsSquad() && s_.kinds ? s_.kinds->Squad(*card) : nullptr;
    const SpellCard* spell = !card->IsSquad() && s_.kinds ? s_.kinds->Spell(*card) : nullptr;
    view->SetAmountUnits(squad ? squad->FormationPositions() : 0);
    view->SetupNation(nation._nationFlagSprite, nation._nationNameColor);
    const bool owned = card->Grade() >= 0;
    // An upgrade is offered only for an owned card that still has a grade to reach. The same flag
    // goes to both the button and the parameter layout so that they agree.
    const bool show = owned && !card->IsLastGrade();
    view->SetupUpgradeButtonView(card->Copies() >= card->NextGradeCards(), card->IsEnoughGold(), card->NextGradePrice(),
                                 show, buttons);
    view->SetupParametersView(show, owned);
    const bool horseArcher = cardView._container._cardType == Cards::CardType::HorseArcher;
    view->SetupCardType(typeIcon._mainSprite, horseArcher);
    view->SetRarity(cardRarityLobbyData._rarityAndTypeBGSprite, common._namesColor);
    if (view->_defaultParameters) {
        // A squad is marked as growing in damage in every case, a spell only if its damage
        // improvement counts as growth. Health growth applies to squads alone.
        const bool damage = squad ? true : (spell && HasGrowth(spell->ImprovementGradeDamage()));
        const bool health = squad && HasGrowth(squad->ImprovementGradeHealth());
        view->_defaultParameters->SetupParameters(cardView._container._squadParameters, damage, health, false);
    }
    if (squad) {
        std::vector<EffectInfo> effects = squad->GetEffectsInfo(true);
        if (!effects.empty() && view->_effectsUI)
            view->_effectsUI->Setup(std::move(effects), cardRarityLobbyData._effectBgSprite,
                                    cardRarityLobbyData._effectMaxLevelBgSprite, card);
        if (!unlockCard_) {
            unlockCard_ = card;
            unlockToken_ = card->OnUnlockPerkSlot.Subscribe([this](int32_t i) { PlayPerkUnlockAnimation(i); });
        }
    }
    // ShowModel sets modelIsSpawned, so the picture is loaded once per showing, and refreshes
    // leave it alone until Hide3DModel clears the flag.
    if (!modelIsSpawned) {
        ShowModel();
        if (!has3DUnit && s_.remoteAssetProvider && !cardView._previewSpriteKey.empty()) {
            AssetRef preview = s_.remoteAssetProvider->LoadAssetByKey(cardView._previewSpriteKey, KeepObjectsType::DestroyOnClear);
            for (Halvrek::UI::Image* avatar : view->_avatarImages) {
                if (!avatar) continue;
                avatar->sprite = preview ? preview->key : std::string();
                if (Engine::RectTransform* rect = avatar->rectTransform()) rect->sizeDelta.x = cardView._cardIconWidth;
            }
        } else if (!has3DUnit && s_.uiData) {
            // A card with neither a model nor a preview of its own shows its tile's picture, at the
            // template's size, rather than the template's stand-in.
            const std::string picture = s_.uiData->GetCardLargePicture(*card);
            for (Halvrek::UI::Image* avatar : view->_avatarImages)
                if (avatar && !picture.empty()) avatar->sprite = picture;
        }
    }
    view->SetActiveAvatar(!has3DUnit);
    view->SetUpgradeRarity(s_.uiData ? s_.uiData->GetUpgradeRarityData(card->CardRarity()) : UIData::UpgradeRarityData{});
    if (softTips_) softTips_->Update(card->Code());
}

// An empty code or a missing card service gives a null card, which the other overload ignores,
// leaving the panel unchanged.
void CardInfoLobbyPanelMediatorUI::UpdatePanel(const std::string& code) {
    UpdatePanel(s_.cards && !code.empty() ? s_.cards->GetCard(code) : nullptr);
}

// The flag makes the signal go out once until Hide3DModel clears it. The signal is also sent for
// cards without a 3D model, as has3DUnit is not consulted here.
void CardInfoLobbyPanelMediatorUI::ShowModel() {
    if (!card || modelIsSpawned) return;
    if (s_.signalBus) s_.signalBus->Fire(Lobby::ShowCard3DModelSignal{card->Code(), card->CardNation()});
    modelIsSpawned = true;
}

void CardInfoLobbyPanelMediatorUI::Show() {
    CardInfoLobbyPanelViewUI* view = View.Get();
    if (!view) return;
    const Engine::ScreenState& screen = view->world().screen;
    // The casts matter because whole-number division would turn 1920 by 1080 into 1 instead of
    // about 1.78. A height of zero gives a ratio of 0 rather than a division by zero.
    const float ratio = screen.height != 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 0.0f;
    view->SetupUnitScale(UnitScaleFor(ratio));
    view->Set2DCardIconState(!has3DUnit);
    // Does nothing if UpdatePanel has already announced the model, but brings it back when the
    // panel is shown again after Hide.
    ShowModel();
}

void CardInfoLobbyPanelMediatorUI::Hide() {
    CardInfoLobbyPanelViewUI* view = View.Get();
    if (view && view->_parametersDetails) {
        auto& handles = view->_parametersDetails->ClipHandles();
        for (auto& [address, handle] : handles)
            if (s_.remoteAssetProvider) s_.remoteAssetProvider->ReleaseHandle(handle);
        // Clearing the map after the release keeps a second Hide from releasing the same handles
        // again.
        handles.clear();
    }
    Hide3DModel();
}

// Removes the handlers set up by Initialize and UpdatePanel. The disposed_ flag makes further
// calls return at once and tells the destructor that the card subscription is already dropped.
void CardInfoLobbyPanelMediatorUI::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (CardInfoLobbyPanelViewUI* view = View.Get()) {
        view->OnClickSquadInfoPanelButton.Unsubscribe(buttonToken_);
        view->OnEndUpgradeAnimation.Unsubscribe(endToken_);
        view->OnClickQuestItem.Unsubscribe(questToken_);
        if (view->_effectsUI) view->_effectsUI->OnClickEffect.Unsubscribe(effectToken_);
        if (view->_effectsDetails) view->_effectsDetails->OnClickLevelUpButton.Unsubscribe(levelUpToken_);
    }
    startUpgrade_.Dispose();
    if (softTips_) softTips_->Dispose();
    if (unlockCard_ && unlockToken_) unlockCard_->OnUnlockPerkSlot.Unsubscribe(unlockToken_);
    unlockCard_ = nullptr;
    BaseMediatorUI::Dispose();
}

void CardInfoLobbyPanelMediatorUI::Reset3DModelPosition() {
    // The two flags have opposite senses: true shows the main elements, while false in the signal
    // takes the model out of its details position.
    if (CardInfoLobbyPanelViewUI* view = View.Get()) view->SetElementsState(true);
    if (s_.signalBus) s_.signalBus->Fire(Lobby::Change3DModelPositionSignal{false});
}

void CardInfoLobbyPanelMediatorUI::Hide3DModel() {
    if (!modelIsSpawned) return;
    if (s_.signalBus) s_.signalBus->Fire(Lobby::HideCard3DModelSignal{});
    modelIsSpawned = false;
}

void CardInfoLobbyPanelMediatorUI::ClickCardInfoButton(CardInfoAction action) {
    switch (action) {
        case CardInfoAction::OnClickUpgrade: return OnClickUpgrade();
        case CardInfoAction::OnClickBack:
            // The main layout is restored before leaving, so that closing from an open details
            // view does not leave the elements hidden.
            Reset3DModelPosition();
            Hide3DModel();
            if (s_.conductor) s_.conductor->ClosePanel();
            return;
        case CardInfoAction::OnClickHome:
            Reset3DModelPosition();
            Hide3DModel();
            if (s_.conductor) s_.conductor->CloseAllExcept(1);
            return;
        case CardInfoAction::OnClickShowParameterDetails: return ShowParametersDetails(true, false);
        case CardInfoAction::OnClickPreUpgrade: return ShowParametersDetails(true, true);
        case CardInfoAction::OnClickHideParameterDetails: return ShowParametersDetails(false, false);
        case CardInfoAction::OnClickHideEffectDetails: return ClickHideEffectDetails();
        case CardInfoAction::OnClickCurrency:
            if (s_.conductor) s_.conductor->OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gold);
            return;
        case CardInfoAction::OnClickGems:
            if (s_.conductor) s_.conductor->OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gems);
            return;
        default: return;  // the remaining actions do nothing on this screen
    }
}

// Opens or closes the parameter details and keeps the main elements and the 3D model in step with
// them. On closing, the slider bar is set up again because an upgrade may have changed the card's
// copies.
void CardInfoLobbyPanelMediatorUI::ShowParametersDetails(bool isActive, bool showImprovement) {
    CardInfoLobbyPanelViewUI* view = View.Get();
    if (!view || !card) return;
    if (view->_parametersDetails) view->_parametersDetails->ShowParametersDetails(card, isActive, showImprovement);
    view->SetElementsState(!isActive);
    if (s_.signalBus) s_.signalBus->Fire(Lobby::Change3DModelPositionSignal{isActive});
    if (!isActive && view->_sliderBar) view->_sliderBar->Setup(card);
}

void CardInfoLobbyPanelMediatorUI::ReadRunes() {
    if (!card || !s_.resources) return;
    // Rune kinds share the member names of rarities and nations.
    auto kind = [](std::string_view name) {
        // The position of a name in RuneKindNames is cast directly to RuneType, so the array and
        // the enum must keep the same order. A name that is not in the array falls back to
        // Universal.
        for (size_t i = 0; i < SharedLogic::MetaModels::ResourceModel::RuneKindNames.size(); ++i)
            if (SharedLogic::MetaModels::ResourceModel::RuneKindNames[i] == name) return static_cast<RuneType>(i);
        return RuneType::Universal;
    };
    rarityRunes = s_.resources->Runes(kind(EnumName(card->CardRarity())));
    nationRunes = s_.resources->Runes(kind(EnumName(card->CardNation())));
    universalRunes = s_.resources->Runes(RuneType::Universal);
}

void CardInfoLobbyPanelMediatorUI::SetupEffectsDetails(bool isActive, int32_t effectIndex) {
    CardInfoLobbyPanelViewUI* view = View.Get();
    if (!view || !card) return;
    // The counts are read before the details are filled, so that they show current figures.
    // OnClickPerkUpgrade later uses these stored counts as the values before a purchase.
    ReadRunes();
    if (view->_effectsDetails)
        view->_effectsDetails->SetupEffectsDetails(card, isActive, effectIndex, cardRarityLobbyData._effectLevelBgSprite,
                                                   cardRarityLobbyData._effectBgSprite,
                                                   cardRarityLobbyData._effectMaxLevelBgSprite, rarityRunes, nationRunes,
                                                   universalRunes,
                                                   s_.uiData ? s_.uiData->GetLevelUpButtonInfo() : UIData::LevelUpButtonData{});
    view->SetElementsState(!isActive);
    if (s_.signalBus) s_.signalBus->Fire(Lobby::Change3DModelPositionSignal{isActive});
    if (isActive) {
        if (s_.signalBus) s_.signalBus->Fire(OnClickCardPerkSignal{});
        // Soft tips pause while the effect details are open, and closing them starts the tips
        // again for the current card.
        if (softTips_) softTips_->Stop();
    } else {
        if (view->_sliderBar) view->_sliderBar->Setup(card);
        if (softTips_) softTips_->Update(card->Code());
    }
}

void CardInfoLobbyPanelMediatorUI::ClickShowQuests(const std::string& questCode) {
    Hide3DModel();
    if (s_.conductor) s_.conductor->OpenQuestPanel(questCode);
}

// ---- upgrades ----

void CardInfoLobbyPanelMediatorUI::OnClickUpgrade() {
    if (!card) return;
    // The perk index is not used for a grade upgrade, so -1 merely fills the parameter.
    if (!card->CanBuyGrade()) return SetNotificationMessage(true, -1);
    StartCardUpgrade();
    ShowParametersDetails(false, false);
    // Checked after the details are closed, because that reactivates the effects display on which
    // the animation plays. Clearing the flag keeps the next upgrade from replaying it.
    if (needShowPerkUnlockAnimation) {
        if (CardInfoLobbyPanelViewUI* view = View.Get(); view && view->_effectsUI)
            view->_effectsUI->PlayPerkUnlockAnimation(unlockedPerkIndex);
        needShowPerkUnlockAnimation = false;
    }
}

void CardInfoLobbyPanelMediatorUI::StartCardUpgrade() {
    CardInfoLobbyPanelViewUI* view = View.Get();
    if (!view || !card) return;
    // The price must be read before buying, since afterwards the card reports the price of the
    // following grade. The slider bar likewise takes its spending data while the card still holds
    // the old copies.
    const int32_t price = card->NextGradePrice();
    if (view->_sliderBar) view->_sliderBar->SetSpendDataForUpgrade(*card);
    const int32_t before = card->Grade();
    card->BuyGrade();
    // A refused purchase changes nothing and is not presented.
    if (card->Grade() == before) return;
    if (s_.audio) s_.audio->PlayCardInfoUpgrade();
    const Cards::CardViewSO& cardView = card->View();
    if (cardView._has3DLobbyModel && !cardView._3DStandSpriteKey.empty() && s_.signalBus)
        s_.signalBus->Fire(Lobby::Show3DCardUpgradeSignal{});
    // The experience is looked up by the grade just left, which is one below the new one: buying
    // grade 3 uses entry 2. Without the lookup function the popup shows +0 XP.
    const int32_t experience = s_.experiencePerCardUpgradeLevel ? s_.experiencePerCardUpgradeLevel(card->Grade() - 1) : 0;
    view->SetUpgradeParameters(experience, card->Grade());
    view->StartUpgradeAnimation(cardView._indexStand);
    if (s_.currencySpend) s_.currencySpend->PlayCurrencySpendAnimation(SharedLogic::Shop::CurrencyType::Gold, price);
}

void CardInfoLobbyPanelMediatorUI::OnClickPerkUpgrade(int32_t perkIndex) {
    CardInfoLobbyPanelViewUI* view = View.Get();
    if (!view || !card) return;
    if (!card->CanBuyPerkGrade(perkIndex)) return SetNotificationMessage(false, perkIndex);
    // The old rune counts are saved because ReadRunes overwrites the members after the purchase,
    // and StartLevelUp needs both sets to present the change.
    const int32_t oldRarity = rarityRunes, oldNation = nationRunes, oldUniversal = universalRunes;
    const int32_t before = card->GetPerkGrade(perkIndex);
    card->BuyPerkGrade(perkIndex);
    // An unchanged perk grade means the purchase did not go through, so neither runes nor
    // experience are animated.
    if (card->GetPerkGrade(perkIndex) == before) return;
    ReadRunes();
    if (view->_effectsDetails)
        view->_effectsDetails->StartLevelUp(oldRarity, oldNation, oldUniversal, rarityRunes, nationRunes, universalRunes,
                                            perkIndex);
    if (s_.signalBus) s_.signalBus->Fire(Lobby::ShowPerkUpgradeSignal{});
    // Must follow the purchase, because the view compares its remembered experience with what the
    // card holds now.
    view->PlaySpendExperienceAnimation();
    if (view->_effectsUI) view->_effectsUI->UpdateView();
}

// Finds the first reason that blocks a purchase and shows it. If no reason applies, the text stays
// empty and nothing is shown.
void CardInfoLobbyPanelMediatorUI::SetNotificationMessage(bool isUpgrade, int32_t perkIndex) {
    CardInfoLobbyPanelViewUI* view = View.Get();
    if (!view || !card) return;
    std::string text;
    // For a grade upgrade, an upgradable card can only lack gold. Otherwise the card is at its
    // last grade or short of copies; with 20 needed and 13 held, the message asks for 7.
    if (isUpgrade) {
        if (card->IsUpgradable())
            text = card->IsEnoughGold() ? std::string() : Localize("NotEnoughGoldToUpgrade");
        else if (card->IsLastGrade())
            text = Localize("MaximumCardLevelReached");
        else
            text = Format("{0} {1} {2}", {Localize("YouNeed"), std::to_string(card->NextGradeCards() - card->Copies()),
                                          Localize("CardsToImprove")});
    } else if (!card->IsPerkUnlocked(perkIndex)) {
        text = Localize("LevelUp/PerkLocked");
    } else if (card->IsLastPerkGrade(perkIndex)) {
        // The last grade is ruled out before the costs are compared, since a perk at its maximum
        // has no next upgrade to pay for.
        text = Localize("LevelUp/MaximumPerkLevelReached");
    } else if (card->Experience() < card->GetExperienceForPerkUpgrade(perkIndex)) {
        text = Localize("LevelUp/NotEnoughExperienceToLevelUp");
    } else if (rarityRunes + nationRunes + universalRunes < card->GetRunesForPerkUpgrade(perkIndex)) {
        // The three rune kinds count together towards the cost: 3, 2 and 4 runes make 9, which is
        // too few for an upgrade costing 10. The counts are those stored by the latest ReadRunes.
        text = Localize("LevelUp/YouNeedMoreRunes");
    }
    if (!text.empty()) view->ShowNotification(text);
}

void CardInfoLobbyPanelViewUI::InjectDependencies(DI::DiContainer& container) {
    // Only a raw pointer is kept, so the tween manager must outlive the view. If none is
    // registered, tweens_ is left as it was, and the animated methods check it for null before
    // use.
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

}  // namespace Halvrek::Client::Collection
