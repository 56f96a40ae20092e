#include "client/shell/settings/ClientSettingsJson.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "client/shell/settings/SimAssetHolders.h"
#include "sim/ai/nodes/BattleAiNodes.h"

namespace Halvrek::Client {
namespace {

using Json = nlohmann::json;

// A member that does not read; the message names the member path.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view member, std::string_view expected) {
    throw ReadError(std::string(member) + ": expected " + std::string(expected));
}

void Read(const Json& j, std::string_view at, std::string& out) {
    if (!j.is_string()) Fail(at, "a text");
    out = j.get<std::string>();
}
void Read(const Json& j, std::string_view at, bool& out) {
    if (!j.is_boolean()) Fail(at, "true or false");
    out = j.get<bool>();
}
void Read(const Json& j, std::string_view at, float& out) {
    if (!j.is_number()) Fail(at, "a number");
    out = j.get<float>();
}
void Read(const Json& j, std::string_view at, int32_t& out) {
    if (!j.is_number_integer()) Fail(at, "an integer");
    const int64_t v = j.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) Fail(at, "a 32-bit integer");
    out = static_cast<int32_t>(v);
}
void Read(const Json& j, std::string_view at, SimKit::SimAssetId& out) {
    if (!j.is_number_integer()) Fail(at, "an asset id");
    out = SimKit::SimAssetId{j.get<int64_t>()};
}
template <class E>
    requires std::is_enum_v<E>
void Read(const Json& j, std::string_view at, E& out) {
    int32_t v = 0;
    Read(j, at, v);
    out = static_cast<E>(v);
}
void Read(const Json& j, std::string_view at, Mathf::Color& out) {
    if (!j.is_array() || j.size() != 4) Fail(at, "[r, g, b, a]");
    float c[4];
    for (size_t i = 0; i < 4; ++i) Read(j[i], at, c[i]);
    out = {c[0], c[1], c[2], c[3]};
}

template <class T>
void Read(const Json& j, std::string_view at, std::vector<T>& out);
template <class T>
void Read(const Json& j, std::string_view at, std::shared_ptr<const T>& out);
template <class T>
void Read(const Json& j, std::string_view at, std::optional<T>& out) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    out.emplace();
    Read(j, at, *out);
}

// Every reader, declared before the member walker that calls them.
void Read(const Json& j, std::string_view at, GraphicsQualitySettingsSO& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::RewardSound& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::CollectionSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::CardInfoSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::OpenChestSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::NetworkSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::ShopSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::BattlePassSounds& s);
void Read(const Json& j, std::string_view at, std::string& out);
void Read(const Json& j, std::string_view at, bool& out);
void Read(const Json& j, std::string_view at, float& out);
void Read(const Json& j, std::string_view at, int32_t& out);
void Read(const Json& j, std::string_view at, SimKit::SimAssetId& out);
void Read(const Json& j, std::string_view at, Mathf::Color& out);
void Read(const Json& j, std::string_view at, Sound::FadeSettings& s);
void Read(const Json& j, std::string_view at, Sound& s);
void Read(const Json& j, std::string_view at, SceneBackgroundSound& s);
void Read(const Json& j, std::string_view at, KeyValueSounds& s);
void Read(const Json& j, std::string_view at, BackgroundAudioDataSO& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO::CommonSounds& s);
void Read(const Json& j, std::string_view at, UIAudioDataSO& s);
void Read(const Json& j, std::string_view at, SquadAudioDataSO& s);
void Read(const Json& j, std::string_view at, EffectsAudioDataSO& s);
void Read(const Json& j, std::string_view at, AudioMixerSettings& s);
void Read(const Json& j, std::string_view at, AudioSettingsSO& s);
void Read(const Json& j, std::string_view at, ChestViewSO& s);
void Read(const Json& j, std::string_view at, AuraViewSO& s);
void Read(const Json& j, std::string_view at, BaseEffectViewSO::IconVariant& s);
void Read(const Json& j, std::string_view at, AuraViewSO::EffectPerKey& s);
void Read(const Json& j, std::string_view at, PerkViewSO& s);
void Read(const Json& j, std::string_view at, EmojiViewSO::EmojiSettings& s);
void Read(const Json& j, std::string_view at, EmojiViewSO& s);
void Read(const Json& j, std::string_view at, CardViewSO::SquadParameters& s);
void Read(const Json& j, std::string_view at, CardViewSO::Container& s);
void Read(const Json& j, std::string_view at, CardViewSO& s);
void Read(const Json& j, std::string_view at, LobbyTutorialSettingsSO::Step& s);
void Read(const Json& j, std::string_view at, LobbyTutorialSettingsSO& s);
void Read(const Json& j, std::string_view at, SoftTipSettings& s);
void Read(const Json& j, std::string_view at, LobbySoftTipsSettingsSO& s);
void Read(const Json& j, std::string_view at, Mathf::Vector2& out);
void Read(const Json& j, std::string_view at, HealthChangeBattleMarkSettings& s);
void Read(const Json& j, std::string_view at, BattleMarksSettings::HeathChangeSettings& s);
void Read(const Json& j, std::string_view at, BattleMarksSettings& s);
void Read(const Json& j, std::string_view at, GroundTypeSettings::Settings& s);
void Read(const Json& j, std::string_view at, GroundTypeSettings& s);
void Read(const Json& j, std::string_view at, GroundTypeVFXKey& s);
void Read(const Json& j, std::string_view at, UnitEffectsData& s);
void Read(const Json& j, std::string_view at, UnitEffectsDataSO& s);
void Read(const Json& j, std::string_view at, DebugColorsSO& s);
void Read(const Json& j, std::string_view at, PlayerNamesSO& s);
void Read(const Json& j, std::string_view at, Mathf::Vector3& out);
void Read(const Json& j, std::string_view at, BannerPosition& s);
void Read(const Json& j, std::string_view at, BattleObjetPositions& s);
void Read(const Json& j, std::string_view at, BattleLocationsSO::View& s);
void Read(const Json& j, std::string_view at, BattleLocationsSO& s);
void Read(const Json& j, std::string_view at, BattleSceneUISO::Tutorial& s);
void Read(const Json& j, std::string_view at, PointArea& s);
void Read(const Json& j, std::string_view at, AnimalPath& s);
void Read(const Json& j, std::string_view at, PartPath& s);
void Read(const Json& j, std::string_view at, LinerPath& s);
void Read(const Json& j, std::string_view at, SamplingPoint& s);
void Read(const Json& j, std::string_view at, PathSamplingPoints& s);
void Read(const Json& j, std::string_view at, AnimalMoveSettings& s);
void Read(const Json& j, std::string_view at, MapShowingAnimalSettings& s);
void Read(const Json& j, std::string_view at, BattleAnimalsSO& s);
void Read(const Json& j, std::string_view at, BattleSceneUISO& s);
void Read(const Json& j, std::string_view at, RoomServiceSettings& s);
void Read(const Json& j, std::string_view at, OstrelSettings& s);
void Read(const Json& j, std::string_view at, AmplitudeSettings& s);
void Read(const Json& j, std::string_view at, SettingsLoadSO& s);
void Read(const Json& j, std::string_view at, ReleaseVersionSO& s);
void Read(const Json& j, std::string_view at, ClientSettingsSO::Control& s);
void Read(const Json& j, std::string_view at, ClientSettingsSO::Container& s);
void Read(const Json& j, std::string_view at, ClientSettingsSO& s);
void Read(const Json& j, std::string_view at, SimKit::SessionSettings& s);
void Read(const Json& j, std::string_view at, SessionSettingsSO& s);
void Read(const Json& j, std::string_view at, Systems::RuntimeConfig& c);
void Read(const Json& j, std::string_view at, RuntimeConfigSO& s);
void Read(const Json& j, std::string_view at, ShopProductsSO& s);
void Read(const Json& j, std::string_view at, Engine::AnimationCurve::Key& s);
void Read(const Json& j, std::string_view at, Engine::AnimationCurve& s);
void Read(const Json& j, std::string_view at, AmbientSettingsSO& s);
template <class T>
    requires std::is_base_of_v<SO, T> && (sizeof(T) == sizeof(SO))
