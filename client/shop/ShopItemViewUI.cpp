/*
 * Fills one shop tile with a product and answers presses on its buy button. Init stores the
 * product and the borrowed services without drawing; UpdateState then sets the texts, colours,
 * badges, timer and picture, while InitAds fills the tile for rewards earned by watching ads. Init
 * comes before UpdateState, because the card, emoji and token views are left out when their
 * service is null. The stored product is the shared state: the amount helpers, the button handler
 * and the timer callbacks read it when they run, not when they are set up. A bought product ends
 * in BoughtState, which restyles the tile and, after a short delay, drops the button's listeners.
 */
#include "client/shop/ShopItemViewUI.h"

#include <chrono>
#include <cstdio>

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"
#include "client/shop/ShopUIUtils.h"
#include "client/social/emoji/ChestEmojiUI.h"
#include "platform/engine/CloneMap.h"

namespace Halvrek::Client::Shop {

using Extensions::StringExtensions::Localize;
using SharedLogic::Shop::CurrencyType;
using SharedLogic::Shop::ShopItemCategory;

// Prints up to seven significant digits without trailing zeros: 750.0 gives "750" and 2.5 gives
// "2.5". From eight integer digits on it turns to exponent form, so 12345678 gives "1.234568e+07".
std::string GeneralNumberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

namespace {
// Switches the widget's whole game object, so its children go with it. A null widget is skipped,
// which lets templates leave out parts they don't use.
template <class W>
void Show(W* w, bool shown) {
    if (w) w->gameObject().SetActive(shown);
}
void Show(Engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
// A product without a reward yields one shared empty reward, so callers can read the fields
// unchecked. Otherwise the reference points into the product's own reward and must not be kept
// once that product is replaced.
const SharedLogic::Source::RewardData::BaseReward& RewardOf(const PurchasableProduct& p) {
    static const SharedLogic::Source::RewardData::BaseReward none;
    return p.reward ? *p.reward : none;
}
// The first-purchase multiplier; 1 (none) when the catalogue leaves it unset.
float Multiplier(const PurchasableProduct& p) { return p.ftpBonusMultiplier > 0 ? p.ftpBonusMultiplier : 1.0f; }
}  // namespace

// Looks up each widget by a string equal to its field's name, so renaming an object in the
// template means changing the string here too.
void ShopItemViewUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindObject(r, "newLabel", newLabel);
    Lobby::RebindObject(r, "oldPriceObject", oldPriceObject);
    Lobby::RebindChild(r, "title", title);
    Lobby::RebindChild(r, "arenaText", arenaText);
    Lobby::RebindChild(r, "description", description);
    Lobby::RebindChild(r, "rewardAmountText", rewardAmountText);
    Lobby::RebindObject(r, "oldRewardDescriptionGO", oldRewardDescriptionGO);
    Lobby::RebindChild(r, "oldRewardAmountText", oldRewardAmountText);
    Lobby::RebindChild(r, "price", price);
    Lobby::RebindChild(r, "specialOfferText", specialOfferText);
    Lobby::RebindChild(r, "oldPrice", oldPrice);
    Lobby::RebindChild(r, "cardsAmount", cardsAmount);
    Lobby::RebindPlace(r, "cardParent", cardParent);
    Lobby::RebindChild(r, "newCardOfferImage", newCardOfferImage);
    Lobby::RebindChild(r, "cardRawImage", cardRawImage);
    Lobby::RebindPlace(r, "emojiParent", emojiParent);
    Lobby::RebindObject(r, "tokenDoublersBalance", tokenDoublersBalance);
    Lobby::RebindChild(r, "tokenDoublersBalanceText", tokenDoublersBalanceText);
    Lobby::RebindChild(r, "buttonImage", buttonImage);
    Lobby::RebindChild(r, "backgroundImage", backgroundImage);
    Lobby::RebindChild(r, "iconImage", iconImage);
    Lobby::RebindChild(r, "outlineImage", outlineImage);
    Lobby::RebindObject(r, "specialOfferGO", specialOfferGO);
    Lobby::RebindObject(r, "rootTimerGO", rootTimerGO);
    Lobby::RebindChild(r, "buyButton", buyButton);
    Lobby::RebindChild(r, "priceLayout", priceLayout);
    Lobby::RebindChild(r, "titleProductAdText", titleProductAdText);
    Lobby::RebindChild(r, "actionDescriptionAdText", actionDescriptionAdText);
    Lobby::RebindChild(r, "progressAdText", progressAdText);
    Lobby::RebindPlace(r, "staticProgressAd", staticProgressAd);
    Lobby::RebindPlace(r, "dynamicProgressAd", dynamicProgressAd);
    Lobby::RebindObject(r, "recoveryTimerAdRoot", recoveryTimerAdRoot);
    Lobby::RebindChild(r, "timeLimitPanel", timeLimitPanel);
    Lobby::RebindChild(r, "recoveryTimerAd", recoveryTimerAd);
}

// Keeps plain pointers to the services, so they must outlive the tile. The level counts from zero
// and serves both as the arena shown in the text and as the progress level handed to the card
// view.
void ShopItemViewUI::Init(const PurchasableProduct& p, Collection::IUICardFactory& cardFactory,
                          Cards::CardsDirector& cardsDirector, IShopTileServices& shop, int32_t level,
                          Collection::IUIDataProvider& uiDataProvider, Signals::SignalHub& hub, ShopTilePictures pictures) {
    product = p;
    pictures_ = pictures;
    cardFactory_ = &cardFactory;
    cardsDirector_ = &cardsDirector;
    shop_ = &shop;
    arenaLevel = currentProgressLevel = level;
    uiDataProvider_ = &uiDataProvider;
    hub_ = &hub;
}

// The tile's index among its siblings. A tile without a parent also gives 0, so 0 alone doesn't
// prove that it comes first.
int32_t ShopItemViewUI::ItemPosition() const {
    Engine::Transform* parent = transform().parent();
    if (!parent) return 0;
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i) == &transform()) return static_cast<int32_t>(i);
    return 0;
}

