#pragma once
// The client's own settings assets: the built-in ones (authored as content/client/*.json) and the
// client settings database of the downloadable content. Assets that belong to screens not built yet
// carry the members this shell reads (codes, names); their screens add the rest.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/audio/AudioControllers.h"
#include "client/shell/audio/AudioDirector.h"
#include "client/shell/audio/SoundTables.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/shell/settings/BattleAnimalsSettings.h"
#include "client/shell/settings/BattleMarksTypes.h"
#include "client/shell/settings/BattleVariantView.h"
#include "client/shell/settings/UnitEffectsData.h"
#include "client/shell/settings/AmbientSettings.h"
#include "platform/engine/Animation.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/rules/settings/cards/CardType.h"
#include "meta/rules/settings/cards/Nation.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "meta/rules/settings/emoji/EmojiGroup.h"
#include "platform/mathf/Vector.h"
#include "platform/simkit/SessionSettings.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Client {

// Base of nearly every client settings asset.
struct SO {
    virtual ~SO() = default;
};

// An asset with one data container that code may replace at run time. The built-in assets are
// shared read-only objects, yet their container is meant to be swapped in place, hence mutable.
template <class TContainer>
struct SharedSO : SO {
    mutable std::shared_ptr<TContainer> _container = std::make_shared<TContainer>();
    [[nodiscard]] const std::shared_ptr<TContainer>& Container() const { return _container; }
    void SetContainer(std::shared_ptr<TContainer> container) const { _container = std::move(container); }
};

struct RuntimeConfigSO : SO {
    Systems::RuntimeConfig Config;
};
// The simulation session settings' holder ("DeterministicConfig").
struct SessionSettingsSO : SO {
    SimKit::SessionSettings Config;
};

struct ReleaseVersionSO : SO {
    std::string releaseVersion;
    [[nodiscard]] const std::string& ReleaseVersion() const { return releaseVersion; }
};

struct ClientSettingsSO : SO {
    struct Control {
        float _radiusFindAllySquad = 0;
        float _radiusFindOpponentSquad = 0;
    };
    struct Container {
        Control _control;
    };
    Container _container;
};

using ShopProductList = SharedLogic::RecordArray<SharedLogic::Shop::PurchasableProduct>;
struct ShopProductsSO : SharedSO<ShopProductList> {};

