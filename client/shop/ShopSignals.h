#pragma once
// The shop's own signals, apart from its views so that the installers can declare them.
#include <optional>
#include <string>

#include "meta/model/shop/PurchasableProduct.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Shop {

// A tile's buy request.
struct BuyProductClickedSignal {
    SharedLogic::Shop::PurchasableProduct product;
    Engine::Transform* transform = nullptr;
    std::string renderTexture;  // the 3D preview of a new-card offer; empty for none
};

// A time-limited offer's countdown on its tile reached the offer's end.
struct ShopOfferEndedSignal {
    std::optional<std::string> productId;
    Wire::DateTime endSale;  // the end the tile counted down to
    SharedLogic::Shop::ShopItemCategory category = SharedLogic::Shop::ShopItemCategory::SpecialOffers;
};

}  // namespace Halvrek::Client::Shop
