/*
 * Builds and animates the shop's pages. A category's products are read from the catalogue, their
 * templates loaded, and one tile instantiated for each loaded template inside the category's
 * container; the visible containers then become the pager's pages, matched to the tabs by
 * position. Tiles are remembered in spawnedItemViews_ so that a later product change can find
 * them. The coroutines copy destroy_ before waiting and test it afterwards, because the view may
 * be destroyed in between. Asset handles are collected along the way and released with the view.
 */
#include "client/shop/ShopPanelViewUI.h"

#include <algorithm>
#include <map>

#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Shop {
namespace {

using RewardType = SharedLogic::Source::RewardData::RewardType;
using SharedLogic::Shop::CurrencyType;

std::string IdOf(const PurchasableProduct& p) { return p.productId.value_or(std::string()); }

// The right edge's offset from the parent's right edge, as offsetMax.x of a rectangle stretched across its
// parent, with the left edge kept: the header keeps its place and leaves that much room at its right.
void SetOffsetMaxX(Engine::RectTransform& rect, float x) {
    // With a parent 1000 wide and a rectangle 800 wide, both with pivot 0.5 and the rectangle at
    // 0, the edges are at 500 and 400. For x = -60 delta is 40: the width becomes 840 and the
    // position 20, so the right edge is at 440 and the left still at -400. Repeating the call
    // gives a delta of 0. A parent that is no rectangle counts as having its right edge at 0.
    const auto* parent = dynamic_cast<const Engine::RectTransform*>(rect.parent());
    const float parentRight = parent ? parent->sizeDelta.x * (1 - parent->pivot.x) : 0.0f;
    const Engine::Vector3 at = rect.localPosition();
    const float right = at.x + rect.sizeDelta.x * (1 - rect.pivot.x);
    const float delta = parentRight + x - right;
    rect.sizeDelta.x += delta;
    rect.SetLocalPosition({at.x + delta * rect.pivot.x, at.y, at.z});
}

}  // namespace

// Brings the pager in line with its pages after some were shown, hidden or replaced.
void CategoryPager::Reinitialize() {
    ++reinitializations;
    Listen();
    const auto active = ActivePages();
    // The index counts active pages, so it can fall off the end when one is hidden: on index 4 of
    // five pages, hiding one gives 3. With no active page it becomes 0.
    currentPage = std::clamp<int32_t>(currentPage, 0, active.empty() ? 0 : static_cast<int32_t>(active.size()) - 1);
    Place();
}

// Page numbers throughout the pager are positions in this filtered list, not in pages, so hiding a
// page shifts the numbers of those after it.
std::vector<Engine::RectTransform*> CategoryPager::ActivePages() const {
    std::vector<Engine::RectTransform*> active;
    for (auto* page : pages)
        if (page && !page->gameObject().IsDestroyed() && page->gameObject().activeInHierarchy()) active.push_back(page);
    return active;
}

// Tab i stands for active page i. That holds as long as toggles and pages have the same order and
// a page is hidden together with its tab.
std::vector<Halvrek::UI::Toggle*> CategoryPager::ActiveToggles() const {
    std::vector<Halvrek::UI::Toggle*> active;
    for (auto* toggle : toggles)
        if (toggle && !toggle->gameObject().IsDestroyed() && toggle->gameObject().activeInHierarchy()) active.push_back(toggle);
    return active;
}

// Finds the page by its ShopCategory marker. A category that is hidden or has no page leads to the
// first one.
void CategoryPager::GoToPage(ShopItemCategory category) {
    const auto active = ActivePages();
    int32_t index = 0;
    for (size_t i = 0; i < active.size(); ++i) {
        const auto* marker = active[i]->gameObject().GetComponent<ShopCategory>();
        if (marker && marker->category == category) {
            index = static_cast<int32_t>(i);
            break;
        }
    }
    ShowPage(index);
}

// An index out of range goes to the nearest existing page. While lockTabUpdate is set the strip
// moves but the tabs keep their state.
void CategoryPager::ShowPage(int32_t index) {
    const auto active = ActivePages();
    currentPage = std::clamp<int32_t>(index, 0, active.empty() ? 0 : static_cast<int32_t>(active.size()) - 1);
    Place();
    if (!lockTabUpdate) HighlightTab();
}

void CategoryPager::SetPages(std::vector<Engine::RectTransform*> newPages) {
    pages = std::move(newPages);
    Reinitialize();
}

