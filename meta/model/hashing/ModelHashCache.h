#pragma once
// The model hash without writing what did not change. The model's bytes are kept member by member (each
// member's key and value), with the digest's state before each: a boxed member whose stamp is the one it had
// when its bytes were written is not written again, and the digest is taken again only from the first
// member whose bytes differ. Hash gives exactly what Hashing::GenerateHash(model) gives.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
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

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The model hash through caches shared by the process, one per model (by address, the least recently used
// dropped beyond a bound): what Hashing::GenerateHash(model) gives. Safe from any thread.
[[nodiscard]] std::string CachedModelHash(const MetaModels::MetaModel& model);
// The model's MessagePack bytes through the same caches.
[[nodiscard]] std::vector<uint8_t> CachedModelBytes(const MetaModels::MetaModel& model);

}  // namespace Halvrek::SharedLogic::Hashing