void Read(const Json& j, std::string_view at, T&);

// An object's members: each present one read into its field, the others left alone.
class Members {
public:
    Members(const Json& j, std::string_view at) : j_(j), at_(at) {
        if (!j.is_object()) Fail(at, "an object");
    }
    template <class T>
    Members& operator()(const char* name, T& field) {
        auto it = j_.find(name);
        if (it != j_.end()) Read(*it, at_.empty() ? std::string(name) : at_ + "." + name, field);
        return *this;
    }

private:
    const Json& j_;
    std::string at_;
};

void Read(const Json& j, std::string_view at, Sound::FadeSettings& s) {
    Members(j, at)("enableFade", s.enableFade)("disableFade", s.disableFade);
}
void Read(const Json& j, std::string_view at, Sound& s) {
    Members(j, at)("_clip", s._clip)("_clipLength", s._clipLength)("_mixerGroup", s._mixerGroup)("_volume", s._volume)(
        "_priority", s._priority)("_minDistance", s._minDistance)("_maxDistance", s._maxDistance)("_chance", s._chance)(
        "_fadeSettings", s._fadeSettings);
}
void Read(const Json& j, std::string_view at, SceneBackgroundSound& s) {
    Members(j, at)("_sceneName", s._sceneName)("_sound", s._sound);
}
void Read(const Json& j, std::string_view at, KeyValueSounds& s) { Members(j, at)("key", s.key)("sounds", s.sounds); }
void Read(const Json& j, std::string_view at, BackgroundAudioDataSO& s) {
    Members(j, at)("_lobbyBackgroundSound", s._lobbyBackgroundSound)("_battleBackgroundSounds", s._battleBackgroundSounds)(
        "_networkPanelBackgroundSound", s._networkPanelBackgroundSound)("_battlePassPanelBackgroundSound",
                                                                       s._battlePassPanelBackgroundSound)(
        "_questPanelBackgroundSound", s._questPanelBackgroundSound)("_trophyRoadPanelBackgroundSound",
                                                                   s._trophyRoadPanelBackgroundSound)(
        "_manaBoostBackgroundSound", s._manaBoostBackgroundSound)("_startBattleSound", s._startBattleSound)(
        "_finishBattleVictorySound", s._finishBattleVictorySound)("_finishBattleDefeatSound", s._finishBattleDefeatSound);
}
void Read(const Json& j, std::string_view at, UIAudioDataSO::RewardSound& s) {
    Members(j, at)("_rewardType", s._rewardType)("_sound", s._sound);
}
void Read(const Json& j, std::string_view at, UIAudioDataSO::CommonSounds& s) {
    Members(j, at)("_standardButtonSound", s._standardButtonSound)("_loadButtonSound", s._loadButtonSound)(
        "_buyButtonSound", s._buyButtonSound)("_openNotificationSound", s._openNotificationSound)("_goldRewardSound",
                                                                                               s._goldRewardSound)(
        "_gemRewardSound", s._gemRewardSound)("_tokensRewardSound", s._tokensRewardSound)("_clickRewardSounds",
                                                                                         s._clickRewardSounds);
}
void Read(const Json& j, std::string_view at, UIAudioDataSO::CollectionSounds& s) {
    Members(j, at)("_cardClickSound", s._cardClickSound)("_cardDragSound", s._cardDragSound)("_cardPutSound", s._cardPutSound)(
        "_copiesLimitSound", s._copiesLimitSound)("_manaLimitSound", s._manaLimitSound)("_failAddCardSound", s._failAddCardSound);
}
void Read(const Json& j, std::string_view at, UIAudioDataSO::CardInfoSounds& s) { Members(j, at)("_upgradeSound", s._upgradeSound); }
void Read(const Json& j, std::string_view at, UIAudioDataSO::OpenChestSounds& s) {
    Members(j, at)("_openSound", s._openSound)("_goldItemSound", s._goldItemSound)("_cardItemSound", s._cardItemSound)(
        "_newCardItemSound", s._newCardItemSound);
}
void Read(const Json& j, std::string_view at, UIAudioDataSO::NetworkSounds& s) {
    Members(j, at)("_opponentFoundSound", s._opponentFoundSound);
}
void Read(const Json& j, std::string_view at, UIAudioDataSO::ShopSounds& s) {
    Members(j, at)("_purchaseForGemsSound", s._purchaseForGemsSound)("_purchaseForGoldSound", s._purchaseForGoldSound)(
        "_purchaseForFreeSound", s._purchaseForFreeSound);
}
void Read(const Json& j, std::string_view at, UIAudioDataSO::BattlePassSounds& s) {
    Members(j, at)("_buySound", s._buySound)("_clickReceivedSound", s._clickReceivedSound);
}
void Read(const Json& j, std::string_view at, UIAudioDataSO& s) {
    Members(j, at)("_commonSounds", s._commonSounds)("_collectionSounds", s._collectionSounds)("_cardInfoSounds", s._cardInfoSounds)(
        "_openChestSounds", s._openChestSounds)("_networkSounds", s._networkSounds)("_shopSounds", s._shopSounds)(
        "_battlePassSounds", s._battlePassSounds)("_uiManaFullSound", s._uiManaFullSound)("_doubleManaSound", s._doubleManaSound);
}
void Read(const Json& j, std::string_view at, SquadAudioDataSO& s) {
    Members(j, at)("_squadSpawnReserveSound", s._squadSpawnReserveSound)("_unitMovementSound", s._unitMovementSound)(
        "_horseMovementSound", s._horseMovementSound)("_squadSwordSound", s._squadSwordSound)(
        "_squadMeleeElephantSound", s._squadMeleeElephantSound)("_squadHorseSound", s._squadHorseSound)(
        "_squadElephantSound", s._squadElephantSound)("_squadCrySound", s._squadCrySound)("_squadSounds", s._squadSounds);
}
void Read(const Json& j, std::string_view at, EffectsAudioDataSO& s) { Members(j, at)("EffectSounds", s.EffectSounds); }
void Read(const Json& j, std::string_view at, AudioMixerSettings& s) {
    Members(j, at)("_mixerGroup", s._mixerGroup)("_volume", s._volume)("_type", s._type);
}
void Read(const Json& j, std::string_view at, AudioSettingsSO& s) {
    Members(j, at)("_audioMixers", s._audioMixers)("_velocityVolume", s._velocityVolume);
}

