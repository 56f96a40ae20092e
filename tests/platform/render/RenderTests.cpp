#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/engine/Camera.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/render/RichText.h"
#include "tests/platform/render/RenderRig.h"

namespace Halvrek::Render::Testing {
namespace {

constexpr Mathf::Color Red{1, 0, 0, 1};

// Screen pixel centre (100, 50), half a pixel per canvas unit: an image of 100 x 50 units at (-100, 0) covers
// x 25..75 and rows 37.5..62.5 from the top.
TEST(RenderImage, ColouredImageFillsItsLaidOutRectangleOnly) {
    RenderRig rig;
    rig.ImageAt({-100, 0}, {100, 50}, Red);
    rig.Draw();
    EXPECT_TRUE(rig.IsRed(50, 50));
    EXPECT_TRUE(rig.IsRed(26, 38));
    EXPECT_TRUE(rig.IsRed(74, 61));
    EXPECT_TRUE(rig.IsBlack(23, 50));
    EXPECT_TRUE(rig.IsBlack(77, 50));
    EXPECT_TRUE(rig.IsBlack(50, 36));
    EXPECT_TRUE(rig.IsBlack(50, 64));
    EXPECT_EQ(rig.renderer.lastFrame().graphics, 1);
    EXPECT_EQ(rig.Count(25, 37, 76, 63).outside, 0);
}

TEST(RenderImage, InactiveObjectsDisabledImagesAndDisabledCanvasesDrawNothing) {
    for (int which = 0; which < 3; ++which) {
        RenderRig rig;
        auto& image = rig.ImageAt({0, 0}, {100, 100}, Red);
        if (which == 0) image.gameObject().SetActive(false);
        if (which == 1) image.SetEnabled(false);
        if (which == 2) rig.canvas.GetComponent<UI::Canvas>()->SetEnabled(false);
        rig.Draw();
        EXPECT_EQ(rig.Count(0, 0, 0, 0).outside, 0) << which;
    }
}

TEST(RenderImage, CanvasGroupAlphaMultipliesDownAndZeroDrawsNothing) {
    struct Case {
        float outer, inner;
        bool ignoreParent;
        int expectRed;  // approximate red channel over black
    };
    for (const Case c : {Case{0, 1, false, 0}, Case{1, 0, false, 0}, Case{0.5f, 1, false, 128}, Case{0.5f, 0.5f, false, 64},
                         Case{0, 1, true, 255}}) {
        RenderRig rig;
        auto& panel = rig.Ui("Panel", nullptr, {0, 0}, {200, 100});
        panel.AddComponent<UI::CanvasGroup>().alpha = c.outer;
        auto& inner = rig.Ui("Inner", &panel, {0, 0}, {200, 100});
        auto& group = inner.AddComponent<UI::CanvasGroup>();
        group.alpha = c.inner;
        group.ignoreParentGroups = c.ignoreParent;
        rig.ImageAt({0, 0}, {100, 100}, Red, &inner);
        rig.Draw();
        EXPECT_NEAR(rig.At(100, 50).r, c.expectRed, 2) << c.outer << " " << c.inner;
        if (c.expectRed == 0) {
            EXPECT_EQ(rig.Count(0, 0, 0, 0).outside, 0);
            EXPECT_EQ(rig.renderer.lastFrame().graphics, 0);
        }
    }
}

TEST(RenderImage, MasksAndScrollViewsClipTheirDescendants) {
    for (int scroll = 0; scroll < 2; ++scroll) {
        RenderRig rig;
        auto& view = rig.Ui("View", nullptr, {0, 0}, {40, 40});  // pixels 90..110 x rows 40..60
        if (scroll) view.AddComponent<UI::ScrollRect>();
        else view.AddComponent<UI::Mask>();
        auto& child = rig.Ui("Child", &view, {0, 0}, {20, 20});
        rig.ImageAt({0, 0}, {300, 150}, Red, &child);  // would cover most of the screen
        rig.Draw();
        EXPECT_TRUE(rig.IsRed(100, 50));
        EXPECT_TRUE(rig.IsRed(91, 41));
        EXPECT_TRUE(rig.IsRed(109, 59));
        const auto lit = rig.Count(90, 40, 110, 60);
        EXPECT_EQ(lit.outside, 0) << scroll;
        EXPECT_EQ(lit.inside, 400) << scroll;
    }
}

TEST(RenderImage, MaskThatHidesItsGraphicStillClips) {
    RenderRig rig;
    auto& mask = rig.ImageAt({0, 0}, {40, 40}, {0, 0, 1, 1});
    mask.gameObject().AddComponent<UI::Mask>().showMaskGraphic = false;
    rig.ImageAt({10, 0}, {40, 40}, Red, &mask.gameObject());  // pixels 95..115 cut to 95..110
    rig.Draw();
    EXPECT_TRUE(rig.IsBlack(92, 50));  // the mask's own blue is not drawn
    EXPECT_TRUE(rig.IsRed(96, 50));
    EXPECT_TRUE(rig.IsBlack(112, 50));
}

TEST(RenderImage, CanvasesDrawInSortingOrderAndChildrenOverParents) {
    RenderRig rig;
    rig.ImageAt({0, 0}, {40, 100}, Red);  // pixels 90..110
    auto& top = rig.world.CreateUIObject("Top");
    top.AddComponent<UI::Canvas>().sortingOrder = 5;  // made after, drawn above
    auto& under = rig.world.CreateUIObject("Under");
    under.AddComponent<UI::Canvas>().sortingOrder = -1;
    auto addImage = [&](Engine::GameObject& parent, Mathf::Color color, Engine::Vector2 at) {
        auto& o = rig.world.CreateUIObject("I");
        o.transform().SetParent(&parent.transform());
        RenderRig::RectOf(o).SetAnchoredPosition(at);
        RenderRig::RectOf(o).sizeDelta = {20, 20};
        o.AddComponent<UI::Image>().color = color;
    };
    // Canvases without a scaler: one unit a pixel, centred on the screen (green 80..100, blue 100..120).
    addImage(top, {0, 1, 0, 1}, {-10, 0});
    addImage(under, {0, 0, 1, 1}, {10, 0});
    rig.Draw();
    EXPECT_EQ(rig.At(95, 50).g, 255);  // the top canvas over the red image
    EXPECT_TRUE(rig.IsRed(105, 50));   // the red image over the lower canvas
    EXPECT_EQ(rig.At(115, 50).b, 255); // the lower canvas where nothing covers it
}

TEST(RenderImage, FilledAndSlicedSprites) {
    RenderRig rig;
    // 8 x 8: a blue border of 2 pixels around green.
    std::vector<uint32_t> pixels(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels[static_cast<size_t>(y * 8 + x)] = (x < 2 || y < 2 || x >= 6 || y >= 6) ? 0x0000ffffu : 0x00ff00ffu;
    ASSERT_TRUE(rig.renderer.AddSprite("Frame", 8, 8, pixels, {2, 2, 2, 2}));
    auto& sliced = rig.ImageAt({-100, 0}, {80, 80}, {1, 1, 1, 1});  // pixels 30..70, rows 30..70; borders 1 pixel
    sliced.sprite = "Frame";
    sliced.type = UI::ImageType::Sliced;
    // A plate with borders on an image that asks for a simple picture still keeps its corners: pixels 80..120.
    auto& simple = rig.ImageAt({0, 0}, {80, 80}, {1, 1, 1, 1});
    simple.sprite = "Frame";
    auto& filled = rig.ImageAt({100, 0}, {80, 80}, Red);  // pixels 130..170
    filled.type = UI::ImageType::Filled;
    filled.SetFillAmount(0.25f);
    // A bar's fill: a plate filled to half is the plate in nine parts over that half (rounded ends kept), not
    // the plate's left half stretched (its left border four pixels wide, no right border): pixels 30..50.
    auto& bar = rig.ImageAt({-100, 80}, {80, 20}, {1, 1, 1, 1});  // rows 5..15
    bar.sprite = "Frame";
    bar.type = UI::ImageType::Filled;
    bar.SetFillAmount(0.5f);
    rig.Draw();
    EXPECT_EQ(rig.At(30, 10).b, 255);
    EXPECT_EQ(rig.At(32, 10).g, 255);
    EXPECT_EQ(rig.At(49, 10).b, 255);
    EXPECT_TRUE(rig.IsBlack(52, 10));
    for (int left : {30, 80}) {
        EXPECT_EQ(rig.At(left, 50).b, 255) << left;
        EXPECT_EQ(rig.At(left + 2, 50).g, 255) << left;  // a stretch would still be blue 4 pixels in
        EXPECT_EQ(rig.At(left + 20, 50).g, 255) << left;
    }
    EXPECT_EQ(rig.At(50, 30).b, 255);
    EXPECT_TRUE(rig.IsRed(131, 50));
    EXPECT_TRUE(rig.IsRed(139, 50));
    EXPECT_TRUE(rig.IsBlack(141, 50));
}

TEST(RenderImage, SpritesCutFromASheetDrawTheirOwnPartAndARectangleOutsideIsRefused) {
    // The sheet: a frame of 200 x 100 pixels, red on the left half and blue on the right.
    const auto path = std::filesystem::temp_directory_path() / ("halvrek-render-sheet-" + std::to_string(::getpid()) + ".png");
    {
        RenderRig sheet;
        sheet.ImageAt({-100, 0}, {200, 200}, Red);
        sheet.ImageAt({100, 0}, {200, 200}, {0, 0, 1, 1});
        sheet.Draw();
        ASSERT_TRUE(sheet.renderer.SavePng(path.string()));
    }
    RenderRig rig;
    const std::vector<SdlRenderer::SheetSprite> sprites{
        {"left", 0, 0, 100, 100, {}}, {"right", 100, 0, 100, 100, {}}, {"outside", 150, 0, 100, 100, {}}};
    EXPECT_EQ(rig.renderer.LoadSpriteSheet(path.string(), sprites), 2);
    std::filesystem::remove(path);
    rig.ImageAt({-100, 0}, {100, 100}, {1, 1, 1, 1}).sprite = "right";  // pixels 25..75
    rig.ImageAt({100, 0}, {100, 100}, {1, 1, 1, 1}).sprite = "left";    // pixels 125..175
    rig.Draw();
    EXPECT_EQ(rig.At(50, 50), (Pixel{0, 0, 255, 255}));
    EXPECT_TRUE(rig.IsRed(150, 50));
    int refused = 0;
    for (const auto& e : rig.logs.Entries())
        if (e.level == Log::LogLevel::Error && e.text.find("'outside'") != std::string::npos) ++refused;
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(rig.renderer.LoadSpriteSheet("/nonexistent-dir/sheet.png", sprites), 0);
}

TEST(RenderText, GlyphsStayInsideTheRectangleWrappedOrCut) {
    for (bool wrap : {true, false}) {
        RenderRig rig;
        auto& o = rig.Ui("Label", nullptr, {0, 0}, {160, 80});  // pixels 60..140, rows 30..70
        auto& text = o.AddComponent<UI::Text>();
        text.text = "A long line of words that does not fit in one row";
        text.fontSize = 24;  // 12 pixels
        text.wrap = wrap;
        rig.Draw();
        const auto lit = rig.Count(60, 30, 140, 70);
        EXPECT_GT(lit.inside, 80) << wrap;
        EXPECT_EQ(lit.outside, 0) << wrap;
        EXPECT_EQ(rig.renderer.lastFrame().texts, 1);
        // Wrapped, the second row has glyphs; cut, only the first does.
        const auto secondRow = rig.Count(60, 45, 140, 58).inside;
        if (wrap) {
            EXPECT_GT(secondRow, 10);
        } else {
            EXPECT_EQ(secondRow, 0);
        }
    }
}

TEST(RenderText, AlignmentPlacesTheLine) {
    auto firstLitColumn = [](UI::TextAnchor anchor) {
        RenderRig rig;
        auto& text = rig.Ui("Label", nullptr, {0, 0}, {300, 60}).AddComponent<UI::Text>();
        text.text = "Hi";
        text.fontSize = 24;
        text.alignment = anchor;
        rig.Draw();
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 100; ++y)
                if (!rig.IsBlack(x, y)) return x;
        return -1;
    };
    const int left = firstLitColumn(UI::TextAnchor::UpperLeft);
    const int centre = firstLitColumn(UI::TextAnchor::MiddleCenter);
    const int right = firstLitColumn(UI::TextAnchor::LowerRight);
    EXPECT_GE(left, 25);
    EXPECT_LT(left, 30);
    EXPECT_GT(centre, left + 50);
    EXPECT_GT(right, centre + 50);
    EXPECT_LT(right, 175);
}

TEST(RenderText, RichTextColourTagColoursItsGlyphs) {
    RenderRig rig;
    auto& text = rig.Ui("Label", nullptr, {0, 0}, {300, 60}).AddComponent<UI::Text>();
    text.text = "<color=#00ff00>green</color> <b>bold</b>";
    text.fontSize = 30;
    rig.Draw();
    int green = 0, white = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const Pixel p = rig.At(x, y);
            if (p.g > 200 && p.r < 30) ++green;
            if (p.r > 200 && p.g > 200) ++white;
        }
    EXPECT_GT(green, 20);
    EXPECT_GT(white, 20);
}

TEST(RenderText, ParsesTagsAndKeepsUnknownOnesAsText) {
    const auto runs = ParseRichText("a<b>b<i>c</i></b><size=20>d</size><x>e</b><color=red>f", true);
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0], (TextRun{"a", false, false, {}, {}}));
    EXPECT_EQ(runs[1], (TextRun{"b", true, false, {}, {}}));
    EXPECT_EQ(runs[2], (TextRun{"c", true, true, {}, {}}));
    EXPECT_EQ(runs[3], (TextRun{"d", false, false, 20.0f, {}}));
    EXPECT_EQ(runs[4], (TextRun{"<x>e</b>", false, false, {}, {}}));  // unknown tag, unmatched end tag
    EXPECT_EQ(runs[5], (TextRun{"f", false, false, {}, Mathf::Color{1, 0, 0, 1}}));
    EXPECT_EQ(ParseRichText("<b>x</b>", false).front().text, "<b>x</b>");
    EXPECT_EQ(ParseColor("#11223344"), (Mathf::Color{17 / 255.0f, 34 / 255.0f, 51 / 255.0f, 68 / 255.0f}));
    EXPECT_FALSE(ParseColor("#12345"));
}

