/*
 * Forwards each port call straight to the service behind it and returns the answer unchanged.
 * Nothing is cached, so a caller sees the service's state at the time of the call, and two calls
 * in a row may differ. The service headers are included here because the adapters' header merely
 * forward-declares those classes.
 */
#include "client/collection/CardInfoAdapters.h"

#include "client/services/PlayerResourceDirector.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/ui/common/UIDataProvider.h"

namespace Halvrek::Client::Collection {

UIData::UpgradeButtonData UIDataCardInfoAdapter::GetUpgradeButtonInfo() const { return provider_.GetUpgradeButtonInfo(); }
UIData::LevelUpButtonData UIDataCardInfoAdapter::GetLevelUpButtonInfo() const { return provider_.GetLevelUpButtonInfo(); }
UIData::CardRarityCommonData UIDataCardInfoAdapter::GetCardRarityCommonData(Cards::Rarity rarity) const {
    return provider_.GetCardRarityCommonData(rarity);
}
UIData::CardRarityLobbyData UIDataCardInfoAdapter::GetCardRarityLobbyData(Cards::Rarity rarity) const {
    return provider_.GetCardRarityLobbyData(rarity);
}
UIData::CardTypeIcon UIDataCardInfoAdapter::GetCardTypeIcon(Cards::CardType type) const { return provider_.GetCardTypeIcon(type); }
UIData::NationData UIDataCardInfoAdapter::GetNationData(Cards::Nation nation) const { return provider_.GetNationData(nation); }
UIData::UpgradeRarityData UIDataCardInfoAdapter::GetUpgradeRarityData(Cards::Rarity rarity) const {
    return provider_.GetUpgradeRarityData(rarity);
}
// The one lookup here that takes a step of its own: it reads the large icon's reference from the
// card's view and has the provider resolve it in the atlas. The result is a string, not a Sprite.
std::string UIDataCardInfoAdapter::GetCardLargePicture(const Cards::Card& card) const {
    return provider_.GetSpriteFromAtlas(card.View().largeIconRef);
}
RuneData UIDataCardInfoAdapter::GetRuneData(const std::string& name) const { return provider_.GetRuneData(name); }

int32_t PlayerResourcesCardInfoAdapter::Gold() const { return resources_.Gold(); }
int32_t PlayerResourcesCardInfoAdapter::Gems() const { return resources_.Gems(); }
// One method covers the rune types; the type is passed on as it is, without a check here.
int32_t PlayerResourcesCardInfoAdapter::Runes(SharedLogic::MetaModels::ResourceModel::RuneType type) const {
    return resources_.GetRunesOf(type);
}

void UIAudioCardInfoAdapter::PlayCardInfoUpgrade() { audio_.PlayCardInfoUpgrade(); }

// Asked afresh on each call, so a changed quality setting counts from the next call on.
bool GraphicsQualityUIEffects::DisableAdditionalUIEffects() const { return quality_.DisableAdditionalUIEffects(); }

}  // namespace Halvrek::Client::Collection
