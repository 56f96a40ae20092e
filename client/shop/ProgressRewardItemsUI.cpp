/*
 * Takes reward views through one cycle of use: fill in picture and text, set the state, pass taps
 * to the registered handlers, and hand the item back to its pool. UpdateState picks one of three
 * virtual setters, which several kinds override to add colours, sprites or an embedded view.
 * CallReturnToPool lets the kind release that view through OnReturnToPool before the pool event
 * goes out. Widgets may be left unset; a missing one is skipped.
 */
#include "client/shop/ProgressRewardItemsUI.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Shop {
namespace {

void Show(Engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// The kinds' embedded views sit at the root of their slot.
void PlaceAtRoot(Engine::Transform& t) {
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({0, 0, 0});
}

}  // namespace

// Names its members one by one because some must not carry over: the current state, the war-pass
// id, the unlock count, the bounce, the effect instance and the pool event start at their defaults
// in the copy. A new member that a copy should keep has to be added to this list.
ProgressRewardItemUI::ProgressRewardItemUI(const ProgressRewardItemUI& other)
    : Progression::ProgressRewardItemUI(other),
      IPoolableGO(other),
      poolKey(other.poolKey),
      _labelText(other._labelText),
      _obtainedImages(other._obtainedImages),
      _lockedImage(other._lockedImage),
      _readyToObtainImage(other._readyToObtainImage),
      _icon(other._icon),
      _effectTransform(other._effectTransform),
      buttonsGroup(other.buttonsGroup),
      _BlockedImage(other._BlockedImage),
      _button(other._button),
      tweens(other.tweens) {
    // A fresh instance reports to nobody.
    TrophyRoadReadyToObtainButtonClickAction.Clear();
    // Both cleared lists belong to a base class, whose copy constructor has already run. The
    // war-pass list is left out of the initializers and so starts empty by itself.
    LockedButtonClickAction.Clear();
}

// After copying, these pointers still lead to the original's widgets. A new widget pointer has to
// be listed here too, or the copy would change the original's widget. Kinds with widgets of their
// own call this first and then remap theirs.
void ProgressRewardItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_labelText, _obtainedImages, _lockedImage, _readyToObtainImage, _icon, _effectTransform, buttonsGroup, _BlockedImage, _button);
}

void ProgressRewardItemUI::Awake() {
    if (!_button) _button = gameObject().GetComponent<Halvrek::UI::Button>();
    if (_button) _button->onClick.AddListener([this] { OnClick(); });
}

void ProgressRewardItemUI::UpdateView(const std::string& image, const std::string& text, const Engine::GameObject* effectTemplate) {
    if (_icon) _icon->sprite = image;
    UpdateView(text);
    // Needs both a template and a place for it. The reference is kept so that CallReturnToPool can
    // destroy the instance.
    if (effectTemplate && _effectTransform) effectInstance_ = &world().Instantiate(*effectTemplate, _effectTransform);
}

void ProgressRewardItemUI::UpdateView(const std::string& text) {
    if (_labelText) _labelText->text = text;
}

void ProgressRewardItemUI::UpdateState(RewardState state) {
    switch (state) {
        case ProgressRewardState::Obtained: SetObtainedState(); break;
        case ProgressRewardState::Available: SetAvailableState(); break;
        case ProgressRewardState::Locked: SetLockedState(); break;
        // Any other state leaves the look alone, yet it is still stored below, and OnClick then
        // ignores taps.
        default: break;
    }
    // Each update ends a running bounce, so SetFirstAvailableState has to be called after
    // UpdateState, not before it.
    StopBounce();
    currentState = state;
}

// The three setters each write the obtained images, the locked image and the ready image, so the
// result does not depend on which state a reused item showed before.
void ProgressRewardItemUI::SetLockedState() {
    for (auto* o : _obtainedImages) Show(o, false);
    Show(_lockedImage, true);
    Show(_readyToObtainImage, false);
}

void ProgressRewardItemUI::SetAvailableState() {
    for (auto* o : _obtainedImages) Show(o, false);
    Show(_lockedImage, false);
    Show(_readyToObtainImage, true);
}

void ProgressRewardItemUI::SetObtainedState() {
    for (auto* o : _obtainedImages) Show(o, true);
    Show(_lockedImage, false);
    Show(_readyToObtainImage, false);
}

void ProgressRewardItemUI::SetFirstAvailableState() {
    if (tweens && buttonsGroup) bounce_.Start(*tweens, buttonsGroup->transform());
}

void ProgressRewardItemUI::StopBounce() {
    // Stop needs the tween manager and the group's transform; with either missing, the bounce can
    // only be killed.
    if (tweens && buttonsGroup) bounce_.Stop(*tweens, buttonsGroup->transform());
    else bounce_.Kill();
}