TEST(RenderStandIns, MissingSpriteAndFontDrawStandInsAndLogOnce) {
    RenderRig rig;
    rig.ImageAt({-100, 0}, {80, 80}, {1, 1, 1, 1}).sprite = "UI/NotThere";
    auto& text = rig.Ui("Label", nullptr, {100, 0}, {80, 80}).AddComponent<UI::Text>();
    text.text = "hello";
    text.font = "Fonts/NotThere";
    for (int frame = 0; frame < 3; ++frame) rig.Draw();
    EXPECT_EQ(rig.renderer.lastFrame().standIns, 2);
    const Pixel check = rig.At(32, 32);
    EXPECT_TRUE((check == Pixel{255, 0, 255, 255}) || (check == Pixel{0, 0, 0, 255}));
    int magenta = 0;
    for (int x = 30; x < 70; ++x) magenta += rig.At(x, 32) == Pixel{255, 0, 255, 255} ? 1 : 0;
    EXPECT_GT(magenta, 10);
    EXPECT_EQ(rig.At(130, 50), (Pixel{255, 0, 255, 255}));  // the font's frame, left edge
    EXPECT_TRUE(rig.IsBlack(150, 50));
    std::vector<std::string> errors;
    for (const auto& e : rig.logs.Entries())
        if (e.level == Log::LogLevel::Error) errors.push_back(e.text);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("UI/NotThere"), std::string::npos);
    EXPECT_NE(errors[1].find("Fonts/NotThere"), std::string::npos);
}

