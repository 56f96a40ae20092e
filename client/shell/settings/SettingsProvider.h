/*
 * Declares the provider that other client code asks for configuration, together with the paths of
 * the built-in assets. Data arrives in three steps: the constructor fills the built-in members,
 * SetGameSettings stores the server's model, and LoadDatabase adds the database and the squad
 * effects. Accessors for built-in data mostly return references to members, while the database
 * readers return by value because there may be no database yet. TryGet methods write to an output
 * parameter and return whether they found something. The static loaders bypass the stored state
 * altogether.
 */
#pragma once
// The client's one place for configuration: the settings assets built into the application (loaded
// when the provider is created), the game settings the meta server sends at start, and the client
// settings database of the downloadable content with the squad effects built from it. Lookups scan
// the loaded lists in load order and take the first match. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shell/settings/SettingsSignals.h"
#include "client/shell/settings/SimAssetHolders.h"
#include "client/shell/settings/SquadEffects.h"
#include "meta/rules/settings/GameSettingsForward.h"
#include "meta/rules/settings/battle/BattleVariantSettings.h"
#include "platform/engine/ContentCatalog.h"
#include "platform/engine/Resources.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::Client {

namespace BuiltInPaths {
// A folder that is also searched by type: the shop products and the client settings are each taken
// as the first asset of their type in it.
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view BattleMarksSettings = "Settings/BattleMarksSettings";
// Searched by type for the battle scene UI; the animal and ground type settings below it are
// loaded by their full paths.
inline constexpr std::string_view Battle = "Battle";
// Holds the lobby tutorials. The battle tutorials come from the simulation's own folder.
inline constexpr std::string_view Tutorials = "Tutorials";
// Lies inside the Tutorials folder but is loaded by its full path and as another type, so it does
// not end up among the lobby tutorials.
inline constexpr std::string_view LobbySoftTips = "Tutorials/LobbySoftTips";
inline constexpr std::string_view LobbyReward = "Settings/LobbyReward";
// Read only by the static LoadClientSettings; the constructor finds its client settings by type in
// the Settings folder.
inline constexpr std::string_view ClientSettings = "Settings/ClientSettings";
inline constexpr std::string_view AmbientSettings = "Effects/AmbientSettings";
// The room service's connection settings.
inline constexpr std::string_view RoomServiceSettings = "Settings/RoomServiceSettings";
inline constexpr std::string_view RuntimeConfig = "RuntimeConfigSO";
// The asset's name differs from the constant's, so look for this string, not for SessionSettings,
// when searching for the asset.
inline constexpr std::string_view SessionSettings = "DeterministicConfig";
inline constexpr std::string_view OstrelSettings = "Settings/OstrelSettings";
inline constexpr std::string_view AnalyticsSettings = "Settings/AnalyticsSettings";
inline constexpr std::string_view ReleaseVersion = "ReleaseVersion";
inline constexpr std::string_view PlayerNames = "Data/PlayerNames";
inline constexpr std::string_view BattleVariantsView = "Data/BattleVariantsView";
inline constexpr std::string_view BattleLocationsView = "Data/BattleLocationsView";
// A whole folder of card views, loaded as a list.
inline constexpr std::string_view Cards = "Cards";
inline constexpr std::string_view Emoji = "Emoji";
inline constexpr std::string_view EmojiSettings = "Emoji/EmojiSettings";
inline constexpr std::string_view BattleAnimalSettings = "Battle/BattleAnimalSettings";
inline constexpr std::string_view GroundTypeSettings = "Battle/GroundTypeSettings";
// If this path changes, change MissingAudioSettingsLine as well, since it spells out the folder.
inline constexpr std::string_view AudioSettings = "Audio/AudioSettingsSO";
// Not read by the constructor; the asset is loaded only when LoadResoucesURLsSettings is called.
inline constexpr std::string_view SettingsLoad = "Settings/SettingsLoad";
// One asset for each platform; the provider stores neither, and the caller decides which to load.
inline constexpr std::string_view AndroidGraphicsQuality = "Settings/Android_GraphicsQualitySettings";
inline constexpr std::string_view IOSGraphicsQuality = "Settings/IOS_GraphicsQualitySettings";
} // namespace BuiltInPaths

