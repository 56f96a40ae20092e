/*
 * Drives one card tile of the collection: Setup fills pictures and texts from the card and the
 * data provider and picks a state, and UpdateState then shows the parts that state allows. Copy
 * limit, quest marks, selection and dimming come from separate calls that write to some of the
 * same widgets, so those that overlap have to follow Setup. Scale changes all pass through
 * ScaleTo, which keeps a single running sequence. Dispose resets the tile and gives it back to its
 * pool. The clicks of the tile's buttons and the coloured slot backgrounds of the deck are handled
 * here too.
 */
#include "client/collection/CollectionCardUI.h"

#include "client/collection/CollectionText.h"
#include "client/services/PlayerDecks.h"
#include "platform/engine/CloneMap.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Collection {

using Extensions::StringExtensions::Localize;

void CardButton::Awake() {
    // The stored listener doubles as the mark that the click is wired, so a second Awake does not
    // make one click raise the action twice.
    if (listener_) return;
    if (!_button) _button = gameObject().GetComponent<Halvrek::UI::Button>();
    if (_button) listener_ = _button->onClick.AddListener([this] { OnCardActions.Invoke(_action); });
}

void CardButton::OnDestroy() {
    // The listener's lambda captures this, so it has to leave the button before this component is
    // gone.
    if (_button && listener_) _button->onClick.RemoveListener(listener_);
}

// Copies widget references, settings and services by hand. The card, the current state, running
// tweens, button subscriptions, soft tips and event subscribers are left out, so a clone starts
// without them and cannot stop or dispose what belongs to its source. A new field that clones need
// must be added here, and in RemapReferences too if it points into the template.
CollectionCardUI::CollectionCardUI(const CollectionCardUI& other)
    : Behaviour(other), IPoolableGO(), IInjectable(), poolKey(other.poolKey), _nameText(other._nameText),
      _armyLimitGO(other._armyLimitGO), _armyLimitText(other._armyLimitText), _arenaText(other._arenaText),
      _notFoundText(other._notFoundText), _cardBackgrounds(other._cardBackgrounds), _newCardText(other._newCardText),
      _levelText(other._levelText), _levelBGImage(other._levelBGImage), _iconImage(other._iconImage),
      _borderImage(other._borderImage), _manaPointsText(other._manaPointsText),
      _mainAbilityBGImage(other._mainAbilityBGImage), _mainAbilityImage(other._mainAbilityImage),
      _secondAbilityBGImage(other._secondAbilityBGImage), _secondAbilityImage(other._secondAbilityImage),
      _secondAbilityGO(other._secondAbilityGO), _progressBarStateHandlerUI(other._progressBarStateHandlerUI),
      _useAndDetailsGO(other._useAndDetailsGO), _upgradeBattonGO(other._upgradeBattonGO),
      _detailsBattonGO(other._detailsBattonGO), _useButtonGO(other._useButtonGO),
      _useButtonImage(other._useButtonImage), _useButtonText(other._useButtonText),
      _cardProgressGO(other._cardProgressGO), _costUpgradeText(other._costUpgradeText),
      _cardCanvasGroup(other._cardCanvasGroup), _availableQuestGO(other._availableQuestGO),
      _availablePerkLevelUpGO(other._availablePerkLevelUpGO), _timeSwitchDownScale(other._timeSwitchDownScale),
      _timeSwitchUpScale(other._timeSwitchUpScale), _activeSprite(other._activeSprite),
      _inactiveSprite(other._inactiveSprite), _activeColor(other._activeColor), _inactiveColor(other._inactiveColor),
      _activeTextColor(other._activeTextColor), _inactiveTextColor(other._inactiveTextColor),
      _activeCostColor(other._activeCostColor), _inactiveCostColor(other._inactiveCostColor),
      _stateViews(other._stateViews), cardButtons(other.cardButtons), normalCardScale(other.normalCardScale),
      enlargedCardScale(other.enlargedCardScale), uiDataProvider(other.uiDataProvider), tweens_(other.tweens_),
      playerDecks(other.playerDecks), questDirector(other.questDirector) {}

// After the copy the pointers still lead to the source's objects; the map exchanges them for the
// clone's counterparts. A widget pointer left out here would make the clone draw on its template.
void CollectionCardUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_nameText, _armyLimitGO, _armyLimitText, _arenaText, _notFoundText, _newCardText, _levelText, _levelBGImage, _iconImage,
              _borderImage, _manaPointsText, _mainAbilityBGImage, _mainAbilityImage, _secondAbilityBGImage, _secondAbilityImage,
              _secondAbilityGO, _progressBarStateHandlerUI, _useAndDetailsGO, _upgradeBattonGO, _detailsBattonGO, _useButtonGO,
              _useButtonImage, _useButtonText, _cardProgressGO, _costUpgradeText, _cardCanvasGroup, _availableQuestGO,
              _availablePerkLevelUpGO, cardButtons);
    for (NewCardBackground& bg : _cardBackgrounds) map.Remap(bg._backEffectGO, bg._fontEffectGO);
}

