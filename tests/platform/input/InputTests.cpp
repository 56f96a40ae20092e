/*
 * Feeds SDL events into the input pump and checks what reaches the widgets, the event system and
 * the engine's own input state. InputRig builds a world with one scaled canvas; its helpers place
 * widgets in canvas units and push events in window pixels. Pushing only queues an event, and
 * nothing reacts until Pump runs. Window rows count from the top, while the engine's positions
 * count from the bottom, so row 10 of the 100-pixel screen is y = 90. The tests go from clicks
 * through widgets and scrolling to resizing, touch and quitting.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/input/SdlInput.h"
#include "platform/render/SdlRenderer.h"
#include "platform/tasks/Clocks.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Input::Testing {
namespace {

// A 200 x 100 screen whose canvas asks for 400 x 200 units: half a pixel a unit, the canvas's centre at
// pixel (100, 50). Events go through SDL's own queue and the pump, as a window's would.
struct InputRig {
    InputRig() {
        // Must come before Open, since SDL reads the variable when its video part starts; the
        // dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        world.screen.SetResolution(200, 100, false);
        EXPECT_TRUE(input.Open());
        // Drops whatever opening has queued, so a test sees only the events it pushes itself.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        scaler = &canvas.AddComponent<UI::CanvasScaler>();
        scaler->referenceResolution = {400, 200};
        canvas.AddComponent<UI::Canvas>();
    }
    // Places an image of the given size at a position measured from the parent, with y upwards;
    // without a parent it goes on the canvas. The image is what a pointer can hit. Later siblings
    // lie on top of earlier ones.
    Engine::GameObject& Ui(const char* name, Engine::GameObject* parent, Engine::Vector2 at, Engine::Vector2 size) {
        Engine::GameObject& o = world.CreateUIObject(name);
        o.transform().SetParent(&(parent ? *parent : canvas).transform());
        auto& rect = RectOf(o);
        rect.SetAnchoredPosition(at);
        rect.sizeDelta = size;
        o.AddComponent<UI::Image>();
        return o;
    }
    // The cast holds for objects made by CreateUIObject, whose transforms are RectTransforms;
    // don't pass others.
    static Engine::RectTransform& RectOf(Engine::GameObject& o) { return static_cast<Engine::RectTransform&>(o.transform()); }

    // Window coordinates: from the top-left.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            // Relative motion is measured from the last event pushed, which is why the position is
            // also remembered for button events.
            e.motion.xrel = x - lastX;
            e.motion.yrel = y - lastY;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        lastX = x;
        lastY = y;
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&e);
    }
    // Press and release are handled in a single pump, so a click must not need a frame in between.
    void Click(int x, int y) {
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        EXPECT_TRUE(input.Pump());
    }
    // Integer steps may round on the way, but the last motion lands exactly on the target. From
    // 125 to 75 in 4 steps the pointer passes 113, 100 and 88.
    void Drag(int x, int y, int toX, int toY, int steps = 4) {
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        for (int i = 1; i <= steps; ++i) Mouse(SDL_MOUSEMOTION, x + (toX - x) * i / steps, y + (toY - y) * i / steps);
        Mouse(SDL_MOUSEBUTTONUP, toX, toY);
        EXPECT_TRUE(input.Pump());
    }

    // The order of the members matters: each one takes references to those above it, so they must
    // be built first and destroyed last.
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    EventSystem events{world};
    SdlInput input{world, events};
    Engine::GameObject& canvas = world.CreateUIObject("Canvas");
    UI::CanvasScaler* scaler = nullptr;
    int lastX = 0, lastY = 0;
};

// The button covers pixels 75..125 x rows 40..60.
TEST(InputClicks, ClickOnAButtonFiresItUnlessSomethingThatBlocksIsOnTop) {
    // The same full-size panel in several roles. BlockingPanel lies on top and takes the click,
    // the next two are on top but let it through, and OtherCanvasBelow takes hits but is sorted
    // under the button.
    enum Cover { None, BlockingPanel, PassThroughGroup, NotATarget, OtherCanvasBelow };
    for (Cover cover : {None, BlockingPanel, PassThroughGroup, NotATarget, OtherCanvasBelow}) {
        InputRig rig;
        auto& button = rig.Ui("Button", nullptr, {0, 0}, {100, 40}).AddComponent<UI::Button>();
        int clicks = 0, heard = 0;
        button.onClick.AddListener([&] { ++clicks; });
        // A sender other than the button adds 100, so a report from the wrong widget can't pass
        // for a click.
        rig.events.onClick = [&](Engine::Component& widget) { heard += &widget == &button ? 1 : 100; };
        if (cover != None) {
            Engine::GameObject* parent = nullptr;
            if (cover == OtherCanvasBelow) {
                parent = &rig.world.CreateUIObject("Low");
                // The lower sorting order puts this canvas underneath, although it is made later
                // than the main one.
                parent->AddComponent<UI::Canvas>().sortingOrder = -1;
            }
            auto& panel = rig.Ui("Panel", nullptr, {0, 0}, {400, 200});
            if (parent) panel.transform().SetParent(&parent->transform());
            auto& group = panel.AddComponent<UI::CanvasGroup>();
            group.blocksRaycasts = cover != PassThroughGroup;
            if (cover == NotATarget) panel.GetComponent<UI::Image>()->raycastTarget = false;
        }
        rig.Click(100, 50);
        rig.Click(10, 10);  // beside the button
        const bool expected = cover != BlockingPanel;
        EXPECT_EQ(clicks, expected ? 1 : 0) << cover;
        EXPECT_EQ(heard, clicks) << cover;  // the host's click sound follows the clicks that fired
        EXPECT_TRUE(rig.events.IsOverUI({100, 50}));
        // Pixel row 10 is y = 90. The button doesn't reach there, so the answer is true just when
        // the panel itself can be hit, even from below.
        EXPECT_EQ(rig.events.IsOverUI({10, 90}), cover == BlockingPanel || cover == OtherCanvasBelow) << cover;
    }
}

TEST(InputClicks, ReleaseAwayFromTheButtonDoesNotClickAndPointersOffTheUiAreTheScenes) {
    InputRig rig;
    auto& button = rig.Ui("Button", nullptr, {0, 0}, {100, 40}).AddComponent<UI::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    rig.Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    rig.Mouse(SDL_MOUSEMOTION, 10, 10);
    rig.input.Pump();
    // The pointer went down on the button and stays with the UI until released, wherever it moves.
    EXPECT_TRUE(rig.events.TakenByUI(SdlInput::MousePointer));
    rig.Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    rig.input.Pump();
    EXPECT_EQ(clicks, 0);

    // A press that starts beside the UI belongs to the scene, although the same pointer was the
    // UI's a moment ago.
    rig.Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    rig.input.Pump();
    EXPECT_FALSE(rig.events.TakenByUI(SdlInput::MousePointer));
    EXPECT_FALSE(rig.events.IsOverUI({10, 90}));
    // The engine's pointer state and the mouse's touch are there for the battlefield's gestures.
    EXPECT_TRUE(rig.world.input.GetMouseButtonDown(0));
    EXPECT_EQ(rig.world.input.mousePosition, (Engine::Vector2{10, 90}));
    // The mouse button held down also counts as one touch, so code for touches works with a mouse.
    ASSERT_EQ(rig.world.input.touchCount(), 1);
    EXPECT_EQ(rig.world.input.touches[0].position, (Engine::Vector2{10, 90}));
}

TEST(InputClicks, MaskedOffPartOfAButtonTakesNoClick) {
    InputRig rig;
    auto& view = rig.Ui("View", nullptr, {0, 0}, {100, 40});  // pixels 75..125
    view.AddComponent<UI::Mask>();
    // With its own image out of the way, a hit inside the view can come only from the button.
    view.GetComponent<UI::Image>()->raycastTarget = false;
    auto& button = rig.Ui("Button", &view, {0, 0}, {300, 40}).AddComponent<UI::Button>();  // pixels 25..175
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Pixel 150 is within the button (25..175) but outside the mask (75..125); pixel 110, clicked
    // later, is within both.
    rig.Click(150, 50);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(rig.events.IsOverUI({150, 50}));
    rig.Click(110, 50);
    EXPECT_EQ(clicks, 1);
}

// A card that takes pointer events itself, with a button on it (the card covers pixels 50..150 x rows 25..75,
// its button 90..110 x rows 45..55): a tap on the card's own face presses the card, a tap on its button
// clicks the button and leaves the card unpressed.
struct PressedCard final : Engine::Cloneable<PressedCard>, UI::IPointerHandler {
    int downs = 0, ups = 0;
    void OnPointerDown(const UI::PointerEventData&) override { ++downs; }
    void OnPointerUp(const UI::PointerEventData&) override { ++ups; }
};

TEST(InputClicks, AButtonOnAPointerHandlersCardTakesItsOwnTapsAndTheCardTheRest) {
    struct Case {
        int x, y;
        int cardPresses, clicks;
    };
    // The first point is on the card's face above the button, the second on the button in the
    // middle.
    for (const Case& c : {Case{60, 30, 1, 0}, Case{100, 50, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        InputRig rig;
        auto& card = rig.Ui("Card", nullptr, {0, 0}, {200, 100});
        auto& handler = card.AddComponent<PressedCard>();
        auto& button = rig.Ui("Button", &card, {0, 0}, {40, 20}).AddComponent<UI::Button>();
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });
        rig.Click(c.x, c.y);
        EXPECT_EQ(handler.downs, c.cardPresses);
        EXPECT_EQ(handler.ups, c.cardPresses);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(InputClicks, NonInteractableOrInactiveButtonsDoNotFire) {
    // Three ways to turn a button off: its own flag, a CanvasGroup on its object and an inactive
    // object.
    for (int which = 0; which < 3; ++which) {
        InputRig rig;
        auto& o = rig.Ui("Button", nullptr, {0, 0}, {100, 40});
        auto& button = o.AddComponent<UI::Button>();
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });
        if (which == 0) button.interactable = false;
        if (which == 1) o.AddComponent<UI::CanvasGroup>().interactable = false;
        if (which == 2) o.SetActive(false);
        rig.Click(100, 50);
        EXPECT_EQ(clicks, 0) << which;
    }
}

TEST(InputWidgets, ToggleSliderAndInputFieldTakeRealClicksAndKeys) {
    InputRig rig;
    auto& toggle = rig.Ui("Toggle", nullptr, {-150, 60}, {40, 40}).AddComponent<UI::Toggle>();  // around pixel (25, 20) from the top
    auto& slider = rig.Ui("Slider", nullptr, {0, 60}, {200, 20}).AddComponent<UI::Slider>();    // pixels 50..150
    auto& field = rig.Ui("Field", nullptr, {0, -60}, {200, 40}).AddComponent<UI::InputField>(); // row 80
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    // Units to pixels: x = 100 - 150 / 2 = 25 and row = 50 - 60 / 2 = 20, the middle of the
    // toggle.
    rig.Click(25, 20);
    EXPECT_TRUE(toggle.isOn());
    // The track runs from pixel 50 to 150, so 125 is at (125 - 50) / 100 = 0.75. The drag to 75
    // then gives 0.25.
    rig.Click(125, 20);
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    rig.Drag(125, 20, 75, 20);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "x");
    SDL_PushEvent(&text);
    rig.input.Pump();
    EXPECT_EQ(field.text(), "");  // not selected yet

    // The click selects the field, and from here on text and keys go to it.
    rig.Click(100, 80);
    EXPECT_EQ(rig.events.selected(), &field);
    // Three characters in four bytes. Two backspaces must remove the "!" and the whole accented
    // letter, leaving "h" and no stray byte.
    std::strcpy(text.text.text, "h\xc3\xa9!");
    SDL_PushEvent(&text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&key);
    SDL_PushEvent(&key);  // the two-byte character goes whole
    rig.input.Pump();
    EXPECT_EQ(field.text(), "h");
    // Return ends the edit: the listener gets the final text once and the selection is cleared.
    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    rig.input.Pump();
    EXPECT_EQ(ended, std::vector<std::string>{"h"});
    EXPECT_EQ(rig.events.selected(), nullptr);
    // The key still reaches the engine's input state, although the field has used it.
    EXPECT_TRUE(rig.world.input.GetKeyDown(Engine::KeyCode::Return));
}

// The viewport is 200 x 100 units (pixels 50..150 x rows 25..75), pivoted at its top-left like its content of
// 200 x 500 units, which starts with a button (rows 25..45).
Engine::GameObject& ScrollView(InputRig& rig, float contentHeight) {
    auto& view = rig.Ui("View", nullptr, {-100, 50}, {200, 100});
    InputRig::RectOf(view).pivot = {0, 1};
    auto& content = rig.Ui("Content", &view, {0, 0}, {200, contentHeight});
    InputRig::RectOf(content).pivot = {0, 1};
    view.AddComponent<UI::ScrollRect>().content = &InputRig::RectOf(content);
    return content;
}

TEST(InputScroll, DragScrollsTheViewAndCancelsTheClickOfTheButtonUnderIt) {
    for (auto movement : {UI::ScrollRect::MovementType::Clamped, UI::ScrollRect::MovementType::Unrestricted}) {
        InputRig rig;
        auto& content = ScrollView(rig, 500);
        auto& scroll = *content.transform().parent()->gameObject().GetComponent<UI::ScrollRect>();
        scroll.movementType = movement;
        auto& button = rig.Ui("Item", &content, {100, -20}, {200, 40}).AddComponent<UI::Button>();
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });
        std::vector<Engine::Vector2> positions;
        scroll.onValueChanged.AddListener([&](Engine::Vector2 p) { positions.push_back(p); });

        // A plain click on the button must fire it without reporting a scroll.
        rig.Click(100, 35);
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(positions.empty());
        // From the button, 14 pixels up (28 units): the button moves along and is still under the pointer.
        rig.Drag(100, 44, 100, 30);
        // Still 1 from the click before: the release is over the button, but the drag has
        // cancelled its click.
        EXPECT_EQ(clicks, 1);
        EXPECT_FLOAT_EQ(InputRig::RectOf(content).anchoredPosition().y, 28);
        // The range is 500 - 100 = 400 units and the top counts as 1, so 28 units down the content
        // gives 0.93.
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 28.0f / 400, 1e-5);
        EXPECT_FALSE(positions.empty());
        // Far past the end: a clamped view stops there, an unrestricted one goes on.
        rig.Drag(100, 74, 100, -200);
        const float y = InputRig::RectOf(content).anchoredPosition().y;
        if (movement == UI::ScrollRect::MovementType::Clamped) {
            EXPECT_FLOAT_EQ(y, 400);
        } else {
            EXPECT_FLOAT_EQ(y, 28 + 548);
        }
    }
}

TEST(InputScroll, ElasticViewSpringsBackOnRelease) {
    InputRig rig;
    auto& content = ScrollView(rig, 300);
    rig.Mouse(SDL_MOUSEBUTTONDOWN, 100, 30);
    // 40 pixels down are 80 units, and the content follows in full to -80 while it is held.
    rig.Mouse(SDL_MOUSEMOTION, 100, 70);  // down past the top
    rig.input.Pump();
    EXPECT_FLOAT_EQ(InputRig::RectOf(content).anchoredPosition().y, -80);
    rig.Mouse(SDL_MOUSEBUTTONUP, 100, 70);
    rig.input.Pump();
    // Back at 0 right after the pump that handles the release, with no frame run for a spring to
    // play out.
    EXPECT_FLOAT_EQ(InputRig::RectOf(content).anchoredPosition().y, 0);
}

TEST(InputWindow, ResizeChangesTheScreenAndTheCanvasRelayoutsWithTheScalersNumbers) {
    InputRig rig;
    Render::SdlRenderer renderer;
    ASSERT_TRUE(renderer.Open(Render::OutputMode::Offscreen, 200, 100));
    rig.Ui("Panel", nullptr, {0, 0}, {100, 100}).GetComponent<UI::Image>()->color = {1, 0, 0, 1};
    rig.scaler->screenMatchMode = UI::ScreenMatchMode::MatchWidthOrHeight;
    rig.scaler->matchWidthOrHeight = 1;  // by height
    // Lays the canvas out at the old size first, so the later check shows a real change.
    renderer.DrawFrame(rig.world);
    auto& canvasRect = InputRig::RectOf(rig.canvas);
    EXPECT_EQ(canvasRect.sizeDelta, (Engine::Vector2{400, 200}));

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Data1 and data2 carry the new width and height, and the pump copies them to the world's
    // screen. The canvas and the renderer's width are checked after the next draw.
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 300;
    e.window.data2 = 400;
    SDL_PushEvent(&e);
    rig.input.Pump();
    EXPECT_EQ(rig.world.screen.width, 300);
    EXPECT_EQ(rig.world.screen.height, 400);
    renderer.DrawFrame(rig.world);
    // Matching height: 400 / 200 = 2 pixels a unit, so the canvas is 150 x 200 units.
    const float k = rig.scaler->ScaleFactor(300, 400);
    EXPECT_FLOAT_EQ(k, 2);
    EXPECT_EQ(canvasRect.sizeDelta, (Engine::Vector2{150, 200}));
    EXPECT_EQ(canvasRect.localScale().x, 2);
    EXPECT_EQ(renderer.width(), 300);
    // The 100-unit panel is now 200 pixels across the centre (50..250) of the 300-pixel screen.
    EXPECT_EQ(renderer.ReadPixel(52, 200).r, 255);
    EXPECT_EQ(renderer.ReadPixel(247, 200).r, 255);
    // Column 45 is left of the panel. Its rows run from 100 to 300 around the centre at 200, so
    // row 95 is outside and row 105 inside.
    EXPECT_EQ(renderer.ReadPixel(45, 200).r, 0);
    EXPECT_EQ(renderer.ReadPixel(150, 95).r, 0);
    EXPECT_EQ(renderer.ReadPixel(150, 105).r, 255);
}

TEST(InputTouch, FingersBecomeTouchesAndPressWidgets) {
    InputRig rig;
    auto& button = rig.Ui("Button", nullptr, {0, 0}, {100, 40}).AddComponent<UI::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // SDL gives finger positions as fractions of the window from the top-left: (0.1, 0.1) becomes
    // x = 0.1 * 200 = 20 and y = 100 - 10 = 90.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f);
    rig.input.Pump();
    ASSERT_EQ(rig.world.input.touchCount(), 2);
    EXPECT_EQ(rig.world.input.touches[1].position, (Engine::Vector2{20, 90}));
    // Each finger is judged by where it went down: finger 3 is on the button, finger 4 beside it.
    EXPECT_TRUE(rig.events.TakenByUI(3));
    EXPECT_FALSE(rig.events.TakenByUI(4));
    finger(SDL_FINGERMOTION, 4, 0.2f, 0.1f);
    rig.input.Pump();
    // The move from 0.1 to 0.2 of the width is 20 pixels, and the resting finger keeps its place
    // at index 0.
    EXPECT_EQ(rig.world.input.touches[1].deltaPosition, (Engine::Vector2{20, 0}));
    finger(SDL_FINGERUP, 3, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 4, 0.2f, 0.1f);
    rig.input.Pump();
    EXPECT_EQ(clicks, 1);
    // Both fingers are lifted in one pump and none may linger as a touch.
    EXPECT_EQ(rig.world.input.touchCount(), 0);
    // Fingers also drive the engine's mouse button, so code that reads the mouse sees the release.
    EXPECT_TRUE(rig.world.input.GetMouseButtonUp(0));
}

TEST(InputWindow, QuitRequestEndsThePump) {
    InputRig rig;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // False tells the caller to stop its loop; in the click and drag helpers the pump is expected
    // to return true.
    EXPECT_FALSE(rig.input.Pump());
}

} // namespace
} // namespace Halvrek::Input::Testing