struct PlayerNamesSO : SO {
    std::vector<std::string> _maleNames, _familiaNames, _realNames;
};
struct CardViewSO : SO {
    // The values the card logic reads of the view: whether the collection hides the card, and its kind.
    struct SquadParameters {
        int32_t _offense = 0;
        int32_t _defense = 0;
        int32_t _speed = 0;
        int32_t _range = 0;
    };
    struct Container {
        SharedLogic::Source::GameSettings::CardsSettings::Nation _nation = SharedLogic::Source::GameSettings::CardsSettings::Nation::Rome;
        SharedLogic::Source::GameSettings::CardsSettings::Rarity _rarity = SharedLogic::Source::GameSettings::CardsSettings::Rarity::Common;
        SharedLogic::Source::CardData::CardType _cardType = SharedLogic::Source::CardData::CardType::Swordsman;
        int32_t _cardRoleType = 0;  // attack, defense, support
        std::string _mainAttackKey;
        SquadParameters _squadParameters;
    };
    // A picture inside an atlas asset of the downloadable content: the atlas's key and the sprite's name.
    struct AtlasedSprite {
        std::string RuntimeKey;
        std::string SubObjectName;
    };
    // A squad card's voices: on spawn, on selection, per order type, and the least time between two.
    struct OrderSounds {
        int32_t _orderType = 0;
        std::vector<Sound> _sounds;
    };
    struct AudioSettings {
        std::vector<Sound> _spawn;
        Sound _selection;
        std::vector<OrderSounds> _orders;
        float _minDeltaTimePlayNextSound = 0;
    };
    std::string _code;
    bool _isHidden = false;
    Container _container;
    // The chance in [0, 1] that a fallen soldier's body stays on the ground.
    float _stayOnGroundAfterDeathProbability = 0;
    std::optional<AudioSettings> _audioSettings;
    // The troop banner's offset from its troop per side: [0] the local player's, [1] the opponent's.
    std::vector<Mathf::Vector3> _teamBannerOffset;
    // The card's pictures: small (hand, results, history) and large (collection tiles, chests).
    AtlasedSprite smallIconRef, largeIconRef;
};
// The emoji views' backgrounds and text colour per emoji group and rarity.
struct EmojiViewSO : SO {
    struct EmojiSettings {
        SharedLogics::EmojiGroup groupType = SharedLogics::EmojiGroup::Text;
        SharedLogic::Source::GameSettings::CardsSettings::Rarity rarity{};
        std::string background, enemyBackground, selectedBackground;  // sprites; empty for none
        Mathf::Color color{0, 0, 0, 0};
    };
    std::string _code;
    std::vector<EmojiSettings> emojiSettingsBackground;
    EmojiSettings _defaultEmojiSettingsBackground;
    [[nodiscard]] const std::vector<EmojiSettings>& EmojiSettingsBackground() const { return emojiSettingsBackground; }
    [[nodiscard]] const EmojiSettings& DefaultEmojiSettingsBackground() const { return _defaultEmojiSettingsBackground; }
};
// A lobby tutorial's scenario: how it starts and its steps.
enum class LobbyTutorialType : int32_t { First = 0, ClashDeckBuilding = 1, FlagCaptureDeckBuilding = 2 };
enum class LobbyTutorialStartType : int32_t { Fast = 0, MainPanelUpdate = 1 };
struct LobbyTutorialSettingsSO : SO {
    enum class StepType : int32_t {
        Info = 0, ButtonClick = 1, CloseChestPanel = 2, SelectCollectionCard = 3, DragToDeckCollectionCard = 4, SelectDeckCard = 5
    };
    enum class InfoCompleteType : int32_t { ByTap = 0, Autocomplete = 1 };
    struct Step {
        std::string _code;
        float _delayStart = 0;  // seconds
        StepType _type = StepType::Info;
        InfoCompleteType _infoCompleteType = InfoCompleteType::ByTap;
        float _autocompleteTimer = 0;  // seconds
        std::string _cardCode;
        bool _fadeScreen = false;
        bool _disableLockActions = false;
        bool _disabled = false;
    };
    std::string _code;
    LobbyTutorialType _type = LobbyTutorialType::First;
    LobbyTutorialStartType _startType = LobbyTutorialStartType::Fast;
    std::vector<Step> _steps;
};
// Where a portal's or a tower's banner sits on one side of a battle location.
struct BannerPosition {
    Mathf::Vector3 _offset;
    Mathf::Vector3 _position;
    Mathf::Vector3 _rotation;
};
struct BattleObjetPositions {
    BannerPosition _portalBannerPosition;
    BannerPosition _towerBannerPosition;
};
// One battle location's view: its code (the battle scene's name), the colour of its name, the height
// of the playing surface, the map border's template key, its icon and the banner placements by side
// (0 the local player's, 1 the opponent's).
struct BattleLocationView {
    std::string _code;
    Mathf::Color _mapNameColor{1, 1, 1, 1};
    float _averageZHeight = 0;
    std::string _mapBorderKey;
    std::string _locationIcon;
    std::vector<BattleObjetPositions> _battleObjetPositions;
};
struct BattleLocationsSO : SO {
    using View = BattleLocationView;
    std::vector<View> _views;
    // The first view whose code equals the code exactly; none when there is none.
    [[nodiscard]] const BattleLocationView* GetLocationView(std::string_view code) const {
        for (const View& v : _views)
            if (v._code == code) return &v;
        return nullptr;
    }
    bool TryGetLocationView(std::string_view code, const BattleLocationView*& view) const {
        view = GetLocationView(code);
        return view != nullptr;
    }
};
// Connection settings of the room service.
struct RoomServiceSettings : SO {
    std::string host;
    int32_t port = 0;
};
struct OstrelSettings : SO {
    std::string appId;
};
// The analytics service's key, as authored.
struct AnalyticsSettings : SO {
    std::string apiKey;
};
// Spreadsheet addresses of the developers' settings loader, one per table.
struct SettingsLoadSO : SO {
    std::vector<std::string> urls;
};
// Held for their screens; nothing here reads their members.
// Floating health numbers: how each kind is drawn per side (0 the local player's, 1 the opponent's) and
// the rhythm of their waves.
struct BattleMarksSettings : SO {
    struct HeathChangeSettings {
        std::vector<HealthChangeViewType> _damageDisplayOrder;
        Mathf::Vector2 _basePositionOffset;
        float _displayRate = 0.3f;
        float _waitTimeBeforeHealDisplay = 0.1f;
        float _waitTimeBetweenViewTypes = 0.1f;
    };
    std::vector<HealthChangeBattleMarkSettings> _simpleDamageTeams, _shieldDamageTeams, _criticalDamageTeams, _healTeams;
    HeathChangeSettings _heathChangeSettings;