TEST(RenderScene, CameraDrawsSceneObjectsUnderTheUiAndNoCameraDrawsTheUiAlone) {
    for (bool withCamera : {true, false}) {
        RenderRig rig;
        if (withCamera) {
            auto& cam = rig.world.CreateGameObject("Main Camera");
            cam.tag = "MainCamera";
            cam.AddComponent<Engine::Camera>();
            cam.transform().SetPosition({0, 0, -10});
        }
        auto& cube = rig.world.CreateGameObject("Cube");
        cube.AddComponent<Engine::MeshRenderer>().sharedMaterial = "Stone";
        auto& sparks = rig.world.CreateGameObject("Sparks");
        sparks.transform().SetPosition({3, 0, 0});
        auto& ps = sparks.AddComponent<Engine::ParticleSystem>();
        ps.startColor = {0, 0, 1, 1};
        ps.Play();
        rig.ImageAt({-150, 0}, {40, 40}, Red);
        rig.Draw();
        EXPECT_TRUE(rig.IsRed(25, 50));
        if (withCamera) {
            EXPECT_EQ(rig.renderer.lastFrame().sceneObjects, 2);
            EXPECT_FALSE(rig.IsBlack(100, 50));  // the cube's stand-in square at the screen's centre
            // One unit at 10 in front with a 60 degree view over 100 rows: about 8.7 pixels.
            EXPECT_TRUE(rig.IsBlack(100, 40));
            const Pixel spark = rig.At(126, 50);
            EXPECT_EQ(spark.b, 255);
        } else {
            EXPECT_EQ(rig.renderer.lastFrame().sceneObjects, 0);
            EXPECT_TRUE(rig.IsBlack(100, 50));
            EXPECT_EQ(rig.renderer.lastFrame().graphics, 1);
        }
    }
}

