#pragma once
// The tile of a shop product: title, amounts with the first-purchase bonus, price, label, time limit,
// token-doubler balance, the card picture of card offers and the bought look; and the same tile for a
// product sold for rewarded ads.
#include <cstdint>
#include <functional>
#include <string>

#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionPorts.h"
#include "client/services/CardsDirector.h"
#include "client/services/ShopDirector.h"
#include "client/shop/ShopSignals.h"
#include "client/shop/chests/RewardViewPorts.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/TimeSpan.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Shop {

using PurchasableProduct = SharedLogic::Shop::PurchasableProduct;

// The countdown text of the UI kit.
class IRichTextTimer {
public:
    virtual ~IRichTextTimer() = default;
    // Counts down to the end; onEnd is called when a countdown that was running reaches it.
    virtual void SetDaysTimer(Wire::DateTime end, std::function<void()> onEnd) = 0;
    virtual void StartTimer(Wire::TimeSpan duration, std::function<void()> onEnd) = 0;
    virtual void StopTimer() = 0;
};

// The rewarded-ad counters of the shop product.
class IShopAdsRewards {
public:
    virtual ~IShopAdsRewards() = default;
    [[nodiscard]] virtual Wire::TimeSpan GetRemainingTimeToAccessAds() const = 0;
    [[nodiscard]] virtual int32_t CountClaimToday() const = 0;
    [[nodiscard]] virtual int32_t MaxCountClaimToday() const = 0;
    [[nodiscard]] virtual int32_t CountViewedAdsRelativelyRewards() const = 0;
    [[nodiscard]] virtual int32_t CountMaxViewedAdsRelativelyRewards() const = 0;
};

// What a tile asks of the shop and the player.
class IShopTileServices {
public:
    virtual ~IShopTileServices() = default;
    [[nodiscard]] virtual bool IsProductNew(const PurchasableProduct& product) const = 0;
    [[nodiscard]] virtual int32_t TokenDoublers() const = 0;
};

// The 3D preview of a new card, made under the parent: true with the picture that shows what its camera
// renders.
class IShopCardPreviews {
public:
    virtual ~IShopCardPreviews() = default;
    virtual bool TryGetCardRenderTexture(const Cards::Card& card, Engine::Transform* parent, std::string& renderTexture) = 0;
};

// The sprites of the content by key: true with the sprite when the content has one of that key.
class IShopSprites {
public:
    virtual ~IShopSprites() = default;
    virtual bool TryGetSprite(const std::string& key, std::string& sprite) const = 0;
};

// The pictures a tile makes beyond card views: emoji rewards, new cards' previews and their offer
// pictures (none: not shown).
struct ShopTilePictures {
    IRewardEmojis* emojis = nullptr;
    IShopCardPreviews* previews = nullptr;
    const IShopSprites* sprites = nullptr;
};

// A running task that a copy of its owner does not take along.
struct OwnedTask {
    Tasks::Task<void> task;
    OwnedTask() = default;
    OwnedTask(const OwnedTask&) {}
    OwnedTask& operator=(const OwnedTask&) { return *this; }
    [[nodiscard]] bool Running() const { return task.Valid() && !task.IsCompleted(); }
};

// The text of a number in its shortest general form (100 for 100.0).
[[nodiscard]] std::string GeneralNumberText(double value);

class ShopItemViewUIBase : public Engine::Component {
public:
    PurchasableProduct product;
    std::function<void(const PurchasableProduct&)> OnBuyPressed;
    virtual void UpdateState(const PurchasableProduct& p) { product = p; }
    [[nodiscard]] std::string GetItemId() const { return product.productId.value_or(std::string()); }

protected:
    // Announces on the hub that this tile's offer has run out, so that the shop shows what follows it.
    [[nodiscard]] std::function<void()> OfferEnded(Signals::SignalHub* hub);
};