// Each service is optional: one that does not resolve leaves the field as it was, including a
// pointer copied from the template, and the methods test for null before use. Raw pointers are
// kept, so the services must outlive the tile.
void CollectionCardUI::InjectDependencies(DI::DiContainer& container) {
    if (auto data = container.TryResolve<IUIDataProvider>()) uiDataProvider = data.get();
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
    if (auto decks = container.TryResolve<PlayerDecks>()) playerDecks = decks.get();
    if (auto quests = container.TryResolve<IQuestCardLookups>()) questDirector = quests.get();
}

void CollectionCardUI::Setup(Cards::Card* card, int32_t currentProgressLevel, int32_t cardsBGCount) {
    card_ = card;
    // Without a card or a data provider the tile keeps its former look, although card_ has already
    // been replaced.
    if (!card_ || !uiDataProvider) return;
    const CardRarityCommonData common = uiDataProvider->GetCardRarityCommonData(card_->CardRarity());
    const CardRarityLobbyData lobby = uiDataProvider->GetCardRarityLobbyData(card_->CardRarity());
    const CardTypeIcon icons = uiDataProvider->GetCardTypeIcon(card_->View()._container._cardType);

    if (_iconImage) _iconImage->sprite = uiDataProvider->GetCardLargeIcon(card_->Code());
    if (_borderImage) _borderImage->sprite = lobby.GetContentCardBgSprite(cardsBGCount);
    if (_levelBGImage) _levelBGImage->sprite = lobby.levelBackgroundSprite;
    if (_nameText) {
        _nameText->text = ToUpper(Localize(card_->LocalizationKeyPrefix() + "Name"));
        _nameText->color = common.namesColor;
    }
    if (_levelText) {
        // Grades count from zero, so grade 4 reads as level 5.
        _levelText->text = card_->IsLastGrade()
                               ? Localize("MaxLevel")
                               : Format("{0} {1}", {ToLower(Localize("Level")), std::to_string(card_->Grade() + 1)});
        _levelText->color = common.levelColor;
    }
    if (_manaPointsText) _manaPointsText->text = std::to_string(card_->Mana());
    SetAbilityCard(common.specCircleSprite, icons._mainSprite, icons._secondarySprite);

    // A grade below 0 means locked, and the arena decides which lock. With grade -1 and ArenaId 3,
    // progress level 2 gives LockNextArena and the text names arena 4, while progress level 3
    // gives plain Lock. The last-grade test comes after both.
    if (card_->Grade() < 0 && currentProgressLevel < card_->ArenaId) {
        if (_arenaText) _arenaText->text = Format("{0} {1}", {Localize("Arena"), std::to_string(card_->ArenaId + 1)});
        currentState = State::LockNextArena;
    } else if (card_->Grade() < 0) {
        currentState = State::Lock;
    } else if (card_->IsLastGrade()) {
        currentState = State::IsLastGrade;
    } else {
        currentState = State::Base;
    }
    UpdateIsNew(card_->NotViewed());
    if (_progressBarStateHandlerUI) _progressBarStateHandlerUI->SetupCardProgress(card_);
    UpdateState(currentState);
}

void CollectionCardUI::UpdateSetup(int32_t currentProgressLevel, int32_t cardsBGCount) {
    if (card_) Setup(card_, currentProgressLevel, cardsBGCount);
}

void CollectionCardUI::SetAbilityCard(const Sprite& circle, const Sprite& main, const Sprite& second) {
    if (_mainAbilityBGImage) _mainAbilityBGImage->sprite = circle;
    if (_secondAbilityBGImage) _secondAbilityBGImage->sprite = circle;
    // An empty main sprite leaves the old picture in place. An empty second sprite also leaves its
    // image alone, but the line below hides the second ability's object, so the old picture does
    // not show.
    if (_mainAbilityImage && !main.empty()) _mainAbilityImage->sprite = main;
    if (_secondAbilityImage && !second.empty()) _secondAbilityImage->sprite = second;
    SetShown(_secondAbilityGO, !second.empty());
}