// The callback holds the tile through a Ref and does nothing once that gives null, so a timer may
// outlast its tile. The hub is a plain pointer and has to live as long as the callback. The signal
// carries the product the tile holds when the timer ends.
std::function<void()> ShopItemViewUIBase::OfferEnded(Signals::SignalHub* hub) {
    Engine::Ref<ShopItemViewUIBase> self(this);
    return [self, hub] {
        if (ShopItemViewUIBase* tile = self.Get(); tile && hub)
            hub->Fire(ShopOfferEndedSignal{tile->product.productId, tile->product.endSale, tile->product.category});
    };
}

// Clears the listeners first, because each refill calls this again and one press would otherwise
// buy several times. Listeners added from elsewhere are lost as well. The handler reads the
// product and cardRenderTexture at the press, so it sends the preview that NewCardView makes after
// this call.
void ShopItemViewUI::HookBuyButton() {
    if (!buyButton) return;
    buyButton->onClick.RemoveAllListeners();
    buyButton->onClick.AddListener([this] {
        if (OnBuyPressed) OnBuyPressed(product);
        if (hub_) hub_->Fire(BuyProductClickedSignal{product, &transform(), cardRenderTexture});
    });
}

// The reward's value already includes the first-purchase bonus, so dividing by the multiplier
// gives the base amount. A value of 1000 with multiplier 2 shows "500" and, beside it, "+500".
void ShopItemViewUI::RewardAmounts() {
    const auto& reward = RewardOf(product);
    const std::string amount = GeneralNumberText(static_cast<double>(reward.Value) / static_cast<double>(Multiplier(product)));
    if (rewardAmountText) {
        rewardAmountText->text = amount;
        rewardAmountText->color = ShopUIUtils::GetRewardAmountTextColor(reward.RewardType);
        // Tests the undivided value. A single item needs no number, and cards show their count in
        // cardsAmount instead.
        Show(rewardAmountText, reward.Value > 1 && reward.RewardType != RewardType::Card);
    }
    if (oldRewardAmountText && oldRewardDescriptionGO) {
        oldRewardAmountText->text = "+" + amount;
        Show(oldRewardAmountText, Multiplier(product) > 1);
        Show(oldRewardDescriptionGO, Multiplier(product) > 1);
    }
}

// The hiding has to follow RewardAmounts, which shows the bonus texts again whenever the
// multiplier is above 1.
void ShopItemViewUI::UpdateRewardBonusView(bool hideLabel) {
    RewardAmounts();
    if (hideLabel && specialOfferGO) {
        Show(specialOfferGO, false);
        Show(oldRewardAmountText, false);
        Show(oldRewardDescriptionGO, false);
    }
}