void ProgressRewardItemUI::SetBlockedSate(bool blocked) { Show(_BlockedImage, blocked); }

// Turns the blocked image on and leaves it on; hiding it again takes SetBlockedSate(false).
void ProgressRewardItemUI::PlayUnlockAnimation() {
    SetBlockedSate(true);
    ++unlockAnimationsPlayed;
}

// Hides the images of all three states but keeps currentState, so a tap is still answered
// according to the last state.
void ProgressRewardItemUI::DisableBackgrounds() {
    for (auto* o : _obtainedImages) Show(o, false);
    Show(_lockedImage, false);
    Show(_readyToObtainImage, false);
}

// The stored state decides who hears of a tap. Available reports to the trophy-road and the
// war-pass lists, each with its own reward id and only if it has handlers; Locked reports to the
// locked list; Obtained reports to nobody.
void ProgressRewardItemUI::OnClick() {
    switch (currentState) {
        case ProgressRewardState::Available:
            if (TrophyRoadReadyToObtainButtonClickAction.Count() > 0) TrophyRoadReadyToObtainButtonClickAction.Invoke(trophyRoadRewardId, transform());
            if (WarPassReadyToObtainButtonClickAction.Count() > 0) WarPassReadyToObtainButtonClickAction.Invoke(warPassRewardId, transform());
            break;
        case ProgressRewardState::Locked: LockedButtonClickAction.Invoke(); break;
        default: break;
    }
}

void ProgressRewardItemUI::CallReturnToPool() {
    // Handlers are dropped first, so that an item used again cannot report to its former owner.
    TrophyRoadReadyToObtainButtonClickAction.Clear();
    WarPassReadyToObtainButtonClickAction.Clear();
    LockedButtonClickAction.Clear();
    if (auto* effect = effectInstance_.Get()) world().Destroy(*effect);
    effectInstance_ = nullptr;
    OnReturnToPool();
    // Raised last, so that listeners receive an item that has already let go of its handlers, its
    // effect and its embedded view.
    returnToPool_.Raise(*this);
}

// Tweens on the group and on the item itself are ended here, because one that outlived its
// transform would work on a destroyed object.
void ProgressRewardItemUI::OnDestroy() {
    bounce_.Kill();
    if (tweens) {
        if (buttonsGroup) tweens->KillTweensOf(&buttonsGroup->transform());
        tweens->KillTweensOf(&transform());
    }
}

void ProgressCardRewardITemUI::RemapReferences(const Engine::CloneMap& map) {
    ProgressRewardItemUI::RemapReferences(map);
    map.Remap(_cardRoot);
}

// The card is only referenced, and its scale and position are reset. Call this before UpdateState,
// since Unobscure skips a missing card.
void ProgressCardRewardITemUI::Init(Collection::CollectionCardUI& card, Mathf::Color labelColor, bool canUse) {
    cardUi_ = &card;
    PlaceAtRoot(card.transform());
    if (_labelText) _labelText->color = labelColor;
    if (!canUse) card.UpdateIsNew(true);
}

void ProgressCardRewardITemUI::Unobscure() {
    if (auto* card = cardUi_.Get()) card->Obscure(false, false);
}

void ProgressCardRewardITemUI::SetLockedState() {
    ProgressRewardItemUI::SetLockedState();
    // Needed on a reused item, whose label SetObtainedState may have switched off.
    if (_labelText) _labelText->gameObject().SetActive(true);
    Unobscure();
}

void ProgressCardRewardITemUI::SetAvailableState() {
    ProgressRewardItemUI::SetAvailableState();
    Unobscure();
}

void ProgressCardRewardITemUI::SetObtainedState() {
    ProgressRewardItemUI::SetObtainedState();
    if (_labelText) _labelText->gameObject().SetActive(false);
    Unobscure();
}

void ProgressCardRewardITemUI::OnReturnToPool() {
    if (auto* card = cardUi_.Get()) card->Dispose();
    cardUi_ = nullptr;
}

void ProgressBattleVariantRewardItemUI::RemapReferences(const Engine::CloneMap& map) {
    ProgressRewardItemUI::RemapReferences(map);
    map.Remap(_valueText);
}

// The name and its colour go to _valueText, while the state setters colour _labelText, so with
// separate widgets a state change leaves the name's colour alone.
void ProgressBattleVariantRewardItemUI::InitBattleVariant(const std::string& name, Mathf::Color color, const std::string& picture) {
    if (_icon) _icon->sprite = picture;
    if (_valueText) {
        _valueText->text = name;
        _valueText->color = color;
    }
}

