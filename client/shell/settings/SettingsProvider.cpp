/*
 * Fills the settings provider in three stages. The constructor reads the built-in assets
 * synchronously through the small One, All and First helpers; SetGameSettings takes the game
 * settings and links the shop list to them; LoadDatabase waits for the catalog, stores the
 * database and builds the squad effects from built-in holders joined with the database's views.
 * The two later stages store their data first and fire their signal last, so listeners read the
 * new state. The static loaders near the end share the same helpers, and the constructor uses many
 * of them too.
 */
#include "client/shell/settings/SettingsProvider.h"

#include <stdexcept>

#include "client/shell/settings/ClientSettingsJson.h"
#include "client/shell/settings/SimAssetSettings.h"
#include "client/shell/util/Logger.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client {
namespace {

// Loads one asset by its full path; a missing asset shows up as a null pointer, which the
// constructor stores as it is.
template <class T>
std::shared_ptr<const T> One(const Engine::Resources& r, std::string_view path) {
    return r.Load<T>(std::string(path));
}
// Loads the assets of type T under a folder. Several types can share one folder, so T decides what
// comes back as much as the path does.
template <class T>
std::vector<std::shared_ptr<const T>> All(const Engine::Resources& r, std::string_view folder) {
    return r.LoadAll<T>(std::string(folder));
}
// For an asset known by type and folder but not by file name. If the folder has several of that
// type, the first in load order is taken and the rest are dropped; an empty folder gives null.
template <class T>
std::shared_ptr<const T> First(const Engine::Resources& r, std::string_view folder) {
    auto all = All<T>(r, folder);
    return all.empty() ? nullptr : all.front();
}

// Joins the handle's error chain into one line: a chain of "a" and "b" gives
// "ClientSettingsDatabase load failed: a: b".
std::string CatalogFailure(const Engine::CatalogHandle& handle) {
    std::string text = "ClientSettingsDatabase load failed";
    for (const std::string& line : handle.Error().chain) text += ": " + line;
    return text;
}

// The effect holders of a folder that are of an accepted kind and whose code has a view.
template <class TData, class TView>
std::vector<std::shared_ptr<const TData>> LoadEffects(const Engine::Resources& r, std::string_view folder,
                                                      bool (*isKind)(std::string_view), std::string_view unknownLine,
                                                      const std::vector<std::shared_ptr<const TView>>& views) {
    std::vector<std::shared_ptr<const TData>> out;
    for (const auto& holder : All<EffectSettingsAsset>(r, folder)) {
        // The null test comes first so that HolderClassName is not called on an empty entry; both
        // cases log the same line and the loop goes on.
        if (!holder || !isKind(holder->HolderClassName())) {
            Logger::Log(unknownLine);
            continue;
        }
        // A holder without settings has no code to match, so it is dropped without a log line.
        if (!holder->Settings) continue;
        for (const auto& view : views) {
            // Joins settings and view by code. A holder whose code no view carries adds nothing to
            // the result, also without a log line.
            if (view && view->_code == holder->Settings->Code) {
                // The effect is given the view, the settings and the holder they came from, so it
                // is complete without another lookup.
                out.push_back(std::make_shared<const TData>(view, holder->Settings, holder));
                // Stops at the first matching view; otherwise two views with one code would turn a
                // single holder into two effects.
                break;
            }
        }
    }
    return out;
}

} // namespace

