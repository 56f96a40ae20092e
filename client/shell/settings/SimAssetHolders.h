#pragma once
// The stored objects in which the simulation's settings assets ship among the built-in resources:
// one holder per asset, its Settings the simulation asset itself (kept alive with its database).
// Attacks, cards and effects come in several holder kinds under one base; the kind is the holder's
// class name (the held settings class followed by "Asset"), so a folder may be checked for kinds it
// must not hold.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimAssetId.h"

// The held settings classes are only declared: a holder keeps a pointer, and the files that read the
// settings include their headers (which would make every user of the settings provider compile them).
namespace Halvrek::Systems {
class AttackSettings;
class BattleSettings;
class BotBattleSettings;
class BotCardsSettings;
class BotEmojiReactionSettings;
class BotEmojisSettings;
class BotMapSettings;
class BotStaticDecksSettings;
class CardSettings;
class EffectSettings;
class MapSettings;
class MetaSettings;
class TutorialSettings;
} // namespace Halvrek::Systems

namespace Halvrek::Client {

class SimAssetHolder {
public:
    virtual ~SimAssetHolder() = default;
    [[nodiscard]] virtual std::string_view HolderClassName() const = 0;
};

template <class TSettings>
class SimAssetHolderOf : public SimAssetHolder {
public:
    using SettingsType = TSettings;
    std::shared_ptr<const TSettings> Settings;
};

// A holder of one fixed kind, named by its class name.
template <size_t N>
struct HolderName {
    char value[N]{};
    constexpr HolderName(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) value[i] = s[i];
    }
};
template <class TSettings, HolderName Name>
class NamedHolder final : public SimAssetHolderOf<TSettings> {
public:
    static constexpr std::string_view ClassName{Name.value};
    [[nodiscard]] std::string_view HolderClassName() const override { return ClassName; }
};

using BattleSettingsAsset = NamedHolder<Systems::BattleSettings, "BattleSettingsAsset">;
using BotBattleSettingsAsset = NamedHolder<Systems::BotBattleSettings, "BotBattleSettingsAsset">;
using BotStaticDecksSettingsAsset = NamedHolder<Systems::BotStaticDecksSettings, "BotStaticDecksSettingsAsset">;
using BotCardsSettingsAsset = NamedHolder<Systems::BotCardsSettings, "BotCardsSettingsAsset">;
using BotEmojisSettingsAsset = NamedHolder<Systems::BotEmojisSettings, "BotEmojisSettingsAsset">;
using BotEmojiReactionSettingsAsset = NamedHolder<Systems::BotEmojiReactionSettings, "BotEmojiReactionSettingsAsset">;
using TutorialSettingsAsset = NamedHolder<Systems::TutorialSettings, "TutorialSettingsAsset">;
using MapSettingsAsset = NamedHolder<Systems::MapSettings, "MapSettingsAsset">;
using BotMapSettingsAsset = NamedHolder<Systems::BotMapSettings, "BotMapSettingsAsset">;
using MetaSettingsAsset = NamedHolder<Systems::MetaSettings, "MetaSettingsAsset">;

// The map a battle scene plays on: the scene's name and its navigation mesh.
struct SimMapAsset {
    SimKit::SimAssetId Id;
    std::string SceneName;
    SimKit::SimAssetId NavMesh;
};
using MapAsset = NamedHolder<SimMapAsset, "MapAsset">;

// Holders of several kinds under one base: the kind is named when the holder is made.
template <class TSettings>
class KindedHolder : public SimAssetHolderOf<TSettings> {
public:
    explicit KindedHolder(std::string holderClass) : holderClass_(std::move(holderClass)) {}
    [[nodiscard]] std::string_view HolderClassName() const override { return holderClass_; }

private:
    std::string holderClass_;
};
class AttackSettingsAsset final : public KindedHolder<Systems::AttackSettings> {
public:
    using KindedHolder::KindedHolder;
};
class CardSettingsAsset final : public KindedHolder<Systems::CardSettings> {
public:
    using KindedHolder::KindedHolder;
};
class EffectSettingsAsset final : public KindedHolder<Systems::EffectSettings> {
public:
    using KindedHolder::KindedHolder;
};

// The five attack holder kinds and the seven aura holder kinds.
[[nodiscard]] bool IsAttackHolderKind(std::string_view holderClass);
[[nodiscard]] bool IsAuraHolderKind(std::string_view holderClass);
// The 43 perks and the blank perk.
[[nodiscard]] bool IsPerkHolderKind(std::string_view holderClass);

// Built-in resource folders of the simulation's settings.
namespace SimResourcePaths {
inline constexpr std::string_view Modes = "DB/Configs/Halvrek/Modes";
inline constexpr std::string_view BotModes = "DB/Configs/Halvrek/Bot/Modes";
inline constexpr std::string_view BotStaticDecks = "DB/Configs/Halvrek/Bot/BotStaticDeckSettings";
inline constexpr std::string_view BotCards = "DB/Configs/Halvrek/Bot/BotCardsSettings";
inline constexpr std::string_view BotEmojis = "DB/Configs/Halvrek/Bot/BotEmojisSettings";
inline constexpr std::string_view BotEmojiReactions = "DB/Configs/Halvrek/Bot/Emoji";
inline constexpr std::string_view Tutorials = "DB/Configs/Halvrek/Tutorial";
inline constexpr std::string_view Attacks = "DB/Configs/Halvrek/Attacks";
inline constexpr std::string_view TutorialAttacks = "DB/Configs/Halvrek/Tutorial/Cards/Attacks";
inline constexpr std::string_view Cards = "DB/Configs/Halvrek/Cards";
inline constexpr std::string_view Meta = "DB/Configs/Halvrek/MetaSettings";
inline constexpr std::string_view Auras = "DB/Configs/Halvrek/Auras";
inline constexpr std::string_view Perks = "DB/Configs/Halvrek/Perks";
inline constexpr std::string_view Maps = "DB/Maps";
} // namespace SimResourcePaths

// Registers a holder for every settings asset of the database at its folder, named after the
// asset's content path (its last part). Assets of classes the client does not read stay out.
void RegisterSimAssets(Engine::Resources& resources, const std::shared_ptr<const SimKit::AssetDatabase>& db);

} // namespace Halvrek::Client