void Read(const Json& j, std::string_view at, ChestViewSO& s) { Members(j, at)("_code", s._code); }
void Read(const Json& j, std::string_view at, Engine::AnimationCurve::Key& s) { Members(j, at)("time", s.time)("value", s.value); }
void Read(const Json& j, std::string_view at, Engine::AnimationCurve& s) { Members(j, at)("keys", s.keys); }
void Read(const Json& j, std::string_view at, AmbientSettingsSO& s) {
    Members(j, at)("_fastCurve", s._fastCurve)("_middleCurve", s._middleCurve)("_slowCurve", s._slowCurve)("_immediateCurve",
                                                                                                          s._immediateCurve);
}
void Read(const Json& j, std::string_view at, BaseEffectViewSO::IconVariant& s) {
    Members(j, at)("_code", s._code)("_iconSprite", s._iconSprite);
}
void Read(const Json& j, std::string_view at, AuraViewSO::EffectPerKey& s) {
    Members(j, at)("AuraKey", s.AuraKey)("EffectKey", s.EffectKey)("HideIfNoTargets", s.HideIfNoTargets);
}
void Read(const Json& j, std::string_view at, AuraViewSO& s) {
    Members(j, at)("_code", s._code)("_isNotUpgradable", s._isNotUpgradable)("_defaultIconSprite", s._defaultIconSprite)(
        "_iconVariants", s._iconVariants)("_effectKey", s._effectKey)("_specificEffectsPerKeys", s._specificEffectsPerKeys)(
        "_hideIfNoTargets", s._hideIfNoTargets);
}
void Read(const Json& j, std::string_view at, PerkViewSO& s) {
    Members(j, at)("_code", s._code)("_isNotUpgradable", s._isNotUpgradable)("_defaultIconSprite", s._defaultIconSprite)(
        "_iconVariants", s._iconVariants);
}
void Read(const Json& j, std::string_view at, EmojiViewSO::EmojiSettings& s) {
    Members(j, at)("groupType", s.groupType)("rarity", s.rarity)("background", s.background)(
        "enemyBackground", s.enemyBackground)("selectedBackground", s.selectedBackground)("color", s.color);
}
void Read(const Json& j, std::string_view at, EmojiViewSO& s) {
    Members(j, at)("_code", s._code)("emojiSettingsBackground", s.emojiSettingsBackground)(
        "_defaultEmojiSettingsBackground", s._defaultEmojiSettingsBackground);
}
void Read(const Json& j, std::string_view at, CardViewSO::SquadParameters& s) {
    Members(j, at)("_offense", s._offense)("_defense", s._defense)("_speed", s._speed)("_range", s._range);
}
void Read(const Json& j, std::string_view at, CardViewSO::Container& s) {
    Members(j, at)("_nation", s._nation)("_rarity", s._rarity)("_cardType", s._cardType)("_cardRoleType", s._cardRoleType)(
        "_mainAttackKey", s._mainAttackKey)("_squadParameters", s._squadParameters);
}
void Read(const Json& j, std::string_view at, CardViewSO& s) {
    Members(j, at)("_code", s._code)("_isHidden", s._isHidden)("_container", s._container);
}
void Read(const Json& j, std::string_view at, LobbyTutorialSettingsSO::Step& s) {
    Members(j, at)("_code", s._code)("_delayStart", s._delayStart)("_type", s._type)("_infoCompleteType", s._infoCompleteType)(
        "_autocompleteTimer", s._autocompleteTimer)("_cardCode", s._cardCode)("_fadeScreen", s._fadeScreen)(
        "_disableLockActions", s._disableLockActions)("_disabled", s._disabled);
}
void Read(const Json& j, std::string_view at, LobbyTutorialSettingsSO& s) {
    Members(j, at)("_code", s._code)("_type", s._type)("_startType", s._startType)("_steps", s._steps);
}
void Read(const Json& j, std::string_view at, SoftTipSettings& s) {
    Members(j, at)("_code", s._code)("_disabled", s._disabled)("_type", s._type)("_gameStage", s._gameStage)("_priority", s._priority)(
        "_minBattles", s._minBattles)("_maxBattles", s._maxBattles)("_showAlways", s._showAlways)("_saveKey", s._saveKey)(
        "_isEndpoint", s._isEndpoint);
}
void Read(const Json& j, std::string_view at, LobbySoftTipsSettingsSO& s) { Members(j, at)("_tips", s._tips); }
void Read(const Json& j, std::string_view at, Mathf::Vector2& out) {
    if (!j.is_array() || j.size() != 2) Fail(at, "[x, y]");
    Read(j[0], at, out.x);
    Read(j[1], at, out.y);
}
void Read(const Json& j, std::string_view at, HealthChangeBattleMarkSettings& s) {
    Members(j, at)("_notDisplay", s._notDisplay)("_color", s._color)("_textSize", s._textSize)("_sign", s._sign)("_offset", s._offset);
}
void Read(const Json& j, std::string_view at, BattleMarksSettings::HeathChangeSettings& s) {
    Members(j, at)("_damageDisplayOrder", s._damageDisplayOrder)("_basePositionOffset", s._basePositionOffset)("_displayRate", s._displayRate)(
        "_waitTimeBeforeHealDisplay", s._waitTimeBeforeHealDisplay)("_waitTimeBetweenViewTypes", s._waitTimeBetweenViewTypes);
}
void Read(const Json& j, std::string_view at, BattleMarksSettings& s) {
    Members(j, at)("_simpleDamageTeams", s._simpleDamageTeams)("_shieldDamageTeams", s._shieldDamageTeams)(
        "_criticalDamageTeams", s._criticalDamageTeams)("_healTeams", s._healTeams)("_heathChangeSettings", s._heathChangeSettings);
}
void Read(const Json& j, std::string_view at, GroundTypeSettings::Settings& s) {
    Members(j, at)("_mapKey", s._mapKey)("_defaultGround", s._defaultGround)("_availableGroundInMap", s._availableGroundInMap);
}
void Read(const Json& j, std::string_view at, GroundTypeSettings& s) {
    Members(j, at)("_groundSettings", s._groundSettings)("_defaultGround", s._defaultGround);
}
void Read(const Json& j, std::string_view at, GroundTypeVFXKey& s) {
    Members(j, at)("_groundType", s._groundType)("_footprintsPrefixVFXKey", s._footprintsPrefixVFXKey);
}
void Read(const Json& j, std::string_view at, UnitEffectsData& s) {
    Members(j, at)("unitKey", s.unitKey)("effectKeys", s.effectKeys)("spawnVFXKey", s.spawnVFXKey)("stunVFXKey", s.stunVFXKey)(
        "berserkVFXKey", s.berserkVFXKey)("fearVFXKey", s.fearVFXKey)("deathEffect", s.deathEffect)("meleeHitVFXKey",
                                                                                                     s.meleeHitVFXKey)(
        "rangedHitVFXKey", s.rangedHitVFXKey)("firstStrikeVFXKey", s.firstStrikeVFXKey)("throwVFXKey", s.throwVFXKey)(
        "fromInvisibleVFXKey", s.fromInvisibleVFXKey)("criticalHitVFXKey", s.criticalHitVFXKey)("hawkEyeVFXKey", s.hawkEyeVFXKey)(
        "healVFXKey", s.healVFXKey)("triggeredVFXKey", s.triggeredVFXKey)("footprintsVFXKeys", s.footprintsVFXKeys);
}
void Read(const Json& j, std::string_view at, UnitEffectsDataSO& s) { Members(j, at)("unitEffectsData", s.unitEffectsData); }
void Read(const Json& j, std::string_view at, DebugColorsSO& s) {
    Members(j, at)("squadRadiusColor", s.squadRadiusColor)("unitRadiusColor", s.unitRadiusColor);
}
void Read(const Json& j, std::string_view at, PlayerNamesSO& s) {
    Members(j, at)("_maleNames", s._maleNames)("_familiaNames", s._familiaNames)("_realNames", s._realNames);
}
void Read(const Json& j, std::string_view at, Mathf::Vector3& out) {
    if (!j.is_array() || j.size() != 3) Fail(at, "[x, y, z]");
    float c[3];
    for (size_t i = 0; i < 3; ++i) Read(j[i], at, c[i]);
    out = {c[0], c[1], c[2]};
}
void Read(const Json& j, std::string_view at, BannerPosition& s) {
    Members(j, at)("_offset", s._offset)("_position", s._position)("_rotation", s._rotation);
}
void Read(const Json& j, std::string_view at, BattleObjetPositions& s) {
    Members(j, at)("_portalBannerPosition", s._portalBannerPosition)("_towerBannerPosition", s._towerBannerPosition);
}
void Read(const Json& j, std::string_view at, BattleLocationsSO::View& s) {
    Members(j, at)("_code", s._code)("_mapNameColor", s._mapNameColor)("_averageZHeight", s._averageZHeight)(
        "_mapBorderKey", s._mapBorderKey)("_locationIcon", s._locationIcon)("_battleObjetPositions", s._battleObjetPositions);
}
void Read(const Json& j, std::string_view at, BattleSceneUISO::Tutorial& s) {
    Members(j, at)("_targetPointHighlightKey", s._targetPointHighlightKey)("_flagHighlightKey", s._flagHighlightKey)(
        "_squadViewRadiusPrefixKey", s._squadViewRadiusPrefixKey)("_buildingHighlightKey", s._buildingHighlightKey);
}
void Read(const Json& j, std::string_view at, BattleSceneUISO& s) {
    Members(j, at)("OrderTrajectoryKey", s.OrderTrajectoryKey)("TapEffectKey", s.TapEffectKey)(
        "ReserveTargetPointKey", s.ReserveTargetPointKey)("_tutorial", s._tutorial);
}
void Read(const Json& j, std::string_view at, BattleLocationsSO& s) { Members(j, at)("_views", s._views); }
void Read(const Json& j, std::string_view at, PointArea& s) { Members(j, at)("center", s.center)("radius", s.radius); }
void Read(const Json& j, std::string_view at, AnimalPath& s) {
    Members(j, at)("startAnimationKey", s.startAnimationKey)("animationSpeed", s.animationSpeed)("moveType", s.moveType)(
        "pathType", s.pathType)("pathMode", s.pathMode)("moveDuration", s.moveDuration)("startDelay", s.startDelay)(
        "finishDelay", s.finishDelay)("resolution", s.resolution)("ignoredInBattle", s.ignoredInBattle);
}
void Read(const Json& j, std::string_view at, PartPath& s) {
    Read(j, at, static_cast<AnimalPath&>(s));
    Members(j, at)("_points", s._points);
}
void Read(const Json& j, std::string_view at, LinerPath& s) {
    Read(j, at, static_cast<AnimalPath&>(s));
    Members(j, at)("_startPoint1", s._startPoint1)("_startPoint2", s._startPoint2)("_finishPoint1", s._finishPoint1)(
        "_finishPoint2", s._finishPoint2)("_additionalMaxDeviation", s._additionalMaxDeviation);
}
void Read(const Json& j, std::string_view at, SamplingPoint& s) { Members(j, at)("points", s.points); }
void Read(const Json& j, std::string_view at, PathSamplingPoints& s) {
    Read(j, at, static_cast<AnimalPath&>(s));
    Members(j, at)("_pathSamplingPoints", s._pathSamplingPoints);
}
void Read(const Json& j, std::string_view at, AnimalMoveSettings& s) {
    Members(j, at)("animalKey", s.animalKey)("appearanceProbability", s.appearanceProbability)("destroyOnFinish", s.destroyOnFinish)(
        "partPaths", s.partPaths)("linerPath", s.linerPath)("pathSamplingPoints", s.pathSamplingPoints);
}
void Read(const Json& j, std::string_view at, MapShowingAnimalSettings& s) {
    Members(j, at)("mapCode", s.mapCode)("appearanceAnimalProbability", s.appearanceAnimalProbability)("minFrequency", s.minFrequency)(
        "maxFrequency", s.maxFrequency)("countFirstIgnoredWaves", s.countFirstIgnoredWaves)("animals", s.animals);
}
void Read(const Json& j, std::string_view at, BattleAnimalsSO& s) { Members(j, at)("mapAnimalSettings", s.mapAnimalSettings); }
void Read(const Json& j, std::string_view at, RoomServiceSettings& s) { Members(j, at)("host", s.host)("port", s.port); }
void Read(const Json& j, std::string_view at, OstrelSettings& s) { Members(j, at)("appId", s.appId); }
void Read(const Json& j, std::string_view at, AmplitudeSettings& s) { Members(j, at)("apiKey", s.apiKey); }
void Read(const Json& j, std::string_view at, SettingsLoadSO& s) { Members(j, at)("urls", s.urls); }
void Read(const Json& j, std::string_view at, ReleaseVersionSO& s) { Members(j, at)("releaseVersion", s.releaseVersion); }
void Read(const Json& j, std::string_view at, ClientSettingsSO::Control& s) {
    Members(j, at)("_radiusFindAllySquad", s._radiusFindAllySquad)("_radiusFindOpponentSquad", s._radiusFindOpponentSquad);
}
void Read(const Json& j, std::string_view at, ClientSettingsSO::Container& s) { Members(j, at)("_control", s._control); }
void Read(const Json& j, std::string_view at, ClientSettingsSO& s) { Members(j, at)("_container", s._container); }
void Read(const Json& j, std::string_view at, SimKit::SessionSettings& s) {
    Members(j, at)("LocalPlayers", s.LocalPlayers)("InputDelay", s.InputDelay)("MaxPredictionTicks", s.MaxPredictionTicks)(
        "MaxInputAheadTicks", s.MaxInputAheadTicks)("ChecksumInterval", s.ChecksumInterval)("ChecksumHistory", s.ChecksumHistory)(
        "SyncTestTicks", s.SyncTestTicks);
}
void Read(const Json& j, std::string_view at, SessionSettingsSO& s) { Members(j, at)("Config", s.Config); }
void Read(const Json& j, std::string_view at, Systems::RuntimeConfig& c) {
    Members(j, at)("Seed", c.Seed)("Map", c.Map)("SimulationConfig", c.SimulationConfig)("PrototypeAssetRefs", c.PrototypeAssetRefs)(
        "MapSettings", c.MapSettings)("BotMapSettings", c.BotMapSettings)("BattleSettings", c.BattleSettings)(
        "BotBattleSettings", c.BotBattleSettings)("AiSettings", c.AiSettings)("Cards", c.Cards)("Perks", c.Perks)(
        "Auras", c.Auras)("Meta", c.Meta)("BotCardsSettings", c.BotCardsSettings)("BotStaticDecksSettings", c.BotStaticDecksSettings)(
        "BotEmojisSettings", c.BotEmojisSettings)("BotEmojiReactionSettings", c.BotEmojiReactionSettings)("Tutorial", c.Tutorial)(
        "BattleSpeed", c.BattleSpeed)("AutoBattleAvailable", c.AutoBattleAvailable)("BotStaticDeckIndex", c.BotStaticDeckIndex)(
        "IsTutorial", c.IsTutorial)("UseSameGradeAllCards", c.UseSameGradeAllCards)("GradeAllCards", c.GradeAllCards)(
        "DisableBotActions", c.DisableBotActions)("BotControlsPlayer", c.BotControlsPlayer)("PlayerStaticDeck", c.PlayerStaticDeck)(
        "BotStaticDeck", c.BotStaticDeck)("CardsAvailableOnCurrentArena", c.CardsAvailableOnCurrentArena);
}
void Read(const Json& j, std::string_view at, RuntimeConfigSO& s) { Members(j, at)("Config", s.Config); }
// An interval or a height range as {"x": low, "y": high}.
void ReadRange(const Json& j, std::string_view at, float& x, float& y) { Members(j, at)("x", x)("y", y); }

