// The digest's state is copied at every member boundary: the plain SHA-1 state is a small struct, while a
// copy of an EVP context allocates.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "meta/model/hashing/ModelHashCache.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <type_traits>

#include "meta/model/MetaModel.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::Hashing {

namespace {

using MetaModels::MetaModel;

// The wire table fixes the piece numbers: the first field is piece 1, as piece 0 is the map
// header.
constexpr auto Table = MetaModel::MessagePackKeys();
// The map header, then one piece per member.
constexpr size_t PieceCount = 1 + decltype(Table)::Count;

// Ids start at 1, so 0 can mean a piece never written. The counter is shared by all caches, so two
// caches never give out the same id; only uniqueness matters, hence the relaxed order.
uint64_t NewPieceId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

template <class M>
struct IsBox : std::false_type {};
template <class T>
struct IsBox<Box<T>> : std::true_type {};

}  // namespace

// The pieces joined in order are the model's whole wire form. Refresh brings them up to date and
// lowers digestFrom to the first one that changed; Hash then feeds the digest from there on.
struct ModelHashCache::State {
    std::vector<std::vector<uint8_t>> pieces = std::vector<std::vector<uint8_t>>(PieceCount);
    std::vector<uint64_t> ids = std::vector<uint64_t>(PieceCount);
    // The stamp of each boxed member when its piece was written; none before the first write.
    std::vector<std::optional<BoxStamp>> stamps = std::vector<std::optional<BoxStamp>>(PieceCount);
    // The digest's state before each piece, valid below `digestFrom`.
    std::vector<SHA_CTX> before = std::vector<SHA_CTX>(PieceCount);
    // PieceCount here means that the hash text matches the pieces.
    size_t digestFrom = 0;
    std::string hash;
    bool filled = false;

    void Refresh(const MetaModel& model) {
        if (!filled) {
            Wire::MessagePackWriter header(8);
            header.WriteMapHeader(static_cast<uint32_t>(PieceCount - 1));
            pieces[0] = header.TakeBytes();
            ids[0] = NewPieceId();
            filled = true;
            digestFrom = 0;
        }
        size_t i = 1;
        // The comma fold runs left to right, so i++ keeps step with the table order.
        Wire::ApplyFields([&](const auto&... f) { (Update(i++, f, model), ...); }, Table.fields);
    }

    template <class F>
    void Update(size_t i, const F& field, const MetaModel& model) {
        const auto& member = model.*(field.member);
        if constexpr (IsBox<std::remove_cvref_t<decltype(member)>>::value) {
            const BoxStamp stamp = member.Stamp();
            // An unchanged stamp spares the serialisation; members that are not boxes have no
            // stamp and are written out on every refresh.
            if (stamps[i] == stamp) return;
            stamps[i] = stamp;
        }
        Wire::MessagePackWriter w(pieces[i].size() + 16);
        w.WriteRaw(std::span<const uint8_t>(F::KeyType::Bytes));
        F::FormatterType::Serialize(w, member, Wire::SerializerOptions::Default());
        const std::vector<uint8_t>& bytes = w.Bytes();
        // Equal bytes keep the old id and digest even under a new stamp. The id test lets the
        // first write through.
        if (ids[i] != 0 && bytes == pieces[i]) return;
        pieces[i] = w.TakeBytes();
        ids[i] = NewPieceId();
        // The earliest change wins: if pieces 3 and 5 change, digestFrom becomes 3 and pieces 0 to
        // 2 are not fed again.
        digestFrom = std::min(digestFrom, i);
    }

    const std::string& Hash() {
        if (digestFrom >= PieceCount && !hash.empty()) return hash;
        SHA_CTX ctx;
        // The state saved before the first changed piece depends only on the pieces ahead of it,
        // so it still holds.
        if (digestFrom == 0) SHA1_Init(&ctx);
        else ctx = before[digestFrom];
        for (size_t j = digestFrom; j < PieceCount; ++j) {
            // Saved before the piece is fed, so that a later change to this very piece can resume
            // here.
            before[j] = ctx;
            SHA1_Update(&ctx, pieces[j].data(), pieces[j].size());
        }
        unsigned char digest[SHA_DIGEST_LENGTH];
        SHA1_Final(digest, &ctx);
        unsigned char text[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
        const int n = EVP_EncodeBlock(text, digest, SHA_DIGEST_LENGTH);
        hash.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(n));
        digestFrom = PieceCount;
        return hash;
    }
};