// Lays the active pages in a row and shifts the row so that the current one is in view. With a
// width of 1000 and a gap of 20 the stride is 1020: page 2 sits at 2040 and the strip moves to
// -2040.
void CategoryPager::Place() {
    const auto active = ActivePages();
    if (active.empty()) return;
    const auto* own = dynamic_cast<const Engine::RectTransform*>(&transform());
    const float stride = (own ? own->sizeDelta.x : active.front()->sizeDelta.x) + pageGap;
    for (size_t i = 0; i < active.size(); ++i) {
        const Engine::Vector3 at = active[i]->localPosition();
        active[i]->SetLocalPosition({stride * static_cast<float>(i), at.y, at.z});
    }
    // The pages' parent is the strip that scrolls; when the pages hang right under the pager, they move themselves.
    Engine::Transform* strip = active.front()->parent();
    if (strip && strip != &transform()) {
        const Engine::Vector3 at = strip->localPosition();
        strip->SetLocalPosition({-stride * static_cast<float>(currentPage), at.y, at.z});
    } else {
        // Here there is no strip to move, so the shift goes into each page's own position: with
        // page 2 current, page 0 is at -2040 and page 2 at 0.
        for (size_t i = 0; i < active.size(); ++i) {
            const Engine::Vector3 at = active[i]->localPosition();
            active[i]->SetLocalPosition({stride * (static_cast<float>(i) - static_cast<float>(currentPage)), at.y, at.z});
        }
    }
}

// Switching a toggle on can call the listener from Listen, but that one ignores the tab of the
// current page, so this doesn't start another page change.
void CategoryPager::HighlightTab() {
    const auto active = ActiveToggles();
    for (size_t i = 0; i < active.size(); ++i) active[i]->SetIsOn(static_cast<int32_t>(i) == currentPage);
}

void CategoryPager::OnEnable() {
    Listen();
    Place();
}

// Adds a listener to each toggle that has none yet. Repeated calls are harmless to toggles already
// heard, which lets Update call it every frame.
void CategoryPager::Listen() {
    // Tabs given after the pager woke (a view built in code) are heard from the next frame on.
    for (auto* toggle : toggles) {
        if (!toggle || std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first.Get() == toggle; })) continue;
        const int id = toggle->onValueChanged.AddListener([this, toggle](bool on) {
            if (!on) return;
            // The tab's number is worked out at the press, not when the listener is added, because
            // tabs hidden in between shift the positions.
            const auto active = ActiveToggles();
            const auto it = std::find(active.begin(), active.end(), toggle);
            if (it != active.end() && static_cast<int32_t>(it - active.begin()) != currentPage)
                ShowPage(static_cast<int32_t>(it - active.begin()));
        });
        listeners_.emplace_back(Engine::Ref<Halvrek::UI::Toggle>(toggle), id);
    }
}

// Sets the tabs from currentPage each frame, so a tab switched off by other means comes back on,
// unless the pages are being built.
void CategoryPager::Update() {
    Listen();
    if (!lockTabUpdate) HighlightTab();
}

void CategoryPager::OnDestroy() {
    // Toggles may be destroyed before the pager, so the listener is removed from those still
    // alive.
    for (auto& [toggle, id] : listeners_)
        if (auto* live = toggle.Get()) live->onValueChanged.RemoveListener(id);
    listeners_.clear();
}

// The listener is added once and kept through later disabling and enabling. References set
// beforehand win over the search among the children.
void ShopCategoryAnim_Toggle::OnEnable() {
    if (listener_ != 0) return;
    if (!toggle) toggle = gameObject().GetComponentInChildren<Halvrek::UI::Toggle>();
    if (!text) text = gameObject().GetComponentInChildren<Halvrek::UI::Text>();
    if (!toggle) return;
    listener_ = toggle->onValueChanged.AddListener([this](bool on) { Apply(on); });
    // Shows the toggle's present state, since the listener reports later changes and not the
    // current value.
    Apply(toggle->isOn());
}

