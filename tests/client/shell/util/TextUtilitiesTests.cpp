/*
 * Pins the text helpers: splitting complex keys, localizing through the shared table, rich-text
 * small capitals, deck cost, time left and number formatting. The fixture tests fill the
 * process-wide localization table and call the string functions, which look their texts up there,
 * so the table is emptied around each of them. The number test works without the table but changes
 * the process locale, and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/NumberText.h"
#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client {
namespace {

namespace SE = Extensions::StringExtensions;
using Wire::TimeSpan;

// Clears the shared table both before and after a test, so no text or token leaks in from an
// earlier test or out to a later one.
struct TextTest : ::testing::Test {
    void SetUp() override { LocalizationTable::Current().Clear(); }
    void TearDown() override { LocalizationTable::Current().Clear(); }
    LocalizationTable& table = LocalizationTable::Current();
};

// With no underscore or more than one, the split reports false, but still fills both outputs: the
// whole key as the base and "default" as the data. An underscore at either end counts as a split
// and leaves that part empty.
TEST_F(TextTest, ComplexKeysSplitOnExactlyOneUnderscore) {
    struct Case {
        const char* key;
        bool ok;
        const char* base;
        const char* data;
    } cases[] = {
        {"sword", false, "sword", "default"},
        {"sword_fire", true, "sword", "fire"},
        {"sword_fire_big", false, "sword_fire_big", "default"},
        {"sword_", true, "sword", ""},
        {"_fire", true, "", "fire"},
    };
    for (const auto& c : cases) {
        std::string base = "stale", data = "stale";
        EXPECT_EQ(SE::SplitComplexKey(c.key, base, data), c.ok) << c.key;
        EXPECT_EQ(base, c.base) << c.key;
        EXPECT_EQ(data, c.data) << c.key;
        EXPECT_EQ(SE::BasePartOfComplexKey(c.key), c.base) << c.key;
    }
    EXPECT_TRUE(SE::CompareWithComplexKey("sword", "sword_fire"));
    EXPECT_FALSE(SE::CompareWithComplexKey("sword_fire", "sword_fire")); // the first is not split
    EXPECT_TRUE(SE::CompareWithComplexKey("sword", "sword"));
    EXPECT_FALSE(SE::CompareWithComplexKey("Sword", "sword_fire"));
}

TEST_F(TextTest, LocalizeFallsBackToTheFallbackOrTheKey) {
    table.SetText("title", "Battle of {Hero}");
    table.SetText("empty", "");
    table.SetToken("Hero", "Kings");
    table.SetText("score", "{0} of {1} ({0})");
    EXPECT_EQ(SE::Localize("title"), "Battle of Kings");
    EXPECT_EQ(SE::Localize("missing"), "missing");
    // An empty text counts as missing, so the key comes back; an empty fallback is passed over in
    // the same way below.
    EXPECT_EQ(SE::Localize("empty"), "empty");
    EXPECT_EQ(SE::Localize("missing", std::string("Fallback")), "Fallback");
    EXPECT_EQ(SE::Localize("missing", std::string("")), "missing");
    EXPECT_EQ(SE::Localize("missing", std::nullopt), "missing");
    EXPECT_EQ(SE::Localize("title", std::string("Fallback")), "Battle of Kings");
    EXPECT_EQ(SE::LocalizeFormatted("score", {"3", "5"}), "3 of 5 (3)");
    EXPECT_EQ(SE::LocalizeFormatted("{0}+{1}", {"a", "b"}), "a+b"); // the key serves as the format
    EXPECT_TRUE(SE::IsNullOrEmpty(std::optional<std::string>{}));
    EXPECT_TRUE(SE::IsNullOrEmpty(std::optional<std::string>{""}));
    EXPECT_FALSE(SE::IsNullOrEmpty(std::optional<std::string>{"x"}));
    // Each occurrence of the part is removed, not just the one at the end.
    EXPECT_EQ(SE::RemoveViewPart("ShopViewPanelView"), "ShopPanel");
    EXPECT_EQ(SE::RemoveMediatorUIPart("LobbyMediatorUIMediatorUI"), "Lobby");
}

TEST_F(TextTest, UppercaseAsLowercaseMakesSmallCapitals) {
    // The first letter of a word stays at full size and the rest is capitalized inside a size tag,
    // while "of" goes into the tag whole.
    EXPECT_EQ(SE::UppercaseAsLowercase("battle of kings", 40),
              "B<size=40>ATTLE</size> <size=40>OF</size> K<size=40>INGS</size>");
    EXPECT_EQ(SE::UppercaseAsLowercase("of", 7), "<size=7>OF</size>");
    EXPECT_EQ(SE::UppercaseAsLowercase("a", 7), "A<size=7></size>");
    // Two spaces enclose an empty word, which still produces its own empty tag, and so does the
    // missing remainder of a one-letter word.
    EXPECT_EQ(SE::UppercaseAsLowercase("a  b", 7), "A<size=7></size> <size=7></size> B<size=7></size>");
}

TEST_F(TextTest, AverageDeckCostTruncatesTheFirstDecimal) {
    struct Case {
        float average;
        const char* whole;
        const char* fraction;
    } cases[] = {{4.5f, "4", ".5"}, {4.0f, "4", ".0"}, {4.25f, "4", ".2"}, {4.875f, "4", ".8"}, {3.3f, "3", ".2"}};
    for (const auto& c : cases) {
        const auto [whole, fraction] = SE::AverageDeckCost(c.average);
        EXPECT_EQ(whole, c.whole) << c.average;
        EXPECT_EQ(fraction, c.fraction) << c.average;
    }
}

TEST_F(TextTest, TimeLeftShowsTheTwoLargestUnits) {
    table.SetText("D", "d");
    table.SetText("H", "h");
    table.SetText("M", "m");
    table.SetText("S", "s");
    // 26 h 59 min become 1 day and 2 hours; the 59 minutes are dropped without rounding up.
    EXPECT_EQ(SE::GetTimeLeftText(TimeSpan(0, 26, 59, 0)), "1d 2h");
    EXPECT_EQ(SE::GetTimeLeftText(TimeSpan(1, 0, 0, 0)), "1d 0h");
    EXPECT_EQ(SE::GetTimeLeftText(TimeSpan(0, 5, 3, 30)), "5h 3m");
    EXPECT_EQ(SE::GetTimeLeftText(TimeSpan(0, 0, 59, 59)), "59m 59s");
    // Minutes and seconds are the smallest pair, so a span under one minute still shows a zero
    // minute.
    EXPECT_EQ(SE::GetTimeLeftText(TimeSpan(0, 0, 0, 45)), "0m 45s");
    table.Clear(); // units missing from the table are empty, not the key
    EXPECT_EQ(SE::GetTimeLeftText(TimeSpan(0, 0, 0, 45)), "0 45");
}

TEST(NumberTextTest, ShortestRoundTripWhateverTheLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // A null argument only queries the locale. The name is copied because the next setlocale call
    // may overwrite the returned buffer.
    std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may be missing; the text must not depend on it
    EXPECT_EQ(NumberText(0.1f), "0.1");
    EXPECT_EQ(NumberText(0.1), "0.1");
    EXPECT_EQ(NumberText(3.3f), "3.3");
    // Widening keeps the float's exact value, and as a double it needs more digits to round-trip
    // than the 3.3 that is enough for a float.
    EXPECT_EQ(NumberText(static_cast<double>(3.3f)), "3.299999952316284");
    EXPECT_EQ(NumberText(int32_t{-125}), "-125");
    EXPECT_EQ(NumberText(1.0), "1");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
} // namespace Halvrek::Client
