// Throughput of the model-hash road over one model-sized value: MessagePack write, read, SHA-1 of the
// same bytes (OpenSSL, the baseline), and the whole hash (write + SHA-1 + Base64). Figures in bytes/s.
#include <openssl/sha.h>

#include <benchmark/benchmark.h>

#include "meta/model/hashing/Hashing.h"
#include "meta/model/random/RandomExtensions.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/RecordFormatter.h"

namespace {

using namespace Halvrek;
using Wire::DateTime;

// A list element that mixes optional text, integers, a flag, a date and a nested list, so the
// formatter meets several kinds of field per card.
struct Card {
    std::optional<std::string> Code;
    int32_t Grade = 0;
    int32_t Copies = 0;
    int32_t Experience = 0;
    bool IsNew = false;
    DateTime Opened;
    std::optional<std::vector<int32_t>> PerkGrades;
    static constexpr auto MessagePackKeys() {
        using namespace Wire;
        // Each key string is tied to its member here; a field left out of this list would not be
        // part of the measured bytes.
        return MapRecord(Key<"Code">(&Card::Code), Key<"Grade">(&Card::Grade), Key<"Copies">(&Card::Copies),
                         Key<"Experience">(&Card::Experience), Key<"IsNew">(&Card::IsNew), Key<"Opened">(&Card::Opened),
                         Key<"PerkGrades">(&Card::PerkGrades));
    }
};

struct Model {
    int32_t randomSeed = 0;
    std::optional<SharedLogic::RandomState> lastRandomState;
    DateTime loadTime;
    std::optional<std::vector<Card>> cards;
    std::optional<Wire::OrderedMap<std::string, int32_t>> counters;
    std::optional<std::vector<std::optional<std::string>>> triggers;
    static constexpr auto MessagePackKeys() {
        using namespace Wire;
        return MapRecord(Key<"randomSeed">(&Model::randomSeed), Key<"lastRandomState">(&Model::lastRandomState),
                         Key<"loadTime">(&Model::loadTime), Key<"cards">(&Model::cards), Key<"counters">(&Model::counters),
                         Key<"triggers">(&Model::triggers));
    }
};

// Built on the first call and shared by the benchmarks, so they work on one value. Seeds, dates
// and counts are fixed, which keeps the bytes the same from run to run.
const Model& SampleModel() {
    static const Model model = [] {
        Model m;
        m.randomSeed = 12345;
        m.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(7));
        m.loadTime = DateTime(2024, 6, 1, 12, 0, 0, 250, Wire::DateTimeKind::Utc);
        // The optional has to hold a list before the loop can push into it; the same goes for
        // counters and triggers below.
        m.cards.emplace();
        for (int i = 0; i < 400; ++i) {
            Card c;
            c.Code = "card_" + std::to_string(i) + "_infantry_unit";
            c.Grade = i % 12;
            c.Copies = i * 37;
            c.Experience = i * 1000;
            c.IsNew = i % 3 == 0;
            // The half second gives every odd card a fractional time: card 1 is opened at
            // 01:00:00.5.
            c.Opened = DateTime(2023, 1, 1).AddSeconds(i * 3600.5);
            // The values span MessagePack's integer sizes: small ones fit in one byte, 300 needs a
            // 16-bit form and 70000 a 32-bit one.
            c.PerkGrades = std::vector<int32_t>{i % 5, -1, 300, 70000};
            m.cards->push_back(c);
        }
        m.counters.emplace();
        // Squares run from 0 to 39601 (199 * 199), so the counters vary in encoded size too.
        for (int i = 0; i < 200; ++i) m.counters->InsertOrAssign("counter" + std::to_string(i), i * i);
        m.triggers.emplace();
        for (int i = 0; i < 300; ++i) m.triggers->push_back("Shop_offer" + std::to_string(i) + "_NotBought");
        return m;
    }();
    return model;
}

// Serialised once with the default options the benchmarks also use. Its length is the byte count
// behind all four rates, which makes them comparable.
const std::vector<uint8_t>& SampleBytes() {
    static const std::vector<uint8_t> bytes = Wire::MessagePackSerializer::Serialize(SampleModel(), Wire::SerializerOptions{});
    return bytes;
}

void BM_Write(benchmark::State& state) {
    const Model& m = SampleModel();
    for (auto _ : state) {
        // A new writer each time, so output doesn't pile up across iterations; it is given the
        // known length of the result.
        Wire::MessagePackWriter w(SampleBytes().size());
        Wire::Formatter<Model>::Serialize(w, m, Wire::SerializerOptions{});
        benchmark::DoNotOptimize(w.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(SampleBytes().size()));
}

void BM_Read(benchmark::State& state) {
    const auto& bytes = SampleBytes();
    for (auto _ : state) {
        // Reading moves the reader forward, so each iteration starts a new one at the first byte.
        // Building and destroying the Model is timed as well.
        Wire::MessagePackReader r(bytes);
        Model m = Wire::Formatter<Model>::Deserialize(r, Wire::SerializerOptions{});
        benchmark::DoNotOptimize(m.randomSeed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_Sha1SameBytes(benchmark::State& state) {
    const auto& bytes = SampleBytes();
    unsigned char digest[SHA_DIGEST_LENGTH];
    for (auto _ : state) {
        SHA1(bytes.data(), bytes.size(), digest);
        // Using a digest byte keeps the hashing from being optimised away.
        benchmark::DoNotOptimize(digest[0]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_ModelHash(benchmark::State& state) {
    const Model& m = SampleModel();
    for (auto _ : state) {
        // Serialises the whole model again each time, with no bytes reused from the iteration
        // before.
        std::string h = SharedLogic::Hashing::GenerateHash(Wire::MessagePackSerializer::Serialize(m, Wire::SerializerOptions{}));
        benchmark::DoNotOptimize(h.data());
    }
    // Counts the serialised bytes, not the length of the hash text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(SampleBytes().size()));
    state.counters["model_bytes"] = static_cast<double>(SampleBytes().size());
}

// As the rates share one byte count, their times add up: a write at 500 MB/s and SHA-1 at 1000
// MB/s would hold the whole hash to about 333 MB/s before Base64.
BENCHMARK(BM_Write);
BENCHMARK(BM_Read);
BENCHMARK(BM_Sha1SameBytes);
BENCHMARK(BM_ModelHash);

} // namespace
