#pragma once
// The collection's card views made by the lobby's card factory: the collection and drag views are the
// collection's own components on the factory's card templates, set up with the player's card.
#include <memory>
#include <string>

#include "client/collection/CollectionPorts.h"

namespace Halvrek::Client {

namespace Cards {
class CardsDirector;
}
namespace Services {
class TrophyRoadSystem;
}
namespace UI::Lobby {
class UICardFactory;
}

class CollectionCardViews final : public Collection::IUICardFactory {
public:
    CollectionCardViews(std::shared_ptr<UI::Lobby::UICardFactory> factory, std::shared_ptr<Cards::CardsDirector> cards,
                        std::shared_ptr<Services::TrophyRoadSystem> trophyRoad)
        : factory_(std::move(factory)), cards_(std::move(cards)), trophyRoad_(std::move(trophyRoad)) {}
    // False for an unknown card or a template without the collection's view.
    bool TryCreateCollectionCardUI(const std::string& code, Engine::Transform* parent, Collection::CollectionCardUI*& view) override;
    bool GetCollectionCard(Cards::Card& card, Engine::Transform* parent, Collection::CollectionCardUI*& view) override;
    bool TryCreateDeckCardUI(const std::string& code, int32_t copies, Engine::Transform* parent, Collection::DeckCardUI*& view) override;

private:
    std::shared_ptr<UI::Lobby::UICardFactory> factory_;
    std::shared_ptr<Cards::CardsDirector> cards_;
    std::shared_ptr<Services::TrophyRoadSystem> trophyRoad_;
};

} // namespace Halvrek::Client
