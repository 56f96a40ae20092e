// Raw writer and reader throughput per value kind (bytes/s); the whole-model figures next to SHA-1 are
// in bench_meta_model.
#include <benchmark/benchmark.h>

#include "platform/msgpack/MessagePackReader.h"
#include "platform/msgpack/MessagePackWriter.h"

namespace {

using namespace Halvrek::Wire;

// Each benchmark handles 4096 values of one kind and reports iterations times the encoded size as
// bytes processed. The read and skip benchmarks encode their input once, untimed, and start a new
// reader on it in each iteration. The write benchmarks encode inside the timed loop and call the
// matching helper once afterwards just to learn the size, so a helper's value formula and its
// write loop must stay the same.
constexpr int kValues = 4096;

std::vector<uint8_t> Ints() {
    MessagePackWriter w;
    // Runs from -10,000,000 to 4095 * 7919 - 10,000,000 = 22,428,305, turning positive at i =
    // 1263, so both signs occur and nothing leaves the int32 range.
    for (int i = 0; i < kValues; ++i) w.WriteInt32(i * 7919 - 10'000'000);
    return w.TakeBytes();
}
std::vector<uint8_t> Strings() {
    MessagePackWriter w;
    for (int i = 0; i < kValues; ++i) w.WriteString("card_code_" + std::to_string(i));
    return w.TakeBytes();
}
std::vector<uint8_t> Dates() {
    MessagePackWriter w;
    const DateTime base(2024, 1, 1, DateTimeKind::Utc);
    // The last offset is 4095 * 1,234,567 = 5,055,551,865, past int32, hence the widening before
    // the multiplication.
    for (int i = 0; i < kValues; ++i) w.WriteTimestamp(base.AddTicks(int64_t{i} * 1'234'567));
    return w.TakeBytes();
}

void BM_WriteInts(benchmark::State& state) {
    for (auto _ : state) {
        // The longest MessagePack form of an int32 is five bytes, a tag and four of data.
        MessagePackWriter w(kValues * 5);
        for (int i = 0; i < kValues; ++i) w.WriteInt32(i * 7919 - 10'000'000);
        benchmark::DoNotOptimize(w.Bytes().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Ints().size()));
}
void BM_ReadInts(benchmark::State& state) {
    const auto bytes = Ints();
    for (auto _ : state) {
        MessagePackReader r(bytes);
        // The values add up to about 25 billion, so the sum needs 64 bits.
        int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) sum += r.ReadInt32();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
void BM_ReadStrings(benchmark::State& state) {
    const auto bytes = Strings();
    for (auto _ : state) {
        MessagePackReader r(bytes);
        size_t total = 0;
        // Strings() writes no nil, so the result is dereferenced without a test.
        for (int i = 0; i < kValues; ++i) total += r.ReadString()->size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
void BM_WriteDates(benchmark::State& state) {
    const DateTime base(2024, 1, 1, DateTimeKind::Utc);
    for (auto _ : state) {
        MessagePackWriter w(kValues * 10);
        for (int i = 0; i < kValues; ++i) w.WriteTimestamp(base.AddTicks(int64_t{i} * 1'234'567));
        benchmark::DoNotOptimize(w.Bytes().data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Dates().size()));
}
void BM_ReadDates(benchmark::State& state) {
    const auto bytes = Dates();
    for (auto _ : state) {
        MessagePackReader r(bytes);
        int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) sum += r.ReadTimestamp().Ticks();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
void BM_SkipStrings(benchmark::State& state) {
    const auto bytes = Strings();
    for (auto _ : state) {
        MessagePackReader r(bytes);
        for (int i = 0; i < kValues; ++i) r.Skip();
        benchmark::DoNotOptimize(r.Position());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

BENCHMARK(BM_WriteInts);
BENCHMARK(BM_ReadInts);
BENCHMARK(BM_ReadStrings);
BENCHMARK(BM_WriteDates);
BENCHMARK(BM_ReadDates);
BENCHMARK(BM_SkipStrings);

} // namespace