// Stores the product before anything else, since the helpers called below read the member and not
// the parameter.
void ShopItemViewUI::UpdateState(const PurchasableProduct& p) {
    product = p;
    HookBuyButton();
    const std::string id = GetItemId();
    const auto& reward = RewardOf(product);
    if (description) description->text = ShopUIUtils::GetProductDescription(id);
    Show(newLabel, shop_ && shop_->IsProductNew(product));

    if (title) {
        // The level counts from zero, so level 0 is shown as arena 1.
        if (arenaText) arenaText->text = Localize("Arena") + " " + std::to_string(arenaLevel + 1);
        title->color = ShopUIUtils::GetRewardTitleTextColor(reward.RewardType);
        const std::string text = ShopUIUtils::GetProductTitle(id);
        // Daily offers of a card, fixed or random by rarity, go without a title, as do small tiles
        // and products with no title text.
        const bool dailyCard = product.category == ShopItemCategory::DailyOffers &&
                               (reward.RewardType == RewardType::Card || reward.RewardType == RewardType::RandomCardByRarity);
        const bool hidden = text.empty() || dailyCard || isSmallItem;
        Show(title, !hidden);
        if (!hidden) title->text = text;
    }
    RewardAmounts();

    const std::string priceText = product.price.value_or(std::string());
    if (price) {
        price->text = ShopUIUtils::SetupPriceText(product.currency, priceText);
        price->color = ShopUIUtils::GetPriceTextColor(product.currency);
        if (oldPrice)
            oldPrice->text = ShopUIUtils::SetupPriceText(product.currency,
                                                         std::to_string(static_cast<int64_t>(product.previousPrice)));
        if (product.currency == CurrencyType::Free) {
            if (priceLayout) priceLayout->padding.left = 0;
            // An empty sprite name leaves the template's own picture in place.
            if (buttonImage && !freeButtonSprite.empty()) buttonImage->sprite = freeButtonSprite;
            if (backgroundImage && !bgFreeSprite.empty()) backgroundImage->sprite = bgFreeSprite;
        }
    }

    // The multiplier badge takes precedence over the label: a product with multiplier 2 and a
    // label shows only the multiplier. With neither, the badge is hidden.
    if (Multiplier(product) > 1) {
        if (specialOfferText)
            specialOfferText->text = LocalizationTable::Format(
                Localize("Shop/Label/x2Value", std::string("x2 VALUE")), {GeneralNumberText(Multiplier(product))});
        Show(specialOfferGO, true);
    } else if (!product.label || product.label->empty()) {
        Show(specialOfferGO, false);
    } else {
        if (specialOfferText) specialOfferText->text = ShopUIUtils::GetProductLabelText(*product.label);
        Show(specialOfferGO, true);
    }

    if (timeLimitPanel) {
        // A default DateTime means the offer has no end, so no timer starts and its root is
        // hidden.
        const bool limited = product.endSale != Wire::DateTime();
        if (limited) timeLimitPanel->SetDaysTimer(product.endSale, OfferEnded(hub_));
        Show(rootTimerGO, limited);
    }

    if (reward.RewardType == RewardType::TokenDoublers) {
        Show(tokenDoublersBalance, true);
        if (tokenDoublersBalanceText && shop_)
            tokenDoublersBalanceText->text = Localize("Shop/TokenDoublers/YouHave", std::string("You have: ")) + " " +
                                             std::to_string(shop_->TokenDoublers());
    } else {
        Show(tokenDoublersBalance, false);
    }

    const std::string code = reward.Code.value_or(std::string());
    if (reward.RewardType == RewardType::Emoji) {
        EmojiView(code);
    } else if (reward.RewardType == RewardType::Card) {
        // A starts-with test: ids with this prefix offer a new card, while other card rewards are
        // copies shown as a collection card.
        if (id.rfind("local.halvrek.card.", 0) == 0)
            NewCardView(code, reward.Value);
        else
            CardCopiesView();
    }
    Show(cardsAmount, reward.RewardType == RewardType::Card && reward.Value > 1);
    // Emoji and cards bring their own picture, so the plain icon would double it.
    Show(iconImage, reward.RewardType != RewardType::Emoji && reward.RewardType != RewardType::Card);
    // The old price shows only when it is a real reduction: 100 before and 80 now shows it, 80 and
    // 80 does not.
    Show(oldPriceObject, product.previousPrice != 0 && product.previousPrice > product.GetParsedPrice());
    // Comes after the price and badge steps because it overwrites the price text and hides the
    // badge they may have shown.
    if (product.isBought) SetItemBoughtState();
    if (title && title->transform().parent())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(title->transform().parent()))
            Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void ShopItemViewUI::EmojiView(const std::string& code) {
    if (!pictures_.emojis || !emojiParent) return;
    // A refill after a purchase replaces the view rather than stacking a second one.
    if (Social::ChestEmojiUI* old = emojiView_.Get()) world().Destroy(old->gameObject());
    // Emptied before the new attempt, so a failed creation leaves no reference to the destroyed
    // view.
    emojiView_ = {};
    Social::ChestEmojiUI* view = nullptr;
    if (!pictures_.emojis->TryCreateChestEmojiUI(code, emojiParent, view) || !view) return;
    view->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    view->transform().SetLocalPosition({0, -20, 0});
    view->HideNameEmoji();
    emojiView_ = Engine::Ref<Social::ChestEmojiUI>(view);
}

