/*
 * Runs the shop screen as coroutine flows on the frame loop. While the screen is shown, hub
 * signals and the ads button launch flows through Start, which keeps the unfinished ones in
 * flows_. A purchase has two halves: a click flow asks for it, then the model's events deliver the
 * reward groups and the bought product, and a second flow lowers the loader, plays the rewards and
 * refreshes the screen. The view can disappear during a wait, so flows fetch it again with
 * View.Get() before using it further.
 */
#include "client/shop/ShopPanelMediatorUI.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "client/services/MetaModelHolder.h"
#include "meta/model/MetaModel.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Shop {
namespace {

using SharedLogic::Shop::CurrencyType;
using MetaModel = SharedLogic::MetaModels::MetaModel;

// Rethrows the stored exception just to learn its type. The pointer must hold an exception,
// because rethrowing a null exception_ptr is undefined.
bool IsCanceled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Tasks::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

ShopPanelMediatorUI::ShopPanelMediatorUI(ShopPanelViewUI& view, ShopScreenServices services)
    : BaseMediatorUI(view), s_(std::move(services)) {
    // Reward fly-ins need both the panels and the hub. With either one absent rewardAnimation_
    // stays null and purchases go through without the animation.
    if (s_.rewardPanels && s_.pages.signalHub)
        rewardAnimation_ = std::make_unique<RewardAnimationDirector>(*s_.rewardPanels, *s_.pages.signalHub, view.world().loop());
    if (s_.metaModelDirector) SubscribeToMetaModelEvents(s_.metaModelDirector->CurrentMetaModel());
    // The screen's counters fly their rewards in for as long as the screen lives.
    if (s_.tweens) {
        if (view.currencyDisplayUI && s_.currencies && s_.pages.signalHub)
            view.currencyDisplayUI->Setup(*s_.pages.signalHub, *s_.tweens, *s_.currencies, {});
        if (view.tokenDoublersAnimationUi) view.tokenDoublersAnimationUi->Setup(*s_.tweens);
    }
}

ShopPanelMediatorUI::~ShopPanelMediatorUI() {
    *alive_ = false;
    // Passing null removes the model subscriptions and adds none.
    SubscribeToMetaModelEvents(nullptr);
    Hide();
}

// Moves the reward and buy subscriptions to the given model. If the installed model is passed
// again, its earlier tokens are removed first, so a purchase is not heard twice.
void ShopPanelMediatorUI::SubscribeToMetaModelEvents(MetaModel* model) {
    // A replaced model may already be gone: only the installed model's subscriptions are removed.
    if (subscribedModel_ && s_.metaModelDirector && subscribedModel_ == s_.metaModelDirector->CurrentMetaModel()) {
        if (subscribedModel_->rewardsModel) subscribedModel_->rewardsModel->OnRewardGroupApplied.Unsubscribe(rewardToken_);
        if (subscribedModel_->shop) subscribedModel_->shop->OnBuyProductEvent.Unsubscribe(buyToken_);
    }
    subscribedModel_ = model;
    // The tokens belong to the previous model and mean nothing to the new one. They are cleared
    // even when the new model lacks a rewards or shop part.
    rewardToken_ = buyToken_ = 0;
    if (!model) return;
    std::weak_ptr<bool> alive = alive_;
    if (model->rewardsModel)
        rewardToken_ = model->rewardsModel->OnRewardGroupApplied.Subscribe(
            [this, alive](const std::vector<RewardGroup>& groups, int32_t visualId) {
                if (!alive.expired()) OnApplyRewardGroup(groups, visualId);
            });
    if (model->shop)
        buyToken_ = model->shop->OnBuyProductEvent.Subscribe(
            [this, alive](const BaseReward*, const PurchasableProduct* product, int32_t visualId) {
                if (alive.expired() || !product) return;
                // The flow runs on after the event call has returned, so it gets its own product
                // instead of the event's pointer.
                PurchasableProduct copy = *product;
                Start(OnAfterBuyProductEvent(std::move(copy), visualId));
            });
}

// Takes ownership of a flow that is already under way. Finished tasks are dropped first, and a
// flow that completed without waiting is never stored, so the list doesn't grow with each press.
void ShopPanelMediatorUI::Start(Tasks::Task<void> flow) {
    std::erase_if(flows_, [](const Tasks::Task<void>& t) { return !t.Valid() || t.IsCompleted(); });
    if (flow.Valid() && !flow.IsCompleted()) flows_.push_back(std::move(flow));
}

size_t ShopPanelMediatorUI::RunningFlows() {
    std::erase_if(flows_, [](const Tasks::Task<void>& t) { return !t.Valid() || t.IsCompleted(); });
    return flows_.size();
}

void ShopPanelMediatorUI::Initialize() { Start(BuildScreen()); }

// Fills the pages behind the default loader, then fades the shop in. Any failure or cancellation
// ends the flow before OnShopUILoaded, so listeners hear of complete builds.
Tasks::Task<void> ShopPanelMediatorUI::BuildScreen() {
    ShopPanelViewUI* view = View.Get();
    if (!view) co_return;
    Tasks::FrameLoop& loop = view->world().loop();
    const double started = loop.Time();
    const int32_t arena = s_.trophyRoad ? s_.trophyRoad->GetCurrentArenaLevel() : 0;
    std::shared_ptr<bool> alive = alive_;
    try {
        view->ShowDefaultLoader();
        co_await view->GenerateProductsUI(s_.pages, arena);
        if (!*alive) co_return;
        if ((view = View.Get())) {
            // The pager looks among the active pages, so the jump has to come after the pages are
            // generated and handed to it.
            view->GoToPage(view->startPage);
            view->HideDefaultLoader();
            co_await view->HideLoader();
        }
        if ((view = View.Get())) co_await view->OpenShopByFade();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // A cancelled wait is an ordinary end and stays out of the log; other errors are reported.
        if (!IsCanceled(error)) Log::EngineLog::Exception(error);
        co_return;
    }
    if (!*alive) co_return;
    std::ostringstream text;
    text << "Shop UI Generated for " << (loop.Time() - started) << " seconds!";
    Log::EngineLog::Info(text.str());
    OnShopUILoaded.Invoke();
}

void ShopPanelMediatorUI::SetStartPage(ShopItemCategory category) {
    if (auto* view = View.Get()) view->SetStartPage(category);
}

// Starts listening for as long as the screen is visible. The old subscriptions are dropped before
// new ones are added, so calling this twice in a row doesn't double the reactions.
void ShopPanelMediatorUI::Show() {
    auto* view = View.Get();
    if (!view) return;
    if (s_.currencies) view->UpdateGoldAndGems(s_.currencies->Gold(), s_.currencies->Gems());
    // Groups held from an earlier showing are discarded here, the one place where the map is
    // emptied.
    rewardGroupsForView_.clear();
    shown_.clear();
    if (Signals::SignalHub* hub = s_.pages.signalHub) {
        shown_.push_back(hub->Subscribe<PlayCurrencyGainAnimationSignal>(
            [this](const PlayCurrencyGainAnimationSignal& s) { OnPlayCurrencyGainAnimation(s.currencyType, s.amount, s.startPos); }));
        // The model can be replaced while the shop is open; purchases made on the new one would go
        // unheard without moving the subscriptions.
        if (s_.metaModelDirector)
            shown_.push_back(s_.metaModelDirector->SubscribeMetaModelUpdated([this](MetaModel& model) { SubscribeToMetaModelEvents(&model); }));
        shown_.push_back(hub->Subscribe<BuyProductClickedSignal>([this](const BuyProductClickedSignal& s) { OnClickItemPurchase(s); }));
        shown_.push_back(hub->Subscribe<ShopOfferEndedSignal>([this](const ShopOfferEndedSignal& s) { Start(OnOfferEnded(s)); }));
    }
    if (adsListener_ == 0) adsListener_ = view->OnClickAdsButton.AddListener([this] { Start(ClickRefreshDailyDealsButton()); });
}

// Ends the listening begun by Show. The model subscriptions and running flows are left alone,
// since they belong to the mediator's whole life.
void ShopPanelMediatorUI::Hide() {
    shown_.clear();
    if (adsListener_ != 0)
        if (auto* view = View.Get()) view->OnClickAdsButton.RemoveListener(adsListener_);
    adsListener_ = 0;
}

void ShopPanelMediatorUI::UpdateView(const std::string& productId) {
    if (auto* view = View.Get(); view && s_.pages.catalogue) view->UpdateView(productId, *s_.pages.catalogue);
}

// Currencies other than these three make no sound.
void ShopPanelMediatorUI::PlayRewardSound(CurrencyType currency) {
    if (!s_.sounds) return;
    switch (currency) {
        case CurrencyType::Gems: s_.sounds->PlayShopPurchaseForGems(); break;
        case CurrencyType::Gold: s_.sounds->PlayShopPurchaseForGold(); break;
        case CurrencyType::Free: s_.sounds->PlayShopPurchaseForFree(); break;
        default: break;
    }
}

// Chooses the purchase path by the product's currency. Free and ad products go straight to their
// flow, while game currencies wait for the player's answer in the dialog.
void ShopPanelMediatorUI::OnClickItemPurchase(const BuyProductClickedSignal& signal) {
    switch (signal.product.currency) {
        case CurrencyType::Free: Start(OnPurchaseForFree(signal.product)); break;
        case CurrencyType::Ads: Start(OnPurchaseForAds(signal.product)); break;
        case CurrencyType::Gems:
        case CurrencyType::Gold:
        case CurrencyType::TokenDoublers: {
            if (!s_.dialogs) return;
            std::weak_ptr<bool> alive = alive_;
            s_.dialogs->OpenPurchaseConfirmDialog(signal.product, signal.renderTexture,
                                                  [this, alive](std::optional<PurchasableProduct> p) {
                                                      // An answer without a product means nothing is to be
                                                      // bought, so no flow starts.
                                                      if (alive.expired() || !p) return;
                                                      Start(OnPurchaseForGameCurrency(std::move(*p)));
                                                  });
            break;
        }
        default: break;
    }
}

Tasks::Task<void> ShopPanelMediatorUI::OnPurchaseForFree(PurchasableProduct product) {
    auto* view = View.Get();
    if (!view || !s_.purchases) co_return;
    co_await view->OpenLoader(true);
    // On success the loader stays up and OnAfterBuyProductEvent lowers it; on refusal no buy event
    // follows, so it has to be lowered here.
    if (!s_.purchases->BuyProduct(product))
        if ((view = View.Get())) co_await view->HideLoader();
}

Tasks::Task<void> ShopPanelMediatorUI::OnPurchaseForAds(PurchasableProduct product) {
    if (!s_.pages.ads || !s_.purchases) co_return;
    // The flag is shared because the callback may be held longer than this coroutine's frame.
    auto rewarded = std::make_shared<bool>(false);
    std::function<void()> onClaim = [rewarded] { *rewarded = true; };
    co_await s_.pages.ads->ClaimAdsReward(AdsRewardType::ShopProduct, onClaim);
    if (!*rewarded) co_return;
    PurchasableProduct copy = product.Clone();
    // The watched ad was the payment, so the purchase is passed on as a free one. The change is
    // made on a clone.
    copy.currency = CurrencyType::Free;
    if (!s_.purchases->BuyProduct(copy))
        if (auto* view = View.Get()) co_await view->HideLoader();
}

// Buys with gems, gold or token doublers after confirmation. The loader is raised first so that it
// covers the whole purchase.
Tasks::Task<void> ShopPanelMediatorUI::OnPurchaseForGameCurrency(PurchasableProduct product) {
    auto* view = View.Get();
    if (!view || !s_.purchases) co_return;
    co_await view->OpenLoader(true);
    if (product.category == ShopItemCategory::SpecialOffers)
        if ((view = View.Get())) co_await view->HideShopByFade();
    // From here the buy event's flow finishes the work, including bringing a faded shop back. The
    // lines below deal with a refused purchase.
    if (s_.purchases->BuyProduct(product)) co_return;
    if (!(view = View.Get())) co_return;
    co_await view->HideLoader();
    if (!(view = View.Get())) co_return;
    view->ShowNotEnoughMoneyPopup();
    // Restores the shop faded out for a special offer. For other categories the groups are
    // normally at full alpha already, and the fade returns at once.
    co_await view->OpenShopByFade();
    if (!(view = View.Get())) co_return;
    // Leads the player to the page that sells the missing currency. A token-doubler shortfall has
    // no such page here, so the current one stays.
    if (product.currency == CurrencyType::Gems) view->GoToPage(ShopItemCategory::Gems);
    else if (product.currency == CurrencyType::Gold) view->GoToPage(ShopItemCategory::Gold);
}

// The second half of a purchase: lowers the loader, flies the rewards in from the tile, announces
// the spending, then updates the tile or rebuilds the screen. An inactive view skips all of it.
Tasks::Task<void> ShopPanelMediatorUI::OnAfterBuyProductEvent(PurchasableProduct product, int32_t visualId) {
    ShopPanelViewUI* view = View.Get();
    if (!view || !view->gameObject().activeInHierarchy()) co_return;
    std::vector<RewardGroup> groups;
    // The groups are copied before the first wait, so they must have been reported under this
    // visual id before the buy event. The entry itself stays until the next Show.
    if (auto it = rewardGroupsForView_.find(visualId); it != rewardGroupsForView_.end()) groups = it->second;
    co_await view->HideLoader();
    const ShopItemCategory category = product.category;
    if (category == ShopItemCategory::SpecialOffers || category == ShopItemCategory::WarPass || category == ShopItemCategory::Content)
        if ((view = View.Get())) co_await view->HideShopByFade();
    if (!(view = View.Get())) co_return;
    const std::string id = product.productId.value_or(std::string());
    // Held as a reference because the tile may be destroyed while the rewards are playing.
    Engine::Ref<ShopItemViewUIBase> tile(view->GetItemUI(id));
    // Without a live tile the rewards start from the middle of the screen: for 1080 by 1920 that
    // is (540, 960).
    Mathf::Vector3 start{static_cast<float>(view->world().screen.width / 2), static_cast<float>(view->world().screen.height / 2), 0};
    if (auto* t = tile.Get()) start = t->transform().position();
    // A purchase that reported no rewards has nothing to fly in, but the shop faded out above must
    // still come back and show what was bought.
    if (rewardAnimation_ && !groups.empty()) co_await rewardAnimation_->PlayRewardsAnimation(start, std::move(groups));
    // The fraction of the price is cut, not rounded: 99.9 is announced as 99.
    if (s_.pages.signalHub)
        s_.pages.signalHub->Fire(PlayCurrencySpendAnimationSignal{product.currency, static_cast<int32_t>(std::trunc(product.GetParsedPrice()))});
    // The shop state has to be made again before the rebuild below, which reads its products from
    // the catalogue.
    if (s_.purchases) s_.purchases->PrepareShop();
    if (auto* t = tile.Get()) t->UpdateState(product);
    if (!(view = View.Get())) co_return;
    // These purchases can change which products are offered, so the screen is built anew;
    // BuildScreen also fades the shop back in. A war pass returns to the special offers page.
    if (category == ShopItemCategory::SpecialOffers || category == ShopItemCategory::WarPass) {
        view->SetStartPage(ShopItemCategory::SpecialOffers);
        Initialize();
    } else if (category == ShopItemCategory::Content) {
        view->SetStartPage(ShopItemCategory::Content);
        Initialize();
    }
    if ((view = View.Get())) co_await view->HideLoader();
}

void ShopPanelMediatorUI::OnApplyRewardGroup(const std::vector<RewardGroup>& groups, int32_t visualId) {
    auto* view = View.Get();
    if (!view || !view->gameObject().activeInHierarchy()) return;
    // Reports under one visual id add up: one group followed by two more leaves three for the buy
    // flow.
    auto& held = rewardGroupsForView_[visualId];
    held.insert(held.end(), groups.begin(), groups.end());
}

// Hides the shop, shows the ad and rebuilds the daily page if the reward was claimed. The shop is
// faded back in either way, or an abandoned ad would leave it invisible.
Tasks::Task<void> ShopPanelMediatorUI::ClickRefreshDailyDealsButton() {
    ShopPanelViewUI* view = View.Get();
    if (!view) co_return;
    auto refresh = std::make_shared<bool>(false);
    co_await view->HideShopByFade();
    std::function<void()> onClaim = [refresh] { *refresh = true; };
    if (s_.pages.ads) co_await s_.pages.ads->ClaimAdsReward(AdsRewardType::DailyDeals, onClaim);
    if (!(view = View.Get())) co_return;
    if (*refresh) {
        const int32_t arena = s_.trophyRoad ? s_.trophyRoad->GetCurrentArenaLevel() : 0;
        co_await view->RespawnCategory(s_.pages, arena, ShopItemCategory::DailyOffers);
        if (!(view = View.Get())) co_return;
    }
    // Comes after the ad because the claim counters decide whether the button is still offered.
    if (s_.pages.ads) view->SetActiveAdsButton(*s_.pages.ads);
    co_await view->OpenShopByFade();
}

// Rebuilds the page of an offer whose countdown ran out. The category stays in refreshing_ until
// the page is done, so further endings on it meanwhile start nothing.
Tasks::Task<void> ShopPanelMediatorUI::OnOfferEnded(ShopOfferEndedSignal ended) {
    // Tiles of one page ending together refresh it once.
    if (!refreshing_.insert(ended.category).second) co_return;
    std::shared_ptr<bool> alive = alive_;
    // The tile counts down on the client's clock and the shop state is made on the meta clock, which may
    // be a moment behind: the state is made again each second until it no longer sells the offer as it
    // was (a minute at most), then the page is built from it.
    auto stillOffered = [this, &ended] {
        if (!s_.pages.catalogue) return false;
        // The end time is compared as well as the id: an offer renewed under the same id with a
        // later end counts as new, and the waiting stops.
        for (const PurchasableProduct& p : s_.pages.catalogue->GetAll())
            if (p.productId == ended.productId && p.isActive && p.endSale == ended.endSale) return true;
        return false;
    };
    for (int second = 0; second < OfferEndWaitSeconds; ++second) {
        if (s_.purchases) s_.purchases->PrepareShop();
        ShopPanelViewUI* view = View.Get();
        if (!view || !stillOffered()) break;
        co_await view->world().loop().DelayMilliseconds(1000);
        // The mediator may have been destroyed during the second. The local copy of the flag can
        // still be read then, but members can't.
        if (!*alive) co_return;
    }
    if (ShopPanelViewUI* view = View.Get()) {
        const int32_t arena = s_.trophyRoad ? s_.trophyRoad->GetCurrentArenaLevel() : 0;
        co_await view->RespawnCategory(s_.pages, arena, ended.category);
    }
    if (*alive) refreshing_.erase(ended.category);
}

// Plays the token-doubler fly-in and ignores gains of other currencies. The balance is read at
// this moment and passed along with the gain.
void ShopPanelMediatorUI::OnPlayCurrencyGainAnimation(CurrencyType currency, int32_t amount, Mathf::Vector3 startPos) {
    if (currency != CurrencyType::TokenDoublers || amount == 0 || !s_.pages.tileServices) return;
    if (auto* view = View.Get()) view->PlayAddTokenDoublersAnim(amount, s_.pages.tileServices->TokenDoublers(), startPos);
}

}  // namespace Halvrek::Client::Shop