// Holds loaded assets through shared pointers to const, so callers may keep one longer than the
// provider. The four services are only borrowed. Nothing here locks, and LoadDatabase replaces
// whole members, so references to those members should not be kept across a load.
class SettingsProvider {
public:
    using GameSettingsModel = SharedLogic::GameSettingsModels::GameSettings;
    using BattleVariantSettings = SharedLogic::GameSettingsModels::BattleVariantSettings;
    // Points to const because one asset object is shared by all who ask for it. Null means the
    // asset was not found or not loaded yet.
    template <class T>
    using Ptr = std::shared_ptr<const T>;
    // Entries may be null, which is why the lookups over loaded assets test each one before
    // reading it.
    template <class T>
    using List = std::vector<std::shared_ptr<const T>>;

    // A key of the content catalog, not a path for Resources like those in BuiltInPaths.
    static constexpr std::string_view ClientSettingsDatabaseKey = "ClientSettingsDatabase";
    static constexpr std::string_view MissingAudioSettingsLine = "AudioSettingsSO not exists! Path: Resources/Audio";

    // Loads every built-in asset now; a missing one leaves its property empty.
    SettingsProvider(Signals::SignalHub& hub, const Engine::Resources& resources, Engine::ContentCatalog& catalog,
                     Tasks::FrameLoop& loop);
    // Copying is barred: a copy would share the same assets but miss later game settings and
    // database loads.
    SettingsProvider(const SettingsProvider&) = delete;
    SettingsProvider& operator=(const SettingsProvider&) = delete;

    // Stores the settings, makes the shop asset's product list their very shopProducts list, then
    // fires GameSettingsUpdatedSignal.
    void SetGameSettings(std::shared_ptr<GameSettingsModel> gameSettings);
    // Swaps the product list alone, without a signal; does nothing when the shop asset is missing.
    void SetShopSettings(std::shared_ptr<ShopProductList> products);
    // Loads the database from the downloadable content, builds SquadEffects, fires OnClientSettingsLoad;
    // fails with the load's error (then nothing is fired).
    Tasks::Task<void> LoadDatabase();

