// Readers of the audio data, the ambient curves, the effect, chest and emoji views and the names.
#include "client/shell/settings/ClientSettingsJsonRead.h"

namespace Halvrek::Client::SettingsJson {

// The two members are independent: giving one leaves the other as constructed.
void Read(const Json& j, std::string_view at, Sound::FadeSettings& s) {
    Members(j, at)("enableFade", s.enableFade)("disableFade", s.disableFade);
}
// Keys must match these names letter for letter, underscore included; a misspelt one raises no
// error and its field keeps the default. The reader checks the form of the values and does not
// compare them, for instance _minDistance with _maxDistance. _fadeSettings is an object of its
// own, so its errors end in "_fadeSettings.enableFade" or "_fadeSettings.disableFade".
void Read(const Json& j, std::string_view at, Sound& s) {
    Members(j, at)("_clip", s._clip)("_clipLength", s._clipLength)("_mixerGroup", s._mixerGroup)("_volume", s._volume)(
        "_priority", s._priority)("_minDistance", s._minDistance)("_maxDistance", s._maxDistance)("_chance", s._chance)(
        "_fadeSettings", s._fadeSettings);
}
// The scene name and its sound are read separately, so an entry with just one of them is accepted.
void Read(const Json& j, std::string_view at, SceneBackgroundSound& s) {
    Members(j, at)("_sceneName", s._sceneName)("_sound", s._sound);
}
// These keys have no leading underscore, unlike those of the sounds they hold.
void Read(const Json& j, std::string_view at, KeyValueSounds& s) { Members(j, at)("key", s.key)("sounds", s.sounds); }
// The members are looked up by name, so their order in the file is free and a partial object is
// accepted.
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
// The groups of UI sounds are separate types with separate readers; a new sound goes into its
// group's struct and into that group's chain, or the file's value is never picked up.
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
// The sound sits one level down, as {"_upgradeSound": ...}. A sound written directly in place of
// this object would still pass as an object, but none of its members would be read.
void Read(const Json& j, std::string_view at, UIAudioDataSO::CardInfoSounds& s) { Members(j, at)("_upgradeSound", s._upgradeSound); }
void Read(const Json& j, std::string_view at, UIAudioDataSO::OpenChestSounds& s) {
    Members(j, at)("_openSound", s._openSound)("_goldItemSound", s._goldItemSound)("_cardItemSound", s._cardItemSound)(
        "_newCardItemSound", s._newCardItemSound);
}
// Needs the same extra level as the card info group, here under "_opponentFoundSound".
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
// The groups are nested objects, while _uiManaFullSound and _doubleManaSound sit directly on the
// asset. A bad button sound in the database is therefore reported below
// "database.uiAudio._commonSounds", and a bad mana sound directly below "database.uiAudio".
void Read(const Json& j, std::string_view at, UIAudioDataSO& s) {
    Members(j, at)("_commonSounds", s._commonSounds)("_collectionSounds", s._collectionSounds)("_cardInfoSounds", s._cardInfoSounds)(
        "_openChestSounds", s._openChestSounds)("_networkSounds", s._networkSounds)("_shopSounds", s._shopSounds)(
        "_battlePassSounds", s._battlePassSounds)("_uiManaFullSound", s._uiManaFullSound)("_doubleManaSound", s._doubleManaSound);
}
// The named sounds and _squadSounds are separate members; reading one does not fill in or override
// another.
void Read(const Json& j, std::string_view at, SquadAudioDataSO& s) {
    Members(j, at)("_squadSpawnReserveSound", s._squadSpawnReserveSound)("_unitMovementSound", s._unitMovementSound)(
        "_horseMovementSound", s._horseMovementSound)("_squadSwordSound", s._squadSwordSound)(
        "_squadMeleeElephantSound", s._squadMeleeElephantSound)("_squadHorseSound", s._squadHorseSound)(
        "_squadElephantSound", s._squadElephantSound)("_squadCrySound", s._squadCrySound)("_squadSounds", s._squadSounds);
}
// The key starts with a capital letter and lookup is case-sensitive, so "effectSounds" would be
// skipped without an error.
void Read(const Json& j, std::string_view at, EffectsAudioDataSO& s) { Members(j, at)("EffectSounds", s.EffectSounds); }
void Read(const Json& j, std::string_view at, AudioMixerSettings& s) {
    Members(j, at)("_mixerGroup", s._mixerGroup)("_volume", s._volume)("_type", s._type);
}
// Its own asset class, registered by path; CardViewSO::AudioSettings further down is a different
// type with its own reader.
void Read(const Json& j, std::string_view at, AudioSettingsSO& s) {
    Members(j, at)("_audioMixers", s._audioMixers)("_velocityVolume", s._velocityVolume);
}

void Read(const Json& j, std::string_view at, Engine::AnimationCurve::Key& s) { Members(j, at)("time", s.time)("value", s.value); }
// Takes the keys as written: nothing here sorts them by time or refuses equal times.
void Read(const Json& j, std::string_view at, Engine::AnimationCurve& s) { Members(j, at)("keys", s.keys); }
// A registered asset's root has an empty path, so a bad time in the second key of the first curve
// is reported as "_fastCurve.keys[1].time".
void Read(const Json& j, std::string_view at, AmbientSettingsSO& s) {
    Members(j, at)("_fastCurve", s._fastCurve)("_middleCurve", s._middleCurve)("_slowCurve", s._slowCurve)("_immediateCurve",
                                                                                                          s._immediateCurve);
}
void Read(const Json& j, std::string_view at, ChestViewSO& s) { Members(j, at)("_code", s._code); }
// This _code belongs to the variant and is separate from the _code of the view that holds it.
void Read(const Json& j, std::string_view at, BaseEffectViewSO::IconVariant& s) {
    Members(j, at)("_code", s._code)("_iconSprite", s._iconSprite);
}
// Keys here start with a capital and have no underscore. HideIfNoTargets belongs to one entry; the
// aura's own setting is spelled "_hideIfNoTargets".
void Read(const Json& j, std::string_view at, AuraViewSO::EffectPerKey& s) {
    Members(j, at)("AuraKey", s.AuraKey)("EffectKey", s.EffectKey)("HideIfNoTargets", s.HideIfNoTargets);
}
// The first four members are also listed in the PerkViewSO reader. Neither reader calls the other,
// so a member added to both types must be added in both chains.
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
// Mixes two spellings, "emojiSettingsBackground" without an underscore and
// "_defaultEmojiSettingsBackground" with one; the file has to follow each exactly.
void Read(const Json& j, std::string_view at, EmojiViewSO& s) {
    Members(j, at)("_code", s._code)("emojiSettingsBackground", s.emojiSettingsBackground)(
        "_defaultEmojiSettingsBackground", s._defaultEmojiSettingsBackground);
}
void Read(const Json& j, std::string_view at, CardViewSO::SquadParameters& s) {
    Members(j, at)("_offense", s._offense)("_defense", s._defense)("_speed", s._speed)("_range", s._range);
}
// _squadParameters is a nested object; when it is left out, the card keeps the parameters it was
// constructed with.
void Read(const Json& j, std::string_view at, CardViewSO::Container& s) {
    Members(j, at)("_nation", s._nation)("_rarity", s._rarity)("_cardType", s._cardType)("_cardRoleType", s._cardRoleType)(
        "_mainAttackKey", s._mainAttackKey)("_squadParameters", s._squadParameters);
}
// Reads the two parts as they stand and does not check that they name an existing sprite.
void Read(const Json& j, std::string_view at, CardViewSO::AtlasedSprite& s) {
    Members(j, at)("RuntimeKey", s.RuntimeKey)("SubObjectName", s.SubObjectName);
}
void Read(const Json& j, std::string_view at, CardViewSO::OrderSounds& s) { Members(j, at)("_orderType", s._orderType)("_sounds", s._sounds); }
void Read(const Json& j, std::string_view at, CardViewSO::AudioSettings& s) {
    Members(j, at)("_spawn", s._spawn)("_selection", s._selection)("_orders", s._orders)("_minDeltaTimePlayNextSound", s._minDeltaTimePlayNextSound);
}
// Reads the plain members first, which also proves that j is an object, and then treats
// _audioSettings apart.
void Read(const Json& j, std::string_view at, CardViewSO& s) {
    Members(j, at)("_code", s._code)("_isHidden", s._isHidden)("_container", s._container)("_teamBannerOffset", s._teamBannerOffset)(
        "smallIconRef", s.smallIconRef)("largeIconRef", s.largeIconRef)("_stayOnGroundAfterDeathProbability",
                                                                          s._stayOnGroundAfterDeathProbability);
    // Without the member _audioSettings stays as constructed. An empty object is different: it
    // sets the settings, with their defaults.
    if (j.contains("_audioSettings")) {
        // A value must exist before the next line dereferences it.
        s._audioSettings = CardViewSO::AudioSettings();
        // Passing the dereferenced value picks the AudioSettings reader and not the one for
        // optionals. A null is therefore refused with "expected an object", where the optional
        // reader would have cleared the field.
        Members(j, at)("_audioSettings", *s._audioSettings);
    }
}
// Every key is optional on its own, so a unit lists just the effects it has. Note that deathEffect
// lacks the VFXKey ending of its neighbours.
void Read(const Json& j, std::string_view at, UnitEffectsData& s) {
    Members(j, at)("unitKey", s.unitKey)("effectKeys", s.effectKeys)("spawnVFXKey", s.spawnVFXKey)("stunVFXKey", s.stunVFXKey)(
        "berserkVFXKey", s.berserkVFXKey)("fearVFXKey", s.fearVFXKey)("deathEffect", s.deathEffect)("meleeHitVFXKey",
                                                                                                     s.meleeHitVFXKey)(
        "rangedHitVFXKey", s.rangedHitVFXKey)("firstStrikeVFXKey", s.firstStrikeVFXKey)("throwVFXKey", s.throwVFXKey)(
        "fromInvisibleVFXKey", s.fromInvisibleVFXKey)("criticalHitVFXKey", s.criticalHitVFXKey)("hawkEyeVFXKey", s.hawkEyeVFXKey)(
        "healVFXKey", s.healVFXKey)("triggeredVFXKey", s.triggeredVFXKey)("footprintsVFXKeys", s.footprintsVFXKeys);
}
// The list sits under its own member name, so the JSON is an object around it; a bare array is
// refused.
void Read(const Json& j, std::string_view at, UnitEffectsDataSO& s) { Members(j, at)("unitEffectsData", s.unitEffectsData); }
void Read(const Json& j, std::string_view at, DebugColorsSO& s) {
    Members(j, at)("squadRadiusColor", s.squadRadiusColor)("unitRadiusColor", s.unitRadiusColor);
}
// The three name lists are independent and their lengths are not compared.
void Read(const Json& j, std::string_view at, PlayerNamesSO& s) {
    Members(j, at)("_maleNames", s._maleNames)("_familiaNames", s._familiaNames)("_realNames", s._realNames);
}
void Read(const Json& j, std::string_view at, EmojiSettingsSO& s) { Members(j, at)("_presets", s._presets); }

// Called with "database" as at, which starts every path reported from here. The keys carry no
// underscore, unlike most members of the assets below them. A group left out keeps its default, so
// {"database": {}} reads without an error.
void Read(const Json& j, std::string_view at, ClientSettingsDatabase& db) {
    Members(j, at)("chests", db.chests)("uiAudio", db.uiAudio)("squadAudio", db.squadAudio)("backgroundAudio", db.backgroundAudio)(
        "effectsAudio", db.effectsAudio)("emojiView", db.emojiView)("auraViews", db.auraViews)("perkViews", db.perkViews)(
        "unitEffects", db.unitEffects)("debugColorsSo", db.debugColorsSo);
}

template void RegisterAs<AmbientSettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<PlayerNamesSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<CardViewSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<EmojiViewSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<AudioSettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);

} // namespace Halvrek::Client::SettingsJson
