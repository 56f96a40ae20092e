// Loading one design tab of 10,000 rows beside reading the same bytes from disk.
//   BM_ReadTabBytes:   the tab's file read into memory through the file client (the baseline).
//   BM_LoadLevelTab:   the same read, split into cells, every row's JSON cell bound to a PlayerLevel.
//   BM_LoadShopTab:    a shop tab of 10,000 product rows read by header into PurchasableProducts.
// The counter x_read is the iteration's time divided by the baseline's over the same file,
// measured in the same process just before the loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "meta/rules/loader/GameSettingsLoader.h"
#include "meta/rules/loader/SheetFilesClient.h"
#include "meta/rules/loader/SheetRecords.h"

namespace {

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Settings;
using namespace Halvrek::SharedLogic::Utils::Sheets;

constexpr int Rows = 10'000;

std::string LevelTab() {
    std::string csv = "\"10,20,40,80\"\n";
    for (int i = 0; i < Rows; ++i)
        csv += "\"{\"\"levelIndex\"\": " + std::to_string(i) + ", \"\"MinExperience\"\": " + std::to_string(i * 50) +
               ", \"\"LevelRank\"\": \"\"rank_" + std::to_string(i / 100) + "\"\"}\"\n";
    return csv;
}

std::string ShopTab() {
    std::string csv =
        "IsActive,ProductId,Category,RewardType,Amount,RewardCode,Price,CurrencyType,StartSaleDay,PreviousPrice,Label,"
        "TemplateKey,FTPBonus,TimeLimit,DaysInterval\n";
    for (int i = 0; i < Rows; ++i)
        csv += std::string(i % 10 == 9 ? "FALSE" : "TRUE") + ",product_" + std::to_string(i) +
               ",DailyOffers,Card,5,knight,250,Gold,2027-01-01,300,label " + std::to_string(i % 7) +
               ",shop_card,1.5,1.00:00:00,\"[1,15]\"\n";
    return csv;
}

// A file in the temporary folder holding `text`, removed at the end.
struct TabFile {
    std::string directory = "/tmp";
    std::string name;
    explicit TabFile(const std::string& text) : name("halvrek-bench-tab-" + std::to_string(::getpid()) + ".csv") {
        std::ofstream(directory + "/" + name, std::ios::binary) << text;
    }
    ~TabFile() { std::remove((directory + "/" + name).c_str()); }
};

double ReadSeconds(const TabFile& file) {
    SheetFilesClient client(file.directory);
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(client.GetText(file.name).size());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / 20);
    }
    return best;
}

void Report(benchmark::State& state, const std::string& text, double readSeconds) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["tab_bytes"] = static_cast<double>(text.size());
    state.counters["x_read"] = benchmark::Counter(readSeconds * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ReadTabBytes(benchmark::State& state) {
    const std::string text = LevelTab();
    const TabFile file(text);
    SheetFilesClient client(file.directory);
    const double read = ReadSeconds(file);
    for (auto _ : state) benchmark::DoNotOptimize(client.GetText(file.name).size());
    Report(state, text, read);
}

void BM_LoadLevelTab(benchmark::State& state) {
    const std::string text = LevelTab();
    const TabFile file(text);
    SheetFilesClient client(file.directory);
    GameSettingsLoader loader(GameSettingsURLs::Named(), client);
    const double read = ReadSeconds(file);
    for (auto _ : state) {
        const Table table = loader.LoadTable("MetaExperience", file.name);
        const auto levels = LoadArrayFromTable<GameSettingsModels::PlayerLevel>(table, 1, 0);
        if (levels.size() != Rows) state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(levels.data());
    }
    Report(state, text, read);
}

void BM_LoadShopTab(benchmark::State& state) {
    const std::string text = ShopTab();
    const TabFile file(text);
    SheetFilesClient client(file.directory);
    GameSettingsLoader loader(GameSettingsURLs::Named(), client);
    const double read = ReadSeconds(file);
    for (auto _ : state) {
        std::vector<SheetProblem> problems;
        const auto products = loader.LoadShopSettings(file.name, problems);
        if (products->size() != Rows - Rows / 10 || !problems.empty()) state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(products->data());
    }
    Report(state, text, read);
}

BENCHMARK(BM_ReadTabBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLevelTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadShopTab)->Unit(benchmark::kMillisecond);

}  // namespace
