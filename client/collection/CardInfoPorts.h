#pragma once
// What the card details screen needs of the lobby shell, the UI data provider, the player's resources,
// the currency counters, the quests list, the soft tips and the sounds, in the narrowest form it uses.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/collection/CurrencyPorts.h"
#include "client/services/Card.h"
#include "client/ui/common/UIDataAssets.h"
#include "meta/model/resources/RuneType.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Collection {

namespace UIData = Client::UI::Common;

// The lobby navigation's operations the screen calls.
class ICardInfoConductor {
public:
    virtual ~ICardInfoConductor() = default;
    virtual void ClosePanel() = 0;
    virtual void CloseAllExcept(size_t amount) = 0;
    virtual void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) = 0;
    virtual void OpenQuestPanel(std::optional<std::string> targetQuestCode) = 0;
};

// The UI data provider's records the screen reads.
class ICardInfoData {
public:
    virtual ~ICardInfoData() = default;
    [[nodiscard]] virtual UIData::UpgradeButtonData GetUpgradeButtonInfo() const = 0;
    [[nodiscard]] virtual UIData::LevelUpButtonData GetLevelUpButtonInfo() const = 0;
    [[nodiscard]] virtual UIData::CardRarityCommonData GetCardRarityCommonData(Cards::Rarity rarity) const = 0;
    [[nodiscard]] virtual UIData::CardRarityLobbyData GetCardRarityLobbyData(Cards::Rarity rarity) const = 0;
    [[nodiscard]] virtual UIData::CardTypeIcon GetCardTypeIcon(Cards::CardType type) const = 0;
    [[nodiscard]] virtual UIData::NationData GetNationData(Cards::Nation nation) const = 0;
    [[nodiscard]] virtual UIData::UpgradeRarityData GetUpgradeRarityData(Cards::Rarity rarity) const = 0;
    // The card's large picture, the one its collection tile shows; empty when it has none.
    [[nodiscard]] virtual std::string GetCardLargePicture(const Cards::Card& card) const = 0;
};

// The player's currencies and runes as the resource director reads them.
class ICardInfoResources {
public:
    virtual ~ICardInfoResources() = default;
    [[nodiscard]] virtual int32_t Gold() const = 0;
    [[nodiscard]] virtual int32_t Gems() const = 0;
    [[nodiscard]] virtual int32_t Runes(SharedLogic::MetaModels::ResourceModel::RuneType type) const = 0;
};

// The list of quests that need the card.
class ICardQuestsView {
public:
    virtual ~ICardQuestsView() = default;
    virtual void UpdateQuestView(Cards::Card& card) = 0;
    // The handler gets the clicked quest's code.
    virtual void SetOnClickQuestItem(std::function<void(const std::string&)> handler) = 0;
};

// The per-screen soft-tip controller.
class ICardInfoSoftTips {
public:
    virtual ~ICardInfoSoftTips() = default;
    virtual void Update(const std::string& cardCode) = 0;
    virtual void Stop() = 0;
    virtual void Dispose() = 0;
};
class ICardInfoSoftTipsFactory {
public:
    virtual ~ICardInfoSoftTipsFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<ICardInfoSoftTips> CreateController(
        const std::vector<Engine::GameObject*>& softTipViews) = 0;
};

class ICardInfoAudio {
public:
    virtual ~ICardInfoAudio() = default;
    virtual void PlayCardInfoUpgrade() = 0;
};

}  // namespace Halvrek::Client::Collection
