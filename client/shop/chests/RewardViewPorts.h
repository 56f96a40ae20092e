#pragma once
// What the reward views, the reward factory and the chest screen read of the lobby's services: only
// the lookups and creations they call. The lobby's asset, card, emoji, data and sprite services
// implement them (adapters in the composition).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/ui/common/UIDataAssets.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"

namespace Halvrek::Client::Cards {
class Card;
}
namespace Halvrek::Client::Collection {
class CollectionCardUI;
}
namespace Halvrek::Client::Social {
class EmojiBaseUI;
class ChestEmojiUI;
}  // namespace Halvrek::Client::Social

namespace Halvrek::Client::Shop {

class ChestCardUI;
using CardRarity = SharedLogic::Source::GameSettings::CardsSettings::Rarity;

// Reward templates: pooled ones (the lobby's templates provider over the lobby pool) and loaded ones
// (downloadable assets instantiated through the templates factory).
class IRewardTemplates {
public:
    virtual ~IRewardTemplates() = default;
    // Loads the pooled template of the key once; none when its asset has no pooled component.
    virtual IPoolableGO* WarmTemplate(const std::string& key) = 0;
    // A pooled instance of a warmed key under the parent; none when the template is missing. Throws
    // std::logic_error "no container with address " + key for a key that was never warmed.
    virtual IPoolableGO* GetPooled(const std::string& key, Engine::Transform* parent) = 0;
    // The loaded template of the key (released when the scene's pool is cleared); none when missing.
    virtual const ObjectTemplate* LoadTemplate(const std::string& key) = 0;
    virtual Engine::GameObject& Instantiate(const ObjectTemplate& objectTemplate, Engine::Transform* parent) = 0;
};

// The UI data assets' rows the fills read; a row that is not found reads as empty.
class IRewardViewData {
public:
    virtual ~IRewardViewData() = default;
    [[nodiscard]] virtual UI::Common::CardRarityCommonData GetCardRarityCommonData(CardRarity rarity) const = 0;
    [[nodiscard]] virtual UI::Common::CardRarityLobbyData GetCardRarityLobbyData(CardRarity rarity) const = 0;
    [[nodiscard]] virtual UI::Common::RuneData GetRuneData(const std::string& runeCode) const = 0;
    [[nodiscard]] virtual UI::Common::MapUIData GetMapData(const std::string& mapCode) const = 0;
    // The themed arena picture of a level; false outside the picture list or for an empty entry.
    virtual bool TryGetArena(int32_t arenaLevel, std::string& sprite) const = 0;
};

// The lobby's named sprites, each with its default as fallback.
class IRewardSprites {
public:
    virtual ~IRewardSprites() = default;
    [[nodiscard]] virtual std::string GetBattleVariantSprite(const std::string& code) const = 0;
    [[nodiscard]] virtual std::string GetTrophyRoadArenaSprite(const std::string& locationCode) const = 0;
    [[nodiscard]] virtual std::string GetChestAccessMapBgSprite(const std::string& mapCode) const = 0;
};

// The chest view definitions of the lobby and the chest settings of the game settings.
class IRewardChests {
public:
    virtual ~IRewardChests() = default;
    virtual bool TryGetChest(const std::string& code, std::shared_ptr<const ChestViewSO>& chestView) const = 0;
    virtual bool TryGetSettings(const std::string& code, const SharedLogic::GameSettingsModels::BaseChestSettings*& chest) const = 0;
};

// The player's cards and the card views made for them.
class IRewardCards {
public:
    virtual ~IRewardCards() = default;
    virtual bool TryGetCard(const std::string& code, Cards::Card*& card) const = 0;
    // A pooled progress-reward card view ("UI/Cards/ProgressRewardCardUI") of the code under the parent.
    virtual bool TryCreateProgressRewardCardUI(const std::string& code, Engine::Transform* parent,
                                               Collection::CollectionCardUI*& view) = 0;
    // A result card ("UI/Cards/ChestCardUI") of the card with the copies received, filled, under the parent.
    virtual bool TryCreateChestCardUI(Cards::Card& card, int32_t copies, Engine::Transform* parent, ChestCardUI*& view) = 0;
};

// The emoji settings and the emoji views of rewards.
class IRewardEmojis {
public:
    virtual ~IRewardEmojis() = default;
    [[nodiscard]] virtual bool HasSettings(const std::string& code) const = 0;
    // "UI/EmojiBaseUI_TR" for the code under the parent.
    virtual bool TryCreateProgressRewardEmojiUI(const std::string& code, Engine::Transform* parent, Social::EmojiBaseUI*& view) = 0;
    // "UI/ChestEmojiUI" for the code under the parent.
    virtual bool TryCreateChestEmojiUI(const std::string& code, Engine::Transform* parent, Social::ChestEmojiUI*& view) = 0;
};

// One battle-variant view of the client settings.
struct BattleVariantViewColor {
    std::string battleModeName;  // the battle mode's enum name
    Mathf::Color battleModeColor{1, 1, 1, 1};
};
class IBattleVariantViews {
public:
    virtual ~IBattleVariantViews() = default;
    [[nodiscard]] virtual std::vector<BattleVariantViewColor> BattleVariantViews() const = 0;
};

}  // namespace Halvrek::Client::Shop
