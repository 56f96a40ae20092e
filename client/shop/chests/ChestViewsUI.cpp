/*
 * Fills the chest reward views and manages the pooled chest icons and their effects. For a result
 * card, Setup stores the card and its copy count, which the later background and progress calls
 * read, so it comes first. Pooled icons are attached with ChangeParent, filled with UpdateView and
 * handed back through Dispose, which raises the return event instead of destroying the object. A
 * chest with an effect also gives that effect back.
 */
#include "client/shop/chests/ChestViewsUI.h"

#include <charconv>

#include "client/collection/CardCopiesBars.h"
#include "client/collection/CollectionText.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/RectTransform.h"
#include "platform/msgpack/TypeName.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Shop {

using Collection::ToLower;
using Collection::ToUpper;
using Extensions::StringExtensions::Localize;

namespace {

void Activate(Engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(Halvrek::UI::Text* text, const std::string& value, Mathf::Color color) {
    if (!text) return;
    text->text = value;
    text->color = color;
}
// The shortest decimal text that reads back as the same number ("32", "28.8").
std::string Decimal(double value) {
    // The buffer is ample for the shortest form of a double. to_chars ignores the locale, so the
    // decimal separator is a point, as the size tag needs.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}
// The child of that name directly under the object, or none.
Engine::GameObject* Child(const Engine::Component& owner, std::string_view name) {
    // Looks at direct children only and returns the first match; deeper objects of the same name
    // are not found.
    for (Engine::Transform* child : owner.transform().children())
        if (child->gameObject().name() == name) return &child->gameObject();
    return nullptr;
}

}  // namespace

// ---- result card ----

void ChestCardUI::Setup(Cards::Card& shown, const Sprite& previewSprite, const Sprite& largeIconSprite, const Sprite& standIcon,
                        int32_t received, Mathf::Color rarityColor, Mathf::Color rarityLevelColor) {
    // Stored before anything is drawn, because UpdateRecentlyReceived below reads the card and
    // SetActiveBackgroundCard later reads the copies.
    card = &shown;
    copies = received;
    const Cards::CardViewSO& view = shown.View();
    if (_iconImage) _iconImage->sprite = largeIconSprite;
    if (_squadImage) {
        _squadImage->sprite = previewSprite;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&_squadImage->transform())) rect->sizeDelta.x = view._cardIconWidth;
        // The card's view sets the horizontal position, while the height from the layout is kept.
        const Mathf::Vector3 at = _squadImage->transform().localPosition();
        _squadImage->transform().SetLocalPosition({view._cardPositionChest, at.y, 0});
    }
    if (_standImage) {
        // The content gives no stand to a card view without one: no empty plate is drawn under the card.
        _standImage->sprite = standIcon;
        _standImage->gameObject().SetActive(!standIcon.empty());
    }
    const std::string prefix = shown.LocalizationKeyPrefix();
    const std::string shortDescription = ToUpper(Localize(prefix + "ShortDescription"));
    SetText(_squadNameText, ToUpper(Localize(prefix + "Name")), rarityColor);
    SetText(_rarityText, ToUpper(Localize("Rarity/" + std::string(EnumName(shown.CardRarity())))) + "<size=25> • </size>" + shortDescription,
            rarityColor);
    SetText(_typeText, shortDescription, rarityColor);
    for (Halvrek::UI::Text* text : _countCopiesText) {
        if (!text) continue;
        // The x before the count is drawn at 80 percent of the label's font size: 40 gives 32. The
        // font size itself is not changed, so a repeated Setup does not shrink it further.
        const double size = static_cast<double>(text->fontSize) * 0.8;
        SetText(text, "<size=" + Decimal(size) + ">" + "x" + "</size>" + std::to_string(received), rarityColor);
    }
    // Grades count from 0 and levels from 1, so grade 0 reads as level 1. The last grade shows the
    // maximum text instead of a number.
    if (shown.IsLastGrade())
        SetText(_levelText, Localize("MaxLevel"), rarityLevelColor);
    else
        SetText(_levelText, ToLower(Localize("Level")) + " " + std::to_string(shown.Grade() + 1), rarityLevelColor);
    if (_costText) _costText->text = std::to_string(shown.Mana());
    if (_progressBarStateHandlerUI) {
        // The total is taken to include the received copies already, so the bar starts at the
        // difference. With 12 copies of which 5 are new, it goes from 7 to 12.
        const int32_t total = shown.Copies();
        _progressBarStateHandlerUI->SetAddDataForChestCard(total - received, shown.NextGradeCards(), total);
        _progressBarStateHandlerUI->SetupCardProgressPreview(total - received, shown.NextGradeCards(), total);
    }
    SetUpgradeRarity(shown.CardRarity());
    // The order matters: the effects are chosen from the recently-received mark, which the next
    // call clears. Swapped, a new card would appear without them.
    UpdateRecentlyReceived();
    shown.SetRecentlyReceived();
}