void Read(const Json& j, std::string_view at, GraphicsQualitySettingsSO& s) {
    using G = GraphicsQualitySettingsSO;
    auto rows = [](const Json& list, std::string_view where, auto& out, auto readOne) {
        if (!list.is_array()) Fail(where, "an array");
        out.clear();
        for (size_t i = 0; i < list.size(); ++i) {
            out.emplace_back();
            readOne(list[i], std::string(where) + "[" + std::to_string(i) + "]", out.back());
        }
    };
    auto fpsRow = [](const Json& r, const std::string& where, G::LevelByFPS& row) {
        Members(r, where)("_level", row._level);
        if (r.contains("_intervalFPS")) ReadRange(r["_intervalFPS"], where + "._intervalFPS", row.x, row.y);
    };
    auto sceneSettings = [&rows](const Json& r, const std::string& where, G::SceneSettings& scene) {
        Members(r, where)("_targetFrameRate", scene._targetFrameRate)("_skinWeights", scene._skinWeights)("_fog", scene._fog);
        if (r.contains("_resolutionFactors"))
            rows(r["_resolutionFactors"], where + "._resolutionFactors", scene._resolutionFactors,
                 [](const Json& f, const std::string& w, G::ResolutionFactor& factor) {
                     Members(f, w)("_value", factor._value);
                     if (f.contains("_screenHeight")) ReadRange(f["_screenHeight"], w + "._screenHeight", factor.minHeight, factor.maxHeight);
                 });
    };
    (void)Members(j, at);
    if (j.contains("_defaultLevelSettings")) {
        const Json& d = j["_defaultLevelSettings"];
        const std::string where = std::string(at) + "_defaultLevelSettings";
        Members(d, where)("_default", s._defaultLevelSettings._default);
        if (d.contains("_levelByGraphicsDeviceNames"))
            rows(d["_levelByGraphicsDeviceNames"], where + "._levelByGraphicsDeviceNames", s._defaultLevelSettings._levelByGraphicsDeviceNames,
                 [](const Json& r, const std::string& w, G::LevelBySystemInfo& row) { Members(r, w)("_level", row._level)("_info", row._info); });
    }
    if (j.contains("_autoLevelSettings")) {
        const Json& a = j["_autoLevelSettings"];
        const std::string where = std::string(at) + "_autoLevelSettings";
        Members(a, where)("_enabled", s._autoLevelSettings._enabled)("_skipTime", s._autoLevelSettings._skipTime)(
            "_measurementTime", s._autoLevelSettings._measurementTime);
        if (a.contains("_levelsByCurrentLevels"))
            rows(a["_levelsByCurrentLevels"], where + "._levelsByCurrentLevels", s._autoLevelSettings._levelsByCurrentLevels,
                 [&rows, &fpsRow](const Json& r, const std::string& w, G::LevelsByCurrentLevel& row) {
                     Members(r, w)("_level", row._level);
                     if (r.contains("_levelsFPS")) rows(r["_levelsFPS"], w + "._levelsFPS", row._levelsFPS, fpsRow);
                 });
    }
    if (j.contains("_levelSettings"))
        rows(j["_levelSettings"], std::string(at) + "_levelSettings", s._levelSettings,
             [&sceneSettings](const Json& r, const std::string& w, G::GraphicsQualityLevelSettings& row) {
                 Members(r, w)("_level", row._level)("_availableGraphicsDeviceTypes", row._availableGraphicsDeviceTypes)(
                     "_textureQuality", row._textureQuality)("_disableShadows", row._disableShadows)("_antiAliasing", row._antiAliasing)(
                     "_disableAdditionalUIEffects", row._disableAdditionalUIEffects);
                 if (r.contains("_lobbySettings")) sceneSettings(r["_lobbySettings"], w + "._lobbySettings", row._lobbySettings);
                 if (r.contains("_battleSettings")) sceneSettings(r["_battleSettings"], w + "._battleSettings", row._battleSettings);
             });
}
// Held-only assets: an object, nothing read.
template <class T>
    requires std::is_base_of_v<SO, T> && (sizeof(T) == sizeof(SO))