    // Every kind in declaration order when no order is set.
    [[nodiscard]] std::vector<HealthChangeViewType> GetDamageDisplayOrder() const {
        if (!_heathChangeSettings._damageDisplayOrder.empty()) return _heathChangeSettings._damageDisplayOrder;
        return {HealthChangeViewType::SimpleDamage, HealthChangeViewType::CriticalDamage, HealthChangeViewType::ShieldDamage,
                HealthChangeViewType::Heal};
    }
    [[nodiscard]] Mathf::Vector3 GetHealthChangeBasePositionOffset() const {
        return {_heathChangeSettings._basePositionOffset.x, _heathChangeSettings._basePositionOffset.y, 0};
    }
    [[nodiscard]] float GetHealthChangeDisplayRate() const { return _heathChangeSettings._displayRate; }
    [[nodiscard]] float GetHealthChangeWaitTimeBeforeHealDisplay() const { return _heathChangeSettings._waitTimeBeforeHealDisplay; }
    [[nodiscard]] float GetHealthChangeWaitTimeBetweenViewTypes() const { return _heathChangeSettings._waitTimeBetweenViewTypes; }
    bool TryGetHealthChangeSettings(HealthChangeViewType type, bool isLocal, HealthChangeBattleMarkSettings& out) const {
        const std::vector<HealthChangeBattleMarkSettings>* teams = nullptr;
        switch (type) {
            case HealthChangeViewType::SimpleDamage: teams = &_simpleDamageTeams; break;
            case HealthChangeViewType::ShieldDamage: teams = &_shieldDamageTeams; break;
            case HealthChangeViewType::CriticalDamage: teams = &_criticalDamageTeams; break;
            case HealthChangeViewType::Heal: teams = &_healTeams; break;
        }
        const size_t index = isLocal ? 0 : 1;
        if (teams == nullptr || index >= teams->size()) return false;
        out = (*teams)[index];
        return true;
    }
};
// The templates of the battlefield's scene marks (downloadable-asset keys).
struct BattleSceneUISO : SO {
    struct Tutorial {
        std::string _targetPointHighlightKey;
        std::string _flagHighlightKey;
        std::string _squadViewRadiusPrefixKey;  // the card code is appended
        std::string _buildingHighlightKey;
    };
    std::string OrderTrajectoryKey;
    std::string TapEffectKey;
    std::string ReserveTargetPointKey;
    Tutorial _tutorial;
};
// A soft tip's record: its kind, the lobby stage it belongs to, its priority and the battle counts it shows between.
enum class LobbyGameStage : int32_t { Free = 0, HaveNotCompletedBattleTutorial = 1, NotReceivedTutorialReward = 2 };
enum class SoftTipType : int32_t {
    HasNewCard = 0, ReceivedUpgradeCard = 1, AutoLevelGraphics = 2, ClickPlay = 3, ClickProfile = 4,
    BattlePassCanObtainReward = 5, TrophyRoadCanObtainReward = 6, HasDailyGift = 7, QuestsUnlocked = 8,
    ClickPlayNewLocation = 9, HasEmptySlot = 10, CanAddCopyInSlot = 11, ReceivedUpgradePerk = 12, ClickFriends = 13,
    ReceivedUpgradePerkSpecificCard = 14, ClickDailyRewards = 15
};
struct SoftTipSettings {
    std::string _code;
    bool _disabled = false;
    SoftTipType _type = SoftTipType::HasNewCard;
    LobbyGameStage _gameStage = LobbyGameStage::Free;
    int32_t _priority = 0;
    int32_t _minBattles = 0, _maxBattles = 0;
    bool _showAlways = false;
    std::string _saveKey;
    bool _isEndpoint = false;
};
struct LobbySoftTipsSettingsSO : SO {
    std::vector<SoftTipSettings> _tips;
};
// The reward shown for the graphics-change compensation.
struct LobbyRewardSO : SO {
    struct Reward {
        int32_t RewardType = 0;  // the reward kind's integer (4 = gems)
        std::string Code;
        int32_t Value = 0;
    };
    Reward _compensationChangingGraphicsReward;
};
struct AmbientSettingsSO : SO {
    Engine::AnimationCurve _fastCurve, _middleCurve, _slowCurve, _immediateCurve;
    // The curve of the pace; any other value gives the middle curve.
    [[nodiscard]] const Engine::AnimationCurve& GetAnimationCurve(AmbientVelocity velocity) const {
        switch (velocity) {
        case AmbientVelocity::Fast: return _fastCurve;
        case AmbientVelocity::Slow: return _slowCurve;
        case AmbientVelocity::Immediate: return _immediateCurve;
        default: return _middleCurve;
        }
    }
};
// The battle modes' looks ("Data/BattleVariantsView").
struct BattleVariantsSO : SO {
    std::vector<BattleVariantView> _views;
    // The first view of the mode; none when there is none.
    [[nodiscard]] const BattleVariantView* GetView(SharedLogic::PlayerData::CardsData::BattleMode battleMode) const {
        for (const BattleVariantView& v : _views)
            if (v._battleMode == battleMode) return &v;
        return nullptr;
    }
};
// The emoji settings: the preset patterns of a whole emoji deck, one emoji type per slot in slot order
// as comma-separated type names or numbers.
struct EmojiSettingsSO : SO {
    std::vector<std::string> _presets;
};
// The decorative animals of every battle map.
struct BattleAnimalsSO : SO {
    std::vector<MapShowingAnimalSettings> mapAnimalSettings;
    // The first settings whose map code equals the code exactly; none when there is none.
    [[nodiscard]] const MapShowingAnimalSettings* GetMapSettings(std::string_view mapCode) const {
        for (const MapShowingAnimalSettings& m : mapAnimalSettings)
            if (m.mapCode == mapCode) return &m;
        return nullptr;
    }
};
// The default ground of each map (by its scene name) and the ground types of the map's zones.
struct GroundTypeSettings : SO {
    struct Settings {
        std::string _mapKey;
        GroundType _defaultGround = GroundType::Dirt;
        std::vector<GroundType> _availableGroundInMap;
    };
    std::vector<Settings> _groundSettings;
    GroundType _defaultGround = GroundType::Dirt;  // maps without a record
};

