#pragma once
// The shop's own signals, apart from its views so that the installers can declare them.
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

}  // namespace Halvrek::Client::Shop
