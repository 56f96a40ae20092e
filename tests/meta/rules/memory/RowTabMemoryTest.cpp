// A tab read row by row (the shop) must not take many times its own size while it loads: each row once
// held a map of header copies to cell copies, about 55 times the text. The bytes in use are counted
// through the program's allocation functions, so whatever the loader builds is counted.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/loader/GameSettingsLoader.h"

namespace {
std::atomic<int64_t> inUse{0};
std::atomic<int64_t> peak{0};

void* Take(size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    const int64_t now = inUse += static_cast<int64_t>(malloc_usable_size(p));
    for (int64_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
    }
    return p;
}
void Give(void* p) {
    if (p == nullptr) return;
    inUse -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

void* operator new(size_t n) { return Take(n); }
void* operator new[](size_t n) { return Take(n); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, size_t) noexcept { Give(p); }
void operator delete[](void* p, size_t) noexcept { Give(p); }

namespace {

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Settings;
using namespace Halvrek::SharedLogic::Utils::Sheets;

class Tabs final : public IHttpClient {
public:
    std::string GetText(std::string_view url) override { return texts.at(std::string(url)); }
    std::map<std::string, std::string> texts;
};

// The bytes in use at most while the settings load, above what was in use before; `kept` what the
// loaded settings hold.
int64_t PeakOfLoad(Tabs& tabs, size_t& products, int64_t& kept) {
    const int64_t before = inUse.load();
    peak = before;
    {
        const GameSettingsLoadResult r = GameSettingsLoader(BuiltInGameSettings::URLs(), tabs).LoadGameSettings();
        products = r.Settings && r.Settings->shopProducts ? r.Settings->shopProducts->size() : 0;
        kept = inUse.load() - before;
    }
    return peak.load() - before;
}

TEST(RowTabMemory, AShopTabLoadsInASmallMultipleOfItsSize) {
    Tabs tabs;
    for (const auto& [name, text] : BuiltInGameSettings::EmbeddedTabs()) tabs.texts[name] = text;
    size_t builtInProducts = 0;
    int64_t smallKept = 0;
    const int64_t small = PeakOfLoad(tabs, builtInProducts, smallKept);
    ASSERT_GT(builtInProducts, 0u);

    // The built-in rows again and again: about 4 MB of short cells.
    const std::string& shop = tabs.texts.at("Shop.csv");
    const size_t firstRow = shop.find('\n') + 1;
    const std::string header = shop.substr(0, firstRow);
    const std::string rows = shop.substr(firstRow);
    std::string big = header;
    size_t copies = 0;
    while (big.size() < 4u << 20) {
        big += rows;
        ++copies;
    }
    tabs.texts["Shop.csv"] = big;
    size_t bigProducts = 0;
    int64_t largeKept = 0;
    const int64_t large = PeakOfLoad(tabs, bigProducts, largeKept);
    ASSERT_EQ(bigProducts, builtInProducts * copies);
    const double factor = static_cast<double>(large - small) / static_cast<double>(big.size());
    const double keptFactor = static_cast<double>(largeKept - smallKept) / static_cast<double>(big.size());
    std::printf("shop tab %zu bytes, %zu products: peak %.1f times its size, the products alone %.1f\n", big.size(),
                bigProducts, factor, keptFactor);
    // The products themselves take about 4.5 times the text (7.5 at the peak in all); a split table held
    // beside the rows took 14.7, a map per row 41.
    EXPECT_LE(large - small, 10 * static_cast<int64_t>(big.size()));
}

}  // namespace