// ---- the client settings database ----

enum class ChestType : int32_t { Random = 0, Static = 1, WildCard = 2, StaticCard = 3 };
// How a chest looks: its kind, its interface icon and effect, and its skeleton with the animations
// of each card rarity. Sprites, templates and animations are named by their keys.
struct ChestViewSO : SO {
    struct AnimationReference {
        SharedLogic::Source::GameSettings::CardsSettings::Rarity _rarity =
            SharedLogic::Source::GameSettings::CardsSettings::Rarity::Common;
        std::string _openAnimation, _idleAnimation, _dropAnimation, _lastDropAnimation, _awakeAnimation, _awake2Animation;
    };
    struct UI {
        std::string _chestIcon;
        std::string _chestEffectGO;  // the effect template's key
    };
    struct SkeletonData {
        std::string _sceletonDataAsset;
        std::string _material;
        std::vector<AnimationReference> _animationReferences;
    };
    std::string _code;
    ChestType _type = ChestType::Random;
    UI _ui;
    SkeletonData _skeletonData;
};
struct BaseEffectViewSO : SO {
    struct IconVariant {
        std::string _code;
        std::string _iconSprite;
    };
    std::string _code;
    bool _isNotUpgradable = false;
    std::string _defaultIconSprite;
    std::vector<IconVariant> _iconVariants;
    // The icon of the first variant with the code, else the default icon.
    [[nodiscard]] const std::string& GetIcon(std::string_view code) const {
        for (const IconVariant& v : _iconVariants)
            if (v._code == code) return v._iconSprite;
        return _defaultIconSprite;
    }
};
struct AuraViewSO : BaseEffectViewSO {
    struct EffectPerKey {
        std::string AuraKey;
        std::string EffectKey;
        bool HideIfNoTargets = false;
    };
    std::string _effectKey;
    std::vector<EffectPerKey> _specificEffectsPerKeys;
    bool _hideIfNoTargets = false;
};
struct PerkViewSO : BaseEffectViewSO {};
struct UnitEffectsDataSO : SO {
    UnitEffectsData unitEffectsData;
};
struct DebugColorsSO : SO {
    Mathf::Color squadRadiusColor{1, 1, 1, 1};
    Mathf::Color unitRadiusColor{1, 1, 1, 1};
    [[nodiscard]] Mathf::Color SquadRadiusColor() const { return squadRadiusColor; }
    [[nodiscard]] Mathf::Color UnitRadiusColor() const { return unitRadiusColor; }
};

