// Readers of the battle scene assets, the lobby tutorial, the session and runtime configuration and the
// graphics quality.
#include "client/shell/settings/ClientSettingsJsonRead.h"

namespace Halvrek::Client::SettingsJson {

// Each pair in the chain gives a JSON key and the field it fills, and the literal repeats the
// field's spelling exactly, underscore and capitals included. The literals are the asset format:
// renaming a C++ field alone needs no asset change, while changing a literal cuts the field off
// from assets that use the old key. The at argument carries the position of j within the asset.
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
void Read(const Json& j, std::string_view at, LobbyRewardSO::Reward& s) {
    Members(j, at)("RewardType", s.RewardType)("Code", s.Code)("Value", s.Value);
}
void Read(const Json& j, std::string_view at, LobbyRewardSO& s) {
    Members(j, at)("_compensationChangingGraphicsReward", s._compensationChangingGraphicsReward);
}
void Read(const Json& j, std::string_view at, BattleVariantView& s) {
    Members(j, at)("_battleMode", s._battleMode)("_frameBattleModeTopSprite", s._frameBattleModeTopSprite)(
        "_frameBattleModeBottomSprite", s._frameBattleModeBottomSprite)("_battleModeColor", s._battleModeColor)(
        "_descriptionColor", s._descriptionColor);
}
void Read(const Json& j, std::string_view at, BattleVariantsSO& s) { Members(j, at)("_views", s._views); }
void Read(const Json& j, std::string_view at, HealthChangeBattleMarkSettings& s) {
    Members(j, at)("_notDisplay", s._notDisplay)("_color", s._color)("_textSize", s._textSize)("_sign", s._sign)("_offset", s._offset);
}
void Read(const Json& j, std::string_view at, BattleMarksSettings::HeathChangeSettings& s) {
    Members(j, at)("_damageDisplayOrder", s._damageDisplayOrder)("_basePositionOffset", s._basePositionOffset)("_displayRate", s._displayRate)(
        "_waitTimeBeforeHealDisplay", s._waitTimeBeforeHealDisplay)("_waitTimeBetweenViewTypes", s._waitTimeBetweenViewTypes);
}
// The spelling "_heathChangeSettings" is part of the stored key. Correcting it in the literal
// alone would no longer match assets that carry it this way.
void Read(const Json& j, std::string_view at, BattleMarksSettings& s) {
    Members(j, at)("_simpleDamageTeams", s._simpleDamageTeams)("_shieldDamageTeams", s._shieldDamageTeams)(
        "_criticalDamageTeams", s._criticalDamageTeams)("_healTeams", s._healTeams)("_heathChangeSettings", s._heathChangeSettings);
}
// A default ground exists on two levels: this one belongs to the entry with its _mapKey, while the
// key of the same name in GroundTypeSettings below belongs to the whole asset.
void Read(const Json& j, std::string_view at, GroundTypeSettings::Settings& s) {
    Members(j, at)("_mapKey", s._mapKey)("_defaultGround", s._defaultGround)("_availableGroundInMap", s._availableGroundInMap);
}
void Read(const Json& j, std::string_view at, GroundTypeSettings& s) {
    Members(j, at)("_groundSettings", s._groundSettings)("_defaultGround", s._defaultGround);
}
void Read(const Json& j, std::string_view at, GroundTypeVFXKey& s) {
    Members(j, at)("_groundType", s._groundType)("_footprintsPrefixVFXKey", s._footprintsPrefixVFXKey);
}
void Read(const Json& j, std::string_view at, BannerPosition& s) {
    Members(j, at)("_offset", s._offset)("_position", s._position)("_rotation", s._rotation);
}
void Read(const Json& j, std::string_view at, BattleObjetPositions& s) {
    Members(j, at)("_portalBannerPosition", s._portalBannerPosition)("_towerBannerPosition", s._towerBannerPosition);
}
// As with the marks settings, "_battleObjetPositions" has to stay spelled as it is, because the
// literal is matched against the asset's key.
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
// Reads the part shared by the three path kinds below, PartPath, LinerPath and PathSamplingPoints.
// A key added here becomes readable in all three, since each of them calls this overload first.
void Read(const Json& j, std::string_view at, AnimalPath& s) {
    Members(j, at)("startAnimationKey", s.startAnimationKey)("animationSpeed", s.animationSpeed)("moveType", s.moveType)(
        "pathType", s.pathType)("pathMode", s.pathMode)("moveDuration", s.moveDuration)("startDelay", s.startDelay)(
        "finishDelay", s.finishDelay)("resolution", s.resolution)("ignoredInBattle", s.ignoredInBattle);
}
void Read(const Json& j, std::string_view at, PartPath& s) {
    // The cast selects the AnimalPath overload. Without it the call would resolve to this same
    // function and recurse without end. Passing the same j and at means that the shared keys and
    // "_points" are siblings in one JSON object, not a nested base object.
    Read(j, at, static_cast<AnimalPath&>(s));
    Members(j, at)("_points", s._points);
}
void Read(const Json& j, std::string_view at, LinerPath& s) {
    // The shared keys come from the same object as the start and finish points, again through the
    // base overload.
    Read(j, at, static_cast<AnimalPath&>(s));
    Members(j, at)("_startPoint1", s._startPoint1)("_startPoint2", s._startPoint2)("_finishPoint1", s._finishPoint1)(
        "_finishPoint2", s._finishPoint2)("_additionalMaxDeviation", s._additionalMaxDeviation);
}
void Read(const Json& j, std::string_view at, SamplingPoint& s) { Members(j, at)("points", s.points); }
void Read(const Json& j, std::string_view at, PathSamplingPoints& s) {
    // Same pattern as the other two paths: base keys first, then the key that only this kind has.
    Read(j, at, static_cast<AnimalPath&>(s));
    Members(j, at)("_pathSamplingPoints", s._pathSamplingPoints);
}
// An animal has a separate key for each path kind, so the kind follows from the key under which a
// path is stored and the JSON needs no type tag for it.
void Read(const Json& j, std::string_view at, AnimalMoveSettings& s) {
    Members(j, at)("animalKey", s.animalKey)("appearanceProbability", s.appearanceProbability)("destroyOnFinish", s.destroyOnFinish)(
        "partPaths", s.partPaths)("linerPath", s.linerPath)("pathSamplingPoints", s.pathSamplingPoints);
}
// The two frequencies are filled independently and this reader does not compare them, so an order
// between minFrequency and maxFrequency has to come from the asset.
void Read(const Json& j, std::string_view at, MapShowingAnimalSettings& s) {
    Members(j, at)("mapCode", s.mapCode)("appearanceAnimalProbability", s.appearanceAnimalProbability)("minFrequency", s.minFrequency)(
        "maxFrequency", s.maxFrequency)("countFirstIgnoredWaves", s.countFirstIgnoredWaves)("animals", s.animals);
}
void Read(const Json& j, std::string_view at, BattleAnimalsSO& s) { Members(j, at)("mapAnimalSettings", s.mapAnimalSettings); }
void Read(const Json& j, std::string_view at, SimKit::SessionSettings& s) {
    Members(j, at)("LocalPlayers", s.LocalPlayers)("InputDelay", s.InputDelay)("MaxPredictionTicks", s.MaxPredictionTicks)(
        "MaxInputAheadTicks", s.MaxInputAheadTicks)("ChecksumInterval", s.ChecksumInterval)("ChecksumHistory", s.ChecksumHistory)(
        "SyncTestTicks", s.SyncTestTicks);
}
void Read(const Json& j, std::string_view at, SessionSettingsSO& s) { Members(j, at)("Config", s.Config); }
// Fills the object that RuntimeConfigSO holds under "Config". All keys named here are siblings in
// that one object, so a new option needs its field and one more pair in this chain.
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
// Reads an object with the keys x and y into two floats chosen by the caller, for ranges whose C++
// fields have other names or sit directly in the row. For example, {"x": 0, "y": 720} under
// "_screenHeight" gives minHeight 0 and maxHeight 720. The two values are not compared or swapped.
void ReadRange(const Json& j, std::string_view at, float& x, float& y) { Members(j, at)("x", x)("y", y); }

// Reads the nested quality settings by hand with local lambdas instead of one overload per type.
// The lambdas build on each other: rows walks any list, while fpsRow and sceneSettings read one
// object each, and the three sections at the end combine them. Scalars still go through Members.
void Read(const Json& j, std::string_view at, GraphicsQualitySettingsSO& s) {
    using G = GraphicsQualitySettingsSO;
    // Rebuilds out from a JSON array. For each entry, readOne receives the JSON value, its indexed
    // path for error texts and a reference to the new row, so every list can bring its own row
    // reader.
    auto rows = [](const Json& list, std::string_view where, auto& out, auto readOne) {
        // nlohmann::json reports size 0 for null, so without this check a null would pass as an
        // empty list.
        if (!list.is_array()) Fail(where, "an array");
        // Replaces the rows already present instead of appending to them. The callers below call
        // rows only when the key exists, so a missing list leaves the previous rows alone, while
        // an empty array removes them.
        out.clear();
        for (size_t i = 0; i < list.size(); ++i) {
            // The row is created first and filled in place, so a field that readOne does not set
            // keeps its default. The reference from back() stays valid during the call because the
            // row readers here touch only the row itself and lists inside it, never out.
            out.emplace_back();
            readOne(list[i], Indexed(where, i), out.back());
        }
    };
    auto fpsRow = [](const Json& r, const std::string& where, G::LevelByFPS& row) {
        Members(r, where)("_level", row._level);
        // The JSON nests the interval in an object of its own, whereas the row holds x and y
        // directly, so the pair cannot be one more link in the chain above.
        if (r.contains("_intervalFPS")) ReadRange(r["_intervalFPS"], where + "._intervalFPS", row.x, row.y);
    };
    // Serves both the lobby and the battle settings of a level, which keeps their formats
    // identical. It captures rows by reference, which holds because neither lambda outlives this
    // function.
    auto sceneSettings = [&rows](const Json& r, const std::string& where, G::SceneSettings& scene) {
        Members(r, where)("_targetFrameRate", scene._targetFrameRate)("_skinWeights", scene._skinWeights)("_fog", scene._fog);
        if (r.contains("_resolutionFactors"))
            rows(r["_resolutionFactors"], where + "._resolutionFactors", scene._resolutionFactors,
                 [](const Json& f, const std::string& w, G::ResolutionFactor& factor) {
                     Members(f, w)("_value", factor._value);
                     // The x of "_screenHeight" becomes the lower bound and y the upper bound of
                     // the screen heights stored with this factor.
                     if (f.contains("_screenHeight")) ReadRange(f["_screenHeight"], w + "._screenHeight", factor.minHeight, factor.maxHeight);
                 });
    };
    (void)Members(j, at);
    // On a const nlohmann::json, operator[] with a missing key is undefined behaviour, so each
    // nested section is tested with contains before it is indexed. The code for an absent section
    // is skipped.
    if (j.contains("_defaultLevelSettings")) {
        const Json& d = j["_defaultLevelSettings"];
        // The section name is appended to at without a separator, while deeper keys are joined
        // with a dot. With an empty at, the list below is reported under
        // "_defaultLevelSettings._levelByGraphicsDeviceNames".
        const std::string where = std::string(at) + "_defaultLevelSettings";
        Members(d, where)("_default", s._defaultLevelSettings._default);
        if (d.contains("_levelByGraphicsDeviceNames"))
            rows(d["_levelByGraphicsDeviceNames"], where + "._levelByGraphicsDeviceNames", s._defaultLevelSettings._levelByGraphicsDeviceNames,
                 [](const Json& r, const std::string& w, G::LevelBySystemInfo& row) { Members(r, w)("_level", row._level)("_info", row._info); });
    }
    if (j.contains("_autoLevelSettings")) {
        const Json& a = j["_autoLevelSettings"];
        const std::string where = std::string(at) + "_autoLevelSettings";
        // These three values apply to the whole automatic section. The rows that depend on the
        // current level follow in the nested list.
        Members(a, where)("_enabled", s._autoLevelSettings._enabled)("_skipTime", s._autoLevelSettings._skipTime)(
            "_measurementTime", s._autoLevelSettings._measurementTime);
        if (a.contains("_levelsByCurrentLevels"))
            rows(a["_levelsByCurrentLevels"], where + "._levelsByCurrentLevels", s._autoLevelSettings._levelsByCurrentLevels,
                 [&rows, &fpsRow](const Json& r, const std::string& w, G::LevelsByCurrentLevel& row) {
                     Members(r, w)("_level", row._level);
                     // Lists within lists: each outer row owns its _levelsFPS, and the inner call
                     // to rows clears and fills only that one. Passing w on keeps the outer index
                     // in the path of an inner error.
                     if (r.contains("_levelsFPS")) rows(r["_levelsFPS"], w + "._levelsFPS", row._levelsFPS, fpsRow);
                 });
    }
    if (j.contains("_levelSettings"))
        rows(j["_levelSettings"], std::string(at) + "_levelSettings", s._levelSettings,
             [&sceneSettings](const Json& r, const std::string& w, G::GraphicsQualityLevelSettings& row) {
                 // The level's own switches are read here. Frame rate, skin weights, fog and
                 // resolution factors are kept per scene and come from the two calls below.
                 Members(r, w)("_level", row._level)("_availableGraphicsDeviceTypes", row._availableGraphicsDeviceTypes)(
                     "_textureQuality", row._textureQuality)("_disableShadows", row._disableShadows)("_antiAliasing", row._antiAliasing)(
                     "_disableAdditionalUIEffects", row._disableAdditionalUIEffects);
                 // Lobby and battle are tested separately, so a level may give one without the
                 // other. The missing one keeps the defaults of the freshly created row.
                 if (r.contains("_lobbySettings")) sceneSettings(r["_lobbySettings"], w + "._lobbySettings", row._lobbySettings);
                 if (r.contains("_battleSettings")) sceneSettings(r["_battleSettings"], w + "._battleSettings", row._battleSettings);
             });
}

// These explicit instantiations generate RegisterAs for the root asset types in this translation
// unit, where their Read overloads are declared. Types that occur only inside another asset, such
// as BattleVariantView, need a reader but no line here.
template void RegisterAs<BattleMarksSettings>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<BattleSceneUISO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<LobbyTutorialSettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<LobbySoftTipsSettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<RuntimeConfigSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<SessionSettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<BattleLocationsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<BattleVariantsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<BattleAnimalsSO>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<GroundTypeSettings>(Engine::Resources& resources, const std::string& path, const Json& data);
template void RegisterAs<GraphicsQualitySettingsSO>(Engine::Resources& resources, const std::string& path, const Json& data);

} // namespace Halvrek::Client::SettingsJson