void Read(const Json& j, std::string_view at, T&) {
    (void)Members(j, at);
}
// The shop catalogue ships empty: the server's list replaces it at start.
void Read(const Json& j, std::string_view at, ShopProductsSO& s) {
    (void)Members(j, at);
    s.SetContainer(std::make_shared<ShopProductList>(std::vector<SharedLogic::Box<SharedLogic::Shop::PurchasableProduct>>{}));
}

template <class T>
void Read(const Json& j, std::string_view at, std::vector<T>& out) {
    if (!j.is_array()) Fail(at, "an array");
    out.clear();
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        out.emplace_back();
        Read(j[i], std::string(at) + "[" + std::to_string(i) + "]", out.back());
    }
}
template <class T>
void Read(const Json& j, std::string_view at, std::shared_ptr<const T>& out) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    auto value = std::make_shared<T>();
    Read(j, at, *value);
    out = std::move(value);
}

using Registrar = std::function<void(Engine::Resources&, const std::string& path, const Json& data)>;

template <class T>
Registrar As() {
    return [](Engine::Resources& resources, const std::string& path, const Json& data) {
        auto asset = std::make_shared<T>();
        Read(data, "", *asset);
        resources.Register<T>(path, std::move(asset));
    };
}

const std::map<std::string, Registrar, std::less<>>& Classes() {
    static const std::map<std::string, Registrar, std::less<>> classes{
        {"ShopProductsSO", As<ShopProductsSO>()},
        {"BattleMarksSettings", As<BattleMarksSettings>()},
        {"BattleSceneUISO", As<BattleSceneUISO>()},
        {"LobbyTutorialSettingsSO", As<LobbyTutorialSettingsSO>()},
        {"LobbySoftTipsSettingsSO", As<LobbySoftTipsSettingsSO>()},
        {"LobbyRewardSO", As<LobbyRewardSO>()},
        {"ClientSettingsSO", As<ClientSettingsSO>()},
        {"AmbientSettingsSO", As<AmbientSettingsSO>()},
        {"RoomServiceSettings", As<RoomServiceSettings>()},
        {"RuntimeConfigSO", As<RuntimeConfigSO>()},
        {"SessionSettingsSO", As<SessionSettingsSO>()},
        {"OstrelSettings", As<OstrelSettings>()},
        {"AmplitudeSettings", As<AmplitudeSettings>()},
        {"ReleaseVersionSO", As<ReleaseVersionSO>()},
        {"PlayerNamesSO", As<PlayerNamesSO>()},
        {"BattleVariantsSO", As<BattleVariantsSO>()},
        {"BattleLocationsSO", As<BattleLocationsSO>()},
        {"CardViewSO", As<CardViewSO>()},
        {"EmojiViewSO", As<EmojiViewSO>()},
        {"EmojiSettingsSO", As<EmojiSettingsSO>()},
        {"BattleAnimalsSO", As<BattleAnimalsSO>()},
        {"GroundTypeSettings", As<GroundTypeSettings>()},
        {"AudioSettingsSO", As<AudioSettingsSO>()},
        {"SettingsLoadSO", As<SettingsLoadSO>()},
        {"GraphicsQualitySettingsSO", As<GraphicsQualitySettingsSO>()},
    };
    return classes;
}

} // namespace