void CollectionCardUI::UpdateIsNew(bool status) {
    if (!card_) return;
    // Only the first background of the card's rarity is switched. Dispose switches off the effects
    // of all rarities, so a pooled tile carries none over to a card of another rarity.
    for (const NewCardBackground& bg : _cardBackgrounds) {
        if (bg._backgroundRarity != card_->CardRarity()) continue;
        SetShown(bg._backEffectGO, status);
        SetShown(bg._fontEffectGO, status);
        break;
    }
    SetShown(_newCardText, status);
}

// Applies the first view listed for the state. A state with no view changes nothing, so the
// visibility and materials of the previous state remain.
void CollectionCardUI::UpdateState(State state) {
    for (const StateView& view : _stateViews) {
        if (view._state != state) continue;
        SetShown(_nameText, view._nameTextEnabled);
        SetShown(_levelText, view._levelEnabled);
        SetShown(_levelBGImage, view._levelEnabled);
        SetShown(_arenaText, view._arenaEnabled);
        SetShown(_notFoundText, view._notFoundEnabled);
        iconMaterial = view._iconImageMaterial;
        // The picture and both ability images take the state's material (none when it is empty).
        for (Halvrek::UI::Image* image : {_iconImage, _mainAbilityImage, _secondAbilityImage})
            if (image) image->material = iconMaterial;
        return;
    }
}

void CollectionCardUI::ShowAvailableQuest() {
    if (!card_) return;
    bool hasQuest = false;
    if (questDirector)
        hasQuest = !questDirector->GetRequiredQuestsByCardCode(card_->Code()).empty() ||
                   !questDirector->GetRequiredQuestsByCardType(card_->View()._container._cardType).empty();
    SetShown(_availableQuestGO, hasQuest);
    // Cleared before the squad test, so a tile that passes from a squad to another kind of card
    // loses the mark. One perk slot that can be bought is enough to show it again.
    SetShown(_availablePerkLevelUpGO, false);
    if (!card_->IsSquad()) return;
    const auto slots = static_cast<int32_t>(card_->PerkGrades().size());
    for (int32_t slot = 0; slot < slots; ++slot) {
        if (card_->CanBuyPerkGrade(slot)) {
            SetShown(_availablePerkLevelUpGO, true);
            return;
        }
    }
}

void CollectionCardUI::SetupShopView() {
    if (_newCardText) {
        Engine::Transform& t = _newCardText->transform();
        Engine::Vector3 p = t.localPosition();
        // The shift is relative to the present position, so every call lifts the label by another
        // 26; call this once per tile.
        p.y += 26;
        t.SetLocalPosition(p);
    }
    // These values are only stored; the transform changes with the next scale animation.
    normalCardScale = 0.5f;
    enlargedCardScale = 0.55f;
}

void CollectionCardUI::UpdateMaxCopyStatus(int32_t amountCards) {
    const int32_t copiesInSlot = playerDecks ? playerDecks->CurrentDeckBuilding().CopiesInSlot : 0;
    // True while one more copy still fits. With a limit of 3, two copies give true, and three give
    // false and show the limit mark. Without playerDecks the limit is 0, so even a count of 0 is
    // full.
    armyStatus_ = amountCards < copiesInSlot;
    SetShown(_armyLimitGO, !armyStatus_);
    if (_armyLimitText && card_ && uiDataProvider)
        _armyLimitText->color = uiDataProvider->GetCardRarityCommonData(card_->CardRarity()).levelColor;
    if (card_ && card_->CanUse()) {
        // Only the alpha changes, which keeps the rarity colours. Setup writes the whole colour of
        // both texts, alpha included, so this has to run after it; the icon's alpha is not touched
        // by Setup and lasts until the next call here.
        const float textAlpha = armyStatus_ ? 1.0f : 0.5f;
        if (_nameText) _nameText->color.a = textAlpha;
        if (_levelText) _levelText->color.a = textAlpha;
        if (_iconImage) _iconImage->color.a = armyStatus_ ? 1.0f : 0.745f;
    }
    if (_useButtonImage) {
        _useButtonImage->sprite = armyStatus_ ? _activeSprite : _inactiveSprite;
        _useButtonImage->color = armyStatus_ ? _activeColor : _inactiveColor;
    }
    if (_useButtonText) {
        _useButtonText->color = armyStatus_ ? _activeTextColor : _inactiveTextColor;
        _useButtonText->text = ToUpper(Localize("Use")) + " " +
                               Format("{0}/{1}", {std::to_string(amountCards), std::to_string(copiesInSlot)});
    }
}

