#pragma once
// The purchase confirmation dialog: in confirmation mode a fixed layout with the product's title,
// picture, amount, price and a confirm button; in default-item mode the product's own shop tile, whose
// buy button answers. The answer is the product (buy) or none (closed).
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "client/collection/CollectionCardUI.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/shop/ShopItemViewUI.h"
#include "client/shop/ShopSpecialTilesUI.h"
#include "client/shop/ShopUIUtils.h"
#include "client/ui/MediatorUI.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Shop {

using ConfirmAnswer = std::function<void(std::optional<PurchasableProduct>)>;

// The shop tile templates by their key.
class IShopTileTemplates {
public:
    virtual ~IShopTileTemplates() = default;
    // None when the key has no loaded template.
    [[nodiscard]] virtual const Engine::GameObject* LoadTemplate(const std::string& key) = 0;
};

// What the dialog needs besides the tile's own services.
struct ConfirmationServices {
    Collection::IUICardFactory* cardFactory = nullptr;
    Cards::CardsDirector* cardsDirector = nullptr;
    Collection::IArenaLevelSource* trophyRoadSystem = nullptr;
    Collection::IUIDataProvider* uiDataProvider = nullptr;
    IShopTileServices* tileServices = nullptr;
    IShopAdsRewards* adsRewards = nullptr;
    IShopTileTemplates* templates = nullptr;
    // The emoji views, the new cards' previews and their progress-reward card views.
    ShopTilePictures pictures;
    IRewardCards* rewardCards = nullptr;
    // The special tiles of the default-item mode.
    IShopSupplyPacks* supplyPacks = nullptr;
    IShopWarPassSeason* warPass = nullptr;
    Signals::SignalHub* signalBus = nullptr;
    Engine::TweenManager* tweens = nullptr;
    std::function<void()> playOpenNotification;
    std::function<void(const std::string&)> log;
};

class ShopBuyConfirmationPanelViewUI final : public Engine::Cloneable<ShopBuyConfirmationPanelViewUI, Client::UI::BaseViewUI> {
public:
    Engine::GameObject* defaultItemViewRoot = nullptr;
    Engine::GameObject* confirmationViewRoot = nullptr;
    Engine::Transform* defaultViewSpawnParent = nullptr;
    Halvrek::UI::CanvasGroup* canvasGroup = nullptr;
    Halvrek::UI::Text* title = nullptr;
    Halvrek::UI::Text* arenaText = nullptr;
    Halvrek::UI::Text* description = nullptr;
    Halvrek::UI::Text* titleDescription = nullptr;
    Halvrek::UI::Button* openDescriptionButton = nullptr;
    Halvrek::UI::Button* confirmButton = nullptr;
    Halvrek::UI::Button* closeButton = nullptr;
    Halvrek::UI::Button* closeButtonDefaultView = nullptr;
    Halvrek::UI::Button* closeButtonDescription = nullptr;
    Halvrek::UI::Button* bgCloseButton = nullptr;
    Halvrek::UI::Image* icon = nullptr;
    Engine::GameObject* warpassIcon = nullptr;
    Halvrek::UI::Image* bgImage = nullptr;
    Halvrek::UI::Image* bgFrame = nullptr;
    Halvrek::UI::Image* currencyRewardImage = nullptr;
    Halvrek::UI::Image* currencyPriceImage = nullptr;
    Engine::GameObject* modelViewGO = nullptr;
    Halvrek::UI::Image* modelViewRawImage = nullptr;
    Engine::GameObject* defaultView = nullptr;
    std::map<std::string, Engine::RectTransform*> productViews;
    Halvrek::UI::Text* rewardAmountText = nullptr;
    Halvrek::UI::Text* priceText = nullptr;
    Halvrek::UI::Text* cardAmountText = nullptr;
    std::string gemSprite = "gem", goldSprite = "gold", tokenDoublersSprite = "tokenDoublers";
    std::string lastMessage;  // the floating message shown last
    Lobby::MessageDisplayUI* messageDisplayUI = nullptr;

