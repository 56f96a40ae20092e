/*
 * Exercises single counters through BaseResourceModel and rune and book stacks through
 * GameResources. The two report changes differently: a counter queues the amount asked for until
 * the TestQueue runs, while a stack raises at once with the amount really taken. Stack lookup
 * accepts other enums and matches them by member name, which is why the local card enums use
 * numbers that disagree with the rune kinds. A default-constructed GameResources has null arrays,
 * which the tests keep apart from empty ones.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "meta/model/resources/GameResources.h"
#include "tests/meta/model/TestQueue.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::ResourceModel;
using Halvrek::SharedLogic::MetaModels::Testing::TestQueue;
using Halvrek::SharedLogic::Shop::CurrencyType;

namespace CardStandIn {
// Stand-ins for the card rarity and nation enumerations of the settings: same names, other values.
enum class Rarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Hero = 4 };
// Rome is 0 here but 6 among the stored rune kinds, so a lookup that compared numbers would hit
// the universal stack at 0.
enum class Nation : int32_t { Rome = 0, Celt = 1, Africa = 2, China = 3, Hun = 4, Greek = 5 };
// Lives beside the enum so that argument-dependent lookup can find it from template code. The
// array order must follow the enum values. A value outside the range gives an empty name, and
// Rarity 12 below is then matched by its number.
constexpr std::string_view EnumName(Rarity r) {
    constexpr std::string_view names[] = {"Common", "Rare", "Epic", "Legendary", "Hero"};
    const auto i = static_cast<int32_t>(r);
    return i >= 0 && i < 5 ? names[i] : std::string_view{};
}
constexpr std::string_view EnumName(Nation n) {
    constexpr std::string_view names[] = {"Rome", "Celt", "Africa", "China", "Hun", "Greek"};
    const auto i = static_cast<int32_t>(n);
    return i >= 0 && i < 6 ? names[i] : std::string_view{};
}
}  // namespace CardStandIn

TEST(BaseResourceModelTest, BoundsApplyButTheNotificationCarriesTheAmountAsked) {
    struct Case {
        int32_t start;
        int op;  // 0 add, 1 add with max 40, 2 spend
        int32_t amount;
        int32_t expectValue;
        int32_t expectNotified;
    };
    // The sum comes before the bound: 50 plus 5 is 55, cut to 40, so the value falls by 10 while 5
    // is reported. Spending 30 out of 20 stops at 0 and still reports -30.
    const Case cases[] = {
        {20, 2, 30, 0, -30},   // spending more than held stops at 0
        {50, 1, 5, 40, 5},     // the maximum can lower the value
        {10, 1, 5, 15, 5},
        {10, 0, -25, -15, -25},  // a negative add can go below 0
        {10, 2, -5, 15, 5},    // spending a negative amount adds
    };
    for (const auto& c : cases) {
        BaseResourceModel r(c.start);
        TestQueue q;
        std::vector<int32_t> seen;
        r.OnChange.Subscribe([&](int32_t v) { seen.push_back(v); });
        if (c.op == 0) r.Add(c.amount, q);
        if (c.op == 1) r.Add(c.amount, 40, q);
        if (c.op == 2) r.Spend(c.amount, q);
        EXPECT_EQ(r.Value, c.expectValue) << c.start << " op " << c.op << " " << c.amount;
        EXPECT_TRUE(seen.empty()) << "notification is queued, not raised";
        q.InvokePostExecutionEvents();
        EXPECT_EQ(seen, std::vector<int32_t>{c.expectNotified});
    }
}

// A counter (trophies, war tokens, currencies) never wraps: a sum past the 32-bit range is refused
// with the value and its notices unchanged.
TEST(BaseResourceModelTest, ASumLeavingThe32BitRangeIsRefused) {
    struct Case {
        int32_t start;
        int op;  // 0 add, 1 add with max 40, 2 spend
        int32_t amount;
        bool refused;
    };
    // The smallest 32-bit value is written as -2147483647 - 1 because 2147483648 does not fit an
    // int before the minus applies. The range check is not softened by a bound: the maximum of 40
    // does not rescue 2147483647 plus 1, nor does the spend floor of 0 rescue the smallest value
    // minus 1. Spending -2147483647 from 0 lands exactly on the largest value and is accepted.
    const Case cases[] = {
        {2147483647, 0, 1, true},          {2147483646, 0, 1, false},      {-2147483647 - 1, 0, -1, true},
        {2147483647, 1, 1, true},          {5, 2, -2147483647 - 1, true},  {0, 2, -2147483647, false},
        {-2147483647 - 1, 2, 1, true},
    };
    for (const auto& c : cases) {
        BaseResourceModel r(c.start);
        TestQueue q;
        int notices = 0;
        r.OnChange.Subscribe([&](int32_t) { ++notices; });
        auto run = [&] {
            if (c.op == 0) r.Add(c.amount, q);
            if (c.op == 1) r.Add(c.amount, 40, q);
            if (c.op == 2) r.Spend(c.amount, q);
        };
        if (c.refused) {
            EXPECT_THROW(run(), CounterRangeError) << c.start << " op " << c.op << " " << c.amount;
            EXPECT_EQ(r.Value, c.start);
        } else {
            EXPECT_NO_THROW(run()) << c.start << " op " << c.op << " " << c.amount;
        }
        // Run after a refusal as well, to show that nothing was queued before the exception.
        q.InvokePostExecutionEvents();
        EXPECT_EQ(notices, c.refused ? 0 : 1);
    }
}

TEST(BaseResourceModelTest, CopyTakesValueButNoSubscribers) {
    BaseResourceModel r(7);
    int calls = 0;
    r.OnChange.Subscribe([&](int32_t) { ++calls; });
    BaseResourceModel copy = r;
    TestQueue q;
    copy.Add(1, q);
    q.InvokePostExecutionEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.Value, 8);
    EXPECT_EQ(r.Value, 7);
}

TEST(GameResourcesTest, OnlyGoldAndGemsAreChecked) {
    // Holding exactly the price is enough: 5 gold covers 5 and not 6. The other currencies tested
    // answer true for a million, so a caller must not take that as proof of a balance.
    GameResources g(5, 3, 0);
    EXPECT_TRUE(g.IsCurrencyEnough(CurrencyType::Gold, 5));
    EXPECT_FALSE(g.IsCurrencyEnough(CurrencyType::Gold, 6));
    EXPECT_TRUE(g.IsCurrencyEnough(CurrencyType::Gems, 3));
    EXPECT_FALSE(g.IsCurrencyEnough(CurrencyType::Gems, 4));
    for (auto c : {CurrencyType::Money, CurrencyType::Free, CurrencyType::TokenDoublers, CurrencyType::Ads})
        EXPECT_TRUE(g.IsCurrencyEnough(c, 1'000'000));
    EXPECT_TRUE(g.Runes.has_value() && g.Runes->empty());
    EXPECT_TRUE(g.Books.has_value() && g.Books->empty());

    GameResources wire;  // the reader's form holds nothing
    EXPECT_FALSE(wire.Gold.HasValue());
    EXPECT_FALSE(wire.Runes.has_value());
}

TEST(GameResourcesTest, StacksAreFoundByMemberNameNotByValue) {
    GameResources g(0, 0, 0);
    g.Runes->emplace_back(TypeRuneModel(0, 9));  // universal
    EXPECT_EQ(g.GetRunes(CardStandIn::Rarity::Common), 0) << "rarity Common (0) must not find the universal stack";
    EXPECT_EQ(g.GetRunes(RuneType::Universal), 9);

    g.Runes->emplace_back(TypeRuneModel(1, 4));   // Common
    g.Runes->emplace_back(TypeRuneModel(6, 2));   // Rome
    g.Runes->emplace_back(TypeRuneModel(6, 50));  // a second Rome stack is never used
    g.Runes->emplace_back(TypeRuneModel(12, 8));  // a kind without a name
    EXPECT_EQ(g.GetRunes(CardStandIn::Rarity::Common), 4);
    EXPECT_EQ(g.GetRunes(CardStandIn::Nation::Rome), 2);
    EXPECT_EQ(g.GetRunes(static_cast<CardStandIn::Rarity>(12)), 8) << "unnamed values match as their number";
    EXPECT_EQ(g.GetRunes(CardStandIn::Nation::Greek), 0);

    // On success this points at a stack, here the first Rome one with 2. On failure it is reset to
    // null, even though it still held the stack from the call before.
    TypeRuneModel* stack = nullptr;
    ASSERT_TRUE(g.TryGetRuneModel(CardStandIn::Nation::Rome, stack));
    EXPECT_EQ(stack->Amount, 2);
    EXPECT_FALSE(g.TryGetRuneModel(RuneType::Hun, stack));
    EXPECT_EQ(stack, nullptr);

    g.Books->emplace_back(TypeBookModel(0, 3));
    EXPECT_EQ(g.GetBooks(RuneType::Universal), 3) << "books may be asked for with a rune kind";
    EXPECT_EQ(g.GetBooks(BookType::Rome), 0);
}

TEST(GameResourcesTest, SpendRunesClampsAndRaisesAtOnce) {
    struct Case {
        int32_t held;
        int32_t spend;
        int32_t left;
        int32_t raised;
    };
    // What is raised is the real change: asking 10 of 4 takes 4 and reports -4, unlike a counter's
    // Spend. A negative request takes nothing but still raises, with 0.
    for (const auto& c : {Case{4, 10, 0, -4}, Case{4, -3, 4, 0}, Case{4, 3, 1, -3}}) {
        GameResources g(0, 0, 0);
        g.Runes->emplace_back(TypeRuneModel(static_cast<int32_t>(RuneType::Epic), c.held));
        std::vector<std::pair<RuneType, int32_t>> seen;
        g.OnRunesChange.Subscribe([&](RuneType t, int32_t v) { seen.emplace_back(t, v); });
        g.SpendRunes(CardStandIn::Rarity::Epic, c.spend);
        EXPECT_EQ((*g.Runes)[0]->Amount, c.left);
        ASSERT_EQ(seen.size(), 1u);
        // The subscriber gets the rune kind, not the card rarity that was used to ask for it.
        EXPECT_EQ(seen[0].first, RuneType::Epic);
        EXPECT_EQ(seen[0].second, c.raised);
    }
    GameResources g(0, 0, 0);
    int raised = 0;
    g.OnBooksChange.Subscribe([&](BookType, int32_t) { ++raised; });
    g.SpendBooks(BookType::Hero, 5);
    EXPECT_EQ(raised, 0) << "no stack: nothing at all";
}

TEST(GameResourcesTest, NullStackArrayIsAFaultNotAnEmptyResult) {
    GameResources wire;
    // A result of 0 means that the array exists but has no such stack. Here Runes is null, so the
    // call throws instead.
    EXPECT_THROW((void)wire.GetRunes(RuneType::Rome), NullReferenceError);
}