bool RegisterClientResources(Engine::Resources& resources, const Systems::ContentFile& file, std::string& error) {
    const Json root = Json::parse(file.Text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("resources") || !root["resources"].is_array()) {
        error = file.Path + ": expected an object with a \"resources\" array";
        return false;
    }
    // Read everything first so that a refused file registers nothing.
    Engine::Resources staged;
    std::vector<std::pair<const Registrar*, std::pair<std::string, const Json*>>> entries;
    std::set<std::string> paths;
    size_t index = 0;
    for (const Json& entry : root["resources"]) {
        const std::string where = file.Path + ": resource #" + std::to_string(index++);
        if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() || !entry.contains("class") ||
            !entry["class"].is_string()) {
            error = where + ": expected \"path\" and \"class\" texts";
            return false;
        }
        const std::string path = entry["path"].get<std::string>();
        const std::string cls = entry["class"].get<std::string>();
        auto it = Classes().find(cls);
        if (it == Classes().end()) {
            error = where + " (" + path + "): unknown class " + cls;
            return false;
        }
        if (!paths.insert(path).second) {
            error = where + ": path " + path + " used twice";
            return false;
        }
        static const Json empty = Json::object();
        const Json& data = entry.contains("data") ? entry["data"] : empty;
        try {
            it->second(staged, path, data);
        } catch (const std::exception& e) {
            error = where + " (" + cls + " '" + path + "'): " + e.what();
            return false;
        }
        entries.push_back({&it->second, {path, &data}});
    }
    for (const auto& [registrar, item] : entries) (*registrar)(resources, item.first, *item.second);
    return true;
}