// Keeps the address of each service, so all four must outlive the provider. No load here stops the
// others when its asset is missing. Squad effects are not built here because their views come with
// the downloadable database.
SettingsProvider::SettingsProvider(Signals::SignalHub& hub, const Engine::Resources& resources, Engine::ContentCatalog& catalog,
                                   Tasks::FrameLoop& loop)
    : hub_(&hub), resources_(&resources), catalog_(&catalog), loop_(&loop) {
    const Engine::Resources& r = resources;
    namespace P = BuiltInPaths;
    // Searched by type in the Settings folder, so the asset's own name does not matter as long as
    // it is the first of its type there.
    shopProducts_ = First<ShopProductsSO>(r, P::Settings);
    battleMarksSettings_ = One<Client::BattleMarksSettings>(r, P::BattleMarksSettings);
    battleSceneUI_ = First<BattleSceneUISO>(r, P::Battle);
    lobbyTutorialSettings_ = All<LobbyTutorialSettingsSO>(r, P::Tutorials);
    lobbySoftTipsSettings_ = One<LobbySoftTipsSettingsSO>(r, P::LobbySoftTips);
    lobbyReward_ = One<LobbyRewardSO>(r, P::LobbyReward);
    // Takes the first of its type in the folder, while the static LoadClientSettings reads one
    // exact path. With two such assets in the folder the two can give different objects.
    clientSettings_ = First<ClientSettingsSO>(r, P::Settings);
    ambientSettings_ = One<AmbientSettingsSO>(r, P::AmbientSettings);
    serverSettings_ = One<RoomServiceSettings>(r, P::RoomServiceSettings);

    // Only the Config value is copied into the optional; the asset pointer is let go at the end of
    // the statement. Without the asset the optional stays empty, which callers can tell apart from
    // a default config.
    if (auto config = One<RuntimeConfigSO>(r, P::RuntimeConfig)) runtimeConfig_ = config->Config;
    if (auto session = One<SessionSettingsSO>(r, P::SessionSettings)) sessionSettings_ = session->Config;

    ostrelSettings_ = One<Client::OstrelSettings>(r, P::OstrelSettings);
    analyticsSettings_ = One<Client::AnalyticsSettings>(r, P::AnalyticsSettings);
    releaseVersionSo_ = One<ReleaseVersionSO>(r, P::ReleaseVersion);

    // From here most lists come through the public static loaders, so a changed path or merge rule
    // there changes the provider's own data too.
    maps_ = LoadAllMapsAssets(r);
    mapsSettings_ = LoadAllMapSettingsAssets(r);
    botMapsSettings_ = LoadAllBotMapSettingsAssets(r);
    battleSettingsAssets_ = LoadBattleSettingsAssets(r);
    botBattleSettingsAssets_ = LoadBotBattleSettingsAssets(r);
    botStaticDecks_ = LoadBotStaticDecksSettingsAsset(r);
    botEmojiReactions_ = LoadBotEmojiReactionSettingsAssets(r);
    battleTutorialSettings_ = LoadBattleTutorialSettingsAssets(r);
    // Uses the loader that also appends the tutorial attacks, so GetSquadAttackSettings can
    // resolve ids from both folders.
    squadAttackAssets_ = LoadSquadAttackAssets(r);
    playerNames_ = LoadPlayerNames(r);
    battleVariantViews_ = LoadBattleVariantViews(r);
    battleLocationViews_ = LoadBattleLocationViews(r);
    cardsSOs_ = LoadCardsSOs(r);
    emojiSOs_ = LoadEmojiSOs(r);
    emojiSettings_ = LoadEmojiSettings(r);
    cardsSettingsAssets_ = LoadCardSettingsAssets(r);
    simulationMeta_ = LoadSimulationMetaSettingsAsset(r);
    battleAnimals_ = LoadBattleAnimalSettings(r);
    groundTypeSettings_ = LoadGroundTypeSettings(r);

    audioSettings_ = One<Client::AudioSettingsSO>(r, P::AudioSettings);
    // The one missing asset that the constructor itself reports; the others just leave their
    // member empty.
    if (!audioSettings_) Logger::LogError(MissingAudioSettingsLine);
}

// Accepts null: the stored settings become null, the shop asset keeps the product list it had, and
// the signal still fires, carrying null.
void SettingsProvider::SetGameSettings(std::shared_ptr<GameSettingsModel> gameSettings) {
    gameSettings_ = std::move(gameSettings);
    // The parameter is empty after the move, so the member is read from here on. The pointer
    // passed to SetContainer is an aliasing shared_ptr: it points at the shopProducts member but
    // shares ownership of the whole settings object. The asset and the settings thus see one list,
    // and the list keeps the settings alive.
    if (shopProducts_ && gameSettings_)
        shopProducts_->SetContainer(std::shared_ptr<ShopProductList>(gameSettings_, &gameSettings_->shopProducts));
    // Fired last, when both GameSettings() and the shop asset already give the new data.
    hub_->Fire(GameSettingsUpdatedSignal{gameSettings_});
}

