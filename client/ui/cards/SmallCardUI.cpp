/*
 * Shows one card prototype and reports clicks on it by card code. Setup stores the code and rarity
 * data that SetAvailability and UpdateCopies later rely on, so it has to run before them. The
 * services come from InjectDependencies or CustomInject and may be null, in which case the methods
 * that need them return early. Dispose drops the listeners before the card goes back to its pool.
 */
#include "client/ui/cards/SmallCardUI.h"

#include "platform/di/DiContainer.h"

namespace Halvrek::UI {

// TryResolve is used so that a scope without these services still gets a card; the pointers are
// tested where they are used.
void SmallCardUI::InjectDependencies(DI::DiContainer& container) {
    cardsDirector = container.TryResolve<Client::UI::ICardsLookup>();
    uiDataProvider = container.TryResolve<Client::UI::Common::UIDataProvider>();
}

void SmallCardUI::CustomInject(std::shared_ptr<Client::UI::ICardsLookup> cards,
                               std::shared_ptr<Client::UI::Common::UIDataProvider> uiData) {
    cardsDirector = std::move(cards);
    uiDataProvider = std::move(uiData);
}

void SmallCardUI::Setup(const Client::Cards::CardPrototype& cardPrototype) {
    cardCode_ = cardPrototype.Code();
    // Without the data provider only the code is stored: pictures, cost and the click listener
    // stay as they were.
    if (!uiDataProvider) return;
    rarityData = uiDataProvider->GetCardRarityCommonData(cardPrototype.CardRarity());
    const auto& view = cardPrototype.View();
    const auto icon = uiDataProvider->GetCardTypeIcon(view._container._cardType);
    if (auto* image = _iconImage.Get(*this)) image->sprite = uiDataProvider->GetSpriteFromAtlas(view.smallIconRef);
    if (auto* cost = _costText.Get(*this)) cost->text = std::to_string(cardPrototype.Mana());
    if (auto* main = _mainAbilityImage.Get(*this)) main->sprite = icon._mainSprite;
    auto* second = _secondAbilityGO.Get(*this);
    if (!icon._secondarySprite.empty()) {
        if (auto* image = _secondAbilityImage.Get(*this)) image->sprite = icon._secondarySprite;
        if (second) second->SetActive(true);
    } else if (second) {
        // A pooled card may still show the second ability of its previous prototype.
        second->SetActive(false);
    }
    if (auto* button = _cardButton.Get(*this)) {
        // Setup can run repeatedly on one card. Id 0 means nothing is wired yet; otherwise the
        // former listener goes first, so one click raises OnClickCard once, not twice.
        if (clickListener_.id) button->onClick.RemoveListener(clickListener_.id);
        clickListener_.id = button->onClick.AddListener([this] {
            // The code is read at the time of the click, so it is the one from the latest Setup.
            if (OnClickCard.GetListenerCount() > 0) OnClickCard.Invoke(cardCode_);
        });
    }
    // Starts with the background for one copy; UpdateCopies replaces it when the count is known.
    if (auto* background = _cardBackgroundImage.Get(*this)) background->sprite = rarityData.GetHandCardBgSprite(1);
    for (auto* circle : {_mainAbilityBGImage.Get(*this), _secondAbilityBGImage.Get(*this)})
        if (circle) circle->sprite = rarityData._cardSpecCircleSprite;
}

void SmallCardUI::SetAvailability() {
    Client::Cards::Card* card = nullptr;
    if (!cardsDirector || !cardsDirector->TryGetCard(cardCode_, card) || !card) return;
    // A usable card gets a default material, which clears an earlier grayscale. SetMaterial writes
    // to the same icon, so the later of the two calls decides its look.
    if (auto* image = _iconImage.Get(*this)) image->material = card->CanUse() ? Material{} : _grayscaleMaterial;
}

void SmallCardUI::UpdateCopies(int32_t amountCopies, bool, const std::string&) {
    const bool shown = amountCopies > 0;
    if (auto* root = _root.Get(*this)) root->SetActive(shown);
    // With zero or fewer copies the card is only hidden, and its background keeps the last sprite.
    if (!shown) return;
    if (auto* background = _cardBackgroundImage.Get(*this)) background->sprite = rarityData.GetHandCardBgSprite(amountCopies);
}

void SmallCardUI::SetMaterial(const Material& material, bool status) {
    for (auto* image : {_iconImage.Get(*this), _typeImage.Get(*this), _cardBackgroundImage.Get(*this), _mainAbilityImage.Get(*this),
                        _secondAbilityImage.Get(*this), _mainAbilityBGImage.Get(*this), _secondAbilityBGImage.Get(*this),
                        _costBackgroundImage.Get(*this)})
        if (image) image->material = material;
    // The cost text takes no material; status picks its colour instead.
    if (auto* cost = _costText.Get(*this)) cost->color = status ? _activeCostColor : _inactiveCostColor;
}

void SmallCardUI::ShowSpec(bool status) {
    if (auto* spec = _specRoot.Get(*this)) spec->SetActive(status);
}

void SmallCardUI::ChangeParent(Engine::Transform* parent) {
    // Read before the parent changes, then restored, so the card does not jump on screen when it
    // moves between parents.
    const Engine::Vector3 world = transform().position();
    transform().SetParent(parent);
    transform().SetPosition(world);
}

void SmallCardUI::Dispose() {
    OnPointerDown.RemoveAllListeners();
    OnPointerUp.RemoveAllListeners();
    OnBeginDrag.RemoveAllListeners();
    OnDrag.RemoveAllListeners();
    OnEndDrag.RemoveAllListeners();
    OnClickCard.RemoveAllListeners();
    if (auto* button = _cardButton.Get(*this)) button->onClick.RemoveAllListeners();
    // The listener is already gone, so the next Setup must not try to remove it by its old id.
    clickListener_.id = 0;
    // Comes last, so the card is back in its pool only after its former users are unsubscribed.
    PoolableView::Dispose();
}

} // namespace Halvrek::UI
