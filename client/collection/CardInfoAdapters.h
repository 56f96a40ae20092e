/*
 * Lets the card details screen depend on small interfaces while the real services stay behind
 * them. Each adapter holds one reference, given at construction, and has no other state, so it can
 * be created cheaply but must not outlive its service.
 */
#pragma once
// The card details screen's ports over the real services, for the composition root: the UI data
// provider (records and rune rows), the player's resources, the interface sounds and the graphics quality.
#include "client/collection/CardInfoPorts.h"
#include "client/collection/CardParametersUI.h"
#include "client/collection/RuneWidgets.h"

namespace Halvrek::Client {
// Forward declarations are enough for the reference members below, and they spare includers the
// service headers. Code that calls into a service needs its full header, as the .cpp has.
class UIAudioController;
class GraphicsQualityDirector;
namespace Services {
class PlayerResourceDirector;
}
namespace UI::Common {
class UIDataProvider;
}
}  // namespace Halvrek::Client

namespace Halvrek::Client::Collection {

// One object serves two ports, so card records and rune rows come from the same provider.
class UIDataCardInfoAdapter final : public ICardInfoData, public IRuneDataProvider {
public:
    explicit UIDataCardInfoAdapter(UIData::UIDataProvider& provider) : provider_(provider) {}
    [[nodiscard]] UIData::UpgradeButtonData GetUpgradeButtonInfo() const override;
    [[nodiscard]] UIData::LevelUpButtonData GetLevelUpButtonInfo() const override;
    [[nodiscard]] UIData::CardRarityCommonData GetCardRarityCommonData(Cards::Rarity rarity) const override;
    [[nodiscard]] UIData::CardRarityLobbyData GetCardRarityLobbyData(Cards::Rarity rarity) const override;
    [[nodiscard]] UIData::CardTypeIcon GetCardTypeIcon(Cards::CardType type) const override;
    [[nodiscard]] UIData::NationData GetNationData(Cards::Nation nation) const override;
    [[nodiscard]] UIData::UpgradeRarityData GetUpgradeRarityData(Cards::Rarity rarity) const override;
    [[nodiscard]] std::string GetCardLargePicture(const Cards::Card& card) const override;
    [[nodiscard]] RuneData GetRuneData(const std::string& name) const override;

private:
    // A non-const reference: the const getters may still call non-const methods on the provider,
    // since their constness does not extend to it.
    UIData::UIDataProvider& provider_;
};

class PlayerResourcesCardInfoAdapter final : public ICardInfoResources {
public:
    // Taken as const, so this adapter can read the balances but cannot call anything that changes
    // them.
    explicit PlayerResourcesCardInfoAdapter(const Services::PlayerResourceDirector& resources) : resources_(resources) {}
    [[nodiscard]] int32_t Gold() const override;
    [[nodiscard]] int32_t Gems() const override;
    [[nodiscard]] int32_t Runes(SharedLogic::MetaModels::ResourceModel::RuneType type) const override;

private:
    const Services::PlayerResourceDirector& resources_;
};

class UIAudioCardInfoAdapter final : public ICardInfoAudio {
public:
    explicit UIAudioCardInfoAdapter(UIAudioController& audio) : audio_(audio) {}
    void PlayCardInfoUpgrade() override;

private:
    // Not const, and neither is PlayCardInfoUpgrade: playing a sound is an action, not a query.
    UIAudioController& audio_;
};

class GraphicsQualityUIEffects final : public IUIEffectsQuality {
public:
    explicit GraphicsQualityUIEffects(const GraphicsQualityDirector& quality) : quality_(quality) {}
    [[nodiscard]] bool DisableAdditionalUIEffects() const override;

private:
    // A reference cannot be rebound, so switching to another quality director takes a new adapter.
    const GraphicsQualityDirector& quality_;
};

}  // namespace Halvrek::Client::Collection