// Replaces only the shop asset's list. The shopProducts inside the stored game settings stay as
// they were, no signal is fired, and a later SetGameSettings with non-null settings puts its own
// list back.
void SettingsProvider::SetShopSettings(std::shared_ptr<ShopProductList> products) {
    if (shopProducts_) shopProducts_->SetContainer(std::move(products));
}

// The handle list is the only member touched before the last step that can reject the load, so a
// failed load leaves an earlier database, its flag and its effects in place.
Tasks::Task<void> SettingsProvider::LoadDatabase() {
    Engine::CatalogHandle handle = catalog_->LoadAssetAsync(std::string(ClientSettingsDatabaseKey));
    // Stored before the wait, so the handle is kept whatever the outcome; each call adds one more
    // entry.
    databaseHandles_.push_back(handle);
    // A handle that is already finished skips the wait. The condition captures the local handle by
    // reference, which works because the coroutine frame keeps it alive while suspended.
    if (!handle.IsDone()) {
        // A named condition: g++ 12 mishandles the lifetime of capturing temporaries in a co_await operand.
        std::function<bool()> done = [&handle] { return handle.IsDone(); };
        co_await loop_->WaitUntil(done);
    }
    // Being done does not mean success, so the status is checked before Result is read.
    if (handle.Status() != Engine::HandleStatus::Succeeded) throw std::runtime_error(CatalogFailure(handle));
    auto database = ReadClientSettingsDatabase(handle.Result());

    // There is no co_await from here to the end, so no other work of the frame loop runs between
    // setting the flag and storing the effects.
    clientSettingsDatabase_ = database;
    clientSettingsLoaded_ = true;

    // Built in a local list and moved in at the end, so a repeated load replaces the old effects
    // instead of adding to them.
    std::vector<std::shared_ptr<const EffectData>> effects;
    // Drops only the very same object, compared by pointer. Two different effects with equal codes
    // both stay, and TryGetSquadEffect then finds the earlier one.
    auto add = [&effects](std::shared_ptr<const EffectData> e) {
        for (const auto& earlier : effects)
            if (earlier == e) return;
        effects.push_back(std::move(e));
    };
    // Auras go in before perks, and this order decides which effect a shared code finds. The
    // elements are moved out of the returned temporary, which lives until the loop ends.
    for (auto& aura : LoadAuras(*resources_, *database)) add(std::move(aura));
    for (auto& perk : LoadPerks(*resources_, *database)) add(std::move(perk));
    squadEffects_ = std::move(effects);

    // Comes after the effects are stored, so a listener can look up squad effects at once.
    hub_->Fire(OnClientSettingsLoad{});
}

std::vector<std::shared_ptr<const AuraData>> SettingsProvider::LoadAuras(const Engine::Resources& r,
                                                                         const ClientSettingsDatabase& database) {
    return LoadEffects<AuraData, AuraViewSO>(r, SimResourcePaths::Auras, &IsAuraHolderKind, "Unknown aura type!",
                                             database.AuraViews());
}

// Differs from LoadAuras only in folder, accepted holder kind, log line and view list; the
// matching rules are those of LoadEffects.
std::vector<std::shared_ptr<const PerkData>> SettingsProvider::LoadPerks(const Engine::Resources& r,
                                                                         const ClientSettingsDatabase& database) {
    return LoadEffects<PerkData, PerkViewSO>(r, SimResourcePaths::Perks, &IsPerkHolderKind, "Unknown perk type!",
                                             database.PerkViews());
}

// ---- database readers ----

