#pragma once
// The shared UI data assets of the downloadable content: card rarity and card-type visuals, lobby card
// and screen visuals, and sprite lists (avatars, arena pictures). The client only reads them. A sprite
// or material is its name (empty: none); a colour of a record starts as 0, 0, 0, 0, so a record that a
// lookup did not find reads as all empty.
//
// Each asset is authored as JSON: an object of the asset's fields by name (members missing keep their
// defaults, unknown ones are ignored). Enumerations are their numeric values, a colour is [r, g, b, a],
// a gradient is {"colorKeys": [{"time": t, "color": [r, g, b, a]}, ...]}.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/resources/RuneType.h"
#include "meta/rules/settings/cards/CardType.h"
#include "meta/rules/settings/cards/Nation.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::UI::Common {

using Sprite = std::string;
using Material = std::string;
using Color = Mathf::Color;
using Rarity = SharedLogic::Source::GameSettings::CardsSettings::Rarity;
using Nation = SharedLogic::Source::GameSettings::CardsSettings::Nation;
using CardType = SharedLogic::Source::CardData::CardType;
using RuneType = SharedLogic::MetaModels::ResourceModel::RuneType;

inline constexpr Color NoColor{0, 0, 0, 0};

struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color = NoColor;
        friend bool operator==(const ColorKey&, const ColorKey&) = default;
    };
    std::vector<ColorKey> colorKeys;
    friend bool operator==(const Gradient&, const Gradient&) = default;
};

// Copies 1, 2 and 3 give elements 0, 1 and 2; any other count (0, negative, 4 or more) element 3.
[[nodiscard]] constexpr size_t CopiesIndex(int32_t copies) { return copies >= 1 && copies <= 3 ? static_cast<size_t>(copies - 1) : 3; }

struct CardTypeIcon {
    CardType cardType = CardType::Swordsman;
    Sprite _mainSprite;
    Sprite _secondarySprite;
    Sprite _bannerSprite;
    friend bool operator==(const CardTypeIcon&, const CardTypeIcon&) = default;
};

struct CardRarityCommonData {
    Sprite _cardSpecCircleSprite;
    std::array<Sprite, 4> _handCardCopies;
    Color _namesColor = NoColor;
    Color _descriptionColor = NoColor;
    Color _levelColor = NoColor;
    [[nodiscard]] const Sprite& GetHandCardBgSprite(int32_t copies) const { return _handCardCopies[CopiesIndex(copies)]; }
    friend bool operator==(const CardRarityCommonData&, const CardRarityCommonData&) = default;
};

struct CommonCardDataSO {
    std::vector<CardTypeIcon> cardTypeIcons;
    // One per rarity, indexed by its value.
    std::vector<CardRarityCommonData> rarityDatas;
    [[nodiscard]] const auto& CardTypeIcons() const { return cardTypeIcons; }
    [[nodiscard]] const auto& RarityCommonDatas() const { return rarityDatas; }
};

struct CardRarityLobbyData {
    Sprite _detailsSpecCircleSprite;
    Sprite _rarityAndTypeBGSprite;
    Sprite _levelBGImage;
    Sprite _cardInfoBgSprite;
    Sprite _effectLevelBgSprite;
    Sprite _effectBgSprite;
    Sprite _effectMaxLevelBgSprite;
    std::array<Sprite, 4> _contentCardCopies;
    std::array<Sprite, 4> _deckCardCopies;
    Sprite _popoutCard;
    Sprite _shirtCard;
    Sprite WildCard;
    [[nodiscard]] const Sprite& GetContentCardBgSprite(int32_t copies) const { return _contentCardCopies[CopiesIndex(copies)]; }
    [[nodiscard]] const Sprite& GetDeckCardBgSprite(int32_t copies) const { return _deckCardCopies[CopiesIndex(copies)]; }
    [[nodiscard]] const std::array<Sprite, 4>& GetDeckCardBGSprites() const { return _deckCardCopies; }
    [[nodiscard]] const Sprite& GetPopoutCardBgSprite() const { return _popoutCard; }
    [[nodiscard]] const Sprite& GetShirtCardBgSprite() const { return _shirtCard; }
    friend bool operator==(const CardRarityLobbyData&, const CardRarityLobbyData&) = default;
};

struct LobbyCardDataSO {
    std::vector<CardRarityLobbyData> rarityDatas;
    [[nodiscard]] const auto& RarityLobbyDatas() const { return rarityDatas; }
};