// Moves the label to the on or off look, at once when there is no tween manager.
void ShopCategoryAnim_Toggle::Apply(bool on) {
    if (!text) return;
    if (!tweens) {
        text->color = on ? colorOn : colorOff;
        const float s = on ? sizeOn : sizeOff;
        text->transform().SetLocalScale({s, s, s});
        return;
    }
    // A quick second press would otherwise leave two tweens writing the same colour and scale.
    if (colorTween_) colorTween_->Kill();
    if (scaleTween_) scaleTween_->Kill();
    Halvrek::UI::Text* label = text;
    // Starting from the present colour lets a change made halfway through a fade continue without
    // a jump.
    const Mathf::Color from = label->color;
    const Mathf::Color to = on ? colorOn : colorOff;
    // Shared by the getter and the setter, which both outlive this call.
    auto progress = std::make_shared<float>(0.0f);
    colorTween_ = tweens->To([progress] { return *progress; },
                             [label, from, to, progress](float t) {
                                 *progress = t;
                                 // Each channel is interpolated by itself: red going from 0.2 to
                                 // 1.0 is 0.6 at t = 0.5.
                                 label->color = {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                                 from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
                             },
                             1.0f, animDuration);
    scaleTween_ = tweens->DOScale(label->transform(), on ? sizeOn : sizeOff, animDuration);
}

// The colour tween writes to the label through a plain pointer, so it must be stopped here. It is
// killed by its own handle, as it was started without the label's transform.
void ShopCategoryAnim_Toggle::OnDestroy() {
    if (toggle && listener_ != 0) toggle->onValueChanged.RemoveListener(listener_);
    if (tweens && text) tweens->KillTweensOf(&text->transform());
    if (colorTween_) colorTween_->Kill();
    if (scaleTween_) scaleTween_->Kill();
}

// Copies the widget references and page setup. The destroy token, the asset release actions, the
// ads listener and the tile list are left out, so the copy has its own life and doesn't release
// the original's handles.
ShopPanelViewUI::ShopPanelViewUI(const ShopPanelViewUI& other)
    : Cloneable(other),
      _backButton(other._backButton),
      homeButton(other.homeButton),
      pager(other.pager),
      currencyDisplayUI(other.currencyDisplayUI),
      loader(other.loader),
      defaultLoader(other.defaultLoader),
      messageDisplayUI(other.messageDisplayUI),
      tokenDoublersAnimationUi(other.tokenDoublersAnimationUi),
      dailyDealsHeader(other.dailyDealsHeader),
      dailyDealsAdsButton(other.dailyDealsAdsButton),
      shopCanvasGroup(other.shopCanvasGroup),
      paginationCanvasGroup(other.paginationCanvasGroup),
      categories(other.categories),
      startPage(other.startPage) {}

void ShopPanelViewUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindChild(r, "_backButton", _backButton);
    Lobby::RebindChild(r, "homeButton", homeButton);
    Lobby::RebindChild(r, "pager", pager);
    Lobby::RebindChild(r, "currencyDisplayUI", currencyDisplayUI);
    Lobby::RebindChild(r, "loader", loader);
    Lobby::RebindObject(r, "defaultLoader", defaultLoader);
    Lobby::RebindChild(r, "messageDisplayUI", messageDisplayUI);
    Lobby::RebindChild(r, "tokenDoublersAnimationUi", tokenDoublersAnimationUi);
    Lobby::RebindPlace(r, "dailyDealsHeader", dailyDealsHeader);
    Lobby::RebindChild(r, "dailyDealsAdsButton", dailyDealsAdsButton);
    Lobby::RebindChild(r, "shopCanvasGroup", shopCanvasGroup);
    Lobby::RebindChild(r, "paginationCanvasGroup", paginationCanvasGroup);
    std::vector<ShopCategory*> marks;
    Lobby::CollectComponents(r, marks);
    // Each category takes the first matching marker that sits on a rectangle. Without a match it
    // keeps the container it had.
    for (auto& c : categories)
        for (ShopCategory* mark : marks)
            if (mark->category == c.category)
                if (auto* rect = dynamic_cast<Engine::RectTransform*>(&mark->transform())) {
                    c.itemsContainer = rect;
                    break;
                }
}

// Acts on the first enabling alone. Enabling the view again must not add a second ads listener or
// turn a visible shop transparent.
void ShopPanelViewUI::OnEnable() {
    if (activated_) return;
    activated_ = true;
    // The shop starts invisible and appears through OpenShopByFade, once the pages are built.
    if (shopCanvasGroup) shopCanvasGroup->alpha = 0;
    if (dailyDealsAdsButton) adsListener_ = dailyDealsAdsButton->onClick.AddListener([this] { OnClickAdsButton.Invoke(); });
}