TEST(RenderOutput, SavesTheFrameAsPngAndFollowsTheScreenSize) {
    RenderRig rig;
    rig.ImageAt({0, 0}, {400, 200}, Red);
    rig.Draw();
    const auto path = std::filesystem::temp_directory_path() / ("halvrek-render-test-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(rig.renderer.SavePng(path.string()));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 100);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);

    rig.world.screen.SetResolution(300, 120, false);
    rig.Draw();
    EXPECT_EQ(rig.renderer.width(), 300);
    EXPECT_EQ(rig.renderer.height(), 120);
    // The scaler matches width: 300 / 400 pixels per unit, so the full-canvas image fills the new screen.
    EXPECT_TRUE(rig.IsRed(1, 1));
    EXPECT_TRUE(rig.IsRed(298, 118));
    EXPECT_FALSE(rig.renderer.SavePng("/nonexistent-dir/x.png"));
}

} // namespace
} // namespace Halvrek::Render::Testing

namespace Halvrek::Render::Testing {
namespace {

TEST(RenderLayout, RootCanvasUnderAMovedSceneObjectStillFitsTheScreen) {
    RenderRig rig;
    auto& sceneRoot = rig.world.CreateGameObject("SceneRoot");
    sceneRoot.transform().SetPosition({500, -300, 0});
    rig.canvas.transform().SetParent(&sceneRoot.transform());
    rig.ImageAt({0, 0}, {400, 200}, Red);
    rig.Draw();
    EXPECT_TRUE(rig.IsRed(0, 0));
    EXPECT_TRUE(rig.IsRed(199, 99));
    EXPECT_EQ(RenderRig::RectOf(rig.canvas).sizeDelta, (Engine::Vector2{400, 200}));
}

} // namespace
} // namespace Halvrek::Render::Testing