// Applies the first entry for the rarity. If there is none, the graphics keep the colours they
// have.
void ChestCardUI::SetUpgradeRarity(Rarity rarity) {
    for (const UpgradeRarityData& data : _upgradeData._upgradeRarityDatas) {
        if (data._rarity != rarity) continue;
        if (_standGradient) _standGradient->EffectGradient = data._gradientColor;
        for (Halvrek::UI::Image* image : _fxBgIdleImages)
            if (image) image->color = data._fxBgIdleColor;
        for (ParticleGradientColors* ps : _fxBgIdlePS)
            if (ps) ps->startColor = data._fxBgIdleStartColor;
        if (_fgLightImage) _fgLightImage->color = data._fgLightColor;
        // The light is tinted over its lifetime, while the idle particles above are tinted by
        // start colour.
        if (_fxBgLight) _fxBgLight->colorOverLifetime = data._fxBgLightColor;
        return;
    }
}

// Without a card nothing counts as recent, so the new-card text is hidden. Calling this again
// after Setup also hides the effects, as the mark is gone by then.
void ChestCardUI::UpdateRecentlyReceived() {
    const bool recent = card && card->RecentlyReceived();
    if (card)
        for (const NewCardBackground& background : _cardBackgrounds) {
            if (background._backgroundRarity != card->CardRarity()) continue;
            Activate(background._fontEffectGO, recent);
            Activate(background._backEffectGO, recent);
            // One entry per rarity is expected; later ones for the same rarity are not looked at.
            break;
        }
    if (_newCardText) _newCardText->gameObject().SetActive(recent);
}

void ChestCardUI::SetBackgroundCard(const Sprite& background, const Sprite& shirt, int32_t shownCopies) {
    for (size_t i = 0; i < _bgImages.size(); ++i) {
        Halvrek::UI::Image* image = _bgImages[i];
        if (!image) continue;
        // One card back per copy, up to the number of images: 3 copies with 5 images show images 0
        // to 2. The signed comparison makes a zero or negative count hide them all.
        const bool shown = static_cast<int64_t>(i) < shownCopies;
        image->gameObject().SetActive(shown);
        if (shown) image->sprite = background;
    }
    for (Halvrek::UI::Image* image : _shirtImages)
        if (image) image->sprite = shirt;
}

// Uses the count stored by Setup, not the one passed to SetBackgroundCard. Before Setup it is 0
// and each background stays hidden.
void ChestCardUI::SetActiveBackgroundCard(bool isActive) {
    for (size_t i = 0; i < _bgImages.size(); ++i)
        if (_bgImages[i]) _bgImages[i]->gameObject().SetActive(isActive && static_cast<int64_t>(i) < copies);
}

// An empty sprite leaves the previous picture in place. For the second ability its whole object is
// hidden too, so a card with one ability shows no empty slot.
void ChestCardUI::SetAbilityCard(const Sprite& specCircle, const Sprite& mainAbility, const Sprite& secondAbility) {
    if (_mainAbilityBGImage) _mainAbilityBGImage->sprite = specCircle;
    if (_secondAbilityBGImage) _secondAbilityBGImage->sprite = specCircle;
    if (_mainAbilityImage && !mainAbility.empty()) _mainAbilityImage->sprite = mainAbility;
    if (_secondAbilityImage && !secondAbility.empty()) _secondAbilityImage->sprite = secondAbility;
    Activate(_secondAbilityGO, !secondAbility.empty());
}

// Passes the total as both start and end, so the bar shows the final count with no copies left to
// add.
void ChestCardUI::SetupResultCardProgressView() {
    if (!_progressBarStateHandlerUI || !card) return;
    const int32_t total = card->Copies();
    _progressBarStateHandlerUI->SetAddDataForChestCard(total, card->NextGradeCards(), total);
    _progressBarStateHandlerUI->SetupCardProgressPreview(total, card->NextGradeCards(), total);
}

void ChestCardUI::PlayAddCardCopies() {
    if (_progressBarStateHandlerUI) _progressBarStateHandlerUI->PlayAddCardCopies();
}

void ChestCardUI::SetParticleGOStatus(bool isActive) { Activate(_rootParticleGO, isActive); }

void ChestCardUI::SetParticleCGStatus() {
    if (!_rootParticleCG || !tweens) return;
    Engine::GameObject* root = _rootParticleGO;
    // The fade may finish after the particle root is destroyed. The callback therefore captures
    // the root with its life token instead of this, and touches the root only while the token is
    // alive and true.
    auto life = root ? root->LifeToken() : std::weak_ptr<const bool>();
    auto fade = Halvrek::UI::DOFade(*tweens, *_rootParticleCG, 0, 1);
    fade->onComplete = [root, life] {
        if (root && !life.expired() && *life.lock()) root->SetActive(false);
    };
}