void ShopPanelViewUI::OnDestroy() {
    // The list is moved out first, so the actions run over a list that can't change under them.
    auto actions = std::move(releaseHandleActions_);
    releaseHandleActions_.clear();
    for (auto& release : actions) release();
    // Tells the waiting coroutines to stop. They hold their own pointer to the token source, so
    // they can still ask it after the view is gone.
    destroy_->Cancel();
    if (dailyDealsAdsButton && adsListener_ != 0) dailyDealsAdsButton->onClick.RemoveListener(adsListener_);
}

// A destroyed view ends the wait early without an exception, so callers have to test the token
// themselves before touching the view.
Tasks::Task<void> ShopPanelViewUI::WaitFrames(int frames) {
    // The view's own life decides, not the loop's tokens: a destroyed view's waits end quietly.
    std::shared_ptr<Tasks::CancellationTokenSource> destroy = destroy_;
    Tasks::FrameLoop& loop = world().loop();
    for (int i = 0; i < frames && !destroy->IsCancellationRequested(); ++i) co_await loop.NextFrame();
}

// Empties all the pages, fills them one after another, hides those left without tiles and hands
// the rest to the pager. Each wait is followed by a check that the view still exists.
Tasks::Task<void> ShopPanelViewUI::GenerateProductsUI(ShopPageServices services, int32_t arenaLevel) {
    std::shared_ptr<Tasks::CancellationTokenSource> destroy = destroy_;
    if (destroy->IsCancellationRequested()) co_return;
    // The pages come and go during the build, so the tabs are not to follow them until it is
    // finished.
    if (pager) pager->lockTabUpdate = true;
    for (auto& c : categories)
        if (c.itemsContainer) RemoveChildItems(*c.itemsContainer);
    spawnedItemViews_.clear();
    // The loop waits between pages, so it walks a copy that a change to categories can't
    // invalidate.
    const std::vector<ItemsCategory> pages = categories;
    for (const auto& c : pages) {
        if (destroy->IsCancellationRequested()) co_return;
        co_await SpawnProductsViewByCategory(services, arenaLevel, c);
    }
    if (destroy->IsCancellationRequested()) co_return;
    for (const auto& c : categories) {
        if (!c.itemsContainer) continue;
        size_t live = 0;
        // A destroyed object may still be listed among the children, so the live ones are counted.
        for (auto* child : c.itemsContainer->children())
            if (!child->gameObject().IsDestroyed()) ++live;
        // A single child is the header alone: a header with three tiles counts 4 and stays. This
        // catches pages that had products but whose templates didn't load.
        if (live == 1) HideEmptyCategory(c);
    }
    co_await WaitFrames(2);
    if (destroy->IsCancellationRequested()) co_return;
    co_await RebuildProducts();
    if (destroy->IsCancellationRequested()) co_return;
    if (services.ads) SetActiveAdsButton(*services.ads);
    if (pager) {
        pager->lockTabUpdate = false;
        pager->Reinitialize();
    }
    SetPagerPages();
}

// Gives the pager the visible containers in the order of categories, which its match between pages
// and tabs relies on.
void ShopPanelViewUI::SetPagerPages() {
    if (!pager) return;
    std::vector<Engine::RectTransform*> active;
    for (const auto& c : categories)
        if (c.itemsContainer && c.itemsContainer->gameObject().activeInHierarchy()) active.push_back(c.itemsContainer);
    pager->SetPages(std::move(active));
}

// Builds one page anew and leaves the others as they are. An unknown category changes nothing.
Tasks::Task<void> ShopPanelViewUI::RespawnCategory(ShopPageServices services, int32_t arenaLevel, ShopItemCategory category) {
    std::shared_ptr<Tasks::CancellationTokenSource> destroy = destroy_;
    auto it = std::find_if(categories.begin(), categories.end(), [category](const ItemsCategory& c) { return c.category == category; });
    if (destroy->IsCancellationRequested() || it == categories.end()) co_return;
    const ItemsCategory page = *it;
    ClearSpawnedCategory(category);
    // An earlier build may have hidden the page for lack of products. It is shown before spawning,
    // which hides it again if it is still empty.
    ShowCategory(page);
    co_await SpawnProductsViewByCategory(services, arenaLevel, page);
    if (destroy->IsCancellationRequested()) co_return;
    co_await RebuildProducts();
    if (destroy->IsCancellationRequested()) co_return;
    // A page that was hidden before is missing from the pager's list, so the list is made again.
    SetPagerPages();
}

