/*
 * Fills a deck card's small and big faces from one card and animates the change between them.
 * Dependencies are injected first, then Setup stores the card that the later status methods read.
 * The scale and fade methods share four tween slots, one scale and one fade per face, and a new
 * animation kills the one in its slot before taking it over. The big face is active only while
 * enlarged or still fading out. Start passes the buttons' actions on through OnCardButton, and
 * Update separately eases the alpha of the whole card.
 */
#include "client/collection/DeckCardUI.h"

#include <algorithm>

#include "client/collection/CollectionText.h"
#include "platform/engine/CloneMap.h"
#include "client/collection/SiblingOrder.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Collection {

using Extensions::StringExtensions::Localize;

// The widget pointers are copied as they are and name the source's widgets until RemapReferences
// runs. The card, the tween handles and subscribed_ are not taken over: a clone needs its own
// Setup, its own animations and its own button subscriptions.
DeckCardUI::DeckCardUI(const DeckCardUI& other)
    : Behaviour(other), IInjectable(), smallBackgroundImage(other.smallBackgroundImage),
      bigBackgroundImage(other.bigBackgroundImage), smallIconImage(other.smallIconImage),
      bigIconImage(other.bigIconImage), smallMainAbilityBGImage(other.smallMainAbilityBGImage),
      smallMainAbilityImage(other.smallMainAbilityImage), smallSecondAbilityBGImage(other.smallSecondAbilityBGImage),
      smallSecondAbilityImage(other.smallSecondAbilityImage), bigMainAbilityBGImage(other.bigMainAbilityBGImage),
      bigMainAbilityImage(other.bigMainAbilityImage), bigSecondAbilityBGImage(other.bigSecondAbilityBGImage),
      bigSecondAbilityImage(other.bigSecondAbilityImage), smallSecondAbilityGO(other.smallSecondAbilityGO),
      bigSecondAbilityGO(other.bigSecondAbilityGO), smallCostText(other.smallCostText), bigCostText(other.bigCostText),
      smallPerkUpgradeGO(other.smallPerkUpgradeGO), bigPerkUpgradeGO(other.bigPerkUpgradeGO),
      levelText(other.levelText), levelBGImage(other.levelBGImage), smallCopiesText(other.smallCopiesText),
      bigCopiesText(other.bigCopiesText), bigCopiesPrefixText(other.bigCopiesPrefixText),
      bigCopiesLayout(other.bigCopiesLayout), _timeSwitchDownScale(other._timeSwitchDownScale),
      _timeSwitchUpScale(other._timeSwitchUpScale), addCopyButton(other.addCopyButton),
      addCopyButtonImage(other.addCopyButtonImage), addCopyButtonText(other.addCopyButtonText),
      detailsButtonGO(other.detailsButtonGO), upgradeButtonGO(other.upgradeButtonGO),
      upgradeCostText(other.upgradeCostText), _activeCostColor(other._activeCostColor),
      _inactiveCostColor(other._inactiveCostColor), _activeSprite(other._activeSprite),
      _inactiveSprite(other._inactiveSprite), _activeColor(other._activeColor), _inactiveColor(other._inactiveColor),
      _activeTextColor(other._activeTextColor), _inactiveTextColor(other._inactiveTextColor),
      smallCanvasGroup(other.smallCanvasGroup), bigCanvasGroup(other.bigCanvasGroup), smallRect(other.smallRect),
      bigRect(other.bigRect), cardAnimator(other.cardAnimator), upgradeArrowAnimator(other.upgradeArrowAnimator),
      upgradeArrowGO(other.upgradeArrowGO), cardButtons(other.cardButtons),
      smallNormalCardScale(other.smallNormalCardScale), bigNormalCardScale(other.bigNormalCardScale),
      bigEnlargedCardScale(other.bigEnlargedCardScale), uiDataProvider(other.uiDataProvider), tweens_(other.tweens_) {}

// Each widget pointer the card gains has to be added here too, or a clone would go on drawing into
// its source. The data provider and tween manager are absent because they lie outside the cloned
// object and are shared.
void DeckCardUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(smallBackgroundImage, bigBackgroundImage, smallIconImage, bigIconImage, smallMainAbilityBGImage, smallMainAbilityImage,
              smallSecondAbilityBGImage, smallSecondAbilityImage, bigMainAbilityBGImage, bigMainAbilityImage, bigSecondAbilityBGImage,
              bigSecondAbilityImage, smallSecondAbilityGO, bigSecondAbilityGO, smallCostText, bigCostText, smallPerkUpgradeGO,
              bigPerkUpgradeGO, levelText, levelBGImage, smallCopiesText, bigCopiesText, bigCopiesPrefixText, bigCopiesLayout);
    map.Remap(addCopyButton, addCopyButtonImage, addCopyButtonText, detailsButtonGO, upgradeButtonGO, upgradeCostText, smallCanvasGroup,
              bigCanvasGroup, smallRect, bigRect, cardAnimator, upgradeArrowAnimator, upgradeArrowGO, cardButtons);
}

