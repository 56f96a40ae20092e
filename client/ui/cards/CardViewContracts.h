#pragma once
// The card views of the collection, deck, chest and shop screens, as far as the card factory fills
// them. The screens provide the concrete views (Engine::Cloneable<TheirView, CollectionCardUI>, ...);
// the factory finds them on the templates by these bases.
#include <cstdint>

#include "client/services/Card.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/PoolableView.h"
#include "client/ui/common/UIDataAssets.h"

namespace Halvrek::Client::UI::Lobby {

using Common::Color;
using Common::Sprite;

class CollectionCardUI : public PoolableView {
public:
    // backgrounds: how many card backgrounds to show (1 for collection cards, 3 for progress rewards).
    using PoolableView::Setup; // the pool's one-time set-up
    virtual void Setup(Cards::Card& card, int32_t currentArenaLevel, int32_t backgrounds) = 0;
    virtual void ShowAvailableQuest() = 0;
};

class DeckCardUI : public Engine::Component {
public:
    virtual void Setup(Cards::Card& card, int32_t copies) = 0;
    // An empty second sprite hides the second ability.
    virtual void SetAbilityCard(const Sprite& specCircle, const Sprite& mainAbility, const Sprite& secondAbility) = 0;
    virtual void UpdateStatusPerksUpgrade() = 0;
};

class ChestCardUI : public Engine::Component {
public:
    virtual void Setup(Cards::Card& card, const Sprite& preview, const Sprite& largeIcon, const Sprite& stand, int32_t copies,
                       Color rarityNamesColor, Color rarityLevelColor) = 0;
    virtual void SetBackgroundCard(const Sprite& background, const Sprite& cardBack, int32_t copies) = 0;
    virtual void SetAbilityCard(const Sprite& specCircle, const Sprite& mainAbility, const Sprite& secondAbility) = 0;
};

// Renders a 3D model on its stage into a texture, for shop tiles.
class ShopProductUnitViewer : public Engine::Component {
public:
    virtual void SetupScene(const ObjectTemplate& model, const ObjectTemplate& stage, float startAngle, const AssetRef& renderTexture) = 0;
};

} // namespace Halvrek::Client::UI::Lobby