// Fills one page in three steps: choose the products, load their templates, create the tiles.
// Without products the page and its tab are hidden.
Tasks::Task<void> ShopPanelViewUI::SpawnProductsViewByCategory(ShopPageServices services, int32_t arenaLevel,
                                                               ItemsCategory itemsCategory) {
    std::shared_ptr<Tasks::CancellationTokenSource> destroy = destroy_;
    if (destroy->IsCancellationRequested() || !services.catalogue || !itemsCategory.itemsContainer) co_return;
    std::vector<PurchasableProduct> products;
    // Daily offers have their own list in the catalogue; the other pages filter the full list by
    // category and leave out the ads chest.
    if (itemsCategory.category == ShopItemCategory::DailyOffers) {
        products = services.catalogue->GetDailyProducts();
    } else {
        for (auto& p : services.catalogue->GetAll())
            if (p.category == itemsCategory.category && p.isActive && IdOf(p) != AdsChestProductId) products.push_back(std::move(p));
    }
    if (products.empty()) {
        HideEmptyCategory(itemsCategory);
        co_return;
    }
    // Every load starts before any is awaited, so the page's templates load together.
    std::map<std::string, Tasks::Task<const Engine::GameObject*>> loads;
    if (services.assets) {
        for (const auto& p : products) {
            if (!p.isActive || !p.itemTemplateKey || p.itemTemplateKey->empty()) continue;
            IShopTileAssets::Load load = services.assets->LoadAssetByKeyAsync(*p.itemTemplateKey);
            IShopTileAssets* assets = services.assets;
            const int64_t handle = load.handle;
            // Registered before the load is known to be valid, so a failed load's handle is
            // released too. The action runs in OnDestroy, so the asset service has to outlive the
            // view.
            releaseHandleActions_.push_back([assets, handle] { assets->ReleaseHandle(handle); });
            if (load.valid && load.asset.Valid()) loads.insert_or_assign(IdOf(p), std::move(load.asset));
        }
    }
    std::map<std::string, const Engine::GameObject*> loaded;
    for (auto& [id, task] : loads) {
        const Engine::GameObject* asset = nullptr;
        try {
            asset = co_await std::move(task);
        } catch (...) {
            // One broken template costs its own tile and not the page: the error is logged and the
            // product is skipped below.
            Log::EngineLog::Exception(std::current_exception());
        }
        loaded[id] = asset;
    }
    if (destroy->IsCancellationRequested()) co_return;
    Engine::RectTransform* container = itemsCategory.itemsContainer;
    // Walks the products and not the loads, so the tiles keep the catalogue's order.
    for (const auto& p : products) {
        if (!p.isActive) continue;
        auto it = loaded.find(IdOf(p));
        if (it == loaded.end() || !it->second) continue;
        Engine::GameObject& instance = world().Instantiate(*it->second, container);
        InitializeProductView(instance, p, services, arenaLevel);
    }
    // Gives the new tiles two frames before the caller goes on to rebuild the layout.
    co_await WaitFrames(2);
}

// Picks the tile class by reward type first and by currency second. A tile enters
// spawnedItemViews_ after its initialisation, so GetItemUI doesn't return one that lacks its
// services.
void ShopPanelViewUI::InitializeProductView(Engine::GameObject& instance, const PurchasableProduct& product,
                                            const ShopPageServices& services, int32_t arenaLevel) {
    const RewardType rewardType = product.reward ? product.reward->RewardType : RewardType::None;
    if (rewardType == RewardType::Warpass) {
        auto* warPass = instance.GetComponent<ShopItemWarpassViewUI>();
        if (warPass && services.warPass && services.signalHub) {
            warPass->Init(product, *services.warPass, *services.signalHub);
            warPass->UpdateState(product);
            spawnedItemViews_.emplace_back(warPass);
        } else {
            Log::EngineLog::Error("View is null for " + IdOf(product));
        }
        return;
    }
    if (rewardType == RewardType::SupplyPack) {
        auto* pack = instance.GetComponent<ShopItemSupplyPackViewUI>();
        if (pack && services.supplyPacks && services.signalHub && services.tileServices) {
            pack->Init(product, services.supplyPacks->GetSupplyPackState(IdOf(product)), *services.supplyPacks, *services.signalHub,
                       *services.tileServices);
            pack->UpdateState(product);
            spawnedItemViews_.emplace_back(pack);
        } else {
            Log::EngineLog::Error("View is null for " + IdOf(product));
        }
        return;
    }
    auto* tile = instance.GetComponent<ShopItemViewUI>();
    // An ad product without the ad counters falls through to the ordinary tile below.
    if (product.currency == CurrencyType::Ads && tile && services.tileAds && services.signalHub) {
        tile->InitAds(product, *services.tileAds, *services.signalHub);
        spawnedItemViews_.emplace_back(tile);
        return;
    }
    if (!tile || !services.cardFactory || !services.cardsDirector || !services.tileServices || !services.uiDataProvider ||
        !services.signalHub) {
        Log::EngineLog::Error("View is null for " + IdOf(product));
        return;
    }
    tile->Init(product, *services.cardFactory, *services.cardsDirector, *services.tileServices, arenaLevel,
               *services.uiDataProvider, *services.signalHub, services.pictures);
    tile->UpdateState(product);
    spawnedItemViews_.emplace_back(tile);
}