struct ProgressUpgradeData {
    Color _upgradeColor = NoColor, _normalColor = NoColor;
    Sprite _upgradeArrowSprite, _normalArrowSprite, _upgradeProgressSprite, _normalProgressSprite;
    Color _skewedUpgradeProgressColor = NoColor, _skewedNormalProgressColor = NoColor;
    friend bool operator==(const ProgressUpgradeData&, const ProgressUpgradeData&) = default;
};
struct UpgradeButtonData {
    Sprite _inactiveUpgradeSprite, _inactivePressedUpgradeSprite, _activeUpgradeSprite, _activePressedUpgradeSprite;
    Color _activeUpgradeColor = NoColor, _inactiveUpgradeColor = NoColor, _activeCostColor = NoColor,
          _inactiveCostColor = NoColor, _notEnoughGoldColor = NoColor;
    friend bool operator==(const UpgradeButtonData&, const UpgradeButtonData&) = default;
};
struct LevelUpButtonData {
    Sprite _inactiveLevelUpSprite, _inactivePressedLevelUpSprite, _activeLevelUpSprite, _activePressedLevelUpSprite;
    Color _activeLevelUpColor = NoColor, _inactiveLevelUpColor = NoColor, _activeCostColor = NoColor,
          _notEnoughExpColor = NoColor;
    friend bool operator==(const LevelUpButtonData&, const LevelUpButtonData&) = default;
};
struct NationData {
    Nation _cardNation = Nation::Rome;
    Sprite _nationFlagSprite;
    Color _nationNameColor = NoColor;
    friend bool operator==(const NationData&, const NationData&) = default;
};
struct RuneData {
    std::string _runeName;
    RuneType _runeType = RuneType::Universal;
    Color _runeColor = NoColor, _textColor = NoColor;
    Sprite _runeIcon;
    Material _runeMaterial;
    friend bool operator==(const RuneData&, const RuneData&) = default;
};
struct UpgradeRarityData {
    Rarity _rarity = Rarity::Common;
    Gradient _gradientColor;
    Color _fxBgIdleColor = NoColor;
    Gradient _fxBgIdleStartColor;
    Sprite _shieldFillSprite;
    Color _shieldInColor = NoColor, _shieldOutColor = NoColor;
    Gradient _fxBgLightColor;
    friend bool operator==(const UpgradeRarityData&, const UpgradeRarityData&) = default;
};
struct MapUIData {
    std::string _mapCode;
    Sprite _mapSprite, _lockedMapBgSprite, _availableMapBgSprite, _obtainedMapBgSprite;
    friend bool operator==(const MapUIData&, const MapUIData&) = default;
};

struct LobbyUIDataSO {
    ProgressUpgradeData progressUpgradeData;
    UpgradeButtonData upgradeButtonData;
    LevelUpButtonData levelUpButtonData;
    std::vector<NationData> nationData;
    std::vector<RuneData> runeDatas;
    std::vector<UpgradeRarityData> upgradeRarityData;
    std::vector<MapUIData> mapDatas;
    [[nodiscard]] const auto& UpgradeInfo() const { return progressUpgradeData; }
    [[nodiscard]] const auto& UpgradeButtonInfo() const { return upgradeButtonData; }
    [[nodiscard]] const auto& LevelUpButtonInfo() const { return levelUpButtonData; }
    [[nodiscard]] const auto& NationDatas() const { return nationData; }
    [[nodiscard]] const auto& RuneDatas() const { return runeDatas; }
    [[nodiscard]] const auto& UpgradeRarityDatas() const { return upgradeRarityData; }
    [[nodiscard]] const auto& MapDatas() const { return mapDatas; }
};

struct SpriteContainerSO {
    std::vector<Sprite> _sprites;
    [[nodiscard]] const auto& Sprites() const { return _sprites; }
};

// Read from an asset's JSON text; each throws std::runtime_error naming the member that does not read.
[[nodiscard]] CommonCardDataSO ReadCommonCardData(std::string_view json);
[[nodiscard]] LobbyCardDataSO ReadLobbyCardData(std::string_view json);
[[nodiscard]] LobbyUIDataSO ReadLobbyUIData(std::string_view json);
[[nodiscard]] SpriteContainerSO ReadSpriteContainer(std::string_view json);

} // namespace Halvrek::Client::UI::Common
