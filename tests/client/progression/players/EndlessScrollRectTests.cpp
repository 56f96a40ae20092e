/*
 * Moves a list's content by hand and checks how the endless scroll component answers, mostly
 * through item positions, sibling order, movement type and the grid's state. List builds the view,
 * and each ScrollContentTo sets the content's position and then raises the scroll event that makes
 * the component react. Within its limits the component moves items by a whole cycle to the other
 * end; beyond them a vertical list turns elastic and hands the layout back to the grid until it
 * has returned. In the tests the log capture is created before the component, because set-up
 * errors are logged as soon as it is added.
 */
#include <gtest/gtest.h>

#include "client/progression/players/EndlessScrollRect.h"
#include "platform/log/EngineLog.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Halvrek::Client {
namespace {

using Engine::RectTransform;
using Engine::Vector2;
using Movement = UI::ScrollRect::MovementType;

// A viewport with a scroll view and a content holding `count` items 100 units apart along the axis,
// centred on the viewport: 450, 350, ..., -450 for ten items.
struct List {
    // The objects and components below are created from this rig in declaration order, so it has
    // to stay first.
    UI::Testing::Rig rig;
    Engine::GameObject& view = rig.Ui("View");
    Engine::GameObject& content = rig.Ui("Content", &view);
    UI::ScrollRect& scroll = view.AddComponent<UI::ScrollRect>();
    UI::GridLayoutGroup& grid = content.AddComponent<UI::GridLayoutGroup>();
    std::vector<RectTransform*> items;
    EndlessScrollRect* endless = nullptr;