namespace Halvrek::Render::Testing {
namespace {

// The dummy video driver gives a window without a display: the windowed path draws the same frame.
TEST(RenderOutput, WindowedModeOnTheDummyDriverDrawsTheSameFrame) {
    RenderRig rig;
    SdlRenderer window;
    ASSERT_TRUE(window.Open(OutputMode::Windowed, 200, 100, "test"));
    EXPECT_EQ(window.mode(), OutputMode::Windowed);
    rig.ImageAt({-100, 0}, {100, 50}, Red);
    window.DrawFrame(rig.world);
    EXPECT_EQ(window.lastFrame().graphics, 1);
    const Pixel in = window.ReadPixel(50, 50), out = window.ReadPixel(10, 50);
    EXPECT_TRUE(in.r > 200 && in.g < 40) << int(in.r) << " " << int(in.g);
    EXPECT_EQ(out.r, 0);
    window.Close();
    EXPECT_FALSE(window.isOpen());
}

// A window frame that would draw what the window shows is not drawn again; any change in what is drawn, a
// picture made since, or the window asking to be drawn again (an expose) draws it. The last frame's
// statistics stay those of the frame, drawn or not; off screen every frame is drawn.
TEST(RenderOutput, AWindowFrameEqualToTheShownOneIsNotDrawnAgain) {
    RenderRig rig;
    SdlRenderer window;
    ASSERT_TRUE(window.Open(OutputMode::Windowed, 200, 100, "test"));
    UI::Image& image = rig.ImageAt({-100, 0}, {100, 50}, Red);
    EXPECT_TRUE(window.DrawChangedFrame(rig.world));
    EXPECT_FALSE(window.DrawChangedFrame(rig.world));
    EXPECT_EQ(window.lastFrame().graphics, 1);
    EXPECT_EQ(window.lastDrawn().size(), 1u);
    const auto pixel = [&](int x, int y) { return window.ReadPixel(x, y); };
    EXPECT_GT(pixel(50, 50).r, 200);

    struct Change {
        const char* what;
        std::function<void()> make;
        bool drawn;
    };
    UI::Text* label = nullptr;
    const std::vector<Change> changes = {
        {"nothing", [] {}, false},
        {"the image's colour", [&] { image.color = {0, 1, 0, 1}; }, true},
        {"nothing after it", [] {}, false},
        {"the image's place", [&] { static_cast<Engine::RectTransform&>(image.transform()).SetAnchoredPosition({-90, 0}); }, true},
        {"a new label (a new text picture)", [&] {
             label = &rig.Ui("Label", nullptr, {100, 0}, {120, 60}).AddComponent<UI::Text>();
             label->text = "hi";
             label->fontSize = 24;
         }, true},
        {"nothing after the label", [] {}, false},
        {"the label's text", [&] { label->text = "ho"; }, true},
        {"the window exposed", [&] {
             SDL_Event e{};
             e.type = SDL_WINDOWEVENT;
             e.window.event = SDL_WINDOWEVENT_EXPOSED;
             SDL_PushEvent(&e);
             SDL_PumpEvents();
         }, true},
        {"a frame drawn in any case, then nothing", [&] { window.DrawFrame(rig.world); }, false},
    };
    for (const Change& c : changes) {
        c.make();
        EXPECT_EQ(window.DrawChangedFrame(rig.world), c.drawn) << c.what;
        EXPECT_EQ(window.lastFrame().graphics, label ? 2 : 1) << c.what;
    }
    // What the window shows is the last change's: green, moved right by 5 pixels (from 25-75 to 30-80).
    EXPECT_GT(pixel(77, 50).g, 200);
    EXPECT_EQ(pixel(27, 50).g, 0);

    EXPECT_TRUE(rig.renderer.DrawChangedFrame(rig.world));
    EXPECT_TRUE(rig.renderer.DrawChangedFrame(rig.world));
}

} // namespace
} // namespace Halvrek::Render::Testing