void CollectionCardUI::ShowUseAndDetail(bool status) {
    useAndDetailsIsActive = status;
    // The upgrade and details buttons exclude each other. They are chosen on closing as well as on
    // opening, so the choice is current whichever way the tile turns.
    if (card_ && card_->IsUpgradable()) {
        SetShown(_upgradeBattonGO, true);
        SetShown(_detailsBattonGO, false);
        if (_costUpgradeText) {
            _costUpgradeText->text = Format("<sprite=1> {0}", {std::to_string(card_->NextGradePrice())});
            _costUpgradeText->gameObject().SetActive(true);
            // Gold only picks the colour of the price here; whether the button shows was settled
            // by IsUpgradable.
            _costUpgradeText->color = card_->IsEnoughGold() ? _activeCostColor : _inactiveCostColor;
        }
    } else {
        SetShown(_upgradeBattonGO, false);
        SetShown(_detailsBattonGO, true);
    }
    // Opening puts the buttons in place of the progress bar and the name; closing swaps them back
    // and refills the bar from the card.
    SetShown(_useAndDetailsGO, status);
    SetShown(_cardProgressGO, !status);
    SetShown(_nameText, !status);
    if (!status && _progressBarStateHandlerUI) _progressBarStateHandlerUI->SetupCardProgress(card_);
}

Engine::GameObject* CollectionCardUI::GetCardInfoButton() const {
    // Reaching the needed number is enough: 10 copies of 10 give the upgrade button, 9 give the
    // details button, as does a tile without a card. The result can be null if the tile has no
    // such button.
    if (card_ && card_->Copies() >= card_->NextGradeCards()) return _upgradeBattonGO;
    return _detailsBattonGO;
}

void CollectionCardUI::Obscure(bool status, bool isCurrentItem) {
    targetTValue = status && !isCurrentItem ? 0.5f : 1.0f;
    if (!_cardCanvasGroup || !tweens_) return;
    // The running fade is stopped first, otherwise two tweens would write the same alpha. The
    // current item stays at full alpha even while the others dim to 0.5.
    if (fadeTween) fadeTween->Kill();
    fadeTween = Halvrek::UI::DOFade(*tweens_, *_cardCanvasGroup, targetTValue, 0.25f);
}

// Replaces the running sequence, so two animations never compete for the tile's scale. A second
// target of 0 or less means a single step. With two steps the second starts when the first ends:
// at a normal scale of 0.5, OnNormalCardChanged goes to 0.475 in 0.1 seconds and back to 0.5 in
// 0.25.
void CollectionCardUI::ScaleTo(float first, float firstDuration, Engine::Ease firstEase, float second,
                               float secondDuration, Engine::Ease secondEase) {
    if (scaleSequence) scaleSequence->Kill();
    if (!tweens_) return;
    scaleSequence = tweens_->Sequence();
    auto a = tweens_->DOScale(transform(), first, firstDuration);
    a->ease = firstEase;
    scaleSequence->Append(a);
    if (second > 0) {
        auto b = tweens_->DOScale(transform(), second, secondDuration);
        b->ease = secondEase;
        scaleSequence->Append(b);
    }
}

void CollectionCardUI::OnCardPressed() {
    // Shrinks to 95 percent of the resting size, chosen by the flag: an enlarged scale of 0.55
    // gives 0.5225. The tile stays small until another scale call brings it back.
    ScaleTo(0.95f * (useAndDetailsIsActive ? enlargedCardScale : normalCardScale), _timeSwitchDownScale,
            Engine::Ease::InOutCubic, 0, 0, Engine::Ease::Linear);
}
void CollectionCardUI::OnCardScaleUp() {
    // Set as the growth starts, so a press in the middle of it already measures from the enlarged
    // size.
    useAndDetailsIsActive = true;
    ScaleTo(enlargedCardScale, _timeSwitchUpScale, Engine::Ease::OutBack, 0, 0, Engine::Ease::Linear);
}
void CollectionCardUI::OnCardScaleDown() {
    useAndDetailsIsActive = false;
    ScaleTo(normalCardScale, _timeSwitchUpScale, Engine::Ease::OutBack, 0, 0, Engine::Ease::Linear);
}
void CollectionCardUI::OnNormalCardChanged() {
    ScaleTo(0.95f * normalCardScale, 0.1f, Engine::Ease::InOutCubic, normalCardScale, 0.25f, Engine::Ease::OutBack);
}
void CollectionCardUI::OnEnlargedCardChanged() {
    ScaleTo(0.95f * enlargedCardScale, 0.1f, Engine::Ease::InOutCubic, enlargedCardScale, 0.25f,
            Engine::Ease::OutBack);
}

