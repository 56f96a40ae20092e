#pragma once
// The model hash without writing what did not change. The model's bytes are kept member by member (each
// member's key and value), with the digest's state before each: a boxed member whose stamp is the one it had
// when its bytes were written is not written again, and the digest is taken again only from the first
// member whose bytes differ. Hash gives exactly what Hashing::GenerateHash(model) gives.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "meta/model/MetaModelForward.h"

namespace Halvrek::SharedLogic::Hashing {

class ModelHashCache {
public:
    ModelHashCache();
    ~ModelHashCache();
    ModelHashCache(const ModelHashCache&) = delete;
    ModelHashCache& operator=(const ModelHashCache&) = delete;

    [[nodiscard]] std::string Hash(const MetaModels::MetaModel& model);
    // The model's MessagePack bytes as pieces whose concatenation is the whole (the map header first);
    // a piece that is equal to the last call's keeps its place. Valid until the next call.
    [[nodiscard]] std::span<const std::vector<uint8_t>> Pieces(const MetaModels::MetaModel& model);
    // Beside each piece of the last Pieces or Hash call, a number unique in the process for its bytes: it
    // changes whenever the piece is written with other bytes, and no other cache's piece ever has it.
    [[nodiscard]] std::span<const uint64_t> PieceIds() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The model hash through caches shared by the process, one per model (by address, the least recently used
// dropped beyond a bound): what Hashing::GenerateHash(model) gives. Safe from any thread.
[[nodiscard]] std::string CachedModelHash(const MetaModels::MetaModel& model);
// The model's MessagePack bytes through the same caches.
[[nodiscard]] std::vector<uint8_t> CachedModelBytes(const MetaModels::MetaModel& model);

// What a store of the model's pieces must write to hold the model now: the id of every piece, and the
// bytes of each piece whose id is not the one at its place in `stored` (every piece when `stored` has
// another length, as it has before the first write).
struct ModelPieceChanges {
    std::vector<uint64_t> ids;
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> changed;  // piece index, bytes
};
[[nodiscard]] ModelPieceChanges CachedModelChanges(const MetaModels::MetaModel& model, std::span<const uint64_t> stored);

}  // namespace Halvrek::SharedLogic::Hashing