void ShopItemViewUI::NewCardView(const std::string& code, int32_t value) {
    // The 3D preview when one can be made; the card's offer picture otherwise.
    Cards::Card* found = cardsDirector_ ? cardsDirector_->GetCard(code) : nullptr;
    std::string texture;
    // Asks for a preview only while none is kept; later refills reuse the stored texture.
    if (found && pictures_.previews && cardRenderTexture.empty() &&
        pictures_.previews->TryGetCardRenderTexture(*found, &transform(), texture) && !texture.empty())
        cardRenderTexture = texture;
    if (!cardRenderTexture.empty()) {
        if (cardRawImage) {
            cardRawImage->sprite = cardRenderTexture;
            Show(cardRawImage, true);
        }
        return;
    }
    if (!newCardOfferImage) return;
    if (cardsAmount) cardsAmount->text = "<size=30>x</size>" + std::to_string(value);
    // A picture the content lacks leaves the template's own in place.
    std::string sprite;
    if (pictures_.sprites && pictures_.sprites->TryGetSprite("UI/Shop/Products/Cards/NewCardOffer/" + code, sprite))
        newCardOfferImage->sprite = sprite;
    Show(newCardOfferImage, true);
}

void ShopItemViewUI::CardCopiesView() {
    if (!cardParent || !cardFactory_ || !cardsDirector_) return;
    // Works on a copy of the list, since destroying children can change the parent's own.
    const std::vector<Engine::Transform*> children = cardParent->children();
    for (Engine::Transform* child : children) world().Destroy(child->gameObject());
    const auto& reward = RewardOf(product);
    const std::string code = reward.Code.value_or(std::string());
    Collection::CollectionCardUI* view = nullptr;
    Cards::Card* found = cardsDirector_->GetCard(code);
    if (!cardFactory_->TryCreateCollectionCardUI(code, cardParent, view) || !view || !found) return;
    view->Setup(found, currentProgressLevel, 3);
    view->SetupShopView();
    if (cardsAmount) {
        if (uiDataProvider_) cardsAmount->color = uiDataProvider_->GetCardRarityCommonData(found->CardRarity()).namesColor;
        cardsAmount->text = "<size=30>x</size>" + std::to_string(reward.Value);
    }
    card = found;
    // Kept so that BoughtState can update this card view later.
    collectionCardUI = Engine::Ref<Collection::CollectionCardUI>(view);
    auto& group = view->gameObject().GetOrAddComponent<Halvrek::UI::CanvasGroup>();
    // The card is only a picture here; it must not catch presses meant for the tile.
    group.interactable = false;
    group.blocksRaycasts = false;
    view->transform().SetLocalScale({1, 1, 1});
}

// The tile holds the task, because BoughtState still has work to do after its delay.
void ShopItemViewUI::SetItemBoughtState() { bought_.task = BoughtState(); }