// Leaves scale and alpha wherever the tweens stood; Dispose then restores the alpha, and
// ChangeParent the scale.
void CollectionCardUI::KillAnimations() {
    if (scaleSequence) scaleSequence->Kill();
    if (fadeTween) fadeTween->Kill();
}

void CollectionCardUI::Start() {
    for (CardButton* button : cardButtons) {
        if (!button) continue;
        // Passes each button's action on as the tile's own event, so a listener needs to know only
        // the tile.
        buttonTokens_.emplace_back(button, button->OnCardActions.Subscribe([this](CardAction a) { OnCardButton.Invoke(a); }));
    }
    if (currentState == State::Base && _progressBarStateHandlerUI) _progressBarStateHandlerUI->SetupCardProgress(card_);
}

bool CollectionCardUI::UpdateSoftTips(UI::Common::ISoftTipsFactory& factory) {
    // Created on the first call, placed below the tile, and reused until DisposeSoftTips drops it.
    // If the factory returns none, the result is false and the next call tries again.
    if (!softTipsController_) softTipsController_ = factory.CreateSoftTips(UI::Common::SoftTipViewUI::Below(transform()));
    return softTipsController_ && softTipsController_->Update(Code());
}

void CollectionCardUI::StopSoftTips() {
    if (softTipsController_) softTipsController_->Stop();
}

void CollectionCardUI::DisposeSoftTips() {
    if (softTipsController_) softTipsController_->Dispose();
    softTipsController_.reset();
}

// The tweens stop before the alpha is reset, or a running fade would overwrite it. The card and
// the state stay set until the next Setup.
void CollectionCardUI::Dispose() {
    KillAnimations();
    DisposeSoftTips();
    // Drops the subscribers of the former use, so that a reused tile does not report its presses
    // to them.
    OnPointerDown = {};
    for (const NewCardBackground& bg : _cardBackgrounds) {
        SetShown(bg._backEffectGO, false);
        SetShown(bg._fontEffectGO, false);
    }
    SetShown(_newCardText, false);
    targetTValue = 1.0f;
    if (_cardCanvasGroup) _cardCanvasGroup->alpha = 1.0f;
    // Comes last because a receiver may put the tile to use at once, and any reset after that
    // would spoil its new content.
    returnToPool_.Raise(*this);
}

void CollectionCardUI::ChangeParent(Engine::Transform* parent) {
    transform().SetParent(parent);
    // Set after the move, so the tile has scale 1 under its new parent whatever an earlier
    // animation left; normalCardScale takes effect with the next scale call.
    transform().SetLocalScale({1, 1, 1});
}

void CollectionDeckUI::UpdateSlots(PlayerDecks& decks) { Setup(static_cast<int32_t>(decks.CurrentDeck().Slots().size())); }

void CollectionDeckUI::Setup(int32_t amountSlots) {
    // The slots are built once: while the list is filled, a later call with another count leaves
    // them as they are. The template itself serves as slot 0, so 8 slots need 7 copies, and it is
    // activated first so that the copies are taken from an active object.
    if (amountSlots > 0 && slots.empty() && _gridItemBackground) {
        _gridItemBackground->SetActive(true);
        slots.push_back({0, _gridItemBackground, _gridItemBackground->GetComponent<Halvrek::UI::Image>()});
        for (int32_t i = 1; i < amountSlots; ++i) {
            Engine::GameObject& copy = world().Instantiate(*_gridItemBackground, _grid);
            slots.push_back({i, &copy, copy.GetComponent<Halvrek::UI::Image>()});
        }
    }
    // Runs on every call, even one that builds nothing, and sends the colour back towards the
    // first entry.
    targetGridTValue = 0;
}

void CollectionDeckUI::Update() {
    // At 4 units a second the full way from 0 to 1 takes a quarter of a second. The min and max
    // stop at the target: with a step of 0.2, a value of 0.9 heading for 1 ends at 1, not 1.1.
    const float step = 4.0f * world().loop().DeltaTime();
    if (currentGridTValue < targetGridTValue)
        currentGridTValue = std::min(targetGridTValue, currentGridTValue + step);
    else
        currentGridTValue = std::max(targetGridTValue, currentGridTValue - step);
    const Mathf::Color a = _gridColors[0], b = _gridColors[1];
    const float t = currentGridTValue;
    // Blends each channel linearly, alpha included: from 0.2 to 0.6 at t = 0.25 gives 0.3.
    const Mathf::Color c{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    for (Slot& slot : slots)
        if (slot.image) slot.image->color = c;
}

}  // namespace Halvrek::Client::Collection