std::shared_ptr<const ClientSettingsDatabase> ReadClientSettingsDatabase(std::string_view text) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("database"))
        throw std::runtime_error("ClientSettingsDatabase: expected an object with a \"database\" member");
    auto db = std::make_shared<ClientSettingsDatabase>();
    try {
        Members(root["database"], "database")("chests", db->chests)("uiAudio", db->uiAudio)("squadAudio", db->squadAudio)(
            "backgroundAudio", db->backgroundAudio)("effectsAudio", db->effectsAudio)("emojiView", db->emojiView)(
            "auraViews", db->auraViews)("perkViews", db->perkViews)("unitEffects", db->unitEffects)("debugColorsSo",
                                                                                                  db->debugColorsSo);
    } catch (const ReadError& e) {
        throw std::runtime_error(std::string("ClientSettingsDatabase: ") + e.what());
    }
    return db;
}

std::shared_ptr<const SimKit::AssetDatabase> LoadDefaultBattleContent(std::string& error) {
    return Systems::BattleContent::LoadDefault(Systems::BattleAiNodes::Registry(), error);
}

bool RegisterBuiltInResources(Engine::Resources& resources, const std::shared_ptr<const SimKit::AssetDatabase>& battle,
                              const std::vector<Systems::ContentFile>& files, std::string& error) {
    if (!battle) {
        if (error.empty()) error = "no battle content";
        return false;
    }
    Engine::Resources staged;
    for (const Systems::ContentFile& file : files) {
        if (!file.Path.starts_with("client/") || file.Path.starts_with("client/downloadable/")) continue;
        if (!RegisterClientResources(staged, file, error)) return false;
    }
    RegisterSimAssets(resources, battle);
    for (const Systems::ContentFile& file : files) {
        if (!file.Path.starts_with("client/") || file.Path.starts_with("client/downloadable/")) continue;
        RegisterClientResources(resources, file, error);
    }
    return true;
}

bool RegisterDefaultBuiltInResources(Engine::Resources& resources, std::string& error) {
    return RegisterBuiltInResources(resources, LoadDefaultBattleContent(error), Systems::BattleContent::EmbeddedFiles(), error);
}

} // namespace Halvrek::Client
