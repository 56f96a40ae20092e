/*
 * Compares the cached hash, bytes and pieces of a MetaModel with a fresh serialisation after many
 * kinds of change. A Box moves its stamp on writing access, which the first test pins down. The
 * second drives one cache through a list of steps without resetting it, so bytes wrongly kept from
 * an earlier step show up as a difference. It also plays the part of a store that remembers the
 * piece ids it was last given and asks for what differs.
 */
#include "meta/model/hashing/ModelHashCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "tests/meta/model/PopulatedModel.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

TEST(BoxStamp, WritingAccessMovesTheStampReadingDoesNot) {
    Box<ResourceModel::BaseResourceModel> box(ResourceModel::BaseResourceModel(5));
    const BoxStamp start = box.Stamp();
    // Reads go through a const reference, since -> on a non-const box counts as writing access.
    const auto& readOnly = box;
    EXPECT_EQ(readOnly->Value, 5);
    EXPECT_EQ((*readOnly).Value, 5);
    EXPECT_EQ(box.Stamp(), start);
    const Box<ResourceModel::BaseResourceModel> copy = box;
    // A copy or a move target gets a box identity of its own, so its stamp is not taken for that
    // of the source.
    EXPECT_NE(copy.Stamp().box, start.box);
    box->Value = 6;
    const BoxStamp written = box.Stamp();
    EXPECT_EQ(written.box, start.box);
    EXPECT_NE(written, start);
    (void)box.Get();
    // The non-const Get moves the stamp although nothing is written, because the pointer it hands
    // out could be used to write.
    EXPECT_NE(box.Stamp(), written);
    Box<ResourceModel::BaseResourceModel> moved = std::move(box);
    EXPECT_NE(moved.Stamp().box, start.box);
    EXPECT_NE(box.Stamp(), written);
}

void ExpectWhole(Hashing::ModelHashCache& cache, const MetaModel& model, const std::string& step) {
    const std::vector<uint8_t> whole = Wire::MessagePackSerializer::Serialize(model);
    EXPECT_EQ(cache.Hash(model), Hashing::GenerateHash(whole)) << step;
    std::vector<uint8_t> joined;
    for (const auto& piece : cache.Pieces(model)) joined.insert(joined.end(), piece.begin(), piece.end());
    EXPECT_EQ(joined, whole) << step;
    EXPECT_EQ(Hashing::CachedModelHash(model), Hashing::GenerateHash(whole)) << step;
    EXPECT_EQ(Hashing::CachedModelBytes(model), whole) << step;
}

// Each step changes the model one way a command or a model delivery does; the kept bytes must follow.
TEST(ModelHashCache, HashAndBytesAreTheWholeModelsAfterEveryKindOfChange) {
    // The changes flag tells whether the serialised bytes differ, not whether a box was touched:
    // reaching for collection moves a stamp but is false here.
    struct Step {
        std::string name;
        std::function<void(MetaModel&)> change;
        bool changes;
    };
    const std::vector<Step> steps = {
        {"nothing", [](MetaModel&) {}, false},
        {"a member written through its box", [](MetaModel& m) { m.gameResources->Gold->Value += 7; }, true},
        {"a member reached for writing and left as it was", [](MetaModel& m) { (void)m.collection.Get(); }, false},
        {"the first member", [](MetaModel& m) { m.randomSeed += 1; }, true},
        {"the load time", [](MetaModel& m) { m.loadTime = m.loadTime.AddSeconds(1); }, true},
        {"the random state", [](MetaModel& m) { m.lastRandomState->State->front() ^= 1; }, true},
        {"a nested record", [](MetaModel& m) { m.collection->Cards->front()->Copies += 3; }, true},
        {"the last member", [](MetaModel& m) { m.dailyLogin->RewardIteration += 1; }, true},
        {"a member emptied", [](MetaModel& m) { m.adsModel.Reset(); }, true},
        {"a member made again", [](MetaModel& m) { m.adsModel.Emplace(); }, true},
        {"a member assigned", [](MetaModel& m) { m.shop = Shop::ShopModel{}; }, true},
        {"the whole model assigned",
         [](MetaModel& m) {
             MetaModel other = Testing::PopulatedModel();
             other.gameResources->Gems->Value += 11;
             m = other;
         },
         true},
        {"the whole model moved in",
         [](MetaModel& m) {
             // The copy differs from the model in tutorials only, yet it brings new boxes, so the
             // equal pieces have to be recognised by their bytes to keep their ids.
             MetaModel other = m;
             other.tutorials.Reset();
             m = std::move(other);
         },
         true},
    };
    MetaModel model = Testing::PopulatedModel();
    Hashing::ModelHashCache cache;
    ExpectWhole(cache, model, "first");
    // What a store of the pieces was told last: the changes it is given next are the pieces that differ.
    std::vector<uint64_t> stored = Hashing::CachedModelChanges(model, {}).ids;
    for (const Step& step : steps) {
        const std::string before = Hashing::GenerateHash(model);
        const std::vector<std::vector<uint8_t>> piecesBefore(cache.Pieces(model).begin(), cache.Pieces(model).end());
        const std::vector<uint64_t> idsBefore(cache.PieceIds().begin(), cache.PieceIds().end());
        step.change(model);
        ExpectWhole(cache, model, step.name);
        EXPECT_EQ(Hashing::GenerateHash(model) != before, step.changes) << step.name;
        const auto pieces = cache.Pieces(model);
        // PieceIds takes no model, so it is read after Pieces has brought the cache up to date
        // with this one.
        const auto ids = cache.PieceIds();
        ASSERT_EQ(pieces.size(), ids.size());
        for (size_t i = 0; i < pieces.size(); ++i)
            EXPECT_EQ(ids[i] == idsBefore[i], pieces[i] == piecesBefore[i]) << step.name << ", piece " << i;
        const auto changes = Hashing::CachedModelChanges(model, stored);
        std::vector<uint8_t> joined;
        // An empty entry stands for a piece the store already has: its id must be unchanged, and
        // its bytes are filled in from the full list, which an empty id list asks for. This needs
        // pieces of at least one byte.
        std::vector<std::vector<uint8_t>> now(stored.size());
        for (const auto& [index, bytes] : changes.changed) now[index] = bytes;
        const auto whole = Hashing::CachedModelChanges(model, {});
        for (size_t i = 0; i < now.size(); ++i) {
            if (now[i].empty()) {
                EXPECT_EQ(changes.ids[i], stored[i]) << step.name << ", piece " << i;
                now[i] = whole.changed[i].second;
            }
            joined.insert(joined.end(), now[i].begin(), now[i].end());
        }
        EXPECT_EQ(joined, Wire::MessagePackSerializer::Serialize(model)) << step.name;
        EXPECT_EQ(changes.changed.empty(), !step.changes) << step.name;
        // The next step is measured against these ids, so they are taken over after the checks.
        stored = changes.ids;
    }
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