    explicit List(bool vertical, int count = 10) {
        scroll.content = &RectOf(content);
        scroll.vertical = vertical;
        scroll.horizontal = !vertical;
        for (int i = 0; i < count; ++i) {
            auto& item = RectOf(rig.Ui(("Item" + std::to_string(i)).c_str(), &content));
            // Item i stands at 450 - 100 * i, so item 9 is at -450. A horizontal list uses the
            // negated value, which puts item 0 at -450 and item 9 at +450. The start does not
            // depend on the count: a single item stands at 450.
            const float at = 450.0f - 100.0f * static_cast<float>(i);
            item.SetAnchoredPosition(vertical ? Vector2{0, at} : Vector2{-at, 0});
            items.push_back(&item);
        }
        // Added last, since adding it sets it up at once: the scroll view must already have its
        // content and axis, and the items must be in place.
        endless = &view.AddComponent<EndlessScrollRect>();
    }
    static RectTransform& RectOf(Engine::GameObject& o) { return UI::Testing::Rig::RectOf(o); }
    void ScrollContentTo(float x, float y) {
        RectOf(content).SetAnchoredPosition({x, y});
        // The event carries an empty value; what differs between two calls is the content's
        // position set just before.
        scroll.onValueChanged.Invoke({});
    }
    // Cuts the four letters of "Item" from each name. The result is readable for up to ten items,
    // where each one gives a single digit.
    [[nodiscard]] std::string ChildOrder() const {
        std::string order;
        for (auto* child : RectOf(content).children()) order += child->gameObject().name().substr(4);
        return order;
    }
};

TEST(EndlessScrollRect, AVerticalItemPastTheMarginMovesOneCycleAndReportsItsIndex) {
    Log::ScopedLogCapture log;
    List list(true);
    std::vector<int> next, previous;
    list.endless->NextItemShowed.AddListener([&](int i) { next.push_back(i); });
    list.endless->PreviousItemShowed.AddListener([&](int i) { previous.push_back(i); });
    EXPECT_EQ(list.scroll.movementType, Movement::Unrestricted);

    // Up by 60: item 0 stands at 510, past the margin of 500, and moves down by 1000.
    list.ScrollContentTo(0, 60);
    // The spacing is 100, so ten items make a cycle of 1000 and the margin is half of that, 500.
    EXPECT_FLOAT_EQ(list.endless->RecordOffsetY(), 100);
    EXPECT_FLOAT_EQ(list.endless->DisableMarginY(), 500);
    EXPECT_FALSE(list.grid.enabled());
    // 450 - 1000 = -550 inside the content, which is -490 in the view with the content at 60. Item
    // 1 stands at 350 + 60 = 410 and stays.
    EXPECT_FLOAT_EQ(list.items[0]->anchoredPosition().y, -550);
    EXPECT_FLOAT_EQ(list.items[1]->anchoredPosition().y, 350);
    EXPECT_EQ(next, std::vector<int>{0});
    EXPECT_TRUE(previous.empty());
    // The last child goes to the front of the sibling order, so 9 leads although item 0 is the one
    // that moved on screen.
    EXPECT_EQ(list.ChildOrder(), "9012345678");

    // Down to -40: item 0 stands at -590 in the view, past -500, and comes back up; item 9 (-490) stays.
    list.ScrollContentTo(0, -40);
    EXPECT_FLOAT_EQ(list.items[0]->anchoredPosition().y, 450);
    EXPECT_EQ(previous, std::vector<int>{0});
    EXPECT_EQ(list.ChildOrder(), "0123456789");
}

TEST(EndlessScrollRect, DraggedPastTheTopTheListTurnsElasticUntilReleased) {
    Log::ScopedLogCapture log;
    List list(true);
    // Neither end uses this corner, so finding UpperLeft afterwards shows that the component set
    // it.
    list.grid.startCorner = UI::GridLayoutGroup::Corner::LowerRight;
    const int rebuilds = list.grid.rebuilds();
    // Far enough to leave the endless state; -800, used in a later test, is not.
    list.ScrollContentTo(0, -950);
    EXPECT_EQ(list.scroll.movementType, Movement::Elastic);
    EXPECT_TRUE(list.grid.enabled());
    EXPECT_EQ(list.grid.startCorner, UI::GridLayoutGroup::Corner::UpperLeft);
    EXPECT_GT(list.grid.rebuilds(), rebuilds) << "switching the grid on lays the items out again";
    EXPECT_TRUE(list.endless->DisableScroll);
    EXPECT_TRUE(list.endless->IsTopPosition());
    const auto entries = log.Entries();
    // Keeps `size() - 2` from wrapping round below. Only the last two messages are compared, so
    // earlier ones do not matter.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[entries.size() - 2].text, "Position Unrestricted = -950; Is top = True; Is bottom = False");
    EXPECT_EQ(entries.back().text, "Switch to elastic");

    // Not yet back at 180: still elastic.
    list.ScrollContentTo(0, 100);
    EXPECT_EQ(list.scroll.movementType, Movement::Elastic);
    list.ScrollContentTo(0, 200);
    EXPECT_EQ(list.scroll.movementType, Movement::Unrestricted);
    EXPECT_FALSE(list.grid.enabled());
    EXPECT_FALSE(list.endless->DisableScroll);
    EXPECT_FALSE(list.endless->IsTopPosition());
}

TEST(EndlessScrollRect, PastTheBottomTheGridStartsFromTheLowerLeftUntilBackAtZero) {
    Log::ScopedLogCapture log;
    List list(true);
    // The opposite end has its own corner and its own way back: the list is released only when the
    // content has come down to 0, so 1 is still elastic, whereas the top end is released on the
    // way up.
    list.ScrollContentTo(0, 7614);
    EXPECT_EQ(list.scroll.movementType, Movement::Elastic);
    EXPECT_EQ(list.grid.startCorner, UI::GridLayoutGroup::Corner::LowerLeft);
    EXPECT_TRUE(list.endless->IsBottomPosition());
    list.ScrollContentTo(0, 1);
    EXPECT_EQ(list.scroll.movementType, Movement::Elastic);
    list.ScrollContentTo(0, 0);
    EXPECT_EQ(list.scroll.movementType, Movement::Unrestricted);
    EXPECT_FALSE(list.endless->IsBottomPosition());
}

TEST(EndlessScrollRect, BelowTheWrapStopItemsStayButTheListStaysUnrestricted) {
    Log::ScopedLogCapture log;
    List list(true);
    int wraps = 0;
    list.endless->PreviousItemShowed.AddListener([&](int) { ++wraps; });
    // Item 9 would stand at -450 - 800 = -1250 in the view, well past the margin of -500, and
    // still must not wrap: wrapping stops before the list turns elastic.
    list.ScrollContentTo(0, -800);
    EXPECT_EQ(list.scroll.movementType, Movement::Unrestricted);
    EXPECT_TRUE(list.endless->DisableScroll);
    EXPECT_EQ(wraps, 0);
    EXPECT_FLOAT_EQ(list.items[9]->anchoredPosition().y, -450);
}

TEST(EndlessScrollRect, AHorizontalListWrapsAndNeverLeavesTheEndlessState) {
    Log::ScopedLogCapture log;
    List list(false);
    list.endless->_threshold = 20;
    // Item 9 stands at +450; content moved right by 60 puts it at 510, inside margin + threshold (520).
    list.ScrollContentTo(60, 0);
    EXPECT_FLOAT_EQ(list.items[9]->anchoredPosition().x, 450);
    // 450 + 80 = 530 passes 520, so the item moves back by one cycle: 450 - 1000 = -550.
    list.ScrollContentTo(80, 0);
    EXPECT_FLOAT_EQ(list.items[9]->anchoredPosition().x, -550);
    EXPECT_EQ(list.ChildOrder(), "9012345678");
    EXPECT_EQ(list.scroll.movementType, Movement::Unrestricted);
    EXPECT_FALSE(list.grid.enabled());
    list.endless->DisableScroll = true; // vertical wrapping only
    // -550 - 80 = -630 is past -520 on the other side, so the item returns to 450 although
    // DisableScroll is set.
    list.ScrollContentTo(-80, 0);
    EXPECT_FLOAT_EQ(list.items[9]->anchoredPosition().x, 450);
}

TEST(EndlessScrollRect, SetNewItemsReplacesTheChildrenAndKeepsTheMeasurements) {
    Log::ScopedLogCapture log;
    List list(true);
    // A scroll on the original items, spaced 100 apart, so their measurements are in place before
    // the swap.
    list.ScrollContentTo(0, 10);
    std::vector<RectTransform*> fresh;
    for (int i = 0; i < 3; ++i) {
        auto& item = List::RectOf(list.rig.Ui("New"));
        // Spaced 300 apart on purpose: an offset still at 100 after the swap shows that the new
        // items were not measured.
        item.SetAnchoredPosition({0, 300.0f * static_cast<float>(i)});
        fresh.push_back(&item);
    }
    Engine::GameObject& old = list.items[0]->gameObject();
    list.endless->SetNewItems(fresh);
    EXPECT_TRUE(old.IsDestroyed());
    // The new items were created outside the content, so three children mean that they were
    // attached and the ten old ones removed.
    EXPECT_EQ(List::RectOf(list.content).childCount(), 3u);
    EXPECT_EQ(list.endless->Items(), fresh);
    EXPECT_FLOAT_EQ(list.endless->RecordOffsetY(), 100) << "later item sets keep the first measurement";
}

TEST(EndlessScrollRect, WithoutAScrollViewItStaysInertAndWithOneItemAScrollDoesNothing) {
    Log::ScopedLogCapture log;
    UI::Testing::Rig rig;
    auto& lone = rig.Ui("Lone");
    auto& endless = lone.AddComponent<EndlessScrollRect>();
    EXPECT_EQ(log.Count(Log::LogLevel::Error), 1u);
    // With no scroll view there is no event to raise, so the handler is called directly; it has to
    // return without touching anything.
    endless.OnScroll({});
    EXPECT_TRUE(endless.Items().empty());

    List single(true, 1);
    // The item would stand at 1350 in the view, yet it stays: a single item gives no spacing to
    // measure, which leaves the margin at 0.
    single.ScrollContentTo(0, 900);
    EXPECT_FLOAT_EQ(single.items[0]->anchoredPosition().y, 450);
    EXPECT_FLOAT_EQ(single.endless->DisableMarginY(), 0);
}

TEST(EndlessScrollRect, BothDirectionsAreReportedButStillSetUp) {
    Log::ScopedLogCapture log;
    UI::Testing::Rig rig;
    auto& view = rig.Ui("View");
    auto& content = rig.Ui("Content", &view);
    auto& scroll = view.AddComponent<UI::ScrollRect>();
    scroll.content = &UI::Testing::Rig::RectOf(content);
    scroll.horizontal = scroll.vertical = true;
    rig.Ui("A", &content);
    auto& endless = view.AddComponent<EndlessScrollRect>();
    // Exactly one error, and the set-up goes on: the item is collected and the movement becomes
    // unrestricted.
    EXPECT_EQ(log.Count(Log::LogLevel::Error), 1u);
    EXPECT_EQ(endless.Items().size(), 1u);
    EXPECT_EQ(scroll.movementType, Movement::Unrestricted);
}

} // namespace
} // namespace Halvrek::Client