namespace Halvrek::Render::Testing {
namespace {

// A sprite renderer that names no picture is a flat square of its tint, scaled with its object; it is
// no stand-in. One unit at 10 in front with a 60 degree view over 100 rows is about 8.7 pixels.
TEST(RenderScene, SpriteRendererWithoutAPictureIsAFlatSquareOfItsTint) {
    struct Case {
        float scale;
        int halfWidth;  // pixels from the centre still inside (a pixel or two short of the edge: rasterising)
    };
    for (const Case c : {Case{1, 2}, Case{3, 10}}) {
        RenderRig rig;
        auto& cam = rig.world.CreateGameObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Engine::Camera>();
        cam.transform().SetPosition({0, 0, -10});
        auto& shape = rig.world.CreateGameObject("Shape");
        shape.transform().SetLocalScale({c.scale, c.scale, c.scale});
        shape.AddComponent<Engine::SpriteRenderer>().color = {0.2f, 0.6f, 1, 1};
        rig.Draw();
        for (const int dx : {-c.halfWidth, 0, c.halfWidth}) {
            const Pixel p = rig.At(100 + dx, 50);
            EXPECT_EQ((std::array<int, 3>{p.r, p.g, p.b}), (std::array<int, 3>{51, 153, 255})) << c.scale << " " << dx;
        }
        EXPECT_TRUE(rig.IsBlack(100 + c.halfWidth * 2 + 4, 50)) << c.scale;
        EXPECT_EQ(rig.renderer.lastFrame().standIns, 0);
        EXPECT_EQ(rig.renderer.lastFrame().sceneObjects, 1);
    }
}

// A line is a pixel across unless it has a width, which is in world units (about 8.7 pixels a unit at 10
// in front); a line whose first alpha key is 0 has faded out and draws nothing.
TEST(RenderScene, LinesDrawAtTheirWidthInWorldUnitsAndNotOnceFaded) {
    struct Case {
        float width, alpha;
        int minRows, maxRows;  // lit rows in the line's middle column
    };
    for (const Case c : {Case{0, 1, 1, 1}, Case{1, 1, 7, 10}, Case{2, 1, 15, 19}, Case{1, 0, 0, 0}}) {
        RenderRig rig;
        auto& cam = rig.world.CreateGameObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Engine::Camera>();
        cam.transform().SetPosition({0, 0, -10});
        auto& o = rig.world.CreateGameObject("Line");
        auto& line = o.AddComponent<Engine::LineRenderer>();
        line.SetPositions({{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}});
        line.width = c.width;
        line.colorGradient.colorKeys = {{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}};
        line.colorGradient.alphaKeys = {{c.alpha, 0}, {1, 1}};
        rig.Draw();
        int rows = 0;
        for (int y = 0; y < rig.renderer.height(); ++y) rows += rig.IsBlack(100, y) ? 0 : 1;
        EXPECT_GE(rows, c.minRows) << c.width << " " << c.alpha;
        EXPECT_LE(rows, c.maxRows) << c.width << " " << c.alpha;
        EXPECT_TRUE(rig.IsBlack(100, 10)) << c.width;
    }
}

// Ground polygons fill where the camera projects them, under the scene's shapes, a higher sorting order over
// a lower one whatever their creation order; one with a corner behind the camera is left out.
TEST(RenderScene, PolygonsFillTheGroundUnderTheSceneInSortingOrder) {
    RenderRig rig;
    auto& cam = rig.world.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Engine::Camera>();
    cam.transform().SetPosition({0, 0, -10});
    const auto polygon = [&](std::vector<Engine::Vector3> points, Mathf::Color color, int order) {
        auto& o = rig.world.CreateGameObject("Area");
        auto& area = o.AddComponent<Engine::PolygonRenderer>();
        area.points = std::move(points);
        area.color = color;
        area.sortingOrder = order;
    };
    const std::vector<Engine::Vector3> wide{{-4, -2, 0}, {4, -2, 0}, {4, 2, 0}, {-4, 2, 0}};
    polygon({{0, -2, 0}, {4, -2, 0}, {4, 2, 0}, {0, 2, 0}}, {1, 0, 0, 1}, 1);  // the right half, over
    polygon(wide, {0, 0, 1, 1}, 0);                                          // the whole strip, under
    polygon({{-1, -1, -20}, {1, -1, -20}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 0, 1}, 2);  // partly behind the camera
    auto& shape = rig.world.CreateGameObject("Shape");
    shape.transform().SetPosition({-2, 0, 0});
    shape.AddComponent<Engine::SpriteRenderer>().color = {1, 1, 1, 1};
    rig.Draw();
    const Pixel left = rig.At(70, 60), right = rig.At(130, 50), token = rig.At(83, 50);
    EXPECT_EQ((std::array<int, 3>{left.r, left.g, left.b}), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ((std::array<int, 3>{right.r, right.g, right.b}), (std::array<int, 3>{255, 0, 0}));
    EXPECT_GT(token.r, 200);  // the scene's square over the ground
    EXPECT_GT(token.g, 200);
    EXPECT_TRUE(rig.IsBlack(100, 5));
    EXPECT_EQ(rig.renderer.lastFrame().sceneObjects, 3);  // two polygons and the square
}

// A canvas in the world: a 100 x 100 unit canvas scaled by 0.01 is one world unit wide.
struct WorldCanvasScene {
    explicit WorldCanvasScene(RenderRig& rig) : rig(rig) {
        auto& cam = rig.world.CreateGameObject("Main Camera");
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<Engine::Camera>();
        cam.transform().SetPosition({0, 0, -10});
    }
    Engine::GameObject& Canvas(Engine::Vector3 at, Mathf::Color color) {
        Engine::GameObject& o = rig.world.CreateUIObject("WorldCanvas");
        o.AddComponent<UI::Canvas>().renderMode = UI::RenderMode::WorldSpace;
        auto& rect = RenderRig::RectOf(o);
        rect.sizeDelta = {100, 100};
        rect.SetLocalScale({0.01f, 0.01f, 0.01f});
        rect.SetPosition(at);
        o.AddComponent<UI::Image>().color = color;
        return o;
    }
    // The pixel (from the top-left) where the camera shows a world point.
    [[nodiscard]] std::array<int, 2> PixelOf(Engine::Vector3 at) const {
        const Engine::Vector3 s = camera->WorldToScreenPoint(at);
        return {static_cast<int>(s.x), rig.renderer.height() - 1 - static_cast<int>(s.y)};
    }
    RenderRig& rig;
    Engine::Camera* camera = nullptr;
};

TEST(RenderWorldCanvas, DrawsWhereTheCameraProjectsItOverTheSceneAndUnderTheScreenCanvases) {
    RenderRig rig;
    WorldCanvasScene scene(rig);
    // A scene square nearer the camera than the canvas, on the canvas's spot: the canvas still covers it.
    auto& cube = rig.world.CreateGameObject("Cube");
    cube.transform().SetPosition({2, 0, -2});
    cube.AddComponent<Engine::SpriteRenderer>().color = {0, 0, 1, 1};
    // Made after the screen canvas, with the same sorting order: a screen canvas still draws over it.
    scene.Canvas({2, 0, 0}, {0, 1, 0, 1});
    const auto [cx, cy] = scene.PixelOf({2, 0, 0});
    // One world unit at 10 in front, 60 degrees over 100 rows: about 8.7 pixels, so +-3 stays inside.
    rig.ImageAt({(static_cast<float>(cx) + 2.5f - 100) * 2, 0}, {8, 200}, Red);  // a HUD strip over the canvas's right half
    rig.Draw();
    for (const int dx : {-3, -1}) {
        const Pixel p = rig.At(cx + dx, cy);
        EXPECT_EQ((std::array<int, 3>{p.r, p.g, p.b}), (std::array<int, 3>{0, 255, 0})) << dx;
    }
    EXPECT_TRUE(rig.IsRed(cx + 1, cy));
    EXPECT_TRUE(rig.IsBlack(cx - 9, cy));  // outside the canvas and the square
    EXPECT_EQ(rig.renderer.lastFrame().sceneObjects, 1);
    EXPECT_EQ(rig.renderer.lastFrame().graphics, 2);
}

TEST(RenderWorldCanvas, NearerCanvasesDrawOverFartherOnesAndOnesBehindTheCameraNotAtAll) {
    RenderRig rig;
    WorldCanvasScene scene(rig);
    // The near one is made first: depth, not creation order, decides.
    scene.Canvas({0, 0, -5}, {0, 1, 0, 1});
    scene.Canvas({0, 0, 0}, {0, 0, 1, 1});
    scene.Canvas({0, 0, -12}, {1, 1, 0, 1});  // behind the camera
    rig.Draw();
    const auto [cx, cy] = scene.PixelOf({0, 0, -5});
    EXPECT_EQ(rig.At(cx, cy).g, 255);
    EXPECT_EQ(rig.At(cx, cy).b, 0);
    // At half the distance the near one shows twice as large around the same centre, so it hides the far
    // one whole; nothing lands anywhere else (the one behind the camera would project mirrored).
    EXPECT_EQ(rig.renderer.lastFrame().graphics, 2);
    const RenderRig::Lit lit = rig.Count(cx - 20, cy - 20, cx + 20, cy + 20);
    EXPECT_EQ(lit.outside, 0);
}

TEST(RenderWorldCanvas, TextOnAWorldCanvasDrawsAtItsProjectedSize) {
    struct Case {
        float scale;
        int minHeight, maxHeight;  // lit rows of the glyphs
    };
    for (const Case c : {Case{0.01f, 3, 9}, Case{0.03f, 12, 27}}) {
        RenderRig rig;
        WorldCanvasScene scene(rig);
        Engine::GameObject& o = rig.world.CreateUIObject("Label");
        o.AddComponent<UI::Canvas>().renderMode = UI::RenderMode::WorldSpace;
        auto& rect = RenderRig::RectOf(o);
        rect.sizeDelta = {400, 100};
        rect.SetLocalScale({c.scale, c.scale, c.scale});
        rect.SetPosition({0, 0, 0});
        auto& text = o.AddComponent<UI::Text>();
        text.text = "HH";
        text.fontSize = 80;
        text.alignment = UI::TextAnchor::MiddleCenter;
        rig.Draw();
        EXPECT_EQ(rig.renderer.lastFrame().texts, 1) << c.scale;
        int top = rig.renderer.height(), bottom = -1;
        for (int y = 0; y < rig.renderer.height(); ++y)
            for (int x = 0; x < rig.renderer.width(); ++x)
                if (!rig.IsBlack(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GE(bottom - top + 1, c.minHeight) << c.scale;
        EXPECT_LE(bottom - top + 1, c.maxHeight) << c.scale;
        // Centred on the canvas's projected centre.
        EXPECT_NEAR((top + bottom) / 2.0, 50, 3) << c.scale;
    }
}

} // namespace
} // namespace Halvrek::Render::Testing

namespace Halvrek::Render::Testing {
namespace {
// What the frame's checks read of a drawn frame: each graphic's rectangle, a text's laid-out lines, a
// filled image's share, and how opaque an image's pixels are at a point (its sprite's alpha as drawn).
TEST(RenderDrawn, TheFrameRecordsTextExtentsFillSharesAndCoverage) {
    RenderRig rig;
    // 8 x 8: transparent in its left half, opaque in its right, stretched over pixels 30..70.
    std::vector<uint32_t> pixels(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels[static_cast<size_t>(y * 8 + x)] = x < 4 ? 0x0000ff00u : 0x0000ffffu;
    ASSERT_TRUE(rig.renderer.AddSprite("Half", 8, 8, pixels));
    auto& plate = rig.ImageAt({-100, 0}, {80, 80}, {1, 1, 1, 1});
    plate.sprite = "Half";
    auto& bar = rig.ImageAt({100, 0}, {80, 20}, {1, 0, 0, 1});  // pixels 130..170
    bar.type = UI::ImageType::Filled;
    bar.SetFillAmount(0.25f);
    auto& wide = rig.Ui("Wide", nullptr, {0, 60}, {40, 30}).AddComponent<UI::Text>();
    wide.text = "A line much wider than its box";
    wide.fontSize = 20;
    wide.wrap = false;
    wide.alignment = UI::TextAnchor::MiddleCenter;
    auto& fits = rig.Ui("Fits", nullptr, {0, -60}, {300, 40}).AddComponent<UI::Text>();
    fits.text = "Hi";
    fits.fontSize = 20;
    rig.Draw();
    const std::vector<DrawnGraphic>& drawn = rig.renderer.lastDrawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].graphic, &plate);
    EXPECT_FLOAT_EQ(drawn[0].rect.x, 30);
    EXPECT_FLOAT_EQ(drawn[1].fill, 0.25f);
    EXPECT_NEAR(drawn[1].extent.width, 10, 0.5);
    // The wide line leaves its box on both sides; the short one starts at its box's corner and stays in it.
    EXPECT_LT(drawn[2].extent.x, drawn[2].rect.x);
    EXPECT_GT(drawn[2].extent.xMax(), drawn[2].rect.xMax());
    EXPECT_FLOAT_EQ(drawn[3].extent.x, drawn[3].rect.x);
    EXPECT_LT(drawn[3].extent.width, drawn[3].rect.width / 2);
    EXPECT_LE(drawn[3].extent.yMax(), drawn[3].rect.yMax() + 0.5f);
    EXPECT_FALSE(drawn[0].standIn);
    // Screen points from the bottom-left: the plate's left half is see-through, its right half opaque.
    EXPECT_FLOAT_EQ(rig.renderer.CoverageAt(drawn[0], {35, 50}), 0);
    EXPECT_FLOAT_EQ(rig.renderer.CoverageAt(drawn[0], {65, 50}), 1);
    EXPECT_FLOAT_EQ(rig.renderer.CoverageAt(drawn[0], {80, 50}), 0);  // beside it
    EXPECT_FLOAT_EQ(rig.renderer.CoverageAt(drawn[1], {135, 50}), 1);
    EXPECT_FLOAT_EQ(rig.renderer.CoverageAt(drawn[1], {150, 50}), 0);  // past the filled quarter
    // A sprite the art lacks is a stand-in.
    plate.sprite = "Missing";
    rig.Draw();
    EXPECT_TRUE(rig.renderer.lastDrawn()[0].standIn);
}

// A plate's sprite with borders is drawn in nine parts even by a simple image, so its coverage keeps the
// corners at their size too: a point a few units in from the corner is on the plate, not in a corner
// stretched with the plate.
TEST(RenderDrawn, ABorderedSpritesCoverageKeepsItsCornersAsDrawn) {
    RenderRig rig;
    // 8 x 8, opaque but for its top-left border corner (2 x 2), stretched over 80 x 80 (pixels 30..110).
    std::vector<uint32_t> pixels(64, 0x00ff00ffu);  // RGBA: opaque green
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) pixels[static_cast<size_t>(y * 8 + x)] = 0;
    ASSERT_TRUE(rig.renderer.AddSprite("Plate", 8, 8, pixels, SpriteBorder{2, 2, 2, 2}));
    auto& plate = rig.ImageAt({-100, 0}, {80, 80}, {1, 1, 1, 1});
    plate.sprite = "Plate";
    for (UI::ImageType type : {UI::ImageType::Simple, UI::ImageType::Sliced}) {
        plate.type = type;
        rig.Draw();
        const DrawnGraphic& drawn = rig.renderer.lastDrawn()[0];
        const float left = drawn.rect.x, top = drawn.rect.yMax();
        // The corner as drawn: its 2 pixels at the frame's scale (stretched it would be 20 units).
        const float corner = 2 * drawn.scale;
        ASSERT_LT(3 * corner, 10);
        EXPECT_FLOAT_EQ(rig.renderer.CoverageAt(drawn, {left + corner / 2, top - corner / 2}), 0) << "in the corner";
        EXPECT_FLOAT_EQ(rig.renderer.CoverageAt(drawn, {left + 3 * corner, top - 3 * corner}), 1) << "past the corner";
    }
}

// A plate's nine parts meet whatever fractional place and size it lands on: no column or row of the
// background shows between them.
TEST(RenderDrawn, ABorderedSpritesPartsLeaveNoSeamAtFractionalPlaces) {
    RenderRig rig;
    std::vector<uint32_t> pixels(64, 0x00ff00ffu);  // RGBA: opaque green, 8 x 8 with 2-pixel borders
    ASSERT_TRUE(rig.renderer.AddSprite("Plate", 8, 8, pixels, SpriteBorder{2, 2, 2, 2}));
    auto& plate = rig.ImageAt({0, 0}, {10, 10}, {1, 1, 1, 1});
    plate.sprite = "Plate";
    // Places and sizes in canvas units (half a pixel each), so that the parts' edges fall between pixels.
    const struct {
        Engine::Vector2 at, size;
    } cases[] = {{{-60.6f, 3.3f}, {117, 81}}, {{-33.3f, -7.7f}, {75, 57}}, {{1.4f, 10.9f}, {91, 63}}, {{47.7f, -2.1f}, {58.5f, 40.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        auto& rect = RenderRig::RectOf(plate.gameObject());
        rect.SetAnchoredPosition(c.at);
        rect.sizeDelta = c.size;
        rig.Draw();
        const Engine::Rect r = rig.renderer.lastDrawn()[0].rect;
        // From the top-left: the plate's middle row and middle column, a pixel in from its edges.
        const int top = rig.renderer.height() - static_cast<int>(std::ceil(r.yMax()));
        const int bottom = rig.renderer.height() - static_cast<int>(std::floor(r.y));
        const int row = (top + bottom) / 2, column = static_cast<int>(r.x + r.width / 2);
        for (int x = static_cast<int>(std::ceil(r.x)) + 1; x < static_cast<int>(std::floor(r.xMax())) - 1; ++x)
            ASSERT_FALSE(rig.IsBlack(x, row)) << "a seam at column " << x;
        for (int y = top + 1; y < bottom - 1; ++y) ASSERT_FALSE(rig.IsBlack(column, y)) << "a seam at row " << y;
    }
}

} // namespace
} // namespace Halvrek::Render::Testing