    // ---- built-in assets ----
    [[nodiscard]] const Ptr<ShopProductsSO>& ShopProducts() const { return shopProducts_; }
    // The Client:: prefix names the type. Without it the method of the same name would hide the
    // type inside the class, so keep it on the accessors written this way.
    [[nodiscard]] const Ptr<Client::BattleMarksSettings>& BattleMarksSettings() const { return battleMarksSettings_; }
    [[nodiscard]] const Ptr<BattleSceneUISO>& BattleSceneUI() const { return battleSceneUI_; }
    [[nodiscard]] const Ptr<LobbySoftTipsSettingsSO>& LobbySoftTipsSettings() const { return lobbySoftTipsSettings_; }
    [[nodiscard]] const Ptr<LobbyRewardSO>& LobbyReward() const { return lobbyReward_; }
    // The asset that the constructor found by type, which need not be the one LoadClientSettings
    // returns.
    [[nodiscard]] const Ptr<ClientSettingsSO>& ClientSettings() const { return clientSettings_; }
    [[nodiscard]] const Ptr<AmbientSettingsSO>& AmbientSettings() const { return ambientSettings_; }
    [[nodiscard]] const Ptr<RoomServiceSettings>& ServerSettings() const { return serverSettings_; }
    // Check for a value before use: it is empty when the config asset was missing at construction.
    [[nodiscard]] const std::optional<Systems::RuntimeConfig>& RuntimeConfig() const { return runtimeConfig_; }
    [[nodiscard]] const std::optional<SimKit::SessionSettings>& SessionSettings() const { return sessionSettings_; }
    [[nodiscard]] const Ptr<Client::OstrelSettings>& OstrelSettings() const { return ostrelSettings_; }
    [[nodiscard]] const Ptr<Client::AnalyticsSettings>& AnalyticsSettings() const { return analyticsSettings_; }
    // Empty when the release-version asset is missing.
    [[nodiscard]] std::string ReleaseVersion() const { return releaseVersionSo_ ? releaseVersionSo_->ReleaseVersion() : std::string(); }
    // The built-in lists are in load order and are empty, not null, when their folder gave
    // nothing.
    [[nodiscard]] const List<MapAsset>& Maps() const { return maps_; }
    [[nodiscard]] const List<MapSettingsAsset>& MapsSettings() const { return mapsSettings_; }
    [[nodiscard]] const List<BotMapSettingsAsset>& BotMapsSettings() const { return botMapsSettings_; }
    [[nodiscard]] const List<BattleSettingsAsset>& BattleSettingsAssets() const { return battleSettingsAssets_; }
    [[nodiscard]] const List<BotBattleSettingsAsset>& BotBattleSettingsAssets() const { return botBattleSettingsAssets_; }
    [[nodiscard]] const Ptr<Client::BotStaticDecksSettingsAsset>& BotStaticDecksSettingsAsset() const { return botStaticDecks_; }
    [[nodiscard]] const List<BotEmojiReactionSettingsAsset>& BotEmojiReactionSettingsAssets() const { return botEmojiReactions_; }
    [[nodiscard]] const List<TutorialSettingsAsset>& BattleTutorialSettings() const { return battleTutorialSettings_; }
    // Covers both ordinary and tutorial attacks, in that order.
    [[nodiscard]] const List<AttackSettingsAsset>& SquadAttackAssets() const { return squadAttackAssets_; }
    [[nodiscard]] const Ptr<PlayerNamesSO>& PlayerNames() const { return playerNames_; }
    [[nodiscard]] const Ptr<BattleVariantsSO>& BattleVariantViews() const { return battleVariantViews_; }
    [[nodiscard]] const Ptr<BattleLocationsSO>& BattleLocationViews() const { return battleLocationViews_; }
    [[nodiscard]] const List<CardViewSO>& CardsSOs() const { return cardsSOs_; }
    [[nodiscard]] const List<EmojiViewSO>& EmojiSOs() const { return emojiSOs_; }
    [[nodiscard]] const Ptr<EmojiSettingsSO>& EmojiSettingsSOs() const { return emojiSettings_; }
    [[nodiscard]] const List<CardSettingsAsset>& CardsSettingsAssets() const { return cardsSettingsAssets_; }
    // Null when the asset is missing, as with the other single built-in assets.
    [[nodiscard]] const Ptr<MetaSettingsAsset>& SimulationMetaSettingsAsset() const { return simulationMeta_; }
    [[nodiscard]] const Ptr<Client::BattleAnimalsSO>& BattleAnimalsSO() const { return battleAnimals_; }
    [[nodiscard]] const Ptr<Client::GroundTypeSettings>& GroundTypeSettings() const { return groundTypeSettings_; }
    [[nodiscard]] const Ptr<Client::AudioSettingsSO>& AudioSettingsSO() const { return audioSettings_; }

    // ---- game settings and the database ----
    [[nodiscard]] const std::shared_ptr<GameSettingsModel>& GameSettings() const { return gameSettings_; }
    // Stays false when the first load fails. Check it when null has to mean "not in the database"
    // rather than "not loaded yet".
    [[nodiscard]] bool ClientSettingsLoaded() const { return clientSettingsLoaded_; }
    // Empty until LoadDatabase finishes, then auras followed by perks. A further load replaces the
    // contents, so do not hold iterators over it across one.
    [[nodiscard]] const std::vector<std::shared_ptr<const EffectData>>& SquadEffects() const { return squadEffects_; }
    // Database readers: callers wait for ClientSettingsLoaded; before that they answer empty.
    [[nodiscard]] Ptr<EmojiViewSO> EmojiView() const;
    [[nodiscard]] Ptr<UIAudioDataSO> UIAudioSO() const;
    [[nodiscard]] Ptr<SquadAudioDataSO> SquadAudioSO() const;
    [[nodiscard]] Ptr<BackgroundAudioDataSO> BackgroundAudioSO() const;
    [[nodiscard]] Ptr<EffectsAudioDataSO> EffectsAudioSO() const;
    // Makes a new list on each call; keep the result in a variable when looping over it more than
    // once.
    [[nodiscard]] List<ChestViewSO> Chests() const;
    [[nodiscard]] Ptr<DebugColorsSO> DebugColorsSo() const;

