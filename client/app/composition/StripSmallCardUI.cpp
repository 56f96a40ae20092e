/*
 * Forwards the strip's calls to the kit card on the same object, and does nothing, or answers with
 * an empty code, where that card is absent.
 */
#include "client/app/composition/StripSmallCardUI.h"

#include "client/ui/UIServices.h"
#include "client/ui/cards/SmallCardUI.h"

namespace Halvrek::Client {

// Looked up on each call and not cached, so a copied cell finds the card on its own object.
Halvrek::UI::SmallCardUI* StripSmallCardUI::Face() const {
    return gameObject().GetComponent<Halvrek::UI::SmallCardUI>();
}

void StripSmallCardUI::CustomInject(Cards::CardsDirector& cardsDirector, Progression::IUIDataProvider& uiDataProvider) {
    auto* face = Face();
    // A provider without IStripCardData leaves the card uninjected.
    const auto* source = dynamic_cast<const IStripCardData*>(&uiDataProvider);
    if (face && source) face->CustomInject(std::make_shared<UI::CardsDirectorLookup>(cardsDirector), source->CardData());
}

void StripSmallCardUI::Setup(const Cards::CardPrototype& prototype) {
    if (auto* face = Face()) face->Setup(prototype);
}

void StripSmallCardUI::SetAvailability() {
    if (auto* face = Face()) face->SetAvailability();
}

void StripSmallCardUI::Dispose() { gameObject().SetActive(false); }

std::string StripSmallCardUI::СardCode() const {
    auto* face = Face();
    return face ? face->CardCode() : std::string();
}

} // namespace Halvrek::Client
