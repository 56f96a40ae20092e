/*
 * Answers questions about configuration that SettingsProvider has already loaded: by battle mode,
 * by code, by scene name or by random pick. The lookups here load nothing and change no member;
 * they walk the lists filled by the constructor, the model stored by SetGameSettings, or the
 * database and squad effects stored by LoadDatabase. Most holder lists go through FirstHolder,
 * while the random picks share RandomPick. A TryGet method resets its output before searching and
 * reports a miss as false, whereas the Get methods differ: some return null and some throw.
 */
#include <stdexcept>

#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/settings/SimAssetSettings.h"
#include "client/shell/util/LocalizationTable.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client {
namespace {

// Picks one element by a random index. Range must exclude its upper bound here: a list of 3 has to
// give 0, 1 or 2, since 3 would read past the end. The result refers into the list, so callers
// return a copy of it.
template <class T>
const T& RandomPick(const std::vector<T>& list, const char* what) {
    // Checked before the draw, because an empty list has no valid index; the text names the list,
    // as in "the male names list is empty".
    if (list.empty()) throw std::out_of_range(std::string(what) + " is empty");
    return list[static_cast<size_t>(Mathf::EngineRandom::Range(0, static_cast<int32_t>(list.size())))];
}

// First holder whose settings satisfy the condition; its settings' mode is compared by number.
template <class THolder, class F>
std::shared_ptr<const THolder> FirstHolder(const std::vector<std::shared_ptr<const THolder>>& list, F&& matches) {
    // Null holders and holders without settings are passed over, so the condition can take its
    // settings by reference and callers may read Settings of a returned holder unchecked.
    for (const auto& holder : list)
        if (holder && holder->Settings && matches(*holder->Settings)) return holder;
    return nullptr;
}

} // namespace

// The result points into the stored game settings and owns nothing, so do not keep it across a
// SetGameSettings call that may release the old model.
const SettingsProvider::BattleVariantSettings* SettingsProvider::GetBattleVariant(Systems::BattleMode mode) const {
    if (!gameSettings_ || !gameSettings_->BattleVariants || !gameSettings_->BattleVariants->Variants) return nullptr;
    // The model and the simulation have separate mode enums, so both sides are compared as
    // int32_t; their numbering has to stay in step.
    for (const auto& variant : *gameSettings_->BattleVariants->Variants)
        if (variant && static_cast<int32_t>(variant->BattleMode) == static_cast<int32_t>(mode)) return &*variant;
    return nullptr;
}

// Unlike FirstHolder, this scan treats a null or foreign holder as an error, but only when it
// comes before the match. An id found in entry 2 returns before a bad entry 5 is seen. The result
// is owned by its holder in squadAttackAssets_.
const Systems::AttackSettings* SettingsProvider::GetSquadAttackSettings(Systems::AssetRefAttackSettings attackRef) const {
    for (const auto& holder : squadAttackAssets_) {
        if (!holder || !IsAttackHolderKind(holder->HolderClassName()))
            throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'asset')");
        // A holder of the right kind without settings is skipped, not reported. Ordinary attacks
        // precede tutorial ones in the list, so they win if an id occurs twice.
        if (holder->Settings && holder->Settings->Id == attackRef.Id) return holder->Settings.get();
    }
    return nullptr;
}

// Before the database is loaded this throws the same error as for an unknown unit. The reference
// points into a database entry, so a later load that replaces the database can end its life.
const UnitEffectsData& SettingsProvider::GetUnitEffects(std::string_view unitCode) const {
    if (clientSettingsDatabase_)
        for (const auto& entry : clientSettingsDatabase_->UnitEffects())
            if (entry && entry->unitEffectsData.unitKey == unitCode) return entry->unitEffectsData;
    throw std::runtime_error("UnitEffectsDataSO not found for unit " + std::string(unitCode));
}

std::string SettingsProvider::GetRandomPlayerNameRome() const {
    if (!playerNames_) throw std::out_of_range("no player names asset");
    return RandomPick(playerNames_->_maleNames, "the male names list");
}

std::string SettingsProvider::GetRandomPlayerNameReal() const {
    if (!playerNames_) throw std::out_of_range("no player names asset");
    return RandomPick(playerNames_->_realNames, "the real names list");
}

// The list is filled once in the constructor, so an empty folder makes this throw on each call.
SettingsProvider::Ptr<BotEmojiReactionSettingsAsset> SettingsProvider::GetRandomBotEmojiReactionSettingsAsset() const {
    return RandomPick(botEmojiReactions_, "the bot emoji reactions folder");
}

// Asks the current localization table on each call and caches nothing; the literal is used when
// the table has no such text.
std::string SettingsProvider::GetTrainerName() const {
    return LocalizationTable::Current().Text("BattleTutorial/TrainerName").value_or("John");
}

// Entries are used without a null check because LoadEffects adds only objects it has just created.
// Auras are stored before perks, so a code used by both finds the aura. Before LoadDatabase the
// list is empty and the answer is false.
bool SettingsProvider::TryGetSquadEffect(std::string_view code, std::shared_ptr<const EffectData>& effect) const {
    effect = nullptr;
    for (const auto& e : squadEffects_) {
        if (e->Code() == code) {
            effect = e;
            return true;
        }
    }
    return false;
}

