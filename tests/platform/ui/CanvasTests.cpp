/*
 * Tests how screen UI is scaled, sorted, grouped, laid out and mapped to pixels. The scaler tests
 * need no scene; the others build a small tree of objects in a Rig. Layout tests call
 * LayoutScreenCanvases to size the canvases and then CollectCanvasGraphics to see what would be
 * drawn. Group values are checked on objects directly and again on the collected graphics, which
 * must agree with them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/ScreenRect.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Halvrek::UI {
namespace {

TEST(CanvasScalerTest, MatchModeFollowsTheAspectBand) {
    struct Case {
        int w, h;
        ScreenMatchMode expected;
    };
    // The band from 1.7 to 1.8 includes both ends, and aspects outside it on either side use
    // Expand.
    const Case cases[] = {
        {1920, 1080, ScreenMatchMode::MatchWidthOrHeight}, // about 1.78
        {2340, 1080, ScreenMatchMode::Expand},             // 19.5:9
        {1024, 768, ScreenMatchMode::Expand},              // 4:3
        {1700, 1000, ScreenMatchMode::MatchWidthOrHeight}, // exactly 1.7
        {1800, 1000, ScreenMatchMode::MatchWidthOrHeight}, // exactly 1.8
        {1600, 1000, ScreenMatchMode::Expand},
        {1900, 1000, ScreenMatchMode::Expand},
    };
    for (const auto& c : cases) {
        CanvasScaler scaler;
        // Starts away from 0.5, so the value checked below must have been set by AdaptToAspect.
        scaler.matchWidthOrHeight = 0;
        scaler.AdaptToAspect(static_cast<float>(c.w) / static_cast<float>(c.h));
        EXPECT_EQ(scaler.screenMatchMode, c.expected) << c.w << "x" << c.h;
        if (c.expected == ScreenMatchMode::MatchWidthOrHeight) {
            EXPECT_EQ(scaler.matchWidthOrHeight, 0.5f);
        }
    }
}

TEST(CanvasScalerTest, ScaleFactorPerMode) {
    CanvasScaler s;
    s.referenceResolution = {1920, 1080};
    s.screenMatchMode = ScreenMatchMode::Expand;
    // The width ratio is 2400 / 1920 = 1.25 and the height ratio 1440 / 1080 = 1.333. Expand takes
    // the smaller, which leaves a canvas 1440 / 1.25 = 1152 units high; Shrink takes the larger.
    EXPECT_FLOAT_EQ(s.ScaleFactor(2400, 1440), 1.25f);
    EXPECT_NEAR(s.CanvasSize(2400, 1440).y, 1152, 1e-3f);
    s.screenMatchMode = ScreenMatchMode::Shrink;
    EXPECT_NEAR(s.ScaleFactor(2400, 1440), 1.3333333f, 1e-5f);
    s.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    s.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(s.ScaleFactor(2400, 1440), 1.2909944f, 1e-5f); // sqrt(1.25 * 4 / 3)
    // The ratios are 2 and 0.5. Blending is geometric, sqrt(2 * 0.5) = 1, where an arithmetic mean
    // would give 1.25.
    EXPECT_NEAR(s.ScaleFactor(3840, 540), 1.0f, 1e-5f);        // twice as wide, half as tall
    // At 1 the height ratio alone decides.
    s.matchWidthOrHeight = 1;
    EXPECT_NEAR(s.ScaleFactor(2400, 1440), 1.3333333f, 1e-5f);
}

TEST(CanvasTest, NestedSortOrderAndGroups) {
    Testing::Rig rig;
    auto& root = rig.Ui("Root");
    auto& rootCanvas = root.AddComponent<Canvas>();
    rootCanvas.sortingOrder = 5;
    auto& panel = rig.Ui("Panel", &root);
    auto& nested = panel.AddComponent<Canvas>();
    nested.sortingOrder = 40;
    auto& button = rig.Ui("Button", &panel);
    EXPECT_EQ(Canvas::Of(button), &nested);
    // Without overrideSorting a nested canvas takes the root's order, and its own 40 is ignored.
    EXPECT_EQ(nested.EffectiveSortingOrder(), 5);
    nested.overrideSorting = true;
    EXPECT_EQ(nested.EffectiveSortingOrder(), 40);

    auto& outer = root.AddComponent<CanvasGroup>();
    auto& inner = panel.AddComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    inner.alpha = 0.5f;
    // Alphas multiply down the tree: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button), 0.25f);
    outer.interactable = false;
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(button));
    // Cuts off the groups above, so the outer group's interactable = false and its alpha no longer
    // reach the button.
    inner.ignoreParentGroups = true;
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(button));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button), 0.5f);
    inner.blocksRaycasts = false;
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(button));
    // A disabled group takes no part, and neither does its ignoreParentGroups, so the outer
    // group's interactable = false applies again.
    inner.SetEnabled(false);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(button));
}

// The layout keeps the canvases it found while the tree keeps its shape: each change of the tree after a
// first layout must still be seen by the next one (laid out to the screen, drawn, or no longer drawn).
TEST(CanvasLayoutTest, TheKeptCanvasesFollowEveryChangeOfTheTree) {
    struct Case {
        const char* change;
        // Changes the tree after the first layout; the object whose canvas rectangle is then checked.
        std::function<Engine::GameObject*(Testing::Rig&, Engine::GameObject& first)> apply;
        bool laidOut;   // its rectangle is the screen's
        size_t drawn;   // graphics collected in all
    };
    // Adds one graphic under the parent, so the drawn counts equal the number of images in the
    // tree.
    const auto withImage = [](Testing::Rig& rig, Engine::GameObject& parent) -> Engine::GameObject& {
        auto& o = rig.Ui("Image", &parent);
        o.AddComponent<Image>();
        return o;
    };
    const Case cases[] = {
        {"a new canvas", [&](Testing::Rig& rig, Engine::GameObject&) {
             auto& c = rig.Ui("Second");
             c.AddComponent<Canvas>();
             withImage(rig, c);
             return &c;
         }, true, 2},
        {"a canvas added to an existing object", [&](Testing::Rig& rig, Engine::GameObject&) {
             auto& c = rig.Ui("Plain");
             withImage(rig, c);
             c.AddComponent<Canvas>();
             return &c;
         }, true, 2},
        {"a copy of the canvas", [&](Testing::Rig& rig, Engine::GameObject& first) {
             // The copy brings the child image along, which gives the second graphic.
             return &rig.world.Instantiate(first);
         }, true, 2},
        {"a root canvas moved under another", [&](Testing::Rig& rig, Engine::GameObject& first) {
             auto& c = rig.Ui("Second");
             c.AddComponent<Canvas>();
             withImage(rig, c);
             Testing::Rig::RectOf(c).sizeDelta = {10, 10};
             // Lays out once while the canvas is still a root, so that whatever the layout keeps
             // knows it as one before the move.
             LayoutScreenCanvases(rig.world);
             c.transform().SetParent(&first.transform());
             // Undoes the screen size given by that layout. If the canvas were still treated as a
             // root, the next layout would stretch it to 800 x 600 again.
             Testing::Rig::RectOf(c).sizeDelta = {10, 10};
             return &c;
         }, false, 2},
        {"a canvas added to an object there before", [&](Testing::Rig& rig, Engine::GameObject&) {
             // This object existed during the first layout without a canvas, so just its component
             // is new, not the object.
             Engine::GameObject* spare = rig.world.Find("Spare");
             withImage(rig, *spare);
             spare->AddComponent<Canvas>();
             return spare;
         }, true, 2},
        {"a nested canvas moved out to the root", [&](Testing::Rig& rig, Engine::GameObject& first) {
             auto& c = rig.Ui("Nested", &first);
             c.AddComponent<Canvas>();
             withImage(rig, c);
             // The reverse of the earlier move: the canvas is first seen as nested, then becomes a
             // root and must receive the screen size.
             LayoutScreenCanvases(rig.world);
             c.transform().SetParent(nullptr);
             return &c;
         }, true, 2},
        {"the canvas destroyed", [&](Testing::Rig& rig, Engine::GameObject& first) {
             rig.world.Destroy(first);
             // Null tells the loop below to skip the size check, as there is no object left to
             // measure.
             return static_cast<Engine::GameObject*>(nullptr);
         }, false, 0},
    };
    for (const Case& c : cases) {
        Testing::Rig rig;
        rig.world.screen.SetResolution(800, 600, true);
        auto& first = rig.Ui("First");
        first.AddComponent<Canvas>();
        withImage(rig, first);
        rig.Ui("Spare");
        LayoutScreenCanvases(rig.world);
        // Fixes the starting point at one graphic, so the count after the change shows what the
        // change did.
        ASSERT_EQ(CollectCanvasGraphics(rig.world, nullptr).size(), 1u);
        Engine::GameObject* checked = c.apply(rig, first);
        LayoutScreenCanvases(rig.world);
        if (checked) {
            const Engine::Vector2 size = Testing::Rig::RectOf(*checked).sizeDelta;
            EXPECT_EQ(size.x == 800 && size.y == 600, c.laidOut) << c.change << ": " << size.x << " x " << size.y;
        }
        EXPECT_EQ(CollectCanvasGraphics(rig.world, nullptr).size(), c.drawn) << c.change;
    }
}

// The collected graphics carry the alpha and raycast blocking that their groups give them, groups above
// the canvas and a sibling past a grouped branch included.
TEST(CanvasLayoutTest, CollectedGraphicsTakeTheirGroupsAlphaAndBlocking) {
    // The defaults are neutral, so a case such as Group{0.3f} changes the alpha and nothing else.
    struct Group {
        float alpha = 1;
        bool blocks = true, ignoreParents = false, enabled = true;
    };
    struct Case {
        const char* name;
        // An empty optional means the object gets no CanvasGroup at all, which differs from having
        // a disabled one.
        std::optional<Group> scene, root, panel, button;
    };
    // In "every level" the button ends at 0.9 * 0.7 * 0.3 * 0.6 = 0.1134 and does not block, while
    // the side object skips the panel and gets 0.9 * 0.7 = 0.63. In "a disabled group" the panel
    // drops out, leaving the button 0.7 * 0.4 = 0.28.
    const Case cases[] = {
        {"none", {}, {}, {}, {}},
        {"above the canvas", Group{0.3f}, {}, {}, {}},
        {"every level", Group{0.9f}, Group{0.7f}, Group{0.3f, false}, Group{0.6f}},
        {"the button ignores its parents", Group{0.5f, false}, {}, Group{0.3f}, Group{0.7f, true, true}},
        {"the panel ignores its parents", Group{0.5f, false}, Group{0.7f}, Group{0.3f, true, true}, {}},
        {"a disabled group", {}, Group{0.7f}, Group{0.1f, false, true, false}, Group{0.4f}},
    };
    for (const Case& c : cases) {
        Testing::Rig rig;
        rig.world.screen.SetResolution(800, 600, true);
        auto& scene = rig.Ui("Scene");
        auto& root = rig.Ui("Root", &scene);
        root.AddComponent<Canvas>();
        auto& panel = rig.Ui("Panel", &root);
        auto& button = rig.Ui("Button", &panel);
        button.AddComponent<Image>();
        // Sits beside the panel, so values gathered inside the panel's branch must not carry over
        // to it.
        auto& side = rig.Ui("Side", &root);
        side.AddComponent<Image>();
        const std::pair<Engine::GameObject*, const std::optional<Group>*> placed[] = {
            {&scene, &c.scene}, {&root, &c.root}, {&panel, &c.panel}, {&button, &c.button}};
        for (const auto& [object, group] : placed) {
            if (!*group) continue;
            auto& g = object->AddComponent<CanvasGroup>();
            g.alpha = (*group)->alpha;
            g.blocksRaycasts = (*group)->blocks;
            g.ignoreParentGroups = (*group)->ignoreParents;
            g.SetEnabled((*group)->enabled);
        }
        LayoutScreenCanvases(rig.world);
        const auto graphics = CollectCanvasGraphics(rig.world, nullptr);
        ASSERT_EQ(graphics.size(), 2u) << c.name;
        for (const CanvasGraphic& g : graphics) {
            const Engine::GameObject& o = g.graphic->gameObject();
            // An exact comparison of floats: the collector has to arrive at the very same value as
            // EffectiveAlpha, so multiplying the alphas in another order could fail here through
            // rounding.
            EXPECT_EQ(g.alpha, CanvasGroup::EffectiveAlpha(o)) << c.name << ": " << o.name();
            EXPECT_EQ(g.blocksRaycasts, CanvasGroup::EffectiveBlocksRaycasts(o)) << c.name << ": " << o.name();
        }
    }
}

TEST(ScreenRectTest, OverlayAndThroughTheMainCamera) {
    Testing::Rig rig;
    rig.world.screen.SetResolution(1920, 1080, true);
    auto& rect = Testing::Rig::RectOf(rig.Ui("Badge"));
    rect.sizeDelta = {200, 100};
    rect.SetAnchoredPosition({960, 540});
    // With no camera the rectangle is in screen pixels already: 200 x 100 centred on (960, 540)
    // starts at (860, 490).
    EXPECT_EQ(ScreenRectOf(rect, nullptr), (Engine::Rect{860, 490, 200, 100}));

    auto& cam = rig.world.CreateGameObject("Camera");
    // MainCamera is looked up through this tag.
    cam.tag = "MainCamera";
    auto& camera = cam.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    // The orthographic size is half the visible height, so 1080 units cover 1080 pixels.
    camera.orthographicSize = 540; // one world unit per pixel, centred on the origin
    // Centred on the camera's axis and 10 units in front of it, the rectangle lands in the middle
    // of the screen and gives the same numbers as the overlay case.
    rect.SetLocalPosition({0, 0, 10});
    const Engine::Rect r = ScreenRectOf(rect, rig.world.MainCamera());
    EXPECT_NEAR(r.x, 860, 1e-2f);
    EXPECT_NEAR(r.y, 490, 1e-2f);
    EXPECT_NEAR(r.width, 200, 1e-2f);
    EXPECT_NEAR(r.height, 100, 1e-2f);
    // The object's scale counts as well: 200 * 2 = 400 pixels wide.
    rect.SetLocalScale({2, 2, 1});
    EXPECT_NEAR(ScreenRectOf(rect, &camera).width, 400, 1e-2f);
}

} // namespace
} // namespace Halvrek::UI