    // ---- lookups ----
    // Must not be called before SetGameSettings; none when no variant has the mode.
    [[nodiscard]] const BattleVariantSettings* GetBattleVariant(Systems::BattleMode mode) const;
    // Throws std::out_of_range naming "asset" on an empty entry or a foreign holder met before the match.
    [[nodiscard]] const Systems::AttackSettings* GetSquadAttackSettings(Systems::AssetRefAttackSettings attackRef) const;
    // Throws std::runtime_error "UnitEffectsDataSO not found for unit <code>".
    [[nodiscard]] const UnitEffectsData& GetUnitEffects(std::string_view unitCode) const;
    // Random picks from the engine's general generator; throw std::out_of_range on an empty list.
    [[nodiscard]] std::string GetRandomPlayerNameRome() const;
    // Draws from a separate list of the same names asset, and throws likewise when that asset is
    // missing.
    [[nodiscard]] std::string GetRandomPlayerNameReal() const;
    // Hands back shared ownership of the picked asset, so it stays valid however long the caller
    // keeps it.
    [[nodiscard]] Ptr<BotEmojiReactionSettingsAsset> GetRandomBotEmojiReactionSettingsAsset() const;
    [[nodiscard]] std::string GetTrainerName() const;
    // As in the other TryGet methods, the output is overwritten even on a miss, so a caller's
    // earlier value or default does not survive the call.
    bool TryGetSquadEffect(std::string_view code, std::shared_ptr<const EffectData>& effect) const;
    // Searches by code first and checks the type after, so a code whose first match is not an aura
    // gives false.
    bool TryGetSquadAura(std::string_view code, std::shared_ptr<const AuraData>& aura) const;
    bool TryGetChest(std::string_view code, Ptr<ChestViewSO>& chest) const;
    bool TryGetBattleSettings(Systems::BattleMode mode, Ptr<Systems::BattleSettings>& settings) const;
    // Gives the reference by id where TryGetBattleSettings gives the settings object; both pick
    // the same entry for a mode.
    bool TryGetBattleSettingsAsset(Systems::BattleMode mode, Systems::AssetRefBattleSettings& settings) const;
    bool TryGetBotBattleSettings(Systems::BattleMode mode, Ptr<Systems::BotBattleSettings>& settings) const;
    bool TryGetBotBattleSettingsAsset(Systems::BattleMode mode, Systems::AssetRefBotBattleSettings& settings) const;
    // Prefers the entry for the desired mode and otherwise takes the one marked default under the
    // same code, so the result's own mode may differ from the one asked for.
    bool TryGetBattleTutorialSettingsAsset(std::string_view code, Systems::BattleMode desiredBattleMode,
                                           Ptr<TutorialSettingsAsset>& tutorial) const;
    // Scene codes must match exactly, including case.
    bool TryGetMap(std::string_view sceneCode, Ptr<MapAsset>& map) const;
    bool TryGetMapSettings(std::string_view sceneCode, Ptr<MapSettingsAsset>& map) const;
    bool TryGetBotMapSettings(std::string_view sceneCode, Systems::BattleMode mode, Ptr<BotMapSettingsAsset>& map) const;
    // Gives -1 and false when the asset is missing or no deck has exactly this mode and battle
    // count.
    bool TryGetBotStaticDeckIndex(Systems::BattleMode mode, int32_t battleCount, int32_t& index) const;
    bool TryGetLobbyTutorialSettings(std::string_view code, Ptr<LobbyTutorialSettingsSO>& tutorial) const;

