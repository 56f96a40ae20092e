/*
 * Adapts the shop screen's and the collection's interfaces to the client's asset, ads, dialog and
 * UI data services. A tile load starts in ShopTileAssets, which hands out a numeric id and a task;
 * the task waits on the frame loop and then takes the template's root object from the templates
 * provider. The id leads back to the stored asset handle when the tile releases it. The other
 * classes forward calls, fix an argument or copy rows field by field into the collection's own
 * types.
 */
#include "client/app/composition/ShopScreenAdapters.h"

#include "client/integrations/ads/AdsRewardsDirector.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {
namespace {

// Made outside the coroutine: its frame holds only the result.
std::function<bool()> Finished(const AssetHandle& handle) {
    return [handle] { return handle.IsDone(); };
}

// Looks the template up by its Transform, since the caller wants the game object that carries it.
// The result is a pointer without ownership, null when the provider has no such model.
const Engine::GameObject* TemplateRoot(TemplatesProvider& templates, const std::string& key) {
    Engine::Transform* root = nullptr;
    return templates.TryGetModel<Engine::Transform>(key, KeepObjectsType::DestroyOnClear, root) ? &root->gameObject() : nullptr;
}

// The handle, the templates pointer and the key are taken by value because the coroutine outlives
// the call that starts it; a reference to the caller's key could dangle after the wait. The loop
// is a reference and must outlive the task.
Tasks::Task<const Engine::GameObject*> LoadedTemplate(Tasks::FrameLoop& loop, std::function<bool()> finished, AssetHandle handle,
                                                      std::shared_ptr<TemplatesProvider> templates, std::string key) {
    co_await loop.WaitUntil(finished);
    // Being done does not mean success: a failed load or an empty result ends in null, and the
    // templates are not asked.
    if (handle.Failed() || !handle.Result()) co_return nullptr;
    co_return TemplateRoot(*templates, key);
}

} // namespace

Shop::IShopTileAssets::Load ShopTileAssets::LoadAssetByKeyAsync(const std::string& key) {
    Load load;
    AssetHandle handle = assets_->LoadAssetByKeyAsync(key, KeepObjectsType::DestroyOnClear);
    // Each call uses up an id, even one that ends invalid. If next_ is 4, an invalid load returns
    // id 5 with no entry in handles_ and no task set here, and the next call gets 6.
    load.handle = ++next_;
    load.valid = handle.IsValid();
    if (!load.valid) return load;
    handles_[load.handle] = handle;
    load.asset = LoadedTemplate(loop_, Finished(handle), handle, templates_, key);
    return load;
}

void ShopTileAssets::ReleaseHandle(int64_t handle) {
    auto it = handles_.find(handle);
    // An unknown id is ignored, which covers loads that were invalid and a second release of the
    // same id. The asset is released before the erase because the erase destroys the stored
    // handle.
    if (it == handles_.end()) return;
    assets_->ReleaseHandle(it->second);
    handles_.erase(it);
}

// Answers at once, without starting a load or waiting for one; an empty key gives null before the
// provider is asked.
const Engine::GameObject* ShopTileTemplates::LoadTemplate(const std::string& key) {
    return key.empty() ? nullptr : TemplateRoot(*templates_, key);
}

int32_t ShopAds::CountClaimToday(Shop::AdsRewardType type) const { return ads_->CountClaimToday(type); }
int32_t ShopAds::MaxCountClaimToday(Shop::AdsRewardType type) const { return ads_->MaxCountClaimToday(type); }
Tasks::Task<void> ShopAds::ClaimAdsReward(Shop::AdsRewardType type, std::function<void()> onClaim) {
    return ads_->ClaimAdsReward(type, std::move(onClaim));
}
// The overloads without a type, from here on, answer for ShopProduct alone, while those above pass
// on the caller's type.
Wire::TimeSpan ShopAds::GetRemainingTimeToAccessAds() const { return ads_->GetRemainingTimeToAccessAds(Shop::AdsRewardType::ShopProduct); }
int32_t ShopAds::CountClaimToday() const { return ads_->CountClaimToday(Shop::AdsRewardType::ShopProduct); }
int32_t ShopAds::MaxCountClaimToday() const { return ads_->MaxCountClaimToday(Shop::AdsRewardType::ShopProduct); }
int32_t ShopAds::CountViewedAdsRelativelyRewards() const {
    return ads_->CountViewedAdsRelativelyRewards(Shop::AdsRewardType::ShopProduct);
}
int32_t ShopAds::CountMaxViewedAdsRelativelyRewards() const {
    return ads_->CountMaxViewedAdsRelativelyRewards(Shop::AdsRewardType::ShopProduct);
}