class ClientSettingsDatabase {
public:
    std::vector<std::shared_ptr<const ChestViewSO>> chests;
    std::shared_ptr<const UIAudioDataSO> uiAudio;
    std::shared_ptr<const SquadAudioDataSO> squadAudio;
    std::shared_ptr<const BackgroundAudioDataSO> backgroundAudio;
    std::shared_ptr<const EffectsAudioDataSO> effectsAudio;
    std::shared_ptr<const EmojiViewSO> emojiView;
    std::vector<std::shared_ptr<const AuraViewSO>> auraViews;
    std::vector<std::shared_ptr<const PerkViewSO>> perkViews;
    std::vector<std::shared_ptr<const UnitEffectsDataSO>> unitEffects;
    std::shared_ptr<const DebugColorsSO> debugColorsSo;

    [[nodiscard]] const auto& Chests() const { return chests; }
    [[nodiscard]] const auto& UIAudio() const { return uiAudio; }
    [[nodiscard]] const auto& SquadAudio() const { return squadAudio; }
    [[nodiscard]] const auto& BackgroundAudio() const { return backgroundAudio; }
    [[nodiscard]] const auto& EffectsAudio() const { return effectsAudio; }
    [[nodiscard]] const auto& EmojiView() const { return emojiView; }
    [[nodiscard]] const auto& AuraViews() const { return auraViews; }
    [[nodiscard]] const auto& PerkViews() const { return perkViews; }
    [[nodiscard]] const auto& UnitEffects() const { return unitEffects; }
    [[nodiscard]] const auto& DebugColorsSo() const { return debugColorsSo; }
};

} // namespace Halvrek::Client
