/*
 * Checks text lookup and formatting, then typed resource lookup by path. The localization tests
 * share the tables built by Tables(), which are not yet marked ready, so each test decides when
 * lookups start to answer. The resource test registers two value types under neighbouring paths to
 * show that both path and type must match.
 */
#include <gtest/gtest.h>

#include "platform/engine/Localization.h"
#include "platform/engine/Resources.h"

namespace Halvrek::Engine {
namespace {

// PLAY has a different text in each table and language, so a lookup that picks the wrong one is
// caught by its answer.
Localization Tables() {
    Localization l;
    l.AddEntry("en", "UI", "PLAY", "Play");
    // The named placeholder is filled from the token set below, the numbered ones from the
    // arguments of LocalizeFormat.
    l.AddEntry("en", "UI", "WELCOME", "Hello {PlayerName}, you have {0} gems and {1} gold");
    l.AddEntry("en", "Cards", "PLAY", "Play card");
    l.AddEntry("de", "UI", "PLAY", "Spielen");
    l.SetToken("PlayerName", "Ada");
    return l;
}

TEST(Localization, LookupsAnswerOnlyWhenReady) {
    Localization l = Tables();
    EXPECT_FALSE(l.IsReady());
    // Before MarkReady the optional lookup gives nothing and Localize hands back the key.
    EXPECT_EQ(l.GetLocalizedString("PLAY"), std::nullopt);
    EXPECT_EQ(l.Localize("PLAY"), "PLAY");
    l.MarkReady();
    EXPECT_TRUE(l.IsReady());
    // A lookup without a table name finds the UI text, not "Play card".
    EXPECT_EQ(l.GetLocalizedString("PLAY"), "Play");
}

TEST(Localization, TablesLanguagesAndFallbacks) {
    Localization l = Tables();
    l.MarkReady();
    struct Case {
        std::string table, key;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"UI", "PLAY", "Play"}, {"Cards", "PLAY", "Play card"}, {"UI", "MISSING", std::nullopt}, {"Nope", "PLAY", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(l.GetLocalizedString(c.table, c.key), c.expected) << c.table << "/" << c.key;
    EXPECT_EQ(l.Localize("MISSING"), "MISSING");
    EXPECT_EQ(l.Localize("MISSING", std::string("Fallback")), "Fallback");
    EXPECT_EQ(l.Localize("MISSING", std::string()), "MISSING");
    l.SetLanguage("de");
    EXPECT_EQ(l.Localize("PLAY"), "Spielen");
    EXPECT_EQ(l.GetLocalizedString("WELCOME"), std::nullopt); // no fallback to another language
}

TEST(Localization, TokensAndNumberedFormatting) {
    Localization l = Tables();
    l.MarkReady();
    EXPECT_EQ(l.LocalizeFormat("WELCOME", {"5", "120"}), "Hello Ada, you have 5 gems and 120 gold");
    // A number with no matching argument stays in the text as written.
    EXPECT_EQ(l.LocalizeFormat("WELCOME", {"5"}), "Hello Ada, you have 5 gems and {1} gold");
    // The arguments are "a" for 0 and "b" for 1. Doubled braces give literal ones, and {2}, {10},
    // a name or a lone brace pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"{0}-{1}-{0}", "a-b-a"}, {"{{0}} {0}", "{0} a"}, {"{x} {2}", "{x} {2}"}, {"{", "{"}, {"{10}", "{10}"},
    };
    for (const auto& [format, expected] : cases) EXPECT_EQ(Localization::Format(format, {"a", "b"}), expected) << format;
}

struct CardData {
    int cost;
};
struct SoundData {
    int id;
};

TEST(Resources, LoadByPathAndTypeAndAllUnderAFolderInPathOrder) {
    Resources r;
    r.Register<CardData>("Cards/Knight", std::make_shared<const CardData>(CardData{3}));
    r.Register<CardData>("Cards/Archer", std::make_shared<const CardData>(CardData{2}));
    r.Register<CardData>("Cards/Rare/Dragon", std::make_shared<const CardData>(CardData{5}));
    r.Register<SoundData>("Cards/Sound", std::make_shared<const SoundData>(SoundData{9}));
    // This path begins with the text "Cards" but lies in another folder, so a plain prefix match
    // would wrongly add 7 to the costs below.
    r.Register<CardData>("CardsExtra/Giant", std::make_shared<const CardData>(CardData{7}));

    ASSERT_NE(r.Load<CardData>("Cards/Knight"), nullptr);
    EXPECT_EQ(r.Load<CardData>("Cards/Knight")->cost, 3);
    EXPECT_EQ(r.Load<SoundData>("Cards/Knight"), nullptr); // another type at the path
    EXPECT_EQ(r.Load<CardData>("Cards/Missing"), nullptr);
    // A folder is not itself a resource.
    EXPECT_EQ(r.Load<CardData>("Cards"), nullptr);

    std::vector<int> costs;
    for (const auto& c : r.LoadAll<CardData>("Cards")) costs.push_back(c->cost);
    // The Knight was registered first, yet the Archer's 2 leads: the order is that of the paths,
    // and subfolders are included.
    EXPECT_EQ(costs, (std::vector<int>{2, 3, 5})); // Archer, Knight, Rare/Dragon; not CardsExtra
    // A slash at the end of the folder makes no difference.
    EXPECT_EQ(r.LoadAll<CardData>("Cards/").size(), 3u);
    EXPECT_EQ(r.LoadAll<SoundData>("Cards").size(), 1u);
    EXPECT_TRUE(r.LoadAll<CardData>("Nothing").empty());
}

} // namespace
} // namespace Halvrek::Engine
