#pragma once
// The shop screens' ports over the client's existing services, for the composition root to bind.
#include "client/services/PlayerResourceDirector.h"
#include "client/services/ShopDirector.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/ShopItemViewUI.h"

namespace Halvrek::Client::Shop {

class CurrencyDisplayServices final : public ICurrencyDisplayServices {
public:
    CurrencyDisplayServices(Services::PlayerResourceDirector& resources, UIAudioController& audio)
        : resources_(resources), audio_(audio) {}
    [[nodiscard]] int32_t Gold() const override { return resources_.Gold(); }
    [[nodiscard]] int32_t Gems() const override { return resources_.Gems(); }
    void PlayGoldReward() override { audio_.PlayGoldReward(); }
    void PlayGemReward() override { audio_.PlayGemReward(); }

private:
    Services::PlayerResourceDirector& resources_;
    UIAudioController& audio_;
};

class ShopTileServices final : public IShopTileServices {
public:
    ShopTileServices(Services::ShopDirector& shop, Services::PlayerResourceDirector& resources)
        : shop_(shop), resources_(resources) {}
    [[nodiscard]] bool IsProductNew(const PurchasableProduct& product) const override { return shop_.IsProductNew(product); }
    [[nodiscard]] int32_t TokenDoublers() const override { return resources_.TokenDoublers(); }

private:
    Services::ShopDirector& shop_;
    Services::PlayerResourceDirector& resources_;
};

}  // namespace Halvrek::Client::Shop
