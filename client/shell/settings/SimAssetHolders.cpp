/*
 * Fills the engine's resource registry with the simulation database's settings assets, so that
 * client code can find them by folder path. RegisterSimAssets walks the database once, picks a
 * holder type and a path from each asset's runtime class, and registers a holder pointing at the
 * asset in place. Attack, card and effect holders also carry a kind name taken from that class,
 * which the Is...HolderKind tests recognise. The holders share ownership of the database, so it
 * lives at least as long as they do.
 */
#include "client/shell/settings/SimAssetHolders.h"

#include <array>

#include "client/shell/settings/SimAssetSettings.h"

namespace Halvrek::Client {
namespace {

// Compared whole and case-sensitively with the name AddKinded builds, so a new attack class needs
// its entry here, with "Asset" appended, to pass IsAttackHolderKind.
constexpr std::array<std::string_view, 5> AttackHolderKinds{
    "MeleeAttackSettingsAsset", "OffsetPerFormationRangeAttackSettingsAsset", "RangeAttackSettingsAsset",
    "SectorAttackSettingsAsset", "SectorDamageOverTimeAttackSettingsAsset"};
constexpr std::array<std::string_view, 7> AuraHolderKinds{
    "HealAuraSettingsAsset", "PoisonAuraSettingsAsset", "CriticalHitAuraSettingsAsset",
    "MoveAndAttackSpeedChangeAuraSettingsAsset", "HawkEyeAuraSettingsAsset", "SlowAndDoTAuraSettingsAsset",
    "HidingAuraSettingsAsset"};

template <size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
    for (std::string_view item : list)
        if (item == name) return true;
    return false;
}

// The last part of a content path: "Units/Knight" gives "Knight", and a path without a slash is
// returned whole. An asset with an empty path is named by its id in decimal, so 42 gives "42".
std::string Leaf(const std::string& path, int64_t id) {
    if (path.empty()) return std::to_string(id);
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Under(std::string_view folder, const SimKit::SimAsset& asset) {
    return std::string(folder) + "/" + Leaf(asset.Path, asset.Id.Value);
}

// The holder's Settings shares the database's lifetime.
template <class THolder, class TSettings>
std::shared_ptr<const THolder> Hold(std::shared_ptr<THolder> holder, const std::shared_ptr<const SimKit::AssetDatabase>& db,
                                    const TSettings& settings) {
    // Aliasing constructor: the pointer addresses the asset but counts as a reference to the
    // database. Nothing is copied, and one surviving holder keeps the whole database loaded.
    holder->Settings = std::shared_ptr<const TSettings>(db, &settings);
    return holder;
}

// The downcast is unchecked, so the caller must have tested the asset with IsA for TSettings
// first.
template <class THolder, class TSettings>
void Add(Engine::Resources& resources, const std::shared_ptr<const SimKit::AssetDatabase>& db, std::string path,
         const SimKit::SimAsset& asset) {
    resources.Register<THolder>(std::move(path), Hold(std::make_shared<THolder>(), db, static_cast<const TSettings&>(asset)));
}

// Like Add, with the same precondition, but the kind comes from the asset's own class rather than
// from TSettings: a MeleeAttackSettings asset yields an AttackSettingsAsset named
// "MeleeAttackSettingsAsset".
template <class THolder, class TSettings>
void AddKinded(Engine::Resources& resources, const std::shared_ptr<const SimKit::AssetDatabase>& db, std::string path,
               const SimKit::SimAsset& asset) {
    auto holder = std::make_shared<THolder>(std::string(asset.Class().Name) + "Asset");
    resources.Register<THolder>(std::move(path), Hold(std::move(holder), db, static_cast<const TSettings&>(asset)));
}

// The size test must come first: with a shorter text the unsigned subtraction would wrap around.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

bool IsAttackHolderKind(std::string_view holderClass) { return Contains(AttackHolderKinds, holderClass); }
bool IsAuraHolderKind(std::string_view holderClass) { return Contains(AuraHolderKinds, holderClass); }
// The content knows exactly the 44 perk settings classes, all named "...PerkSettings".
bool IsPerkHolderKind(std::string_view holderClass) { return EndsWith(holderClass, "PerkSettingsAsset"); }

// The database must not be null. The first matching branch wins, so a class that also counts as a
// later one has to be tested before it.
void RegisterSimAssets(Engine::Resources& resources, const std::shared_ptr<const SimKit::AssetDatabase>& db) {
    using namespace Systems;
    namespace P = SimResourcePaths;
    for (const SimKit::SimAsset* asset : db->All()) {
        const SimKit::AssetClassInfo& cls = asset->Class();
        if (cls.IsA(BattleSettings::StaticClass())) {
            Add<BattleSettingsAsset, BattleSettings>(resources, db, Under(P::Modes, *asset), *asset);
        } else if (cls.IsA(BotBattleSettings::StaticClass())) {
            Add<BotBattleSettingsAsset, BotBattleSettings>(resources, db, Under(P::BotModes, *asset), *asset);
        } else if (cls.IsA(BotStaticDecksSettings::StaticClass())) {
            // The fixed paths here and for bot cards, bot emojis and meta settings ignore the
            // asset's own name, so a second asset of such a class would be registered at the same
            // path.
            Add<BotStaticDecksSettingsAsset, BotStaticDecksSettings>(resources, db, std::string(P::BotStaticDecks), *asset);
        } else if (cls.IsA(BotCardsSettings::StaticClass())) {
            Add<BotCardsSettingsAsset, BotCardsSettings>(resources, db, std::string(P::BotCards), *asset);
        } else if (cls.IsA(BotEmojisSettings::StaticClass())) {
            Add<BotEmojisSettingsAsset, BotEmojisSettings>(resources, db, std::string(P::BotEmojis), *asset);
        } else if (cls.IsA(BotEmojiReactionSettings::StaticClass())) {
            Add<BotEmojiReactionSettingsAsset, BotEmojiReactionSettings>(resources, db, Under(P::BotEmojiReactions, *asset), *asset);
        } else if (cls.IsA(TutorialSettings::StaticClass())) {
            Add<TutorialSettingsAsset, TutorialSettings>(resources, db, Under(P::Tutorials, *asset), *asset);
        } else if (cls.IsA(MetaSettings::StaticClass())) {
            Add<MetaSettingsAsset, MetaSettings>(resources, db, std::string(P::Meta), *asset);
        } else if (cls.IsA(BotMapSettings::StaticClass())) {
            // Lands beside the "Settings" and "Map" entries of the map whose content path has the
            // same last part.
            Add<BotMapSettingsAsset, BotMapSettings>(resources, db, Under(P::Maps, *asset) + "/Bot", *asset);
        } else if (cls.IsA(MapSettings::StaticClass())) {
            const auto& map = static_cast<const MapSettings&>(*asset);
            const std::string folder = Under(P::Maps, *asset);
            Add<MapSettingsAsset, MapSettings>(resources, db, folder + "/Settings", *asset);
            // One map asset gives two resources. This second one is a small record built here that
            // owns its values, so unlike the other holders it doesn't keep the database alive. The
            // navigation mesh is that of the first listed radius, or a default id when the map
            // lists none.
            auto holder = std::make_shared<MapAsset>();
            holder->Settings = std::make_shared<const SimMapAsset>(
                SimMapAsset{map.Id, map.SceneName, map.NavMeshesPerRadius.empty() ? SimKit::SimAssetId{} : map.NavMeshesPerRadius.front().NavMesh.Id});
            resources.Register<MapAsset>(folder + "/Map", std::move(holder));
        } else if (cls.IsA(AttackSettings::StaticClass())) {
            AddKinded<AttackSettingsAsset, AttackSettings>(resources, db, Under(P::Attacks, *asset), *asset);
        } else if (cls.IsA(CardSettings::StaticClass())) {
            AddKinded<CardSettingsAsset, CardSettings>(resources, db, Under(P::Cards, *asset), *asset);
        } else if (cls.IsA(EffectSettings::StaticClass())) {
            // The class name decides the folder: HealAuraSettings goes under Auras, and an effect
            // whose name lacks the "AuraSettings" ending goes under Perks, whether or not
            // IsPerkHolderKind accepts it.
            const bool aura = EndsWith(cls.Name, "AuraSettings");
            AddKinded<EffectSettingsAsset, EffectSettings>(resources, db, Under(aura ? P::Auras : P::Perks, *asset), *asset);
        }
    }
}

} // namespace Halvrek::Client
