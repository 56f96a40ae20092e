/*
 * Pairs a card record with a view made from the lobby factory's templates, for collection tiles
 * and deck cards. The two creating methods look the card up by code first, so an unknown code
 * returns false before the factory is asked; GetCollectionCard takes a card the caller already
 * holds. Each clears the out pointer on entry and sets the view up only once the factory has
 * delivered one, so use the view only when the result is true.
 */
#include "client/app/composition/CollectionCardViews.h"

#include "client/collection/CollectionCardUI.h"
#include "client/collection/DeckCardUI.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

using Factory = UI::Lobby::UICardFactory;

bool CollectionCardViews::TryCreateCollectionCardUI(const std::string& code, Engine::Transform* parent,
                                                    Collection::CollectionCardUI*& view) {
    view = nullptr;
    Cards::Card* card = cards_->GetCard(code);
    if (!card || !factory_->TryCreateCard(Factory::collectionCardAddress, parent, view) || !view) return false;
    view->Setup(card, trophyRoad_->GetCurrentArenaLevel(), 1);
    return true;
}

bool CollectionCardViews::GetCollectionCard(Cards::Card& card, Engine::Transform* parent, Collection::CollectionCardUI*& view) {
    view = nullptr;
    if (!factory_->TryGetCard(Factory::collectionCardAddress, parent, view) || !view) return false;
    view->Setup(&card, trophyRoad_->GetCurrentArenaLevel(), 1);
    view->ShowAvailableQuest();
    return true;
}

bool CollectionCardViews::TryCreateDeckCardUI(const std::string& code, int32_t copies, Engine::Transform* parent,
                                              Collection::DeckCardUI*& view) {
    view = nullptr;
    Cards::Card* card = cards_->GetCard(code);
    if (!card || !factory_->TryCreateCard(Factory::deckCardAddress, parent, view) || !view) return false;
    view->Setup(card, copies);
    // Neither this call nor the next takes the card, so both follow Setup, which hands it to the
    // view.
    view->SetAbilityCardOfCard();
    view->UpdateStatusPerksUpgrade();
    return true;
}

} // namespace Halvrek::Client