void ProgressBattleVariantRewardItemUI::SetLockedState() {
    ProgressRewardItemUI::SetLockedState();
    if (_labelText) _labelText->color = _lockedLableColor;
    if (_icon) _icon->material = _disableGrayScaleMaterial;
}

void ProgressBattleVariantRewardItemUI::SetAvailableState() {
    ProgressRewardItemUI::SetAvailableState();
    if (_labelText) _labelText->color = _availableLableColor;
    if (_icon) _icon->material.clear();
}

void ProgressBattleVariantRewardItemUI::SetObtainedState() {
    ProgressRewardItemUI::SetObtainedState();
    if (_labelText) _labelText->color = _obtainedLableColor;
    if (_icon) _icon->material.clear();
}

void ProgressMapRewardItemUI::RemapReferences(const Engine::CloneMap& map) {
    ProgressRewardItemUI::RemapReferences(map);
    map.Remap(_mapBgImage, _obtainedIconGO);
}

void ProgressMapRewardItemUI::InitMap(const Client::UI::Common::MapUIData& data) {
    // The whole record is kept because the state setters take their background sprites from it, so
    // InitMap belongs before UpdateState.
    mapData = data;
    if (_icon) _icon->sprite = data._mapSprite;
}

// Unlike the card and battle-variant setters, the map's do not call the base: the state shows in
// the background sprite and the obtained icon, and the base's state images stay as they are.
void ProgressMapRewardItemUI::SetLockedState() {
    if (_mapBgImage) _mapBgImage->sprite = mapData._lockedMapBgSprite;
    if (_labelText) _labelText->color = _lockedLableColor;
    Show(_obtainedIconGO, false);
}

void ProgressMapRewardItemUI::SetAvailableState() {
    if (_mapBgImage) _mapBgImage->sprite = mapData._availableMapBgSprite;
    if (_labelText) _labelText->color = _availableLableColor;
    Show(_obtainedIconGO, false);
}

void ProgressMapRewardItemUI::SetObtainedState() {
    if (_mapBgImage) _mapBgImage->sprite = mapData._obtainedMapBgSprite;
    Show(_obtainedIconGO, true);
}

void ProgressRuneRewardItemUI::RemapReferences(const Engine::CloneMap& map) {
    ProgressRewardItemUI::RemapReferences(map);
    map.Remap(_runeTypeText, _amountRunesText, _runeImage);
}

// An amount of 5 reads x5. The same colour goes to the amount and the type text.
void ProgressRuneRewardItemUI::SetupRune(int32_t amount, const std::string& typeText, const std::string& icon, Mathf::Color color) {
    if (_amountRunesText) {
        _amountRunesText->text = "x" + std::to_string(amount);
        _amountRunesText->color = color;
    }
    if (_runeTypeText) {
        _runeTypeText->text = typeText;
        _runeTypeText->color = color;
    }
    if (_runeImage) _runeImage->sprite = icon;
}

void WildeCardRewardItemUI::RemapReferences(const Engine::CloneMap& map) {
    ProgressRewardItemUI::RemapReferences(map);
    // The widgets sit two levels deep, so each container's root and each display inside it is
    // remapped.
    for (auto& container : _cardDisplays) {
        map.Remap(container.Root);
        for (auto& d : container.Displays) map.Remap(d.Image, d.CountText, d.RarotyText);
    }
}

void WildeCardRewardItemUI::UpdateView(const std::vector<WildeCardDisplayInfo>& infos) {
    // Containers are ordered by how many cards they show: with 2 infos the one at index 1 is
    // switched on and the others off.
    for (size_t i = 0; i < _cardDisplays.size(); ++i) Show(_cardDisplays[i].Root, i + 1 == infos.size());
    // With no infos, or more infos than containers, the loop above has hidden every root and
    // nothing is left to fill. The check also guards the index below, where 0 - 1 would wrap
    // around to a huge unsigned value.
    if (infos.empty() || infos.size() > _cardDisplays.size()) return;
    auto& container = _cardDisplays[infos.size() - 1];
    // Stops at the shorter of the two lists, so displays beyond the infos keep their content.
    for (size_t i = 0; i < infos.size() && i < container.Displays.size(); ++i) {
        const auto& info = infos[i];
        auto& d = container.Displays[i];
        if (d.Image) d.Image->sprite = info.CardSprite;
        if (d.CountText) {
            d.CountText->text = "x" + std::to_string(info.count);
            d.CountText->color = info.TextColor;
        }
        if (d.RarotyText) {
            d.RarotyText->text = info.rarity;
            d.RarotyText->color = info.TextColor;
        }
    }
}

}  // namespace Halvrek::Client::Shop
