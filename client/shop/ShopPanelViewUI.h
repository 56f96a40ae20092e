#pragma once
// The shop screen's view: one page per shop category in a horizontal pager with a tab per page, each
// page filled with product tiles from downloaded tile templates; empty pages are hidden. It also offers
// the fades, loaders and messages the mediator's flows await. Every decision about buying is the
// mediator's.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/main/LobbyWidgets.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/shop/ShopItemViewUI.h"
#include "client/shop/ShopSpecialTilesUI.h"
#include "client/ui/MediatorUI.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Lobby {
class MessageDisplayUI;
}

namespace Halvrek::Client::Shop {

using ShopItemCategory = SharedLogic::Shop::ShopItemCategory;
using AdsRewardType = Lobby::AdsRewardType;

// The product id of the ad chest, which is never sold as a tile.
inline constexpr const char* AdsChestProductId = "local.halvrek.adsChest";

// The shop's catalogue as the screen reads it.
class IShopCatalogue {
public:
    virtual ~IShopCatalogue() = default;
    // Every product in catalogue order (missing entries left out).
    [[nodiscard]] virtual std::vector<PurchasableProduct> GetAll() const = 0;
    // Today's daily offers, as listed.
    [[nodiscard]] virtual std::vector<PurchasableProduct> GetDailyProducts() const = 0;
};

// The downloaded tile templates, loaded into the destroy-on-clear pool.
class IShopTileAssets {
public:
    struct Load {
        int64_t handle = 0;
        bool valid = false;
        // The loaded template; none when the load failed.
        Tasks::Task<const Engine::GameObject*> asset;
    };
    virtual ~IShopTileAssets() = default;
    virtual Load LoadAssetByKeyAsync(const std::string& key) = 0;
    virtual void ReleaseHandle(int64_t handle) = 0;
};

// The daily-deals and shop-product ad counters and claims.
class IShopScreenAds {
public:
    virtual ~IShopScreenAds() = default;
    [[nodiscard]] virtual int32_t CountClaimToday(AdsRewardType type) const = 0;
    [[nodiscard]] virtual int32_t MaxCountClaimToday(AdsRewardType type) const = 0;
    // Shows an ad when allowed; onClaim runs only when it was watched to the end.
    virtual Tasks::Task<void> ClaimAdsReward(AdsRewardType type, std::function<void()> onClaim) = 0;
};

// What building the pages needs.
struct ShopPageServices {
    IShopCatalogue* catalogue = nullptr;
    IShopTileAssets* assets = nullptr;
    Collection::IUICardFactory* cardFactory = nullptr;
    Cards::CardsDirector* cardsDirector = nullptr;
    IShopTileServices* tileServices = nullptr;
    Collection::IUIDataProvider* uiDataProvider = nullptr;
    IShopAdsRewards* tileAds = nullptr;
    IShopScreenAds* ads = nullptr;
    IShopSupplyPacks* supplyPacks = nullptr;
    IShopWarPassSeason* warPass = nullptr;
    ShopTilePictures pictures;
    Signals::SignalHub* signalHub = nullptr;
};

// The marker by which the pager finds a category's page.
class ShopCategory final : public Engine::Cloneable<ShopCategory> {
public:
    ShopItemCategory category = ShopItemCategory::Gems;
};

// The horizontally snapping page scroller with its tab toggles. The active pages stand side by side in
// their common parent, one pager width plus the gap apart; the parent moves so that the current page
// sits where the pager is. The active tabs, in order, belong to the active pages, in order.
class CategoryPager final : public Engine::Cloneable<CategoryPager> {
public:
    CategoryPager() = default;
    // A copy listens to its own tabs once it is enabled.
    CategoryPager(const CategoryPager& other)
        : Cloneable(other), pages(other.pages), toggles(other.toggles), pageGap(other.pageGap),
          lockTabUpdate(other.lockTabUpdate), currentPage(other.currentPage) {}
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    std::vector<Engine::RectTransform*> pages;
    std::vector<Halvrek::UI::Toggle*> toggles;
    // Room between two pages side by side.
    float pageGap = 120;
    // Stops the highlighted tab from following the current page.
    bool lockTabUpdate = false;
    int32_t currentPage = 0;
    int32_t reinitializations = 0;