void ShopConfirmDialogs::OpenPurchaseConfirmDialog(const Shop::PurchasableProduct& product, const std::string& renderTexture,
                                                   Shop::ConfirmCallback onConfirm) {
    std::optional<std::string> picture;
    // An empty texture name becomes no picture at all, so the dialog can tell the two cases apart
    // by the optional.
    if (!renderTexture.empty()) picture = renderTexture;
    // The callback is captured by copy, so it remains usable after this call returns. The wrapper
    // can be called even when onConfirm is empty, and then does nothing.
    conductor_->OpenPurchaseConfirmDialog(product, picture, [onConfirm](const Shop::PurchasableProduct& chosen) {
        if (onConfirm) onConfirm(chosen);
    });
}

Collection::CardRarityCommonData LobbyCollectionUIData::GetCardRarityCommonData(Cards::Rarity rarity) const {
    const auto row = data_->GetCardRarityCommonData(rarity);
    Collection::CardRarityCommonData out;
    out.namesColor = row._namesColor;
    out.descriptionColor = row._descriptionColor;
    out.levelColor = row._levelColor;
    out.specCircleSprite = row._cardSpecCircleSprite;
    return out;
}
Collection::CardRarityLobbyData LobbyCollectionUIData::GetCardRarityLobbyData(Cards::Rarity rarity) const {
    const auto row = data_->GetCardRarityLobbyData(rarity);
    Collection::CardRarityLobbyData out;
    out.levelBackgroundSprite = row._levelBGImage;
    out.WildCard = row.WildCard;
    out.contentCardBgSprites = row._contentCardCopies;
    out.deckCardBgSprites = row._deckCardCopies;
    return out;
}
Collection::CardTypeIcon LobbyCollectionUIData::GetCardTypeIcon(Cards::CardType cardType) const {
    const auto row = data_->GetCardTypeIcon(cardType);
    return {row.cardType, row._mainSprite, row._secondarySprite, row._bannerSprite};
}
Collection::ProgressUpgradeData LobbyCollectionUIData::GetUpgradeInfo() const {
    const auto row = data_->GetUpgradeInfo();
    Collection::ProgressUpgradeData out;
    out._upgradeColor = row._upgradeColor;
    out._normalColor = row._normalColor;
    out._upgradeArrowSprite = row._upgradeArrowSprite;
    out._normalArrowSprite = row._normalArrowSprite;
    out._upgradeProgressSprite = row._upgradeProgressSprite;
    out._normalProgressSprite = row._normalProgressSprite;
    out._skewedUpgradeProgressColor = row._skewedUpgradeProgressColor;
    out._skewedNormalProgressColor = row._skewedNormalProgressColor;
    return out;
}
Collection::Sprite LobbyCollectionUIData::GetSpriteFromAtlas(const std::string& reference) const {
    // The last slash separates the atlas key from the sprite name, so the key may contain slashes:
    // "a/b/c" gives RuntimeKey "a/b" and SubObjectName "c". A reference without a slash gives an
    // empty sprite.
    const size_t slash = reference.rfind('/');
    if (slash == std::string::npos) return {};
    AssetReferenceAtlasedSprite atlased;
    atlased.RuntimeKey = reference.substr(0, slash);
    atlased.SubObjectName = reference.substr(slash + 1);
    return data_->GetSpriteFromAtlas(atlased);
}
Collection::Sprite LobbyCollectionUIData::GetCardLargeIcon(const std::string& code) const {
    // Both a null cards_ and an unknown code end in a null group, and so in an empty sprite. The
    // small icon below follows the same rule.
    const Cards::CardSettingsGroup* group = cards_ ? cards_->TryGetCardSettingsGroup(code) : nullptr;
    return group ? data_->GetSpriteFromAtlas(group->View.largeIconRef) : Collection::Sprite{};
}
Collection::Sprite LobbyCollectionUIData::GetCardSmallIcon(const std::string& code) const {
    const Cards::CardSettingsGroup* group = cards_ ? cards_->TryGetCardSettingsGroup(code) : nullptr;
    return group ? data_->GetSpriteFromAtlas(group->View.smallIconRef) : Collection::Sprite{};
}
Collection::Sprite LobbyCollectionUIData::GetRuneIcon(const std::string& runeCode) const { return data_->GetRuneData(runeCode)._runeIcon; }

} // namespace Halvrek::Client
