/*
 * Surrounds the shop screen with small fakes that a test steers through public fields and reads
 * back afterwards. The catalogue, ads and purchases decide what the screen is told next, while the
 * dialogs, sounds and tile assets keep lists of what it asked for. A test fills the catalogue,
 * opens the screen on a page, presses a product and, where a confirmation is needed, calls the
 * stored dialog answer itself. Fields may change between two steps, since the fakes read them at
 * each call.
 */
#pragma once
// The shop screen over real cards and a real model, with scripted catalogue, tile templates, ads,
// purchases and confirmation dialog.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/popups/LobbyPopups.h"
#include "client/shop/ShopPanelMediatorUI.h"
#include "platform/log/EngineLog.h"
#include "meta/model/MetaModelForward.h"
#include "tests/client/collection/CollectionViews.h"

namespace Halvrek::Testing {

namespace Shop = Client::Shop;
using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::ShopItemCategory;
using RewardType = SharedLogic::Source::RewardData::RewardType;

// Makes an active product for one page, priced 40 and rewarding 100 gold. Tests expect those two
// numbers again as the charge and the gain. The template key chooses how loading its tile turns
// out.
inline Shop::PurchasableProduct Product(std::string id, ShopItemCategory category, CurrencyType currency = CurrencyType::Gold,
                                        std::string key = "UI/Shop/Tile") {
    Shop::PurchasableProduct p;
    p.productId = std::move(id);
    p.isActive = true;
    p.category = category;
    p.currency = currency;
    p.price = "40";
    p.itemTemplateKey = std::move(key);
    SharedLogic::Source::RewardData::BaseReward r;
    r.RewardType = RewardType::Gold;
    r.Value = 100;
    p.reward = r;
    p.ftpBonusMultiplier = 1;
    return p;
}

class ScriptedCatalogue final : public Shop::IShopCatalogue {
public:
    // Both lists are returned as copies, so a change to the fields reaches the screen when it next
    // asks. The daily list is separate from the full one.
    std::vector<Shop::PurchasableProduct> GetAll() const override { return all; }
    std::vector<Shop::PurchasableProduct> GetDailyProducts() const override { return daily; }
    std::vector<Shop::PurchasableProduct> all, daily;
};

// "UI/Shop/Tile" loads the tile, "UI/Shop/Broken" is a valid handle without object, anything else is
// an invalid handle.
class ScriptedTileAssets final : public Shop::IShopTileAssets {
public:
    Load LoadAssetByKeyAsync(const std::string& key) override {
        Load load;
        load.handle = ++next;
        // Only this one key gives an invalid handle. Another key without an entry gives a valid
        // handle with a null asset.
        load.valid = key != "UI/Shop/Missing";
        const Engine::GameObject* asset = key == "UI/Shop/Tile" ? tile : nullptr;
        // An entry in extra wins over the standard tile, even for the same key.
        if (auto it = extra.find(key); it != extra.end()) asset = it->second;
        // The task is already finished, so no load keeps the screen waiting.
        load.asset = Tasks::FromResult(asset);
        // Requests with an invalid handle are listed too, which is what the test compares with the
        // number of released handles.
        loads.push_back(key);
        return load;
    }
    void ReleaseHandle(int64_t handle) override { released.push_back(handle); }
    const Engine::GameObject* tile = nullptr;
    std::map<std::string, const Engine::GameObject*> extra;
    int64_t next = 0;
    std::vector<std::string> loads;
    std::vector<int64_t> released;
};

class ScriptedAds final : public Shop::IShopScreenAds {
public:
    int32_t CountClaimToday(Shop::AdsRewardType) const override { return claims; }
    int32_t MaxCountClaimToday(Shop::AdsRewardType) const override { return limit; }
    // The attempt is recorded whether or not the ad is watched. For a watched ad the count rises
    // before onClaim runs, so a callback that reads the claims sees the new number. The task
    // completes in both cases.
    Tasks::Task<void> ClaimAdsReward(Shop::AdsRewardType type, std::function<void()> onClaim) override {
        claimed.push_back(type);
        if (watched) {
            ++claims;
            onClaim();
        }
        return Tasks::CompletedTask();
    }
    int32_t claims = 0, limit = 3;
    bool watched = true;
    std::vector<Shop::AdsRewardType> claimed;
};

class ScriptedTileServices final : public Shop::IShopTileServices {
public:
    bool IsProductNew(const Shop::PurchasableProduct&) const override { return false; }
    int32_t TokenDoublers() const override { return 9; }
};

class ScriptedCurrencies final : public Shop::ICurrencyDisplayServices {
public:
    int32_t Gold() const override { return 120; }
    int32_t Gems() const override { return 7; }
    void PlayGoldReward() override {}
    void PlayGemReward() override {}
};

class ScriptedArena final : public Col::IArenaLevelSource {
public:
    int32_t GetCurrentArenaLevel() const override { return 1; }
};

// Hands out no chest panel, so callers receive null from each open call.
class ScriptedPanels final : public Client::IRewardPanels {
public:
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const Client::RewardGroup&, bool) override { return nullptr; }
    std::shared_ptr<Client::IChestPanel> OpenChestPanel(const Client::BaseReward&, bool) override { return nullptr; }
    std::shared_ptr<Client::IChestPanel> OpenChestPanelOnTop(const Client::RewardGroup&, bool) override { return nullptr; }
    void ShowBuyWarPassAnimation(const std::string&, int) override {}
};

