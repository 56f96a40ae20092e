/*
 * Owns the assets in a map by id and mirrors small positive ids into a vector for direct indexing.
 * Add fills both, and a lookup picks one by the id's range. The class-checked lookup builds on the
 * plain one.
 */
#include "platform/simkit/AssetDatabase.h"

#include "platform/simkit/SimLog.h"

namespace Halvrek::SimKit {

bool AssetDatabase::Add(std::unique_ptr<SimAsset> asset) {
    if (!asset || asset->Id.IsNone()) return false;
    const int64_t id = asset->Id.Value;
    const SimAsset* stored = asset.get();
    if (!byId_.emplace(id, std::move(asset)).second) return false;
    // Id 1001 grows the vector to at least 1002 slots, with nullptr in the gaps; a negative id, or
    // one from 65536 up, stays in the map only.
    if (id > 0 && id < DenseLimit) {
        if (static_cast<size_t>(id) >= dense_.size()) dense_.resize(static_cast<size_t>(id) + 1, nullptr);
        dense_[static_cast<size_t>(id)] = stored;
    }
    return true;
}

const SimAsset* AssetDatabase::FindAny(SimAssetId id) const {
    if (id.Value > 0 && id.Value < DenseLimit) {
        return static_cast<size_t>(id.Value) < dense_.size() ? dense_[static_cast<size_t>(id.Value)] : nullptr;
    }
    auto it = byId_.find(id.Value);
    return it == byId_.end() ? nullptr : it->second.get();
}

const SimAsset* AssetDatabase::FindOfClass(SimAssetId id, const AssetClassInfo& cls) const {
    if (id.IsNone()) return nullptr;
    const SimAsset* asset = FindAny(id);
    if (asset == nullptr) {
        SimLog::Error(SimLog::Assets, "asset {} of class {} not found", id.Value, cls.Name);
        return nullptr;
    }
    // Find casts the result to T without a check of its own, so this test is what makes that cast
    // valid.
    if (!asset->Class().IsA(cls)) {
        SimLog::Error(SimLog::Assets, "asset {} ('{}') is a {}, not a {}", id.Value, asset->Path, asset->Class().Name,
                      cls.Name);
        return nullptr;
    }
    return asset;
}

std::vector<const SimAsset*> AssetDatabase::All() const {
    std::vector<const SimAsset*> out;
    out.reserve(byId_.size());
    for (const auto& [id, asset] : byId_) out.push_back(asset.get());
    return out;
}

}  // namespace Halvrek::SimKit