class ShopItemViewUI final : public Engine::Cloneable<ShopItemViewUI, ShopItemViewUIBase> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    Engine::GameObject* newLabel = nullptr;
    Engine::GameObject* oldPriceObject = nullptr;
    Halvrek::UI::Text* title = nullptr;
    Halvrek::UI::Text* arenaText = nullptr;
    Halvrek::UI::Text* description = nullptr;
    Halvrek::UI::Text* rewardAmountText = nullptr;
    Engine::GameObject* oldRewardDescriptionGO = nullptr;
    Halvrek::UI::Text* oldRewardAmountText = nullptr;
    Halvrek::UI::Text* price = nullptr;
    Halvrek::UI::Text* specialOfferText = nullptr;
    Halvrek::UI::Text* oldPrice = nullptr;
    Halvrek::UI::Text* cardsAmount = nullptr;
    Engine::Transform* cardParent = nullptr;
    Halvrek::UI::Image* newCardOfferImage = nullptr;
    Halvrek::UI::Image* cardRawImage = nullptr;
    Engine::Transform* emojiParent = nullptr;
    Engine::GameObject* tokenDoublersBalance = nullptr;
    Halvrek::UI::Text* tokenDoublersBalanceText = nullptr;
    Halvrek::UI::Image* buttonImage = nullptr;
    Halvrek::UI::Image* backgroundImage = nullptr;
    Halvrek::UI::Image* iconImage = nullptr;
    Halvrek::UI::Image* outlineImage = nullptr;
    Engine::GameObject* specialOfferGO = nullptr;
    Engine::GameObject* rootTimerGO = nullptr;
    IRichTextTimer* timeLimitPanel = nullptr;
    Halvrek::UI::Button* buyButton = nullptr;
    Halvrek::UI::LayoutGroup* priceLayout = nullptr;  // the horizontal layout on the price's grandparent
    std::string bgFreeSprite, freeButtonSprite, bgForConfirm;
    Engine::Vector2 offsetIconForConfirm;
    Halvrek::UI::Text* titleProductAdText = nullptr;
    Halvrek::UI::Text* actionDescriptionAdText = nullptr;
    Halvrek::UI::Text* progressAdText = nullptr;
    Engine::RectTransform* staticProgressAd = nullptr;
    Engine::RectTransform* dynamicProgressAd = nullptr;
    float progressOffset = 0;
    Engine::GameObject* recoveryTimerAdRoot = nullptr;
    IRichTextTimer* recoveryTimerAd = nullptr;
    bool isSmallItem = false;

    int32_t arenaLevel = 0;
    int32_t currentProgressLevel = 0;

    // A clone takes its widgets from its own objects of the fields' names; a field with no such object
    // keeps its reference (the two timers are not bound by name).
    void Awake() override;
    void Init(const PurchasableProduct& p, Collection::IUICardFactory& cardFactory, Cards::CardsDirector& cardsDirector,
              IShopTileServices& shop, int32_t level, Collection::IUIDataProvider& uiDataProvider, Signals::SignalHub& hub,
              ShopTilePictures pictures = {});
    void UpdateState(const PurchasableProduct& p) override;
    void InitAds(const PurchasableProduct& p, IShopAdsRewards& ads, Signals::SignalHub& hub);
    void SetItemBoughtState();
    void UpdateRewardBonusView(bool hideLabel);
    void ResetPriceTextPosition();
    [[nodiscard]] std::string GetItemIconSprite() const { return iconImage ? iconImage->sprite : std::string(); }
    [[nodiscard]] std::string GetItemBGFrameSprite() const { return outlineImage ? outlineImage->sprite : std::string(); }
    [[nodiscard]] std::string GetItemBGSprite() const { return backgroundImage ? backgroundImage->sprite : std::string(); }
    [[nodiscard]] Cards::Card* GetCard() const { return card; }
    [[nodiscard]] Collection::CollectionCardUI* CardView() const { return collectionCardUI.Get(); }
    [[nodiscard]] Social::ChestEmojiUI* EmojiView() const { return emojiView_.Get(); }
    [[nodiscard]] const std::string& CardRenderTexture() const { return cardRenderTexture; }
    [[nodiscard]] int32_t ItemPosition() const;
    [[nodiscard]] bool BoughtLookPending() const { return bought_.Running(); }

private:
    void HookBuyButton();
    void RewardAmounts();
    void CardCopiesView();
    void EmojiView(const std::string& code);
    void NewCardView(const std::string& code, int32_t value);
    Tasks::Task<void> BoughtState();

    Collection::IUICardFactory* cardFactory_ = nullptr;
    Cards::CardsDirector* cardsDirector_ = nullptr;
    IShopTileServices* shop_ = nullptr;
    Collection::IUIDataProvider* uiDataProvider_ = nullptr;
    Signals::SignalHub* hub_ = nullptr;
    Cards::Card* card = nullptr;
    Engine::Ref<Collection::CollectionCardUI> collectionCardUI;
    ShopTilePictures pictures_;
    Engine::Ref<Social::ChestEmojiUI> emojiView_;
    std::string cardRenderTexture;
    OwnedTask bought_;
};

}  // namespace Halvrek::Client::Shop