    // ---- static loaders: load afresh on every call, keep nothing ----
    static Ptr<SettingsLoadSO> LoadResoucesURLsSettings(const Engine::Resources& r);
    // Reads one exact path, and the result is not stored in a provider.
    static Ptr<ClientSettingsSO> LoadClientSettings(const Engine::Resources& r);
    static List<BattleSettingsAsset> LoadBattleSettingsAssets(const Engine::Resources& r);
    static Ptr<MetaSettingsAsset> LoadSimulationMetaSettingsAsset(const Engine::Resources& r);
    static List<BotBattleSettingsAsset> LoadBotBattleSettingsAssets(const Engine::Resources& r);
    // Not loaded by the constructor, so there is no accessor for it; callers who need it often
    // should keep the result.
    static Ptr<BotCardsSettingsAsset> LoadBotCardsSettingsAsset(const Engine::Resources& r);
    static Ptr<Client::BotStaticDecksSettingsAsset> LoadBotStaticDecksSettingsAsset(const Engine::Resources& r);
    static Ptr<BotEmojisSettingsAsset> LoadBotEmojisSettingsAsset(const Engine::Resources& r);
    static List<BotEmojiReactionSettingsAsset> LoadBotEmojiReactionSettingsAssets(const Engine::Resources& r);
    static List<TutorialSettingsAsset> LoadBattleTutorialSettingsAssets(const Engine::Resources& r);
    static List<CardViewSO> LoadCardsSOs(const Engine::Resources& r);
    static List<CardSettingsAsset> LoadCardSettingsAssets(const Engine::Resources& r);
    // Leaves out the tutorial attacks; use LoadSquadAttackAssets to get them too.
    static List<AttackSettingsAsset> LoadAttackSettingsAssets(const Engine::Resources& r);
    static List<AttackSettingsAsset> LoadSquadAttackAssets(const Engine::Resources& r);
    static List<MapAsset> LoadAllMapsAssets(const Engine::Resources& r);
    static List<MapSettingsAsset> LoadAllMapSettingsAssets(const Engine::Resources& r);
    static List<BotMapSettingsAsset> LoadAllBotMapSettingsAssets(const Engine::Resources& r);
    // The lobby tutorials, despite the name.
    static List<LobbyTutorialSettingsSO> LoadBattleTutorialSettings(const Engine::Resources& r);
    static Ptr<LobbySoftTipsSettingsSO> LoadLobbySoftTipsSettings(const Engine::Resources& r);
    static Ptr<LobbyRewardSO> LoadLobbyReward(const Engine::Resources& r);
    static Ptr<PlayerNamesSO> LoadPlayerNames(const Engine::Resources& r);
    static Ptr<BattleVariantsSO> LoadBattleVariantViews(const Engine::Resources& r);
    static Ptr<BattleLocationsSO> LoadBattleLocationViews(const Engine::Resources& r);
    static List<EmojiViewSO> LoadEmojiSOs(const Engine::Resources& r);
    static Ptr<EmojiSettingsSO> LoadEmojiSettings(const Engine::Resources& r);
    static Ptr<Client::BattleAnimalsSO> LoadBattleAnimalSettings(const Engine::Resources& r);
    static Ptr<Client::GroundTypeSettings> LoadGroundTypeSettings(const Engine::Resources& r);
    static Ptr<GraphicsQualitySettingsSO> LoadAndroidGraphicsQualitySettings(const Engine::Resources& r);
    static Ptr<GraphicsQualitySettingsSO> LoadIOSGraphicsQualitySettings(const Engine::Resources& r);