bool SettingsProvider::TryGetSquadAura(std::string_view code, std::shared_ptr<const AuraData>& aura) const {
    aura = nullptr;
    std::shared_ptr<const EffectData> effect;
    // The type must be tested before the cast below, since static_pointer_cast checks nothing at
    // run time. A perk's code therefore gives false and leaves the output null.
    if (!TryGetSquadEffect(code, effect) || effect->Type() != EffectType::Aura) return false;
    aura = std::static_pointer_cast<const AuraData>(effect);
    return true;
}

bool SettingsProvider::TryGetChest(std::string_view code, Ptr<ChestViewSO>& chest) const {
    chest = nullptr;
    if (!clientSettingsDatabase_) return false;
    for (const auto& c : clientSettingsDatabase_->Chests()) {
        if (c && c->_code == code) {
            chest = c;
            return true;
        }
    }
    return false;
}

bool SettingsProvider::TryGetBattleSettings(Systems::BattleMode mode, Ptr<Systems::BattleSettings>& settings) const {
    settings = nullptr;
    auto holder = FirstHolder(battleSettingsAssets_, [mode](const Systems::BattleSettings& s) { return s.BattleMode == mode; });
    if (!holder) return false;
    // The caller gets shared ownership of the settings alone and does not need to keep the holder.
    settings = holder->Settings;
    return true;
}

bool SettingsProvider::TryGetBattleSettingsAsset(Systems::BattleMode mode, Systems::AssetRefBattleSettings& settings) const {
    settings = Systems::AssetRefBattleSettings{};
    auto holder = FirstHolder(battleSettingsAssets_, [mode](const Systems::BattleSettings& s) { return s.BattleMode == mode; });
    if (!holder) return false;
    // Only the id is handed out, for code that refers to settings by asset reference. On a miss
    // the output stays a default-constructed reference.
    settings = Systems::AssetRefBattleSettings{holder->Settings->Id};
    return true;
}

bool SettingsProvider::TryGetBotBattleSettings(Systems::BattleMode mode, Ptr<Systems::BotBattleSettings>& settings) const {
    settings = nullptr;
    auto holder = FirstHolder(botBattleSettingsAssets_, [mode](const Systems::BotBattleSettings& s) { return s.BattleMode == mode; });
    if (!holder) return false;
    settings = holder->Settings;
    return true;
}

bool SettingsProvider::TryGetBotBattleSettingsAsset(Systems::BattleMode mode, Systems::AssetRefBotBattleSettings& settings) const {
    settings = Systems::AssetRefBotBattleSettings{};
    auto holder = FirstHolder(botBattleSettingsAssets_, [mode](const Systems::BotBattleSettings& s) { return s.BattleMode == mode; });
    if (!holder) return false;
    settings = Systems::AssetRefBotBattleSettings{holder->Settings->Id};
    return true;
}

// Searches twice, so an exact mode match beats a default that stands earlier in the list. With
// code X stored for mode 1 as default and for mode 2, asking for mode 2 gives the second entry,
// while asking for mode 3 falls back to the first.
bool SettingsProvider::TryGetBattleTutorialSettingsAsset(std::string_view code, Systems::BattleMode desiredBattleMode,
                                                         Ptr<TutorialSettingsAsset>& tutorial) const {
    tutorial = FirstHolder(battleTutorialSettings_, [&](const Systems::TutorialSettings& s) {
        return s.Code == code && s.BattleMode == desiredBattleMode;
    });
    if (!tutorial)
        tutorial = FirstHolder(battleTutorialSettings_, [&](const Systems::TutorialSettings& s) { return s.Code == code && s.IsDefault; });
    return tutorial != nullptr;
}

bool SettingsProvider::TryGetMap(std::string_view sceneCode, Ptr<MapAsset>& map) const {
    map = FirstHolder(maps_, [&](const SimMapAsset& m) { return m.SceneName == sceneCode; });
    return map != nullptr;
}

bool SettingsProvider::TryGetMapSettings(std::string_view sceneCode, Ptr<MapSettingsAsset>& map) const {
    map = FirstHolder(mapsSettings_, [&](const Systems::MapSettings& m) { return m.SceneName == sceneCode; });
    return map != nullptr;
}

// Scene and mode must both match; there is no fallback to another mode, unlike the battle tutorial
// lookup.
bool SettingsProvider::TryGetBotMapSettings(std::string_view sceneCode, Systems::BattleMode mode, Ptr<BotMapSettingsAsset>& map) const {
    map = FirstHolder(botMapsSettings_, [&](const Systems::BotMapSettings& m) { return m.SceneName == sceneCode && m.BattleMode == mode; });
    return map != nullptr;
}

// Returns a position in Container.Decks, so the number is only meaningful against that same order.
// With decks (mode A, count 0), (A, 1), (B, 0), asking for A and 1 gives 1. Counts must be equal:
// A and 5 gives false and index -1, not the nearest deck.
bool SettingsProvider::TryGetBotStaticDeckIndex(Systems::BattleMode mode, int32_t battleCount, int32_t& index) const {
    index = -1;
    if (!botStaticDecks_ || !botStaticDecks_->Settings) return false;
    const auto& decks = botStaticDecks_->Settings->Container.Decks;
    for (size_t i = 0; i < decks.size(); ++i) {
        if (decks[i].BattleMode == mode && decks[i].BattleCount == battleCount) {
            index = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

bool SettingsProvider::TryGetLobbyTutorialSettings(std::string_view code, Ptr<LobbyTutorialSettingsSO>& tutorial) const {
    tutorial = nullptr;
    for (const auto& t : lobbyTutorialSettings_) {
        if (t && t->_code == code) {
            tutorial = t;
            return true;
        }
    }
    return false;
}

} // namespace Halvrek::Client