// Rebuilds the layouts from the inside out: the parent of each page with frames between them, then
// the whole shop, which is measured once the pages have their sizes.
Tasks::Task<void> ShopPanelViewUI::RebuildProducts() {
    std::shared_ptr<Tasks::CancellationTokenSource> destroy = destroy_;
    const std::vector<ItemsCategory> pages = categories;
    for (const auto& c : pages) {
        if (destroy->IsCancellationRequested()) co_return;
        if (c.itemsContainer)
            if (auto* parent = dynamic_cast<Engine::RectTransform*>(c.itemsContainer->parent()))
                Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
        co_await WaitFrames(2);
    }
    if (destroy->IsCancellationRequested()) co_return;
    if (shopCanvasGroup)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&shopCanvasGroup->transform()))
            Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    co_await WaitFrames(1);
}

// Forgets and destroys the tiles of one page.
void ShopPanelViewUI::ClearSpawnedCategory(ShopItemCategory category) {
    auto it = std::find_if(categories.begin(), categories.end(), [category](const ItemsCategory& c) { return c.category == category; });
    if (it == categories.end() || !it->itemsContainer) return;
    Engine::Transform* container = it->itemsContainer;
    // The list is pruned before the objects are destroyed, because the test needs each tile's
    // parent. References to tiles already gone are dropped on the way.
    std::erase_if(spawnedItemViews_, [container](const Engine::Ref<ShopItemViewUIBase>& ref) {
        auto* tile = ref.Get();
        return !tile || tile->transform().parent() == container;
    });
    RemoveChildItems(*container);
}

void ShopPanelViewUI::RemoveChildItems(Engine::Transform& parent) {
    // Destroying a child may change the parent's list, so a copy is walked. The object named
    // "Header" belongs to the page and stays.
    const std::vector<Engine::Transform*> children = parent.children();
    for (auto* child : children)
        if (child->gameObject().name() != "Header") world().Destroy(child->gameObject());
}

// The page and its tab go together; hiding just one would shift the numbers the pager matches them
// by.
void ShopPanelViewUI::HideEmptyCategory(const ItemsCategory& itemsCategory) {
    if (itemsCategory.itemsContainer) itemsCategory.itemsContainer->gameObject().SetActive(false);
    if (itemsCategory.categoryToggle) itemsCategory.categoryToggle->gameObject().SetActive(false);
}

void ShopPanelViewUI::ShowCategory(const ItemsCategory& itemsCategory) {
    if (itemsCategory.itemsContainer) itemsCategory.itemsContainer->gameObject().SetActive(true);
    if (itemsCategory.categoryToggle) itemsCategory.categoryToggle->gameObject().SetActive(true);
    if (pager) pager->Reinitialize();
}

void ShopPanelViewUI::GoToPage(ShopItemCategory category) {
    if (!Destroyed() && pager) pager->GoToPage(category);
}

// Returns null when no live tile shows the product. If several do, the one spawned first is
// returned.
ShopItemViewUIBase* ShopPanelViewUI::GetItemUI(const std::string& productId) const {
    for (const auto& ref : spawnedItemViews_)
        if (auto* tile = ref.Get(); tile && tile->GetItemId() == productId) return tile;
    return nullptr;
}

