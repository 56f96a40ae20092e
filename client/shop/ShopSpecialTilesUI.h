#pragma once
// Two special shop tiles: the supply pack, which pays part of its reward at once and the rest on
// later claim days, and the war pass, which presents the current season.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/shop/ShopItemViewUI.h"
#include "meta/model/shop/SupplyPackState.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client::Shop {

using SupplyPackState = SharedLogic::MetaModels::Shop::SupplyPackState;

// The shop director's supply-pack side and the meta clock.
class IShopSupplyPacks {
public:
    virtual ~IShopSupplyPacks() = default;
    // None while the player does not own the pack.
    [[nodiscard]] virtual std::optional<SupplyPackState> GetSupplyPackState(const std::string& productId) const = 0;
    [[nodiscard]] virtual Wire::DateTime GetNow() const = 0;
};

// The war-pass season as the shop tile shows it.
class IShopWarPassSeason {
public:
    virtual ~IShopWarPassSeason() = default;
    [[nodiscard]] virtual int32_t CurrentSeasonId() const = 0;
    [[nodiscard]] virtual Wire::TimeSpan CurrentSeasonTimeLeft() const = 0;
    [[nodiscard]] virtual std::string GetSeasonCode(int32_t seasonId, bool includeNamePart, int32_t namePart) const = 0;
};

class ShopItemSupplyPackViewUI final : public Engine::Cloneable<ShopItemSupplyPackViewUI, ShopItemViewUIBase> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    static constexpr float CurrentDayScale = 1.3f;

    Halvrek::UI::Text* title = nullptr;
    Engine::RectTransform* descriptionObject = nullptr;
    Halvrek::UI::Text* description = nullptr;
    Halvrek::UI::Text* rewardAmountText = nullptr;
    Engine::GameObject* labelRewardInstantly = nullptr;
    Halvrek::UI::Text* labelRewardInstantlyText = nullptr;
    Engine::GameObject* timeLimitObject = nullptr;
    IRichTextTimer* timeLimitTimer = nullptr;
    Engine::GameObject* specialOfferLabel = nullptr;
    Halvrek::UI::Text* specialOfferLabelText = nullptr;
    Engine::GameObject* priceObject = nullptr;
    Halvrek::UI::Text* priceText = nullptr;
    Engine::GameObject* oldPrice = nullptr;
    Halvrek::UI::Text* oldPriceText = nullptr;
    Engine::GameObject* daysObject = nullptr;
    std::vector<Engine::Transform*> days;  // each with an image and a text in its children
    Engine::GameObject* timerObject = nullptr;
    IRichTextTimer* timerToNextDay = nullptr;
    std::string dayClaimedSprite, currentDaySprite, nextDaySprite, bgFreeSprite, bgNotAvailableSprite;
    Halvrek::UI::Image* buttonImage = nullptr;
    Halvrek::UI::Button* buyButton = nullptr;
    Engine::GameObject* newLabel = nullptr;

    void Init(const PurchasableProduct& p, std::optional<SupplyPackState> state, IShopSupplyPacks& packs, Signals::SignalHub& hub,
              IShopTileServices& shop);
    void UpdateState(const PurchasableProduct& p) override;
    void UpdateDaysState(const std::optional<SupplyPackState>& state, const IShopSupplyPacks& packs);
    void UpdateTimer(const std::optional<SupplyPackState>& state, const IShopSupplyPacks& packs);
    void SetupTimeLimitView(const PurchasableProduct& p);
    [[nodiscard]] const std::optional<SupplyPackState>& State() const { return supplyPackState; }

private:
    std::optional<SupplyPackState> supplyPackState;
    IShopSupplyPacks* packs_ = nullptr;
    Signals::SignalHub* hub_ = nullptr;
    IShopTileServices* shop_ = nullptr;
};

class ShopItemWarpassViewUI final : public Engine::Cloneable<ShopItemWarpassViewUI, ShopItemViewUIBase> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    Halvrek::UI::Text* title = nullptr;
    Halvrek::UI::Text* description = nullptr;
    Halvrek::UI::Text* seasonText = nullptr;
    Halvrek::UI::Text* seasonEndsText = nullptr;

    void Init(const PurchasableProduct& p, IShopWarPassSeason& warPass, Signals::SignalHub& hub);
    void UpdateState(const PurchasableProduct& p) override;
    [[nodiscard]] static std::string GetTimeText(Wire::TimeSpan timeLeft);

private:
    IShopWarPassSeason* warPass_ = nullptr;
    Signals::SignalHub* hub_ = nullptr;
};

}  // namespace Halvrek::Client::Shop