Tasks::Task<void> ShopItemViewUI::BoughtState() {
    if (price) {
        price->text = product.currency == CurrencyType::Free ? Localize("Shop/Claimed", std::string("Claimed"))
                                                             : Localize("Shop/Purchased", std::string("Purchased"));
        price->color = {1, 1, 1, 1};
    }
    if (oldPrice && oldPrice->transform().parent()) oldPrice->transform().parent()->gameObject().SetActive(false);
    Show(specialOfferGO, false);
    if (Collection::CollectionCardUI* view = collectionCardUI.Get()) view->UpdateSetup(arenaLevel, 1);
    gameObject().GetOrAddComponent<Halvrek::UI::CanvasGroup>().alpha = 0.7f;
    Engine::Transform* priceParent = price ? price->transform().parent() : nullptr;
    // Switching the price row off and, 20 ms later, on again, followed by a forced rebuild, lays
    // it out for the new text.
    if (priceParent) priceParent->gameObject().SetActive(false);
    co_await world().loop().DelayMilliseconds(20);
    if (priceParent) {
        priceParent->gameObject().SetActive(true);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(priceParent))
            Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    if (buttonImage) buttonImage->sprite = freeButtonSprite;
    ResetPriceTextPosition();
    // Running after the delay, this also removes the listener that InitAds hooks after calling
    // SetItemBoughtState.
    if (buyButton) buyButton->onClick.RemoveAllListeners();
}

// Moves the price's parent, not the text itself, to x = 0 and keeps its height.
void ShopItemViewUI::ResetPriceTextPosition() {
    if (priceLayout) priceLayout->padding.left = 0;
    if (price && price->transform().parent())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(price->transform().parent()))
            rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
}

// Runs again from its own timer with the tile's stored product, so each step must bear repeating.
// The ads service and the hub are captured by address and must outlive the timer.
void ShopItemViewUI::InitAds(const PurchasableProduct& p, IShopAdsRewards& ads, Signals::SignalHub& hub) {
    product = p;
    hub_ = &hub;
    const Wire::TimeSpan remaining = ads.GetRemainingTimeToAccessAds();
    if (ads.CountClaimToday() == ads.MaxCountClaimToday()) SetItemBoughtState();
    // Less than one second left counts as ready: 0.5 s shows the action text, 1 s the recovery
    // timer.
    const bool waiting = remaining.Ticks() >= Wire::TimeSpan::TicksPerSecond;
    Show(actionDescriptionAdText, !waiting);
    Show(recoveryTimerAdRoot, waiting);
    if (recoveryTimerAd) {
        recoveryTimerAd->StopTimer();
        IShopAdsRewards* adsRef = &ads;
        Engine::Ref<ShopItemViewUI> self(this);
        recoveryTimerAd->StartTimer(remaining, [self, adsRef, &hub] {
            if (ShopItemViewUI* tile = self.Get()) tile->InitAds(tile->product, *adsRef, hub);
        });
    }
    int32_t viewed = ads.CountViewedAdsRelativelyRewards();
    const int32_t needed = ads.CountMaxViewedAdsRelativelyRewards();
    // A full round reads as the start of the next: 5 of 5 shows "0/5" and an empty bar.
    if (viewed == needed) viewed = 0;
    if (progressAdText) progressAdText->text = std::to_string(viewed) + "/" + std::to_string(needed);
    if (titleProductAdText)
        titleProductAdText->text = LocalizationTable::Format(
            Localize("Ads/ShopProductTitle", std::string("Watch {0} ADS to get Mega Chest")), {std::to_string(needed)});
    if (actionDescriptionAdText) actionDescriptionAdText->text = Localize("Ads/WatchAds", std::string("WATCH ADS"));
    // The bar grows with the share of ads watched: offset 10, full width 200 and 2 of 5 give 10 +
    // 80 = 90. The check on needed prevents a division by zero.
    if (dynamicProgressAd && staticProgressAd && needed > 0)
        dynamicProgressAd->sizeDelta.x =
            progressOffset + staticProgressAd->sizeDelta.x * static_cast<float>(viewed) / static_cast<float>(needed);
    HookBuyButton();
}

// A new widget field belongs in this list as well as in Awake. The card view appears only here, as
// it is created at run time and has no name to look up.
void ShopItemViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(newLabel, oldPriceObject, title, arenaText, description, rewardAmountText, oldRewardDescriptionGO,
              oldRewardAmountText, price, specialOfferText, oldPrice, cardsAmount, cardParent, newCardOfferImage, cardRawImage, emojiParent,
              tokenDoublersBalance, tokenDoublersBalanceText, buttonImage, backgroundImage, iconImage, outlineImage,
              specialOfferGO, rootTimerGO, timeLimitPanel, buyButton, priceLayout, titleProductAdText,
              actionDescriptionAdText, progressAdText, staticProgressAd, dynamicProgressAd, recoveryTimerAdRoot,
              recoveryTimerAd, collectionCardUI);
}

}  // namespace Halvrek::Client::Shop
