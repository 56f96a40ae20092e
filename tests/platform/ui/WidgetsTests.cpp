/*
 * Checks the UI widgets, scrolling, layout groups and tweens through their effects: listener
 * calls, anchored positions, sizes and colours. Each test, or each scrolling case, builds its
 * objects in a fresh rig, so nothing is shared between them. Expected positions are worked out
 * from the rectangles' sizes and pivots. Some results come straight from a setter, while others
 * need a rebuild, the world's update passes or a frame of the loop first.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UITweens.h"
#include "platform/ui/Widgets.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Halvrek::UI {
namespace {

TEST(ButtonTest, ListenersRunOnlyWhenInteractable) {
    Testing::Rig rig;
    auto& root = rig.Ui("Root");
    auto& group = root.AddComponent<CanvasGroup>();
    auto& o = rig.Ui("Button", &root);
    auto& button = o.AddComponent<Button>();
    std::vector<int> calls;
    // The returned id is what RemoveListener takes later to drop this listener and leave the
    // second.
    const int first = button.onClick.AddListener([&] { calls.push_back(1); });
    button.onClick.AddListener([&] { calls.push_back(2); });
    EXPECT_TRUE(button.Press());
    button.onClick.RemoveListener(first);
    EXPECT_TRUE(button.Press());
    // The first press runs both listeners in the order they were added (1, 2); the second finds
    // just the remaining one (2).
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));

    // One way to block a button and its reverse. The undo matters because the cases share one
    // button, and a block left behind would hide what the next case does.
    struct Block {
        const char* why;
        std::function<void()> apply, undo;
    };
    const Block blocks[] = {
        {"flag", [&] { button.interactable = false; }, [&] { button.interactable = true; }},
        {"group", [&] { group.interactable = false; }, [&] { group.interactable = true; }},
        {"inactive parent", [&] { root.SetActive(false); }, [&] { root.SetActive(true); }},
        {"disabled", [&] { button.SetEnabled(false); }, [&] { button.SetEnabled(true); }},
    };
    for (const auto& b : blocks) {
        b.apply();
        EXPECT_FALSE(button.Press()) << b.why;
        b.undo();
        // Asked without pressing, so that the listener count stays at 3 and the check after the
        // loop can show that no blocked press reached a listener.
        EXPECT_TRUE(button.IsInteractable()) << b.why;
    }
    EXPECT_EQ(calls.size(), 3u);
    button.onClick.RemoveAllListeners();
    EXPECT_EQ(button.onClick.GetListenerCount(), 0u);
}

TEST(ToggleSliderInput, ValuesAndNotifications) {
    Testing::Rig rig;
    auto& o = rig.Ui("Controls");
    auto& toggle = o.AddComponent<Toggle>();
    std::vector<bool> flips;
    toggle.onValueChanged.AddListener([&](bool on) { flips.push_back(on); });
    // The first call turns the toggle on and is told; the second changes nothing and is not. The
    // press turns it off and is told. The last call turns it on silently, which leaves two notices
    // but a toggle that is on.
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.Press();
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(flips, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle.isOn());

    auto& slider = o.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // 4.5 lies in the range and is told as it is. 42 is clamped to 10 and told; 11 is clamped to
    // 10 as well, which is no change, so it is not told. With whole numbers on, 2.6 becomes 3, and
    // 3 of 10 reads back as 0.3.
    slider.SetValue(4.5f);
    slider.SetValue(42);
    slider.SetValue(11);
    slider.wholeNumbers = true;
    slider.SetValue(2.6f);
    EXPECT_EQ(values, (std::vector<float>{4.5f, 10, 3}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.3f);
    slider.SetNormalizedValue(0.5f);
    EXPECT_EQ(slider.value(), 5);

    auto& input = o.AddComponent<InputField>();
    input.characterLimit = 4;
    std::vector<std::string> texts;
    input.onValueChanged.AddListener([&](const std::string& t) { texts.push_back(t); });
    std::string ended;
    input.onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    // With a limit of 4, "ab" leaves room for two more characters. "c" and "é" take them, and
    // "xyz" is cut off. The result has four characters in five bytes, so a limit counted in bytes
    // would have split or dropped the "é".
    input.Type("ab");
    input.Type("c\xC3\xA9xyz"); // é counts as one character
    input.EndEdit();
    EXPECT_EQ(texts, (std::vector<std::string>{"ab", "abc\xC3\xA9"}));
    EXPECT_EQ(ended, "abc\xC3\xA9");
    input.interactable = false;
    EXPECT_FALSE(input.Type("q"));
}

// A slider's bar draws its value: set with or without listeners, clamped, and in a copy the copy's bar.
TEST(ToggleSliderInput, TheSlidersBarFollowsItsValueAndACopyDrivesItsOwnBar) {
    Testing::Rig rig;
    auto& o = rig.Ui("Bar");
    auto& slider = o.AddComponent<Slider>();
    // With the minimum at 0 the bar shows value / 200: 50 gives 0.25 and 120 gives 0.6, while 500
    // is clamped to 200 and gives 1.
    slider.maxValue = 200;
    auto& fill = rig.Ui("Fill", &o).AddComponent<Image>();
    slider.fillImage = &fill;
    struct Case {
        float value;
        bool notify;
        float fill;
    };
    for (const Case c : {Case{50, true, 0.25f}, Case{0, false, 0}, Case{500, true, 1}, Case{120, false, 0.6f}}) {
        if (c.notify)
            slider.SetValue(c.value);
        else
            slider.SetValueWithoutNotify(c.value);
        EXPECT_FLOAT_EQ(fill.fillAmount, c.fill) << c.value;
        // The test never sets the image's type: giving the slider a value does it.
        EXPECT_EQ(fill.type, ImageType::Filled);
    }
    // The fill is a child of the copied object, so the copy's reference must lead to the copied
    // child and not to the original image.
    Engine::GameObject& copy = rig.world.Instantiate(o);
    auto* copied = copy.GetComponent<Slider>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->fillImage, &fill);
    // 20 of 200 fills the copy's bar to 0.1. The original keeps the 0.6 from the last case above.
    copied->SetValue(20);
    EXPECT_FLOAT_EQ(copied->fillImage->fillAmount, 0.1f);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.6f);
}

TEST(TextImage, RichTextAndFill) {
    Testing::Rig rig;
    auto& o = rig.Ui("Label");
    auto& text = o.AddComponent<Text>();
    // The plain text drops the tags and keeps what stands between them. With rich text off, the
    // tags are ordinary characters and stay.
    text.text = "<b>Win</b> <color=#ff0>+30</color>";
    EXPECT_EQ(text.PlainText(), "Win +30");
    text.richText = false;
    EXPECT_EQ(text.PlainText(), text.text);
    auto& image = rig.Ui("Bar").AddComponent<Image>();
    // Fill amounts are held to 0..1 from both sides: 1.5 becomes 1 and -1 becomes 0.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount, 1.0f);
    image.SetFillAmount(-1);
    EXPECT_EQ(image.fillAmount, 0.0f);
}

// Normalised 1 puts the content's top (or left) edge on the viewport's and 0 its far edge, whatever the
// pivots; content that fits rests at its start.
TEST(ScrollRectTest, NormalisedPositionMovesTheContentBetweenItsEdges) {
    struct Case {
        const char* what;
        bool vertical;
        Engine::Vector2 viewPivot, contentPivot;
        float contentLength;
        float set;
        float expected; // the content's anchored position along the axis
    };
    // The viewport is 400 long, so content of 1400 has 1000 to travel. With centred pivots the top
    // edges meet at 200 - 700 = -500 and the bottom edges at 500; a quarter up is 500 - 250 = 250.
    // Content of 100 rests at 200 - 50 = 150. Sideways the value runs from 0 at the left edge to 1
    // at the right, so short content rests at -200 + 50 = -150.
    const Case cases[] = {
        {"centred, top", true, {0.5f, 0.5f}, {0.5f, 0.5f}, 1400, 1, -500},
        {"centred, bottom", true, {0.5f, 0.5f}, {0.5f, 0.5f}, 1400, 0, 500},
        {"centred, a quarter up", true, {0.5f, 0.5f}, {0.5f, 0.5f}, 1400, 0.25f, 250},
        {"centred, past the top", true, {0.5f, 0.5f}, {0.5f, 0.5f}, 1400, 7, -500},
        {"top pivots, bottom", true, {0.5f, 1}, {0.5f, 1}, 1400, 0, 1000},
        {"short content, bottom asked", true, {0.5f, 0.5f}, {0.5f, 0.5f}, 100, 0, 150},
        {"centred, left", false, {0.5f, 0.5f}, {0.5f, 0.5f}, 1400, 0, 500},
        {"centred, right", false, {0.5f, 0.5f}, {0.5f, 0.5f}, 1400, 1, -500},
        {"left pivots, right", false, {0, 0.5f}, {0, 0.5f}, 1400, 1, -1000},
        {"short content, right asked", false, {0.5f, 0.5f}, {0.5f, 0.5f}, 100, 1, -150},
    };
    for (const Case& c : cases) {
        Testing::Rig rig;
        auto& view = rig.Ui("View");
        auto& viewRect = Testing::Rig::RectOf(view);
        // Across the scrolled axis both the viewport and the content measure 300, which leaves
        // nothing to travel there and an expected position of 0.
        viewRect.sizeDelta = c.vertical ? Engine::Vector2{300, 400} : Engine::Vector2{400, 300};
        viewRect.pivot = c.viewPivot;
        auto& content = rig.Ui("Content", &view);
        auto& contentRect = Testing::Rig::RectOf(content);
        contentRect.sizeDelta = c.vertical ? Engine::Vector2{300, c.contentLength} : Engine::Vector2{c.contentLength, 300};
        contentRect.pivot = c.contentPivot;
        auto& scroll = view.AddComponent<ScrollRect>();
        scroll.vertical = c.vertical;
        scroll.horizontal = !c.vertical;
        scroll.content = &contentRect;
        if (c.vertical)
            scroll.SetVerticalNormalizedPosition(c.set);
        else
            scroll.SetNormalizedPosition({c.set, 1});
        const Engine::Vector2 at = contentRect.anchoredPosition();
        EXPECT_FLOAT_EQ(c.vertical ? at.y : at.x, c.expected) << c.what;
        EXPECT_FLOAT_EQ(c.vertical ? at.x : at.y, 0) << c.what << ": the other axis stays";
        // Long content reads back the value asked for, clamped, so 7 becomes 1. Short content
        // reads back its start whatever was asked: 1 when vertical, 0 when horizontal.
        const float fitted = c.contentLength > 400 ? std::clamp(c.set, 0.0f, 1.0f) : (c.vertical ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(c.vertical ? scroll.verticalNormalizedPosition() : scroll.normalizedPosition().x, fitted) << c.what;
    }
}

TEST(ScrollRectTest, CentredContentLeftWhereItWasShowsItsMiddle) {
    Testing::Rig rig;
    auto& view = rig.Ui("View");
    Testing::Rig::RectOf(view).sizeDelta = {300, 400};
    auto& content = rig.Ui("Content", &view);
    Testing::Rig::RectOf(content).sizeDelta = {300, 1400};
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &Testing::Rig::RectOf(content);
    // No position was ever set, so both centres coincide. The start is where the top edges would
    // meet, 200 - 700 = -500, and the range is the spare length, 1400 - 400 = 1000.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(scroll.StartPosition().y, -500);
    EXPECT_FLOAT_EQ(scroll.Range().y, 1000);
}

// After the frame's updates a move or resize by anyone (a tween, a list's reload) is told to the listeners,
// once; content resting at its start that grows where it lay keeps its start on the viewport's.
TEST(ScrollRectTest, AfterTheFrameMovesAreToldAndGrownContentKeepsItsStart) {
    Testing::Rig rig;
    auto& view = rig.Ui("View");
    Testing::Rig::RectOf(view).sizeDelta = {300, 400};
    auto& content = rig.Ui("Content", &view);
    auto& rect = Testing::Rig::RectOf(content);
    rect.sizeDelta = {300, 100};
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &rect;
    int told = 0;
    scroll.onValueChanged.AddListener([&told](Vector2) { ++told; });
    // Runs the world's two update passes directly, updates before late updates, without the frame
    // loop.
    const auto frame = [&rig] {
        rig.world.RunUpdate();
        rig.world.RunLateUpdate();
    };
    // The bottom is asked for, but 100 fits into 400, so the content rests at the top: 200 - 50 =
    // 150.
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 150) << "content that fits rests at the top";
    frame();
    // The first frame may still report the setup above; counting starts from a settled state.
    told = 0;
    frame();
    EXPECT_EQ(told, 0) << "nothing moved";
    // The content grows around its centred pivot. Left at 150, its top would lie at 150 + 700 =
    // 850, far above the viewport's top at 200. Keeping the start moves it to 200 - 700 = -500,
    // and the resize and the move together make one notice.
    rect.sizeDelta.y = 1400;
    frame();
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -500) << "its top stays on the viewport's";
    EXPECT_EQ(told, 1);
    rect.SetAnchoredPosition({0, 0});
    frame();
    EXPECT_EQ(told, 2);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 0) << "a move is kept";
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);
    // The size and the position change together, so the content lies away from its start, which
    // for 2000 is at 200 - 1000 = -800. The frame after it settles this before the count is reset.
    rect.sizeDelta = {300, 2000};
    rect.SetAnchoredPosition({0, 100});
    frame();
    told = 0;
    // The anchored position stays at 100, yet listeners are told, because the normalised position
    // does change: from 1 - 900 / 1600 = 0.4375 to 1 - 1100 / 2000 = 0.45.
    rect.sizeDelta.y = 2400;
    frame();
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 100) << "scrolled away from its start, it stays where it was";
    EXPECT_EQ(told, 1);
}

TEST(ScrollRectTest, ACopyScrollsItsOwnContent) {
    Testing::Rig rig;
    auto& view = rig.Ui("View");
    Testing::Rig::RectOf(view).sizeDelta = {300, 400};
    auto& content = rig.Ui("Content", &view);
    Testing::Rig::RectOf(content).sizeDelta = {300, 1400};
    view.AddComponent<ScrollRect>().content = &Testing::Rig::RectOf(content);
    auto& copy = rig.world.Instantiate(view);
    auto* scroll = copy.GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The copy's reference has to lead to its own child. If it still led to the original's
    // content, the scroll below would move that one instead.
    ASSERT_EQ(scroll->content, copy.transform().GetChild(0));
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().y, 500);
    EXPECT_FLOAT_EQ(Testing::Rig::RectOf(content).anchoredPosition().y, 0);
}

TEST(LayoutTest, RebuildStacksActiveChildrenAndFitsTheContent) {
    Testing::Rig rig;
    auto& list = rig.Ui("List");
    auto& rect = Testing::Rig::RectOf(list);
    // With the pivot on the top edge, that edge stays at 0 while fitting changes the height, and
    // the rows are measured down from it.
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {200, 10};
    auto& layout = list.AddComponent<LayoutGroup>();
    layout.spacing = 10;
    // The order is left, right, top, bottom, so 20 goes above the rows and 30 below.
    layout.padding = {5, 5, 20, 30};
    layout.fitContent = true;
    const float heights[] = {50, 100, 70};
    std::vector<Engine::RectTransform*> rows;
    for (float h : heights) {
        auto& row = rig.Ui("Row", &list);
        Testing::Rig::RectOf(row).sizeDelta = {100, h};
        rows.push_back(&Testing::Rig::RectOf(row));
    }
    // An inactive row takes neither height nor spacing, so the third row follows the first after a
    // single gap.
    rows[1]->gameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    EXPECT_EQ(layout.rebuilds(), 1);
    EXPECT_FLOAT_EQ(rect.sizeDelta.y, 20 + 50 + 10 + 70 + 30);
    EXPECT_FLOAT_EQ(rows[0]->anchoredPosition().y, -45);  // top 0, padding 20, half of 50
    EXPECT_FLOAT_EQ(rows[2]->anchoredPosition().y, -115); // 20 + 50 + 10 + 35
    // The list is 200 wide and centred, so its left edge is at -100; then come 5 of padding and
    // half the row's width.
    EXPECT_FLOAT_EQ(rows[0]->anchoredPosition().x, -100 + 5 + 50);
}

TEST(UiTweens, FadeAndSize) {
    Testing::Rig rig;
    Engine::TweenManager tweens(rig.loop);
    auto& o = rig.Ui("Panel");
    auto& group = o.AddComponent<CanvasGroup>();
    auto& image = o.AddComponent<Image>();
    auto fade = DOFade(tweens, group, 0, 1);
    // The ease is set on the returned tween before the first frame runs, so it holds for the whole
    // tween.
    fade->ease = Engine::Ease::Linear;
    auto imageFade = DOFade(tweens, image, 0.5f, 1);
    imageFade->ease = Engine::Ease::InOutCubic;
    auto size = DOSizeDelta(tweens, Testing::Rig::RectOf(o), {300, 200}, 2);
    size->ease = Engine::Ease::Linear;
    rig.loop.RunFrame(0.25);
    // A quarter of a second takes the linear fade from 1 to 0.75. InOutCubic at 0.25 is 4 * 0.25^3
    // = 0.0625 of the way from 1 to 0.5. The resize is an eighth through its 2 seconds: 100 + 200
    // / 8 = 125.
    EXPECT_NEAR(group.alpha, 0.75f, 1e-5f);
    EXPECT_NEAR(image.color.a, 1 - 0.5f * 0.0625f, 1e-5f);
    EXPECT_NEAR(Testing::Rig::RectOf(o).sizeDelta.x, 125, 1e-3f);
    // One of the three tweens belongs to the group. Once it is killed, another frame leaves the
    // alpha where it stood.
    EXPECT_EQ(tweens.KillTweensOf(&group), 1);
    rig.loop.RunFrame(0.25);
    EXPECT_NEAR(group.alpha, 0.75f, 1e-5f);
}

TEST(GridLayoutGroupTest, LaysCellsOutFromItsStartCornerWhenSwitchedOn) {
    Testing::Rig rig;
    auto& grid = rig.Ui("Grid");
    auto& rect = Testing::Rig::RectOf(grid);
    rect.sizeDelta = {300, 300}; // centred pivot: x and y run from -150 to 150
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&Testing::Rig::RectOf(rig.Ui("Cell", &grid)));
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {100, 50};
    layout.spacing = {10, 20};
    layout.constraintCount = 2;
    // Switched off while the corner is chosen, so that switching on has to do the layout.
    layout.SetEnabled(false);
    layout.startCorner = GridLayoutGroup::Corner::UpperLeft;
    layout.SetEnabled(true);
    // The first centre lies half a cell in from the corner: -150 + 50 and 150 - 25. The next
    // column is 100 + 10 further right. With two columns the third cell starts a new row, 50 + 20
    // lower, at 55.
    EXPECT_EQ(cells[0]->anchoredPosition(), (Vector2{-100, 125}));
    EXPECT_EQ(cells[1]->anchoredPosition(), (Vector2{10, 125}));
    EXPECT_EQ(cells[2]->anchoredPosition(), (Vector2{-100, 55}));
    layout.SetEnabled(false);
    layout.startCorner = GridLayoutGroup::Corner::LowerRight;
    cells[0]->SetAnchoredPosition({});
    EXPECT_EQ(cells[0]->anchoredPosition(), (Vector2{})) << "a switched-off grid leaves its cells alone";
    layout.SetEnabled(true);
    // From the lower right corner the first cell is at 150 - 50 and -150 + 25, and rows go
    // upwards: -125 + 70 = -55.
    EXPECT_EQ(cells[0]->anchoredPosition(), (Vector2{100, -125}));
    EXPECT_EQ(cells[2]->anchoredPosition(), (Vector2{100, -55}));

    // Padding moves the start inward from the corner's own two edges only.
    layout.padding = {.left = 7, .right = 12, .top = 3, .bottom = 20};
    layout.Rebuild();
    // The lower right corner uses the right and bottom padding: 100 - 12 = 88 and -125 + 20 =
    // -105. The upper left one uses the other two: -100 + 7 = -93 and 125 - 3 = 122.
    EXPECT_EQ(cells[0]->anchoredPosition(), (Vector2{88, -105}));
    layout.startCorner = GridLayoutGroup::Corner::UpperLeft;
    layout.Rebuild();
    EXPECT_EQ(cells[0]->anchoredPosition(), (Vector2{-93, 122}));
    EXPECT_EQ(cells[1]->anchoredPosition(), (Vector2{17, 122}));
}

} // namespace
} // namespace Halvrek::UI
