// The room side's battle settings port over the settings provider: the battle assets and the game
// settings' variants (the experience levels are in BattleExperienceLookup.cpp).
#include "client/app/composition/RoomAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/BotMapSettings.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/TutorialSettings.h"
#include "sim/rules/settings/BotEmojiReactionSettings.h"

namespace Halvrek::Client {

namespace {

// Turns a holder into the id of its settings. A null holder and a holder without settings both
// give no value, which lets the lookups below pass on what they found unchecked.
template <class Holder>
std::optional<SimKit::SimAssetId> IdOf(const std::shared_ptr<const Holder>& holder) {
    if (!holder || !holder->Settings) return std::nullopt;
    return holder->Settings->Id;
}

}  // namespace

// ---- battle settings ----------------------------------------------------------------------------

// A mode without its own battle settings takes the first battle settings' length.
int32_t BattleSettingsLookups::BattleTime(Systems::BattleMode mode) const {
    SettingsProvider::Ptr<Systems::BattleSettings> settings;
    // A lookup that succeeds but delivers a null pointer is treated like a failed one and goes on
    // to the fallback.
    if (provider_->TryGetBattleSettings(mode, settings) && settings) return settings->Main().Time;
    // The fallback takes the first holder that has settings, so the order of the provider's list
    // decides the length. If the first holder is empty and the second has a time of 180, the
    // result is 180.
    for (const auto& holder : provider_->BattleSettingsAssets())
        if (holder && holder->Settings) return holder->Settings->Main().Time;
    // Zero means that no battle settings are loaded at all, or that the chosen settings carry zero
    // themselves.
    return 0;
}

// No value means the mode has no variant or its variant has no matchmaking block. Otherwise the
// three numbers are copied unchanged, without checking that the minimum lies below the maximum.
std::optional<MatchmakingSettings> BattleSettingsLookups::Matchmaking(Systems::BattleMode mode) const {
    const auto* variant = provider_->GetBattleVariant(mode);
    if (!variant || !variant->Matchmaking) return std::nullopt;
    return MatchmakingSettings{variant->Matchmaking->SpreadPercent, variant->Matchmaking->MinSpread, variant->Matchmaking->MaxSpread};
}

std::optional<SimKit::SimAssetId> BattleSettingsLookups::TryGetBattleSettingsAsset(Systems::BattleMode mode) const {
    Systems::AssetRefBattleSettings ref;
    // The reference is read only after a successful lookup, so an id left at its default is not
    // mistaken for a real asset.
    if (!provider_->TryGetBattleSettingsAsset(mode, ref)) return std::nullopt;
    return ref.Id;
}

std::optional<SimKit::SimAssetId> BattleSettingsLookups::TryGetBotBattleSettingsAsset(Systems::BattleMode mode) const {
    Systems::AssetRefBotBattleSettings ref;
    if (!provider_->TryGetBotBattleSettingsAsset(mode, ref)) return std::nullopt;
    return ref.Id;
}

// The provider's lists hold the settings for as long as the provider lives.
const Systems::BotBattleSettings* BattleSettingsLookups::BotBattleSettings(Systems::BattleMode mode) const {
    SettingsProvider::Ptr<Systems::BotBattleSettings> settings;
    // Null covers both a mode without bot settings and a lookup that delivers an empty pointer, so
    // callers have one case to test.
    return provider_->TryGetBotBattleSettings(mode, settings) ? settings.get() : nullptr;
}

const Systems::MetaSettings* BattleSettingsLookups::MetaSettings() const {
    const auto& holder = provider_->SimulationMetaSettingsAsset();
    // The settings stay owned by the provider's holder; the caller gets a bare pointer, or null
    // when the holder or its settings are absent.
    return holder ? holder->Settings.get() : nullptr;
}

std::optional<SimKit::SimAssetId> BattleSettingsLookups::TryGetMap(const std::string& location) const {
    SettingsProvider::Ptr<MapAsset> map;
    // Two failures end in the same empty result: the location is unknown, or its asset is found
    // but holds no settings. The map and tutorial lookups below work the same way.
    return provider_->TryGetMap(location, map) ? IdOf(map) : std::nullopt;
}

std::optional<SimKit::SimAssetId> BattleSettingsLookups::TryGetMapSettings(const std::string& location) const {
    SettingsProvider::Ptr<MapSettingsAsset> map;
    return provider_->TryGetMapSettings(location, map) ? IdOf(map) : std::nullopt;
}

std::optional<SimKit::SimAssetId> BattleSettingsLookups::TryGetBotMapSettings(const std::string& location,
                                                                             Systems::BattleMode mode) const {
    SettingsProvider::Ptr<BotMapSettingsAsset> map;
    return provider_->TryGetBotMapSettings(location, mode, map) ? IdOf(map) : std::nullopt;
}

std::optional<int32_t> BattleSettingsLookups::TryGetBotStaticDeckIndex(Systems::BattleMode mode, int32_t totalBattles) const {
    // The starting -1 does not reach callers on failure, as the result of the call decides whether
    // there is an index.
    int32_t index = -1;
    if (!provider_->TryGetBotStaticDeckIndex(mode, totalBattles, index)) return std::nullopt;
    return index;
}

std::optional<SimKit::SimAssetId> BattleSettingsLookups::TryGetBattleTutorial(const std::string& tutorialCode,
                                                                             Systems::BattleMode mode) const {
    SettingsProvider::Ptr<TutorialSettingsAsset> tutorial;
    return provider_->TryGetBattleTutorialSettingsAsset(tutorialCode, mode, tutorial) ? IdOf(tutorial) : std::nullopt;
}

// The mode passed in selects the tutorial's settings, while the mode returned is the one written
// in those settings. The two can differ, so callers should go on with the returned one.
std::optional<std::pair<std::string, Systems::BattleMode>> BattleSettingsLookups::TutorialLocationAndMode(
    const std::string& tutorialCode, Systems::BattleMode mode) const {
    SettingsProvider::Ptr<TutorialSettingsAsset> tutorial;
    if (!provider_->TryGetBattleTutorialSettingsAsset(tutorialCode, mode, tutorial) || !tutorial || !tutorial->Settings)
        return std::nullopt;
    return std::make_pair(tutorial->Settings->MapCode, tutorial->Settings->BattleMode);
}

std::vector<SimKit::SimAssetId> BattleSettingsLookups::BotEmojiReactionSettings() const {
    std::vector<SimKit::SimAssetId> ids;
    // Empty holders are skipped, so positions need not match the provider's list: three holders
    // with an empty second one give two ids.
    for (const auto& holder : provider_->BotEmojiReactionSettingsAssets())
        if (auto id = IdOf(holder)) ids.push_back(*id);
    return ids;
}

bool BattleSettingsLookups::AutoBattleAvailable(Systems::BattleMode mode) const {
    const auto* variant = provider_->GetBattleVariant(mode);
    // A mode without a variant counts as not available.
    return variant && variant->AutoBattleAvailable;
}

std::string BattleSettingsLookups::GetTrainerName() const { return provider_->GetTrainerName(); }

std::vector<std::string> BattleSettingsLookups::PlayerNamesReal() const {
    const auto& names = provider_->PlayerNames();
    // Returns a copy, so the caller's list is independent of the provider; without a names asset
    // it is empty, and code that picks a name must allow for that.
    return names ? names->_realNames : std::vector<std::string>{};
}


}  // namespace Halvrek::Client
