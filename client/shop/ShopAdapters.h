/*
 * Wraps the client's directors, audio controller, clock and war pass system behind the narrow
 * interfaces the shop screens use. Calls are largely passed straight on; the catalogue and supply
 * pack adapters also turn pointers into values, so that a screen holds its own copies and meets no
 * null entry. The adapters keep references and no state of their own, so the services must outlive
 * them.
 */
#pragma once
// The shop screens' ports over the client's existing services, for the composition root to bind.
#include "client/quests/WarPassSystem.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/ShopDirector.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/ShopItemViewUI.h"
#include "client/shop/ShopPanelMediatorUI.h"
#include "client/shop/ShopSpecialTilesUI.h"

namespace Halvrek::Client::Shop {

// Joins two services in one port: the amounts come from the resource director, the reward sounds
// from the audio controller. Amounts are read anew on each call and not cached here.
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

class ShopCatalogue final : public IShopCatalogue {
public:
    explicit ShopCatalogue(Services::ShopDirector& shop) : shop_(shop) {}
    [[nodiscard]] std::vector<PurchasableProduct> GetAll() const override {
        std::vector<PurchasableProduct> all;
        // Null entries are left out and the rest keep their order, so the result can be shorter
        // than the director's list.
        for (const PurchasableProduct* p : shop_.GetProducts().GetAll())
            if (p) all.push_back(*p);
        return all;
    }
    [[nodiscard]] std::vector<PurchasableProduct> GetDailyProducts() const override {
        std::vector<PurchasableProduct> daily;
        auto& list = shop_.GetDailyProducts();
        // Without a daily list the result is an empty vector, the same as for a list with no
        // products.
        if (list)
            for (auto& p : *list)
                if (p.Get()) daily.push_back(*p.Get());
        return daily;
    }

private:
    Services::ShopDirector& shop_;
};

// The director's answer to BuyProduct goes back unchanged; nothing is retried or checked here.
class ShopPurchases final : public IShopPurchases {
public:
    explicit ShopPurchases(Services::ShopDirector& shop) : shop_(shop) {}
    bool BuyProduct(const PurchasableProduct& product) override { return shop_.BuyProduct(product); }
    void PrepareShop() override { shop_.PrepareShop(); }

private:
    Services::ShopDirector& shop_;
};

class ShopPurchaseSounds final : public IShopPurchaseSounds {
public:
    explicit ShopPurchaseSounds(UIAudioController& audio) : audio_(audio) {}
    void PlayShopPurchaseForGems() override { audio_.PlayShopPurchaseForGems(); }
    void PlayShopPurchaseForGold() override { audio_.PlayShopPurchaseForGold(); }
    void PlayShopPurchaseForFree() override { audio_.PlayShopPurchaseForFree(); }

private:
    UIAudioController& audio_;
};

class ShopSupplyPacks final : public IShopSupplyPacks {
public:
    ShopSupplyPacks(Services::ShopDirector& shop, Services::IMetaClock& clock) : shop_(shop), clock_(clock) {}
    [[nodiscard]] std::optional<SupplyPackState> GetSupplyPackState(const std::string& productId) const override {
        const SupplyPackState* state = shop_.GetSupplyPackState(productId);
        // A pack the director has no state for gives nullopt. Otherwise the state is copied and
        // does not follow later changes, so callers ask again for a newer one.
        return state ? std::optional<SupplyPackState>(*state) : std::nullopt;
    }
    [[nodiscard]] Wire::DateTime GetNow() const override { return clock_.GetNow(); }

private:
    Services::ShopDirector& shop_;
    Services::IMetaClock& clock_;
};

class ShopWarPassSeason final : public IShopWarPassSeason {
public:
    explicit ShopWarPassSeason(WarPass::WarPassSystem& warPass) : warPass_(warPass) {}
    [[nodiscard]] int32_t CurrentSeasonId() const override { return warPass_.CurrentSeasonId(); }
    [[nodiscard]] Wire::TimeSpan CurrentSeasonTimeLeft() const override { return warPass_.CurrentSeasonTimeLeft(); }
    [[nodiscard]] std::string GetSeasonCode(int32_t seasonId, bool includeNamePart, int32_t namePart) const override {
        // This is a static call: the season id passed in decides the code, and the held system
        // plays no part.
        return WarPass::WarPassSystem::GetSeasonCode(seasonId, includeNamePart, namePart);
    }

private:
    WarPass::WarPassSystem& warPass_;
};

}  // namespace Halvrek::Client::Shop