    void OnEnable() override;
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Update() override;
    void OnDestroy() override;

    void Reinitialize();
    // Among the active pages in order, the first marked with the category; the first active page otherwise.
    void GoToPage(ShopItemCategory category);
    // The active page at that index (clamped) comes on screen.
    void ShowPage(int32_t index);
    void SetPages(std::vector<Engine::RectTransform*> newPages);
    [[nodiscard]] std::vector<Engine::RectTransform*> ActivePages() const;
    [[nodiscard]] std::vector<Halvrek::UI::Toggle*> ActiveToggles() const;

private:
    // Places the pages side by side and the current one on screen.
    void Place();
    void HighlightTab();
    void Listen();
    std::vector<std::pair<Engine::Ref<Halvrek::UI::Toggle>, int>> listeners_;
};

// A tab's label animation.
class ShopCategoryAnim_Toggle final : public Engine::Cloneable<ShopCategoryAnim_Toggle> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    Halvrek::UI::Toggle* toggle = nullptr;
    Halvrek::UI::Text* text = nullptr;
    float animDuration = 0.5f;
    Mathf::Color colorOn{1, 1, 1, 1}, colorOff{0.5f, 0.5f, 0.5f, 1};
    float sizeOn = 1.1f, sizeOff = 1.0f;
    Engine::TweenManager* tweens = nullptr;

    ShopCategoryAnim_Toggle() = default;
    // A copy listens to its own toggle once it is enabled; it runs none of the original's tweens.
    ShopCategoryAnim_Toggle(const ShopCategoryAnim_Toggle& other)
        : Cloneable(other), toggle(other.toggle), text(other.text), animDuration(other.animDuration), colorOn(other.colorOn),
          colorOff(other.colorOff), sizeOn(other.sizeOn), sizeOff(other.sizeOff), tweens(other.tweens) {}

    void OnEnable() override;
    void OnDestroy() override;

private:
    void Apply(bool on);
    int listener_ = 0;
    Engine::TweenHandle colorTween_, scaleTween_;
};

struct ItemsCategory {
    ShopItemCategory category = ShopItemCategory::Gems;
    Engine::RectTransform* itemsContainer = nullptr;  // first child: the "Header" object
    Halvrek::UI::Toggle* categoryToggle = nullptr;
};

