// The location rules over the battle variants, the trophy road's arena and the location meta signals.
#include "client/services/MetaSignals.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/app/composition/RoomAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {

// Turns a nullable settings list into plain values. A null list gives an empty vector, null
// entries are dropped, and an absent Code becomes an empty text while its probability is kept, so
// the result can be shorter than the list.
std::vector<LocationWithProbability> Locations(
    const SharedLogic::RecordArray<SharedLogic::GameSettingsModels::LocationWithProbability>& list) {
    std::vector<LocationWithProbability> out;
    if (!list) return out;
    for (const auto& l : *list)
        if (l) out.push_back({l->Code.value_or(""), l->Probability});
    return out;
}

}  // namespace

// ---- location rules -----------------------------------------------------------------------------

bool LocationRules::CurrentVariantIsSpecialEvent() const {
    const Services::BattleVariant* variant = variants_->CurrentVariant();
    return variant && variant->Type() == SharedLogic::GameSettingsModels::BattleVariantType::SpecialEvent;
}

// An empty result means either that there is no current variant or that the variant lists no
// locations.
std::vector<LocationWithProbability> LocationRules::CurrentAvailableLocations() const {
    const Services::BattleVariant* variant = variants_->CurrentVariant();
    return variant ? Locations(variant->AvailableLocations()) : std::vector<LocationWithProbability>{};
}

// Before the first model there is no arena.
std::vector<std::string> LocationRules::CurrentArenaLocations() const {
    std::vector<std::string> codes;
    if (!models_->CurrentMetaModel()) return codes;
    const Services::ArenaModelAndSettings arena = trophyRoad_->GetCurrentArena();
    // An arena without settings or without a location list gives the same empty result as having
    // no model. Otherwise the settings' order and any duplicates are kept.
    if (!arena.Settings || !arena.Settings->Locations) return codes;
    for (const auto& code : *arena.Settings->Locations)
        if (code) codes.push_back(*code);
    return codes;
}

// Unlike CurrentAvailableLocations, this tells the two empty cases apart: nullopt when the
// provider has no variant for the mode, an empty vector when the variant exists but lists no
// locations.
std::optional<std::vector<LocationWithProbability>> LocationRules::FirstVariantLocations(Systems::BattleMode mode) const {
    const auto* variant = provider_->GetBattleVariant(mode);
    if (!variant) return std::nullopt;
    return Locations(variant->AvailableLocations);
}

void LocationRules::FireUnlockBattleLocation(const std::string& code) {
    hub_->Fire(SharedMetaModel::Signals::UnlockBattleLocationSignal(code));
}

void LocationRules::FireCheckStateBattleLocations() { hub_->Fire(SharedMetaModel::Signals::CheckStateBattleLocationsSignal{}); }

}  // namespace Halvrek::Client
