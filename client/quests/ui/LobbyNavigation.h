#pragma once
// What the war-pass screens need of the lobby's screen conductor.
#include <string>

#include "meta/model/shop/ShopItemCategory.h"

namespace Halvrek::Client::WarPass {

class ILobbyNavigation {
public:
    virtual ~ILobbyNavigation() = default;
    // Closes the top panel of the lobby's stack.
    virtual void ClosePanel() = 0;
    // Opens the shop at the category, hiding all other panels.
    virtual void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) = 0;
    // Opens the level-skip confirmation panel on top of the stack.
    virtual void OpenConfirmationPanel() = 0;
};

}  // namespace Halvrek::Client::WarPass
