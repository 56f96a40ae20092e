#pragma once
// What the collection screens need of services other parts of the client provide: the UI data rows,
// the card view factory, the quest director's card lookups and the interface sounds. Each is the
// narrowest form the screens use; the composition root binds the real services behind them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/services/Card.h"
#include "meta/model/cards/AddCardResultType.h"
#include "platform/engine/GameObject.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Collection {

class CollectionCardUI;
class DeckCardUI;

using Mathf::Color;
using Sprite = std::string;  // a sprite reference; empty for none

// The rarity row of the common card data.
struct CardRarityCommonData {
    Sprite sprite;
    int32_t handCopies = 0;
    Color namesColor{1, 1, 1, 1};
    Color descriptionColor{1, 1, 1, 1};
    Color levelColor{1, 1, 1, 1};
    Sprite specCircleSprite;
};

// The rarity row of the lobby card data; background sprites by copy count.
struct CardRarityLobbyData {
    Sprite levelBackgroundSprite;
    Sprite WildCard;
    std::array<Sprite, 4> contentCardBgSprites;
    std::array<Sprite, 4> deckCardBgSprites;
    [[nodiscard]] static size_t CopiesIndex(int32_t copies) {
        return copies >= 1 && copies <= 3 ? static_cast<size_t>(copies - 1) : 3;
    }
    [[nodiscard]] const Sprite& GetContentCardBgSprite(int32_t copies) const { return contentCardBgSprites[CopiesIndex(copies)]; }
    [[nodiscard]] const Sprite& GetDeckCardBgSprite(int32_t copies) const { return deckCardBgSprites[CopiesIndex(copies)]; }
};

struct CardTypeIcon {
    Cards::CardType cardType = Cards::CardType::Swordsman;
    Sprite _mainSprite;
    Sprite _secondarySprite;
    Sprite _bannerSprite;
};

struct ProgressUpgradeData {
    Color _upgradeColor{0, 1, 0, 1};
    Color _normalColor{1, 1, 1, 1};
    Sprite _upgradeArrowSprite;
    Sprite _normalArrowSprite;
    Sprite _upgradeProgressSprite;
    Sprite _normalProgressSprite;
    Color _skewedUpgradeProgressColor{0, 1, 0, 1};
    Color _skewedNormalProgressColor{1, 1, 1, 1};
};

// The UI data provider's lookups (each gives an empty row when nothing matches).
class IUIDataProvider {
public:
    virtual ~IUIDataProvider() = default;
    [[nodiscard]] virtual CardRarityCommonData GetCardRarityCommonData(Cards::Rarity rarity) const = 0;
    [[nodiscard]] virtual CardRarityLobbyData GetCardRarityLobbyData(Cards::Rarity rarity) const = 0;
    [[nodiscard]] virtual CardTypeIcon GetCardTypeIcon(Cards::CardType cardType) const = 0;
    [[nodiscard]] virtual ProgressUpgradeData GetUpgradeInfo() const = 0;
    // The sprite of an atlased reference.
    [[nodiscard]] virtual Sprite GetSpriteFromAtlas(const std::string& reference) const = 0;
    // The atlased sprite of the card view settings' large and small icon references (the client's card
    // view record does not carry them yet).
    [[nodiscard]] virtual Sprite GetCardLargeIcon(const std::string& code) const = 0;
    [[nodiscard]] virtual Sprite GetCardSmallIcon(const std::string& code) const = 0;
    // The rune row's icon for a rune code.
    [[nodiscard]] virtual Sprite GetRuneIcon(const std::string& runeCode) const = 0;
};

// The card view factory's operations the collection uses.
class IUICardFactory {
public:
    virtual ~IUICardFactory() = default;
    // A collection card view of the card's code under the parent, set up at the current arena level.
    virtual bool TryCreateCollectionCardUI(const std::string& code, Engine::Transform* parent,
                                           CollectionCardUI*& view) = 0;
    // A pooled collection card view for the card, set up with its quest marker.
    virtual bool GetCollectionCard(Cards::Card& card, Engine::Transform* parent, CollectionCardUI*& view) = 0;
    // A deck card view of the code with its copies under the parent.
    virtual bool TryCreateDeckCardUI(const std::string& code, int32_t copies, Engine::Transform* parent,
                                     DeckCardUI*& view) = 0;
};

// The quest director's lookups of quests that need a card.
class IQuestCardLookups {
public:
    virtual ~IQuestCardLookups() = default;
    [[nodiscard]] virtual std::vector<std::string> GetRequiredQuestsByCardCode(const std::string& code) const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetRequiredQuestsByCardType(Cards::CardType type) const = 0;
};

// The deck header's clipboard buttons.
class IDeckHeaderUI {
public:
    enum class ButtonType : uint8_t { Copy = 0, Paste = 1, Clear = 2 };
    virtual ~IDeckHeaderUI() = default;
    virtual void SetInteractButton(ButtonType type) = 0;
    virtual void SetNotInteractButton(ButtonType type) = 0;
};

// The trophy road's current arena level.
class IArenaLevelSource {
public:
    virtual ~IArenaLevelSource() = default;
    [[nodiscard]] virtual int32_t GetCurrentArenaLevel() const = 0;
};

// The integer preferences the screens keep.
class IIntPreferences {
public:
    virtual ~IIntPreferences() = default;
    [[nodiscard]] virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
};

// The collection's interface sounds.
class ICollectionAudio {
public:
    virtual ~ICollectionAudio() = default;
    virtual void PlayCollectionCardClick() = 0;
    virtual void PlayCollectionCardDrag() = 0;
    virtual void PlayCollectionCardPut() = 0;
    virtual void PlayCollectionAddCardFeedback(SharedLogic::MetaModels::Cards::Decks::AddCardResultType result) = 0;
};

}  // namespace Halvrek::Client::Collection