// The backgrounds are structs that hold pointers, so each is remapped in its own step. The card
// and the tween manager are not parts of the view and stay out of the list.
void ChestCardUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_bgImages, _iconImage, _squadImage, _standImage, _squadNameText, _rarityText, _typeText, _countCopiesText, _levelText,
              _costText, _progressBarStateHandlerUI, _mainAbilityImage, _mainAbilityBGImage, _secondAbilityGO, _secondAbilityImage,
              _secondAbilityBGImage, _rootParticleGO, _rootParticleCG, _shirtImages, _newCardText, _standGradient, _fxBgIdleImages,
              _fxBgIdlePS, _fxBgLight, _fgLightImage);
    for (NewCardBackground& background : _cardBackgrounds) map.Remap(background._backEffectGO, background._fontEffectGO);
}

// ---- rune and map views ----

void ChestRuneUI::SetupRune(int32_t amountRunes, const std::string& runeTypeText, const Sprite& runeIcon, Mathf::Color textColor) {
    // The same amount and type are written to several labels, so layered copies of a text stay
    // equal.
    for (Halvrek::UI::Text* text : _amountRuneTexts) SetText(text, "x" + std::to_string(amountRunes), textColor);
    for (Halvrek::UI::Text* text : _typeRuneTexts) SetText(text, runeTypeText, textColor);
    if (_runeImage) _runeImage->sprite = runeIcon;
}

void ChestRuneUI::RemapReferences(const Engine::CloneMap& map) { map.Remap(_typeRuneTexts, _amountRuneTexts, _runeImage); }

void ChestAccessMapUI::RemapReferences(const Engine::CloneMap& map) { map.Remap(_mapRootTransform, _mapBgImage); }

void ChestAccessMapUI::Setup(const std::string& code, const Sprite& mapBgSprite) {
    mapCode = code;
    if (_mapBgImage) _mapBgImage->sprite = mapBgSprite;
}

// ---- pooled chest icons ----

void BaseChestUI::Dispose() {
    // The scale is reset before the event, because SetScale may have changed it and the next user
    // of the pooled icon starts from 1. After the event the icon may already belong to the pool.
    transform().SetLocalScale({1, 1, 1});
    returnToPool_.Raise(*this);
}

// The icon sits at the new parent's origin, but its scale is kept.
void BaseChestUI::ChangeParent(Engine::Transform* parent) {
    transform().SetParent(parent);
    transform().SetLocalPosition({0, 0, 0});
}

void BaseChestUI::UpdateView(const Sprite& icon) {
    if (_iconImage) _iconImage->sprite = icon;
}

// Fills in only missing values, so keys and images set by hand survive. typeid of the object gives
// the derived class's name, which keeps different icon classes under separate pool keys.
void BaseChestUI::OnValidate() {
    if (_poolKey.empty()) _poolKey = Wire::DottedTypeName(typeid(*this));
    if (!_iconImage)
        if (Engine::GameObject* icon = Child(*this, "IconImage")) _iconImage = icon->GetComponent<Halvrek::UI::Image>();
}

// The previous effect is given back before the new one is attached to the effect root. A null
// effect just removes the old one.
void ChestUIWithEffect::UpdateView(const Sprite& icon, IPoolableGO* newEffect) {
    BaseChestUI::UpdateView(icon);
    if (effect) effect->Dispose();
    effect = newEffect;
    if (effect) effect->ChangeParent(_effectRoot);
}

void ChestUIWithEffect::UpdateView(const std::string& chestIcon, const std::string& effectName) {
    (void)effectName;
    BaseChestUI::UpdateView(chestIcon);
}

void ChestUIWithEffect::Dispose() {
    // The effect goes back first, so the chest does not enter the pool with it attached. Clearing
    // the pointer keeps a second Dispose from returning the same effect twice.
    if (effect) {
        effect->Dispose();
        effect = nullptr;
    }
    BaseChestUI::Dispose();
}

void ChestUIWithEffect::OnValidate() {
    if (!_effectRoot)
        if (Engine::GameObject* root = Child(*this, "EffectRoot")) _effectRoot = &root->transform();
    BaseChestUI::OnValidate();
}

// The stored position and scale are local values, so they are applied after the parent is set.
// Unlike a chest icon, an effect keeps its own offset instead of moving to the origin.
void ChestEffectUI::ChangeParent(Engine::Transform* parent) {
    transform().SetParent(parent);
    transform().SetLocalPosition(_position);
    transform().SetLocalScale(_scale);
}

// Takes the current local placement as the one that ChangeParent will restore.
void ChestEffectUI::UpdatePosition() {
    _position = transform().localPosition();
    _scale = transform().localScale();
}

void ChestEffectUI::OnValidate() {
    // A key that is already set ends the validation, so the placement is captured only together
    // with a new key. Later changes to it need a call to UpdatePosition.
    if (!_poolKey.empty()) return;
    // The object's name is part of the key because effects share one class: two templates named
    // Glow and Sparks get different keys.
    _poolKey = Wire::DottedTypeName(typeid(*this)) + "." + gameObject().name();
    UpdatePosition();
}

}  // namespace Halvrek::Client::Shop