    // A clone takes its widgets from its own objects of the fields' names; a field with no such object
    // keeps its reference.
    void Awake() override;
    [[nodiscard]] std::string GetPriceCurrencySprite(SharedLogic::Shop::CurrencyType currency) const;
    [[nodiscard]] std::string GetRewardCurrencySprite(RewardType rewardType, const std::string& rewardCode,
                                                      const Collection::IUIDataProvider* data) const;
    [[nodiscard]] static Mathf::Color GetRewardAmountTextColor(RewardType rewardType);
    void ResetPriceTextPosition();
    // The floating message over the dialog ("not enough money").
    void ShowMessage(const std::string& text) {
        lastMessage = text;
        if (messageDisplayUI) messageDisplayUI->ShowMessage(text);
    }
    void SetThankYouUI(const std::string& dialogText, const std::string& buttonText, std::function<void()> onPressOk);
    void SetConfirmBuyAsProductItemUI(const ConfirmAnswer& onConfirm);
};

class ShopBuyConfirmationPanelMediatorUI final : public Client::UI::BaseMediatorUI<ShopBuyConfirmationPanelViewUI>,
                                                 public Lobby::IShopBuyConfirmationPanel {
public:
    ShopBuyConfirmationPanelMediatorUI(ShopBuyConfirmationPanelViewUI& view, ConfirmationServices services)
        : BaseMediatorUI(view), s_(std::move(services)) {}
    // For the screen table: the services record as the container holds it.
    ShopBuyConfirmationPanelMediatorUI(ShopBuyConfirmationPanelViewUI& view, const std::shared_ptr<ConfirmationServices>& services)
        : ShopBuyConfirmationPanelMediatorUI(view, *services) {}

    void InitConfirmPurchase(const PurchasableProduct& product, const std::string& renderTexture, ConfirmAnswer onConfirm);
    // A literal picture name takes the form above, not the lobby's.
    void InitConfirmPurchase(const PurchasableProduct& product, const char* renderTexture, ConfirmAnswer onConfirm) {
        InitConfirmPurchase(product, std::string(renderTexture ? renderTexture : ""), std::move(onConfirm));
    }
    // The lobby's form: no picture is an empty one.
    void InitConfirmPurchase(const PurchasableProduct& product, std::optional<std::string> picture,
                             std::function<void(std::optional<PurchasableProduct>)> answer) override;
    void InitPurchaseAsDefaultItemView(const PurchasableProduct& product, ConfirmAnswer onConfirmed) override;
    void ShowMessage(const std::string& text) override {
        if (auto* v = View.Get()) v->ShowMessage(text);
    }
    [[nodiscard]] Collection::CollectionCardUI* CardView() const { return cardView_.Get(); }
    [[nodiscard]] ShopItemViewUI* DefaultTile() const { return tile_.Get(); }
    // The tile of the default-item mode, whatever its kind.
    [[nodiscard]] ShopItemViewUIBase* DefaultItemView() const { return item_.Get(); }
    [[nodiscard]] Social::ChestEmojiUI* EmojiView() const { return emojiView_.Get(); }

private:
    Tasks::Task<void> ConfirmPurchase(PurchasableProduct product, std::string renderTexture, ConfirmAnswer onConfirm);
    Tasks::Task<void> SetConfirmBuyUI(PurchasableProduct product, std::string renderTexture, ConfirmAnswer onConfirm);
    void SetCardCopiesOfferView(const PurchasableProduct& product);
    void SetNewCardOfferView(const PurchasableProduct& product);
    void SetEmojiView(const PurchasableProduct& product);
    void InitializeProductView(Engine::GameObject& instance, const PurchasableProduct& product, const ConfirmAnswer& onConfirmed);

    ConfirmationServices s_;
    Tasks::Task<void> flow_;
    Engine::TweenHandle fade_;
    Engine::Ref<Collection::CollectionCardUI> cardView_;
    Engine::Ref<ShopItemViewUI> tile_;
    Engine::Ref<ShopItemViewUIBase> item_;
    Engine::Ref<Social::ChestEmojiUI> emojiView_;
};

}  // namespace Halvrek::Client::Shop
