/*
 * Mirrors the meta model's locations as BattleLocation objects and draws the next battle's map.
 * OnMetaModelUpdated subscribes to the model and fills the list through Update, which runs again
 * on each change; OnGameRestarted undoes both. GetRandom filters what the rules offer by arena and
 * unlock state, then leaves the weighted draw to TryRandomizeLocation.
 */
#include "client/room/LocationsDirector.h"
#include "meta/model/MetaModel.h"

#include <algorithm>

namespace Halvrek::Client {

using SharedLogic::MetaModels::Battle::BattleLocationModel;

BattleLocation::BattleLocation(BattleLocationModel& model, Signals::SignalHub& signals)
    : model_(&model), signals_(signals), code_(model.Code.value_or("")) {
    // The handler captures this, so the object must stay at one address and unsubscribe before it
    // dies.
    token_ = model.OnUnlocked.Subscribe([this] {
        if (signals_.IsDeclared<LocationUnlockedSignal>()) signals_.Fire(LocationUnlockedSignal{Code()});
    });
}

BattleLocation::~BattleLocation() { Release(); }

void BattleLocation::Release() {
    if (model_ != nullptr) model_->OnUnlocked.Unsubscribe(token_);
    // A null model makes a second Release, such as the destructor's after a restart, do nothing;
    // Code() then answers from the copy in code_.
    model_ = nullptr;
}

LocationsDirector::LocationsDirector(Signals::SignalHub& signals, ILocationRules& rules, IClientRandom& random)
    : signals_(signals), rules_(rules), random_(random) {}

LocationsDirector::~LocationsDirector() { OnGameRestarted(); }

void LocationsDirector::OnMetaModelUpdated(SharedLogic::MetaModels::MetaModel& model) {
    if (metaModel_ != nullptr && metaModel_ != &model && metaModel_->battleLocations)
        metaModel_->battleLocations->OnUpdated.Unsubscribe(updatedToken_);
    // The same model can be installed again; subscribing only to a new one keeps Update from
    // running twice per change.
    const bool fresh = metaModel_ != &model;
    metaModel_ = &model;
    Update();
    if (fresh && model.battleLocations) updatedToken_ = model.battleLocations->OnUpdated.Subscribe([this] { Update(); });
    rules_.FireCheckStateBattleLocations();
}

void LocationsDirector::Update() {
    if (metaModel_ == nullptr || !metaModel_->battleLocations || !metaModel_->battleLocations->Locations) return;
    for (auto& box : *metaModel_->battleLocations->Locations) {
        if (!box) continue;
        BattleLocationModel& m = *box;
        const std::string code = m.Code.value_or("");
        const bool known = std::any_of(locations_.begin(), locations_.end(), [&](const auto& l) { return l->Code() == code; });
        // Held by pointer, so growing the vector does not move an object whose address its handler
        // has captured.
        if (!known) locations_.push_back(std::make_unique<BattleLocation>(m, signals_));
    }
}

void LocationsDirector::OnGameRestarted() {
    if (metaModel_ != nullptr && metaModel_->battleLocations) metaModel_->battleLocations->OnUpdated.Unsubscribe(updatedToken_);
    metaModel_ = nullptr;
    for (auto& l : locations_) l->Release();
    locations_.clear();
}

bool LocationsDirector::IsAvailableForCurrentBattleVariant(const std::string& code) const {
    const auto available = rules_.CurrentAvailableLocations();
    return std::any_of(available.begin(), available.end(), [&](const auto& l) { return l.Code == code; });
}

bool LocationsDirector::TryRandomizeLocation(const std::vector<LocationWithProbability>& available, float factor,
                                             std::string& code) {
    code.clear();
    if (available.empty()) return false;
    const float r = random_.Value();
    float sum = 0;
    // The last entry is left out of the loop and takes whatever remains, so rounding can't leave
    // the draw without a result. With weights 0.5, 0.3, 0.2 and factor 1, a draw of 0.6 passes 0.5
    // and stops at 0.8, the second; 0.9 falls through to the third.
    for (size_t i = 0; i + 1 < available.size(); ++i) {
        sum += available[i].Probability * factor;
        if (sum >= r) {
            code = available[i].Code;
            return true;
        }
    }
    code = available.back().Code;
    return true;
}

std::string LocationsDirector::GetRandom() {
    const std::vector<LocationWithProbability> all = rules_.CurrentAvailableLocations();
    // A variant that lists no location gives no code; the caller then finds no map.
    if (all.empty()) return std::string();
    std::string code;
    // A special event draws from its whole list, with no arena or unlock filter.
    if (rules_.CurrentVariantIsSpecialEvent()) {
        return TryRandomizeLocation(all, 1.0f, code) ? code : all.front().Code;
    }
    const std::vector<std::string> arena = rules_.CurrentArenaLocations();
    std::vector<LocationWithProbability> left;
    for (const auto& l : all) {
        if (std::find(arena.begin(), arena.end(), l.Code) == arena.end()) continue;
        const auto known = std::find_if(locations_.begin(), locations_.end(), [&](const auto& b) { return b->Code() == l.Code; });
        // Only a location known to be locked is dropped; one not mirrored yet stays in the draw.
        if (known != locations_.end() && !(*known)->IsUnlocked()) continue;
        left.push_back(l);
    }
    if (left.empty()) return all.front().Code;
    if (left.size() == 1) return left.front().Code;
    // Scales the weights up for the entries filtered out: of four at 0.25 with two left, the
    // factor is 2 and each counts 0.5, so equal weights sum to 1 again.
    const float factor = static_cast<float>(all.size()) / static_cast<float>(left.size());
    return TryRandomizeLocation(left, factor, code) ? code : all.front().Code;
}

std::string LocationsDirector::GetRandomLocationByBattleMode(Systems::BattleMode mode) {
    const auto locations = rules_.FirstVariantLocations(mode);
    if (!locations || locations->empty()) return std::string();
    // The upper bound has to be exclusive, since size() itself is no valid index.
    return (*locations)[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(locations->size())))].Code;
}

}  // namespace Halvrek::Client