class ScriptedDialogs final : public Shop::IShopDialogs {
public:
    // Opening answers nothing; the callback waits until the test calls it with a product to
    // confirm or nullopt to close. There is one slot, so a later dialog replaces an earlier
    // unanswered callback.
    void OpenPurchaseConfirmDialog(const Shop::PurchasableProduct& product, const std::string&, Shop::ConfirmCallback onConfirm) override {
        opened.push_back(product.productId.value_or(""));
        answer = std::move(onConfirm);
    }
    std::vector<std::string> opened;
    Shop::ConfirmCallback answer;
};

class ScriptedSounds final : public Shop::IShopPurchaseSounds {
public:
    void PlayShopPurchaseForGems() override { played.push_back("gems"); }
    void PlayShopPurchaseForGold() override { played.push_back("gold"); }
    void PlayShopPurchaseForFree() override { played.push_back("free"); }
    std::vector<std::string> played;
};

// Buys when affordable: reports the reward groups, then the purchase, under one visual id, as the
// bound command does.
class ScriptedPurchases final : public Shop::IShopPurchases {
public:
    // Keeps a reference, so the model has to outlive this object.
    explicit ScriptedPurchases(SharedLogic::MetaModels::MetaModel& model) : model_(model) {}
    bool BuyProduct(const Shop::PurchasableProduct& product) override;
    void PrepareShop() override { ++prepared; }
    // Switches for the next purchase: whether it succeeds, and whether it reports reward groups.
    bool affordable = true, withRewards = true;
    int32_t visualId = 0, prepared = 0;
    // Lists attempts, refused ones included: the test for an unaffordable purchase finds its
    // product here.
    std::vector<Shop::PurchasableProduct> bought;

private:
    SharedLogic::MetaModels::MetaModel& model_;
};

class ShopPanelRig : public CollectionRig {
public:
    static constexpr ShopItemCategory Pages[] = {ShopItemCategory::SpecialOffers, ShopItemCategory::DailyOffers,
                                                 ShopItemCategory::Gems, ShopItemCategory::Gold, ShopItemCategory::Chests};

    ShopPanelRig();
    ~ShopPanelRig();

    void Open(ShopItemCategory start = ShopItemCategory::SpecialOffers);
    [[nodiscard]] std::vector<std::string> TileIds(ShopItemCategory c) const;
    [[nodiscard]] const Shop::ItemsCategory& Page(ShopItemCategory c) const;
    [[nodiscard]] ShopItemCategory CurrentPage() const;
    void Press(const Shop::PurchasableProduct& p);

    LiveCardFactory factory;
    ScriptedCatalogue catalogue;
    ScriptedTileAssets assets;
    ScriptedAds ads;
    ScriptedTileServices tileServices;
    ScriptedCurrencies currencies;
    ScriptedArena arena;
    ScriptedPanels panels;
    ScriptedDialogs dialogs;
    ScriptedSounds sounds;
    ScriptedPurchases purchases;
    Shop::ShopScreenServices services;
    Shop::ShopPanelViewUI* view = nullptr;
    // Declared after the fakes, so it is destroyed before them.
    std::unique_ptr<Shop::ShopPanelMediatorUI> mediator;
    Signals::SignalSubscription spend, gained;
    // A purchase that animates adds three entries to gains, for gold, gems and token doublers, and
    // one to spent.
    std::vector<int32_t> spent, gains;
    // Counts finished builds of the shop: 1 after opening, 2 after a full rebuild.
    int loaded = 0;
};

}  // namespace Halvrek::Testing