// Refreshes a shown tile from the catalogue. A product that has left the catalogue leaves its tile
// unchanged.
void ShopPanelViewUI::UpdateView(const std::string& productId, const IShopCatalogue& catalogue) {
    ShopItemViewUIBase* tile = GetItemUI(productId);
    if (!tile) return;
    Log::EngineLog::Info("Update product state");
    for (const auto& p : catalogue.GetAll())
        if (IdOf(p) == productId) {
            tile->UpdateState(p);
            return;
        }
}

// Moves the groups' alpha to one target together, each from its own starting value. Null groups
// are left out, and a destroyed view stops the fade where it is.
Tasks::Task<void> ShopPanelViewUI::Fade(std::vector<Halvrek::UI::CanvasGroup*> groups, float to, float duration, float delay) {
    std::shared_ptr<Tasks::CancellationTokenSource> destroy = destroy_;
    std::vector<Engine::Ref<Halvrek::UI::CanvasGroup>> refs;
    std::vector<float> origins;
    bool moves = false;
    for (auto* g : groups)
        if (g) {
            // Groups may be destroyed during the fade, so they are held by references that then
            // read as null.
            refs.emplace_back(g);
            origins.push_back(g->alpha);
            moves = moves || g->alpha != to;
        }
    // With all groups at the target there is neither a delay nor a wait, so callers may fade
    // without checking the state first.
    if (!moves) co_return;
    Tasks::FrameLoop& loop = world().loop();
    if (delay > 0) co_await loop.DelayMilliseconds(static_cast<int64_t>(delay * 1000.0f));
    float progress = 0;
    while (progress < 1 && !destroy->IsCancellationRequested()) {
        // With a duration of 0.5 and a frame of 0.1 progress grows by 0.2, so a fade from 1 to 0
        // reads 0.8 after the first frame. The cap at 1 makes the last step land on the target.
        progress = std::min(1.0f, progress + loop.DeltaTime() / duration);
        bool any = false;
        for (size_t i = 0; i < refs.size(); ++i)
            if (auto* g = refs[i].Get()) {
                g->alpha = origins[i] + (to - origins[i]) * progress;
                any = true;
            }
        if (!any) co_return;
        co_await loop.WaitForEndOfFrame();
    }
}

Tasks::Task<void> ShopPanelViewUI::OpenLoader(bool showAnimation) {
    if (Destroyed() || !loader) co_return;
    loader->gameObject().SetActive(true);
    // Presses are blocked from the start of the fade, so a second purchase can't be pressed while
    // the loader is still transparent.
    loader->blocksRaycasts = true;
    // The loader's first child is the spinner, shown on request.
    if (auto* spinner = loader->transform().GetChild(0)) spinner->gameObject().SetActive(showAnimation);
    std::vector<Halvrek::UI::CanvasGroup*> groups{loader};
    co_await Fade(groups, 1, LoaderFade, 0);
}

// The loader is switched off after the fade and not before, or it would vanish at once.
Tasks::Task<void> ShopPanelViewUI::HideLoader() {
    if (Destroyed() || !loader) co_return;
    Engine::Ref<Halvrek::UI::CanvasGroup> target(loader);
    std::vector<Halvrek::UI::CanvasGroup*> groups{loader};
    co_await Fade(groups, 0, LoaderFade, 0);
    if (!Destroyed())
        if (auto* g = target.Get()) g->gameObject().SetActive(false);
}

void ShopPanelViewUI::ShowDefaultLoader() {
    if (!Destroyed() && defaultLoader && !defaultLoaderHidden_) defaultLoader->SetActive(true);
}

void ShopPanelViewUI::HideDefaultLoader() {
    // Remembered for good: when the screen is rebuilt after a purchase, ShowDefaultLoader does
    // nothing.
    defaultLoaderHidden_ = true;
    if (!Destroyed() && defaultLoader) defaultLoader->SetActive(false);
}

Tasks::Task<void> ShopPanelViewUI::OpenShopByFade() {
    if (Destroyed()) co_return;
    std::vector<Halvrek::UI::CanvasGroup*> groups{shopCanvasGroup, paginationCanvasGroup};
    co_await Fade(groups, 1, ShopFadeIn, ShopFadeInDelay);
    // Input returns when the shop is fully visible. HideShopByFade does the reverse and takes it
    // away before fading, so a vanishing tile can't be pressed.
    if (!Destroyed() && shopCanvasGroup) {
        shopCanvasGroup->interactable = true;
        shopCanvasGroup->blocksRaycasts = true;
    }
}

