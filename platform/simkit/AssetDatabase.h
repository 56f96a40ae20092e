#pragma once
// The read-only asset database shared by every frame of a battle (and by every battle that uses the
// same content). Lookups never fail loudly for id 0; an unknown id or an asset of another class
// gives none and an error in the simulation log naming the id and the classes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/SimAsset.h"
#include "platform/simkit/SimAssetId.h"

namespace Halvrek::SimKit {

class AssetDatabase {
public:
    // Adds an asset; false (and nothing added) when its id is 0 or already taken.
    bool Add(std::unique_ptr<SimAsset> asset);

    // The asset with this id, of any class; nullptr when none (no message).
    [[nodiscard]] const SimAsset* FindAny(SimAssetId id) const;

    // The asset of class T (or derived) with this id; see the class comment for the failures.
    template <class T>
    [[nodiscard]] const T* Find(SimAssetId id) const {
        return static_cast<const T*>(FindOfClass(id, T::StaticClass()));
    }
    [[nodiscard]] const SimAsset* FindOfClass(SimAssetId id, const AssetClassInfo& cls) const;

    [[nodiscard]] size_t Count() const { return byId_.size(); }
    // Every asset in ascending id order.
    [[nodiscard]] std::vector<const SimAsset*> All() const;

private:
    // Ids below this have a slot in dense_: content ids are small, and a lookup is then one index.
    static constexpr int64_t DenseLimit = int64_t{1} << 16;

    std::map<int64_t, std::unique_ptr<SimAsset>> byId_;
    std::vector<const SimAsset*> dense_;  // by id, nullptr where no asset has it
};

}  // namespace Halvrek::SimKit