SettingsProvider::Ptr<EmojiViewSO> SettingsProvider::EmojiView() const {
    // The database readers test the pointer on each call, so they can be called before the load
    // and then answer null or an empty list.
    return clientSettingsDatabase_ ? clientSettingsDatabase_->EmojiView() : nullptr;
}
SettingsProvider::Ptr<UIAudioDataSO> SettingsProvider::UIAudioSO() const {
    return clientSettingsDatabase_ ? clientSettingsDatabase_->UIAudio() : nullptr;
}
SettingsProvider::Ptr<SquadAudioDataSO> SettingsProvider::SquadAudioSO() const {
    return clientSettingsDatabase_ ? clientSettingsDatabase_->SquadAudio() : nullptr;
}
SettingsProvider::Ptr<BackgroundAudioDataSO> SettingsProvider::BackgroundAudioSO() const {
    return clientSettingsDatabase_ ? clientSettingsDatabase_->BackgroundAudio() : nullptr;
}
SettingsProvider::Ptr<EffectsAudioDataSO> SettingsProvider::EffectsAudioSO() const {
    return clientSettingsDatabase_ ? clientSettingsDatabase_->EffectsAudio() : nullptr;
}
// Returns a list by value: the chest pointers are copied, the chests themselves are shared. An
// empty list stands in for a missing database, so callers can loop without a check.
SettingsProvider::List<ChestViewSO> SettingsProvider::Chests() const {
    return clientSettingsDatabase_ ? clientSettingsDatabase_->Chests() : List<ChestViewSO>{};
}
SettingsProvider::Ptr<DebugColorsSO> SettingsProvider::DebugColorsSo() const {
    return clientSettingsDatabase_ ? clientSettingsDatabase_->DebugColorsSo() : nullptr;
}

// ---- static loaders ----

namespace P = BuiltInPaths;
namespace S = SimResourcePaths;
using R = Engine::Resources;

