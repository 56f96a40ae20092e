#pragma once
// The shop screen's mediator: builds the screen when it opens, turns a tile's buy press into a free,
// rewarded-ad or confirmed game-currency purchase through the shop director, reports a shortfall and
// jumps to the page selling the missing currency, refreshes the daily deals after an ad, and plays the
// rewards the model reports for a purchase. It never changes the model itself.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/services/RewardAnimationDirector.h"
#include "client/shop/ShopPanelViewUI.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::SharedLogic::MetaModels {
class MetaModel;
}
namespace Halvrek::Client {
class IMetaModelHolder;
}

namespace Halvrek::Client::Shop {

using ConfirmCallback = std::function<void(std::optional<PurchasableProduct>)>;

// The shop director's purchase side.
class IShopPurchases {
public:
    virtual ~IShopPurchases() = default;
    // False when the product cannot be bought; a bought product's rewards are reported within the call.
    virtual bool BuyProduct(const PurchasableProduct& product) = 0;
    virtual void PrepareShop() = 0;
};

// The lobby conductor's purchase confirmation dialog; it closes the dialog before answering.
class IShopDialogs {
public:
    virtual ~IShopDialogs() = default;
    virtual void OpenPurchaseConfirmDialog(const PurchasableProduct& product, const std::string& renderTexture,
                                           ConfirmCallback onConfirm) = 0;
};

// The purchase sounds.
class IShopPurchaseSounds {
public:
    virtual ~IShopPurchaseSounds() = default;
    virtual void PlayShopPurchaseForGems() = 0;
    virtual void PlayShopPurchaseForGold() = 0;
    virtual void PlayShopPurchaseForFree() = 0;
};

struct ShopScreenServices {
    ShopPageServices pages;
    IShopPurchases* purchases = nullptr;
    IShopDialogs* dialogs = nullptr;
    IShopPurchaseSounds* sounds = nullptr;
    ICurrencyDisplayServices* currencies = nullptr;
    Collection::IArenaLevelSource* trophyRoad = nullptr;
    IMetaModelHolder* metaModelDirector = nullptr;
    IRewardPanels* rewardPanels = nullptr;
    // The counters' fly-ins run on these; without them the counters only show their numbers.
    Engine::TweenManager* tweens = nullptr;
};

class ShopPanelMediatorUI final : public Client::UI::BaseMediatorUI<ShopPanelViewUI>, public Lobby::IShopPanel {
public:
    struct ProductStateResult {
        std::string productId;
        bool isSuccess = false;
    };

    ShopPanelMediatorUI(ShopPanelViewUI& view, ShopScreenServices services);
    // For the screen table: the services record as the container holds it.
    ShopPanelMediatorUI(ShopPanelViewUI& view, const std::shared_ptr<ShopScreenServices>& services)
        : ShopPanelMediatorUI(view, *services) {}
    ~ShopPanelMediatorUI() override;
    ShopPanelMediatorUI(const ShopPanelMediatorUI&) = delete;
    ShopPanelMediatorUI& operator=(const ShopPanelMediatorUI&) = delete;

    void Initialize() override;
    void SetStartPage(ShopItemCategory category) override;
    void Show() override;
    void Hide() override;

    Halvrek::UI::UIEvent<> OnShopUILoaded;

    void UpdateView(const std::string& productId);
    void UpdateProductState(const ProductStateResult& result) { UpdateView(result.productId); }
    void PlayRewardSound(SharedLogic::Shop::CurrencyType currency);

    // The reward groups held for each visual id since the screen was shown.
    [[nodiscard]] const std::map<int32_t, std::vector<RewardGroup>>& RewardGroupsForView() const { return rewardGroupsForView_; }
    [[nodiscard]] size_t RunningFlows();

private:
    Tasks::Task<void> BuildScreen();
    void OnClickItemPurchase(const BuyProductClickedSignal& signal);
    Tasks::Task<void> OnPurchaseForFree(PurchasableProduct product);
    Tasks::Task<void> OnPurchaseForAds(PurchasableProduct product);
    Tasks::Task<void> OnPurchaseForGameCurrency(PurchasableProduct product);
    Tasks::Task<void> OnAfterBuyProductEvent(PurchasableProduct product, int32_t visualId);
    void OnApplyRewardGroup(const std::vector<RewardGroup>& groups, int32_t visualId);
    Tasks::Task<void> ClickRefreshDailyDealsButton();
    // The shop state again, and the page of the offer that ran out built from it.
    Tasks::Task<void> OnOfferEnded(ShopOfferEndedSignal ended);
    static constexpr int OfferEndWaitSeconds = 60;
    void OnPlayCurrencyGainAnimation(SharedLogic::Shop::CurrencyType currency, int32_t amount, Mathf::Vector3 startPos);
    void SubscribeToMetaModelEvents(SharedLogic::MetaModels::MetaModel* model);
    void Start(Tasks::Task<void> flow);

    ShopScreenServices s_;
    std::unique_ptr<RewardAnimationDirector> rewardAnimation_;
    std::map<int32_t, std::vector<RewardGroup>> rewardGroupsForView_;
    std::set<ShopItemCategory> refreshing_;
    std::vector<Tasks::Task<void>> flows_;
    std::vector<Signals::SignalSubscription> shown_;
    Signals::SignalSubscription modelUpdatedAtStart_;
    int adsListener_ = 0;
    SharedLogic::MetaModels::MetaModel* subscribedModel_ = nullptr;
    uint64_t rewardToken_ = 0, buyToken_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Shop