// Has to run before Setup, which without a data provider stores the card and fills in nothing.
void DeckCardUI::InjectDependencies(DI::DiContainer& container) {
    if (auto data = container.TryResolve<IUIDataProvider>()) uiDataProvider = data.get();
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

void DeckCardUI::Setup(Cards::Card* card, int32_t copies) {
    // Stored before the check, so passing null detaches the old card, though the widgets keep
    // showing it. The card isn't owned and must live as long as it is set here.
    card_ = card;
    if (!card_ || !uiDataProvider) return;
    const CardRarityCommonData common = uiDataProvider->GetCardRarityCommonData(card_->CardRarity());
    const CardRarityLobbyData lobby = uiDataProvider->GetCardRarityLobbyData(card_->CardRarity());
    if (smallIconImage) smallIconImage->sprite = uiDataProvider->GetCardSmallIcon(card_->Code());
    if (bigIconImage) bigIconImage->sprite = uiDataProvider->GetCardLargeIcon(card_->Code());
    if (smallCostText) smallCostText->text = std::to_string(card_->Mana());
    if (bigCostText) bigCostText->text = std::to_string(card_->Mana());
    UpdateLevel(*card_);
    if (levelText) levelText->color = common.levelColor;
    if (levelBGImage) levelBGImage->sprite = lobby.levelBackgroundSprite;
    if (bigBackgroundImage) bigBackgroundImage->sprite = lobby.GetContentCardBgSprite(1);
    UpdateUpgradeStatus(*card_);
    // Comes after card_ is set because the text colors and the small background depend on the
    // card's rarity. The ability icons are not part of Setup; SetAbilityCardOfCard fills them.
    SetCardCopies(copies);
}

void DeckCardUI::UpdateLevel(int32_t grade) {
    // Grades count from zero and levels from one, so grade 4 reads as level 5.
    if (levelText) levelText->text = Format("{0} {1}", {ToLower(Localize("Level")), std::to_string(grade + 1)});
}

void DeckCardUI::UpdateUpgradeStatus(const Cards::Card& card) {
    // The arrow depends on copies alone, and having exactly the needed number is enough: 20 of 20
    // shows it, 19 of 20 hides it. Gold only picks which animation plays.
    const bool shown = card.Copies() >= card.NextGradeCards();
    if (upgradeArrowGO) upgradeArrowGO->SetActive(shown);
    if (shown && upgradeArrowAnimator) upgradeArrowAnimator->SetTrigger(card.IsEnoughGold() ? "IsUpgrade" : "IsNotUpgrade");
}

void DeckCardUI::SetCardCopies(int32_t copies) {
    if (smallCopiesText) smallCopiesText->text = "<size=20>x</size>" + std::to_string(copies);
    if (bigCopiesText) bigCopiesText->text = std::to_string(copies);
    // The numbers are written even without a card, but colors and background need its rarity. The
    // small background also varies with the number of copies, so it has to be chosen again on each
    // change.
    if (card_ && uiDataProvider) {
        const CardRarityCommonData common = uiDataProvider->GetCardRarityCommonData(card_->CardRarity());
        for (Halvrek::UI::Text* t : {smallCopiesText, bigCopiesText, bigCopiesPrefixText})
            if (t) t->color = common.namesColor;
        if (smallBackgroundImage)
            smallBackgroundImage->sprite = uiDataProvider->GetCardRarityLobbyData(card_->CardRarity()).GetDeckCardBgSprite(copies);
    }
    // Last, since the layout has to fit the new text.
    if (bigCopiesLayout) bigCopiesLayout->Rebuild();
}

void DeckCardUI::DisableUpgradeArrowStatus() {
    if (upgradeArrowGO) upgradeArrowGO->SetActive(false);
}

void DeckCardUI::SetAbilityCard(const Sprite& specCircle, const Sprite& mainAbility, const Sprite& secondAbility) {
    for (Halvrek::UI::Image* bg : {smallMainAbilityBGImage, smallSecondAbilityBGImage, bigMainAbilityBGImage, bigSecondAbilityBGImage})
        if (bg) bg->sprite = specCircle;
    // An empty main sprite leaves the previous icon in place, whereas an empty second sprite hides
    // the second ability on both faces.
    if (!mainAbility.empty())
        for (Halvrek::UI::Image* i : {smallMainAbilityImage, bigMainAbilityImage})
            if (i) i->sprite = mainAbility;
    if (!secondAbility.empty())
        for (Halvrek::UI::Image* i : {smallSecondAbilityImage, bigSecondAbilityImage})
            if (i) i->sprite = secondAbility;
    // UpdateStatusPerksUpgrade reads this active state to place its marker, so the abilities have
    // to be set before it runs.
    for (Engine::GameObject* o : {smallSecondAbilityGO, bigSecondAbilityGO})
        if (o) o->SetActive(!secondAbility.empty());
}

void DeckCardUI::SetAbilityCardOfCard() {
    if (!card_ || !uiDataProvider) return;
    const CardTypeIcon icons = uiDataProvider->GetCardTypeIcon(card_->View()._container._cardType);
    SetAbilityCard(uiDataProvider->GetCardRarityCommonData(card_->CardRarity()).specCircleSprite, icons._mainSprite, icons._secondarySprite);
}

// Changes only the look of the button; whether a press is accepted isn't decided here.
void DeckCardUI::SetButtonStatus(bool isActive) {
    if (addCopyButtonImage) {
        addCopyButtonImage->sprite = isActive ? _activeSprite : _inactiveSprite;
        addCopyButtonImage->color = isActive ? _activeColor : _inactiveColor;
    }
    if (addCopyButtonText) addCopyButtonText->color = isActive ? _activeTextColor : _inactiveTextColor;
}

void DeckCardUI::ShowUseAndDetail(bool status) {
    // The flag is only recorded. Which button shows depends on the card: Upgrade if it is
    // upgradable, otherwise Details, also when no card is set.
    useAndDetailsIsActive = status;
    const bool upgradable = card_ && card_->IsUpgradable();
    if (upgradeButtonGO) upgradeButtonGO->SetActive(upgradable);
    if (detailsButtonGO) detailsButtonGO->SetActive(!upgradable);
    if (upgradable && upgradeCostText) {
        upgradeCostText->gameObject().SetActive(true);
        upgradeCostText->text = Format("<sprite=1> {0}", {std::to_string(card_->NextGradePrice())});
        // Being upgradable doesn't imply having the gold, so the price takes the inactive color
        // when the player can't pay.
        upgradeCostText->color = card_->IsEnoughGold() ? _activeCostColor : _inactiveCostColor;
    }
}

void DeckCardUI::UpdateStatusPerksUpgrade() {
    // Both markers are hidden first, so the early return for a missing card or one that isn't a
    // squad leaves no marker from the card shown before.
    if (smallPerkUpgradeGO) smallPerkUpgradeGO->SetActive(false);
    if (bigPerkUpgradeGO) bigPerkUpgradeGO->SetActive(false);
    if (!card_ || !card_->IsSquad()) return;
    bool available = false;
    const auto slots = static_cast<int32_t>(card_->PerkGrades().size());
    // One affordable perk is enough, so the loop stops at the first.
    for (int32_t i = 0; i < slots && !available; ++i) available = card_->CanBuyPerkGrade(i);
    if (smallPerkUpgradeGO) {
        // A visible second ability takes the marker's place in the row. The marker then leaves the
        // layout and gets a fixed position; otherwise it stays in the layout as the first child.
        const bool second = smallSecondAbilityGO && smallSecondAbilityGO->activeSelf();
        smallPerkMarkerIgnoresLayout = second;
        if (second) {
            SetAsLastSibling(smallPerkUpgradeGO->transform());
            smallPerkUpgradeGO->transform().SetLocalPosition({0, -67, 0});
        } else {
            SetAsFirstSibling(smallPerkUpgradeGO->transform());
        }
        smallPerkUpgradeGO->SetActive(available);
    }
    if (bigPerkUpgradeGO) bigPerkUpgradeGO->SetActive(available);
}

// Uses tweens_ unchecked, so callers test it first. The tween is returned rather than stored,
// which lets Bounce put two of them into one sequence.
Engine::TweenHandle DeckCardUI::Scale(Engine::Transform* rect, float end, float duration, Engine::Ease ease) {
    auto t = tweens_->DOScale(*rect, end, duration);
    t->ease = ease;
    return t;
}

// Killing the old tween first keeps two of them from pulling the same face to different sizes.
void DeckCardUI::ScaleTo(Engine::TweenHandle& tween, Engine::Transform* rect, float end, float duration, Engine::Ease ease) {
    if (tween) tween->Kill();
    tween = Scale(rect, end, duration, ease);
}

void DeckCardUI::FadeTo(Engine::TweenHandle& tween, Halvrek::UI::CanvasGroup& group, float alpha, float duration) {
    if (tween) tween->Kill();
    tween = Halvrek::UI::DOFade(*tweens_, group, alpha, duration);
}

// Dips to 95% in 0.1, then returns in 0.25 with a slight overshoot and settles exactly on the
// given scale. It uses the same slot as ScaleTo, so either one can interrupt the other.
void DeckCardUI::Bounce(Engine::TweenHandle& tween, Engine::Transform* rect, float scale) {
    if (tween) tween->Kill();
    tween = tweens_->Sequence();
    tween->Append(Scale(rect, scale * 0.95f, 0.1f, Engine::Ease::InOutCubic));
    tween->Append(Scale(rect, scale, 0.25f, Engine::Ease::OutBack));
}

void DeckCardUI::OnCardPressed() {
    if (!tweens_) return;
    // The small face reacts only while the big one is hidden.
    if (smallRect && !BigShown())
        ScaleTo(smallScale_, smallRect, smallNormalCardScale * 0.95f, _timeSwitchDownScale, Engine::Ease::InOutCubic);
    if (bigRect)
        ScaleTo(bigScale_, bigRect, 0.95f * (BigShown() ? bigEnlargedCardScale : bigNormalCardScale), _timeSwitchDownScale,
                Engine::Ease::InOutCubic);
}

void DeckCardUI::OnCardScaleUp() {
    // Without a tween manager nothing changes, the big face and the flag included.
    if (!tweens_) return;
    if (smallRect) ScaleTo(smallScale_, smallRect, smallNormalCardScale, _timeSwitchUpScale, Engine::Ease::OutBack);
    if (smallCanvasGroup) FadeTo(smallFade_, *smallCanvasGroup, 0, _timeSwitchUpScale);
    // Activated before its fade so that it is visible while fading in.
    SetBigCardState(true);
    if (bigRect) ScaleTo(bigScale_, bigRect, bigEnlargedCardScale, _timeSwitchUpScale, Engine::Ease::OutBack);
    // Takes the slot of a fade-out that may still be running from OnCardScaleDown, whose
    // completion would hide the big face.
    if (bigCanvasGroup) FadeTo(bigFade_, *bigCanvasGroup, 1, _timeSwitchUpScale);
    useAndDetailsIsActive = true;
}

void DeckCardUI::OnCardScaleDown() {
    if (!tweens_) return;
    if (smallRect) ScaleTo(smallScale_, smallRect, smallNormalCardScale, _timeSwitchUpScale, Engine::Ease::OutBack);
    if (smallCanvasGroup) FadeTo(smallFade_, *smallCanvasGroup, 1, _timeSwitchUpScale);
    if (bigRect) ScaleTo(bigScale_, bigRect, bigNormalCardScale, _timeSwitchUpScale, Engine::Ease::OutBack);
    if (bigCanvasGroup) {
        FadeTo(bigFade_, *bigCanvasGroup, 0, _timeSwitchUpScale);
        Engine::Ref<DeckCardUI> self(this);
        // The big face has to stay active until it has faded, so hiding it waits for the fade to
        // end. The Ref covers a card destroyed in the meantime.
        bigFade_->onComplete = [self] {
            if (self) self->SetBigCardState(false);
        };
    } else {
        // With no group there is no fade to wait for, so the big face goes at once and its scale
        // tween isn't seen.
        SetBigCardState(false);
    }
    useAndDetailsIsActive = false;
}

void DeckCardUI::OnEnlargedCardChanged() {
    // Replaces a scale still running on the big face; the bounce ends at the enlarged scale, so
    // the face still arrives at its proper size.
    if (tweens_ && bigRect) Bounce(bigScale_, bigRect, bigEnlargedCardScale);
}

void DeckCardUI::OnNormalCardChanged() {
    if (tweens_ && smallRect) Bounce(smallScale_, smallRect, smallNormalCardScale);
}

void DeckCardUI::SetBigCardState(bool shown) {
    if (bigRect) bigRect->gameObject().SetActive(shown);
}

void DeckCardUI::KillAnimations() {
    // The handles stay set after the kill, and the next animation in each slot kills its old
    // handle once more before replacing it.
    for (Engine::TweenHandle* h : {&smallFade_, &bigFade_, &smallScale_, &bigScale_})
        if (*h) (*h)->Kill();
}

void DeckCardUI::Start() {
    // A second subscription would report each press twice.
    if (subscribed_) return;
    subscribed_ = true;
    for (CardButton* button : cardButtons)
        if (button) button->OnCardActions.Subscribe([this](CardAction a) { OnCardButton.Invoke(a); });
}

void DeckCardUI::Update() {
    // Looked up on the card's own object on each call, so a group added later is picked up;
    // without one there is nothing to fade.
    Halvrek::UI::CanvasGroup* group = gameObject().GetComponent<Halvrek::UI::CanvasGroup>();
    if (!group) return;
    // The alpha covers 2 per unit of time, so going from 0 to 1 takes half a unit.
    const float step = 2.0f * world().loop().DeltaTime();
    if (group->alpha < targetTValue)
        group->alpha = std::min(targetTValue, group->alpha + step);
    else if (group->alpha > targetTValue)
        group->alpha = std::max(targetTValue, group->alpha - step);
}

}  // namespace Halvrek::Client::Collection