ModelHashCache::ModelHashCache() : state_(std::make_unique<State>()) {}
ModelHashCache::~ModelHashCache() = default;

std::string ModelHashCache::Hash(const MetaModel& model) {
    state_->Refresh(model);
    return state_->Hash();
}

// The span points into the cache, and a later refresh may rewrite what it shows. The digest is
// left alone until Hash is called.
std::span<const std::vector<uint8_t>> ModelHashCache::Pieces(const MetaModel& model) {
    state_->Refresh(model);
    return state_->pieces;
}

// Does not refresh: the ids belong to the last Hash or Pieces call, so call one of those first.
std::span<const uint64_t> ModelHashCache::PieceIds() const { return state_->ids; }

namespace {

// One cache per model address. A cache in use is taken out of the table (a second user of the same model
// meanwhile starts a cache of its own); a model at an address another had before meets boxes of its own,
// whose stamps no piece was written under.
class Caches {
public:
    // The lock covers only taking the cache out and putting it back, so `fn` can serialise one
    // model while other threads work on others. The result must own its data, since the cache may
    // be dropped before the caller sees it.
    template <class Fn>
    auto With(const MetaModel& model, Fn&& fn) {
        std::unique_ptr<ModelHashCache> cache;
        {
            std::lock_guard lock(mutex_);
            // The entry stays in the table with a null cache while its cache is in use.
            if (auto it = entries_.find(&model); it != entries_.end()) cache = std::move(it->second.cache);
        }
        if (!cache) cache = std::make_unique<ModelHashCache>();
        // If `fn` throws, the cache is destroyed with this frame and not put back, so a
        // half-finished refresh is not reused.
        auto result = fn(*cache);
        std::lock_guard lock(mutex_);
        Entry& entry = entries_[&model];
        // When another user of the model has put a cache back first, that one stays and this one
        // is dropped.
        if (!entry.cache) entry.cache = std::move(cache);
        entry.used = ++clock_;
        // Each call adds at most one entry, so removing one holds the table at 256. Entries whose
        // cache is out are passed over, and the least recently used of the rest goes.
        if (entries_.size() > Bound) {
            auto oldest = entries_.end();
            for (auto it = entries_.begin(); it != entries_.end(); ++it)
                if (it->second.cache && (oldest == entries_.end() || it->second.used < oldest->second.used)) oldest = it;
            if (oldest != entries_.end()) entries_.erase(oldest);
        }
        return result;
    }

private:
    static constexpr size_t Bound = 256;
    struct Entry {
        std::unique_ptr<ModelHashCache> cache;
        uint64_t used = 0;
    };
    std::mutex mutex_;
    std::map<const MetaModel*, Entry> entries_;
    // A count of uses, not a time; it only orders the entries.
    uint64_t clock_ = 0;
};

Caches& SharedCaches() {
    static Caches caches;
    return caches;
}

}  // namespace

std::string CachedModelHash(const MetaModel& model) {
    return SharedCaches().With(model, [&](ModelHashCache& cache) { return cache.Hash(model); });
}

// Adds up the sizes first so that the joined bytes need a single allocation.
std::vector<uint8_t> CachedModelBytes(const MetaModel& model) {
    return SharedCaches().With(model, [&](ModelHashCache& cache) {
        size_t size = 0;
        const auto pieces = cache.Pieces(model);
        for (const auto& piece : pieces) size += piece.size();
        std::vector<uint8_t> bytes;
        bytes.reserve(size);
        for (const auto& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
        return bytes;
    });
}

ModelPieceChanges CachedModelChanges(const MetaModel& model, std::span<const uint64_t> stored) {
    return SharedCaches().With(model, [&](ModelHashCache& cache) {
        ModelPieceChanges out;
        const auto pieces = cache.Pieces(model);
        // Read after Pieces, whose refresh may have given out new ids.
        const auto ids = cache.PieceIds();
        out.ids.assign(ids.begin(), ids.end());
        // Ids can be matched by position only when the counts agree; an empty `stored` therefore
        // reports every piece.
        const bool all = stored.size() != ids.size();
        // With stored ids 4, 5, 6 and current ids 4, 9, 6 only piece 1 is reported. A newly made
        // cache has new ids throughout, so it reports all pieces even if their bytes are the same.
        for (size_t i = 0; i < pieces.size(); ++i)
            if (all || stored[i] != ids[i]) out.changed.emplace_back(static_cast<uint32_t>(i), pieces[i]);
        return out;
    });
}

}  // namespace Halvrek::SharedLogic::Hashing