class ShopPanelViewUI final : public Engine::Cloneable<ShopPanelViewUI, Client::UI::BaseViewUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    static constexpr float LoaderFade = 0.2f;
    static constexpr float ShopFadeIn = 0.6f;
    static constexpr float ShopFadeInDelay = 0.2f;
    static constexpr float ShopFadeOut = 0.2f;
    static constexpr float AdsButtonRoom = -110.0f;

    Halvrek::UI::Button* _backButton = nullptr;
    Halvrek::UI::Button* homeButton = nullptr;
    CategoryPager* pager = nullptr;
    CurrencyDisplayUI* currencyDisplayUI = nullptr;
    Halvrek::UI::CanvasGroup* loader = nullptr;  // its first child is the spinner
    Engine::GameObject* defaultLoader = nullptr;
    Lobby::MessageDisplayUI* messageDisplayUI = nullptr;
    TokenDoublersAnimationUI* tokenDoublersAnimationUi = nullptr;
    Engine::RectTransform* dailyDealsHeader = nullptr;
    Halvrek::UI::Button* dailyDealsAdsButton = nullptr;
    Halvrek::UI::CanvasGroup* shopCanvasGroup = nullptr;
    Halvrek::UI::CanvasGroup* paginationCanvasGroup = nullptr;
    std::vector<ItemsCategory> categories;

    ShopItemCategory startPage = ShopItemCategory::SpecialOffers;
    Halvrek::UI::UIEvent<> OnClickAdsButton;

    ShopPanelViewUI() = default;
    ShopPanelViewUI(const ShopPanelViewUI& other);

    // A clone takes its widgets, and each category's page (the object marked with that category), from
    // its own objects of the fields' names; a field with no such object keeps its reference.
    void Awake() override;
    // The first activation hides the shop until it fades in and hooks the ad button.
    void OnEnable() override;
    void OnDestroy() override;

    [[nodiscard]] Halvrek::UI::Button* BackButton() const { return _backButton; }
    [[nodiscard]] Halvrek::UI::Button* HomeButton() const { return homeButton; }
    [[nodiscard]] CurrencyDisplayUI* CurrencyDisplay() const { return currencyDisplayUI; }
    [[nodiscard]] bool Destroyed() const { return destroy_ && destroy_->IsCancellationRequested(); }
    [[nodiscard]] const std::vector<Engine::Ref<ShopItemViewUIBase>>& SpawnedItemViews() const { return spawnedItemViews_; }

    Tasks::Task<void> GenerateProductsUI(ShopPageServices services, int32_t arenaLevel);
    Tasks::Task<void> SpawnProductsViewByCategory(ShopPageServices services, int32_t arenaLevel, ItemsCategory itemsCategory);
    void InitializeProductView(Engine::GameObject& instance, const PurchasableProduct& product, const ShopPageServices& services,
                               int32_t arenaLevel);
    Tasks::Task<void> RebuildProducts();
    // The category's tiles made again from the catalogue as it is now; a page left empty is hidden.
    Tasks::Task<void> RespawnCategory(ShopPageServices services, int32_t arenaLevel, ShopItemCategory category);
    void ClearSpawnedCategory(ShopItemCategory category);
    // The pager's pages: the categories shown.
    void SetPagerPages();
    void RemoveChildItems(Engine::Transform& parent);
    void HideEmptyCategory(const ItemsCategory& itemsCategory);
    void ShowCategory(const ItemsCategory& itemsCategory);
    void GoToPage(ShopItemCategory category);
    void SetStartPage(ShopItemCategory category) { startPage = category; }
    [[nodiscard]] ShopItemViewUIBase* GetItemUI(const std::string& productId) const;
    void UpdateView(const std::string& productId, const IShopCatalogue& catalogue);
    Tasks::Task<void> OpenLoader(bool showAnimation);
    Tasks::Task<void> HideLoader();
    // The default loader is off in the template and shows while the shop builds for the first time.
    void ShowDefaultLoader();
    void HideDefaultLoader();
    Tasks::Task<void> OpenShopByFade();
    Tasks::Task<void> HideShopByFade();
    void SetActiveAdsButton(const IShopScreenAds& ads);
    void ShowNotEnoughMoneyPopup();
    void ShowMessage(const std::string& text);
    void UpdateGoldAndGems(int32_t gold, int32_t gems);
    void PlayGoldRewardAnim(int32_t amount, Engine::Vector3 startPos);
    void PlayGemRewardAnim(int32_t amount, Engine::Vector3 startPos);
    void PlayAddTokenDoublersAnim(int32_t amount, int32_t current, Engine::Vector3 startPos);
    Tasks::Task<const Engine::GameObject*> LoadItemUIAsset(IShopTileAssets& assets, const PurchasableProduct& product);

private:
    bool defaultLoaderHidden_ = false;
    Tasks::Task<void> WaitFrames(int frames);
    Tasks::Task<void> Fade(std::vector<Halvrek::UI::CanvasGroup*> groups, float to, float duration, float delay);

    std::vector<Engine::Ref<ShopItemViewUIBase>> spawnedItemViews_;
    std::vector<std::function<void()>> releaseHandleActions_;
    std::shared_ptr<Tasks::CancellationTokenSource> destroy_ = std::make_shared<Tasks::CancellationTokenSource>();
    int adsListener_ = 0;
    bool activated_ = false;
};

}  // namespace Halvrek::Client::Shop