// Like the loaders below, it works without a provider object: callers pass the resources and own
// the result.
SettingsProvider::Ptr<SettingsLoadSO> SettingsProvider::LoadResoucesURLsSettings(const R& r) { return One<SettingsLoadSO>(r, P::SettingsLoad); }
SettingsProvider::Ptr<ClientSettingsSO> SettingsProvider::LoadClientSettings(const R& r) { return One<ClientSettingsSO>(r, P::ClientSettings); }
SettingsProvider::List<BattleSettingsAsset> SettingsProvider::LoadBattleSettingsAssets(const R& r) { return All<BattleSettingsAsset>(r, S::Modes); }
SettingsProvider::Ptr<MetaSettingsAsset> SettingsProvider::LoadSimulationMetaSettingsAsset(const R& r) { return One<MetaSettingsAsset>(r, S::Meta); }
SettingsProvider::List<BotBattleSettingsAsset> SettingsProvider::LoadBotBattleSettingsAssets(const R& r) { return All<BotBattleSettingsAsset>(r, S::BotModes); }
SettingsProvider::Ptr<BotCardsSettingsAsset> SettingsProvider::LoadBotCardsSettingsAsset(const R& r) { return One<BotCardsSettingsAsset>(r, S::BotCards); }
SettingsProvider::Ptr<BotStaticDecksSettingsAsset> SettingsProvider::LoadBotStaticDecksSettingsAsset(const R& r) {
    // The type needs the Client:: prefix, because inside this class the bare name finds the
    // accessor method of the same name.
    return One<Client::BotStaticDecksSettingsAsset>(r, S::BotStaticDecks);
}
SettingsProvider::Ptr<BotEmojisSettingsAsset> SettingsProvider::LoadBotEmojisSettingsAsset(const R& r) { return One<BotEmojisSettingsAsset>(r, S::BotEmojis); }
SettingsProvider::List<BotEmojiReactionSettingsAsset> SettingsProvider::LoadBotEmojiReactionSettingsAssets(const R& r) {
    return All<BotEmojiReactionSettingsAsset>(r, S::BotEmojiReactions);
}
SettingsProvider::List<TutorialSettingsAsset> SettingsProvider::LoadBattleTutorialSettingsAssets(const R& r) {
    return All<TutorialSettingsAsset>(r, S::Tutorials);
}
SettingsProvider::List<CardViewSO> SettingsProvider::LoadCardsSOs(const R& r) { return All<CardViewSO>(r, P::Cards); }
// Card rules from the simulation's folder; LoadCardsSOs reads the card views from the client's own
// folder.
SettingsProvider::List<CardSettingsAsset> SettingsProvider::LoadCardSettingsAssets(const R& r) { return All<CardSettingsAsset>(r, S::Cards); }
// Ordinary attacks only; LoadSquadAttackAssets is the one that adds the tutorial attacks.
SettingsProvider::List<AttackSettingsAsset> SettingsProvider::LoadAttackSettingsAssets(const R& r) { return All<AttackSettingsAsset>(r, S::Attacks); }
// Order matters here: ordinary attacks first, tutorial attacks after them, so a first-match search
// prefers the ordinary one when both have the same id.
SettingsProvider::List<AttackSettingsAsset> SettingsProvider::LoadSquadAttackAssets(const R& r) {
    auto list = All<AttackSettingsAsset>(r, S::Attacks);
    // The loop variable is a non-const reference into the temporary list, so each pointer is moved
    // over rather than copied.
    for (auto& tutorial : All<AttackSettingsAsset>(r, S::TutorialAttacks)) list.push_back(std::move(tutorial));
    return list;
}
// This loader and the next two read the same folder and differ only in the asset type they ask
// for.
SettingsProvider::List<MapAsset> SettingsProvider::LoadAllMapsAssets(const R& r) { return All<MapAsset>(r, S::Maps); }
SettingsProvider::List<MapSettingsAsset> SettingsProvider::LoadAllMapSettingsAssets(const R& r) { return All<MapSettingsAsset>(r, S::Maps); }
SettingsProvider::List<BotMapSettingsAsset> SettingsProvider::LoadAllBotMapSettingsAssets(const R& r) { return All<BotMapSettingsAsset>(r, S::Maps); }
SettingsProvider::List<LobbyTutorialSettingsSO> SettingsProvider::LoadBattleTutorialSettings(const R& r) {
    return All<LobbyTutorialSettingsSO>(r, P::Tutorials);
}
SettingsProvider::Ptr<LobbySoftTipsSettingsSO> SettingsProvider::LoadLobbySoftTipsSettings(const R& r) {
    return One<LobbySoftTipsSettingsSO>(r, P::LobbySoftTips);
}
SettingsProvider::Ptr<LobbyRewardSO> SettingsProvider::LoadLobbyReward(const R& r) { return One<LobbyRewardSO>(r, P::LobbyReward); }
SettingsProvider::Ptr<PlayerNamesSO> SettingsProvider::LoadPlayerNames(const R& r) { return One<PlayerNamesSO>(r, P::PlayerNames); }
SettingsProvider::Ptr<BattleVariantsSO> SettingsProvider::LoadBattleVariantViews(const R& r) { return One<BattleVariantsSO>(r, P::BattleVariantsView); }
SettingsProvider::Ptr<BattleLocationsSO> SettingsProvider::LoadBattleLocationViews(const R& r) {
    return One<BattleLocationsSO>(r, P::BattleLocationsView);
}
// The folder also has the path of the emoji settings asset under it; asking for EmojiViewSO is
// what keeps that other type out of the list.
SettingsProvider::List<EmojiViewSO> SettingsProvider::LoadEmojiSOs(const R& r) { return All<EmojiViewSO>(r, P::Emoji); }
SettingsProvider::Ptr<EmojiSettingsSO> SettingsProvider::LoadEmojiSettings(const R& r) { return One<EmojiSettingsSO>(r, P::EmojiSettings); }
SettingsProvider::Ptr<BattleAnimalsSO> SettingsProvider::LoadBattleAnimalSettings(const R& r) {
    return One<Client::BattleAnimalsSO>(r, P::BattleAnimalSettings);
}
SettingsProvider::Ptr<GroundTypeSettings> SettingsProvider::LoadGroundTypeSettings(const R& r) {
    return One<Client::GroundTypeSettings>(r, P::GroundTypeSettings);
}
// Does not look at the running platform: the caller picks between this loader and the iOS one.
SettingsProvider::Ptr<GraphicsQualitySettingsSO> SettingsProvider::LoadAndroidGraphicsQualitySettings(const R& r) {
    return One<GraphicsQualitySettingsSO>(r, P::AndroidGraphicsQuality);
}
SettingsProvider::Ptr<GraphicsQualitySettingsSO> SettingsProvider::LoadIOSGraphicsQualitySettings(const R& r) {
    return One<GraphicsQualitySettingsSO>(r, P::IOSGraphicsQuality);
}

} // namespace Halvrek::Client