    // Needs the loaded database because the effect views live there; holders whose code has no
    // view are left out of the result.
    static std::vector<std::shared_ptr<const AuraData>> LoadAuras(const Engine::Resources& r, const ClientSettingsDatabase& database);
    static std::vector<std::shared_ptr<const PerkData>> LoadPerks(const Engine::Resources& r, const ClientSettingsDatabase& database);

private:
    // The four service pointers are taken from constructor references, so they start out non-null
    // and are used unchecked. They are not owned.
    Signals::SignalHub* hub_;
    // Kept after construction because LoadDatabase still has to read the aura and perk holders
    // from the built-in assets.
    const Engine::Resources* resources_;
    Engine::ContentCatalog* catalog_;
    // Used only to wait, frame by frame, for an unfinished catalog handle.
    Tasks::FrameLoop* loop_;

    // The pointer is to const, yet SetGameSettings and SetShopSettings exchange the product list
    // inside the asset, so everyone sharing it sees the change.
    Ptr<ShopProductsSO> shopProducts_;
    Ptr<Client::BattleMarksSettings> battleMarksSettings_;
    Ptr<BattleSceneUISO> battleSceneUI_;
    // Has no list accessor; outside code reaches an entry by its code through
    // TryGetLobbyTutorialSettings.
    List<LobbyTutorialSettingsSO> lobbyTutorialSettings_;
    Ptr<LobbySoftTipsSettingsSO> lobbySoftTipsSettings_;
    Ptr<LobbyRewardSO> lobbyReward_;
    Ptr<ClientSettingsSO> clientSettings_;
    Ptr<AmbientSettingsSO> ambientSettings_;
    Ptr<RoomServiceSettings> serverSettings_;
    // Copies of the values inside their assets, so the assets themselves are not held.
    std::optional<Systems::RuntimeConfig> runtimeConfig_;
    std::optional<SimKit::SessionSettings> sessionSettings_;
    Ptr<Client::OstrelSettings> ostrelSettings_;
    Ptr<Client::AnalyticsSettings> analyticsSettings_;
    Ptr<ReleaseVersionSO> releaseVersionSo_;
    // Maps, map settings and bot map settings are separate lists from one folder, tied together
    // only by scene name.
    List<MapAsset> maps_;
    List<MapSettingsAsset> mapsSettings_;
    List<BotMapSettingsAsset> botMapsSettings_;
    List<BattleSettingsAsset> battleSettingsAssets_;
    List<BotBattleSettingsAsset> botBattleSettingsAssets_;
    // Its deck order gives meaning to the indexes returned by TryGetBotStaticDeckIndex.
    Ptr<Client::BotStaticDecksSettingsAsset> botStaticDecks_;
    List<BotEmojiReactionSettingsAsset> botEmojiReactions_;
    List<TutorialSettingsAsset> battleTutorialSettings_;
    // GetSquadAttackSettings returns raw pointers to settings owned through this list.
    List<AttackSettingsAsset> squadAttackAssets_;
    Ptr<PlayerNamesSO> playerNames_;
    Ptr<BattleVariantsSO> battleVariantViews_;
    Ptr<BattleLocationsSO> battleLocationViews_;
    List<CardViewSO> cardsSOs_;
    List<EmojiViewSO> emojiSOs_;
    Ptr<EmojiSettingsSO> emojiSettings_;
    List<CardSettingsAsset> cardsSettingsAssets_;
    Ptr<MetaSettingsAsset> simulationMeta_;
    Ptr<Client::BattleAnimalsSO> battleAnimals_;
    Ptr<Client::GroundTypeSettings> groundTypeSettings_;
    Ptr<Client::AudioSettingsSO> audioSettings_;

    // Null until SetGameSettings. The shop asset may share ownership of this object through its
    // product list, so an old model can outlive its replacement here.
    std::shared_ptr<GameSettingsModel> gameSettings_;
    bool clientSettingsLoaded_ = false;
    // Null until a load succeeds. Results of GetUnitEffects refer into it, and a repeated load
    // puts a new object here.
    Ptr<ClientSettingsDatabase> clientSettingsDatabase_;
    std::vector<Engine::CatalogHandle> databaseHandles_; // held for the rest of the process
    // Holds no null entries, and lookups by code depend on its order: auras first, then perks.
    std::vector<std::shared_ptr<const EffectData>> squadEffects_;
};

} // namespace Halvrek::Client
