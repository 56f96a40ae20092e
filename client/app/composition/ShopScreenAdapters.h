#pragma once
// The shop screens' ports over the lobby's services: the tile templates from the downloadable content,
// the rewarded-ad counters and watches, the lobby conductor's purchase dialog and reward screens, and
// the collection's UI data lookups over the shared UI data assets.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "client/collection/CollectionPorts.h"
#include "client/services/RewardAnimationDirector.h"
#include "client/app/composition/LobbyRewardPanels.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shop/ShopBuyConfirmationPanelMediatorUI.h"
#include "client/shop/ShopPanelMediatorUI.h"

namespace Halvrek::Client {
class TemplatesProvider;
namespace Lobby {
class LobbyConductorUI;
}
namespace Integrations::Ads {
class AdsRewardsDirector;
}
namespace UI::Common {
class UIDataProvider;
}

// A tile template loads into the destroy-on-clear pool; its handle is kept until the shop releases it.
class ShopTileAssets final : public Shop::IShopTileAssets {
public:
    ShopTileAssets(Tasks::FrameLoop& loop, std::shared_ptr<RemoteAssetProvider> assets, std::shared_ptr<TemplatesProvider> templates)
        : loop_(loop), assets_(std::move(assets)), templates_(std::move(templates)) {}
    Load LoadAssetByKeyAsync(const std::string& key) override;
    void ReleaseHandle(int64_t handle) override;
    [[nodiscard]] size_t HeldHandles() const { return handles_.size(); }

private:
    Tasks::FrameLoop& loop_;
    std::shared_ptr<RemoteAssetProvider> assets_;
    std::shared_ptr<TemplatesProvider> templates_;
    std::map<int64_t, AssetHandle> handles_;
    int64_t next_ = 0;
};

// The confirmation dialog's tile look-up: the same templates, loaded at once.
class ShopTileTemplates final : public Shop::IShopTileTemplates {
public:
    explicit ShopTileTemplates(std::shared_ptr<TemplatesProvider> templates) : templates_(std::move(templates)) {}
    [[nodiscard]] const Engine::GameObject* LoadTemplate(const std::string& key) override;

private:
    std::shared_ptr<TemplatesProvider> templates_;
};

// The shop screen's daily-deals and product ads, and the ad tile's counters (the shop-product purpose).
class ShopAds final : public Shop::IShopScreenAds, public Shop::IShopAdsRewards {
public:
    explicit ShopAds(std::shared_ptr<Integrations::Ads::AdsRewardsDirector> ads) : ads_(std::move(ads)) {}
    [[nodiscard]] int32_t CountClaimToday(Shop::AdsRewardType type) const override;
    [[nodiscard]] int32_t MaxCountClaimToday(Shop::AdsRewardType type) const override;
    Tasks::Task<void> ClaimAdsReward(Shop::AdsRewardType type, std::function<void()> onClaim) override;
    [[nodiscard]] Wire::TimeSpan GetRemainingTimeToAccessAds() const override;
    [[nodiscard]] int32_t CountClaimToday() const override;
    [[nodiscard]] int32_t MaxCountClaimToday() const override;
    [[nodiscard]] int32_t CountViewedAdsRelativelyRewards() const override;
    [[nodiscard]] int32_t CountMaxViewedAdsRelativelyRewards() const override;

private:
    std::shared_ptr<Integrations::Ads::AdsRewardsDirector> ads_;
};

// The lobby conductor's confirmation dialog; a closed dialog answers nothing.
class ShopConfirmDialogs final : public Shop::IShopDialogs {
public:
    explicit ShopConfirmDialogs(std::shared_ptr<Lobby::LobbyConductorUI> conductor) : conductor_(std::move(conductor)) {}
    void OpenPurchaseConfirmDialog(const Shop::PurchasableProduct& product, const std::string& renderTexture,
                                   Shop::ConfirmCallback onConfirm) override;

private:
    std::shared_ptr<Lobby::LobbyConductorUI> conductor_;
};

// The collection's UI data contract over the shared UI data assets. A card's large and small icons are
// the atlased pictures its view names (empty for a card the cards director does not hold, or without a
// picture); a rarity's hand sprite and copy count have no field in the assets and stay empty.
class LobbyCollectionUIData final : public Collection::IUIDataProvider {
public:
    explicit LobbyCollectionUIData(std::shared_ptr<UI::Common::UIDataProvider> data, std::shared_ptr<Cards::CardsDirector> cards = nullptr)
        : data_(std::move(data)), cards_(std::move(cards)) {}
    [[nodiscard]] Collection::CardRarityCommonData GetCardRarityCommonData(Cards::Rarity rarity) const override;
    [[nodiscard]] Collection::CardRarityLobbyData GetCardRarityLobbyData(Cards::Rarity rarity) const override;
    [[nodiscard]] Collection::CardTypeIcon GetCardTypeIcon(Cards::CardType cardType) const override;
    [[nodiscard]] Collection::ProgressUpgradeData GetUpgradeInfo() const override;
    // The reference is "<atlas key>/<sprite name>".
    [[nodiscard]] Collection::Sprite GetSpriteFromAtlas(const std::string& reference) const override;
    [[nodiscard]] Collection::Sprite GetCardLargeIcon(const std::string& code) const override;
    [[nodiscard]] Collection::Sprite GetCardSmallIcon(const std::string& code) const override;
    [[nodiscard]] Collection::Sprite GetRuneIcon(const std::string& runeCode) const override;

private:
    std::shared_ptr<UI::Common::UIDataProvider> data_;
    std::shared_ptr<Cards::CardsDirector> cards_;
};

}  // namespace Halvrek::Client