Tasks::Task<void> ShopPanelViewUI::HideShopByFade() {
    if (Destroyed()) co_return;
    if (shopCanvasGroup) {
        shopCanvasGroup->interactable = false;
        shopCanvasGroup->blocksRaycasts = false;
    }
    std::vector<Halvrek::UI::CanvasGroup*> groups{shopCanvasGroup, paginationCanvasGroup};
    co_await Fade(groups, 0, ShopFadeOut, 0);
}

void ShopPanelViewUI::SetActiveAdsButton(const IShopScreenAds& ads) {
    if (Destroyed()) return;
    // With 3 of 3 claims used the button disappears and the header reaches the parent's right
    // edge. With 2 of 3 the button stays and the header leaves AdsButtonRoom for it.
    const bool exhausted = ads.CountClaimToday(AdsRewardType::DailyDeals) == ads.MaxCountClaimToday(AdsRewardType::DailyDeals);
    if (dailyDealsAdsButton) dailyDealsAdsButton->gameObject().SetActive(!exhausted);
    if (dailyDealsHeader) SetOffsetMaxX(*dailyDealsHeader, exhausted ? 0.0f : AdsButtonRoom);
}

void ShopPanelViewUI::ShowNotEnoughMoneyPopup() {
    // The English text is used when the table has no entry for the key.
    ShowMessage(LocalizationTable::Current().Text("Shop/NotEnoughMoney").value_or("Not enough currency!"));
}

void ShopPanelViewUI::ShowMessage(const std::string& text) {
    if (messageDisplayUI) messageDisplayUI->ShowMessage(text);
}

void ShopPanelViewUI::UpdateGoldAndGems(int32_t gold, int32_t gems) {
    if (currencyDisplayUI) currencyDisplayUI->UpdateView(gold, gems);
}

void ShopPanelViewUI::PlayGoldRewardAnim(int32_t amount, Engine::Vector3 startPos) {
    if (currencyDisplayUI) currencyDisplayUI->PlayGoldRewardAnimation(amount, startPos, 0);
}

void ShopPanelViewUI::PlayGemRewardAnim(int32_t amount, Engine::Vector3 startPos) {
    if (currencyDisplayUI) currencyDisplayUI->PlayGemRewardAnimation(amount, startPos, 0);
}

void ShopPanelViewUI::PlayAddTokenDoublersAnim(int32_t amount, int32_t current, Engine::Vector3 startPos) {
    if (tokenDoublersAnimationUi) tokenDoublersAnimationUi->PlayRewardAnimation(amount, current, startPos);
}

// Loads one product's template. The result is null for a missing key, an invalid load or a
// template without a tile component. A load that throws is not caught here and reaches the caller.
Tasks::Task<const Engine::GameObject*> ShopPanelViewUI::LoadItemUIAsset(IShopTileAssets& assets, const PurchasableProduct& product) {
    if (!product.itemTemplateKey || product.itemTemplateKey->empty()) co_return nullptr;
    IShopTileAssets::Load load = assets.LoadAssetByKeyAsync(*product.itemTemplateKey);
    IShopTileAssets* owner = &assets;
    const int64_t handle = load.handle;
    releaseHandleActions_.push_back([owner, handle] { owner->ReleaseHandle(handle); });
    if (!load.valid || !load.asset.Valid()) co_return nullptr;
    const Engine::GameObject* asset = co_await std::move(load.asset);
    co_return asset && asset->GetComponent<ShopItemViewUIBase>() ? asset : nullptr;
}

void CategoryPager::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(pages, toggles);
}

void ShopCategoryAnim_Toggle::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(toggle, text);
}

// Points a clone's references at its own objects, including the containers and tabs inside
// categories. The tabs are handled here because Awake finds containers alone.
void ShopPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_backButton, homeButton, pager, currencyDisplayUI, loader, defaultLoader, messageDisplayUI,
              tokenDoublersAnimationUi, dailyDealsHeader, dailyDealsAdsButton, shopCanvasGroup,
              paginationCanvasGroup, spawnedItemViews_);
    for (ItemsCategory& c : categories) map.Remap(c.itemsContainer, c.categoryToggle);
}

}  // namespace Halvrek::Client::Shop
