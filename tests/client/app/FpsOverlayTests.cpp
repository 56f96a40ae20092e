// The frame-time overlay of `--fps` over the screens: its label in the upper left part, sized by the
// screen and high enough for its three lines, over every other canvas, telling the smoothed frame time
// the frames took, and kept through a scene change.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/app/FpsOverlay.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::App {
namespace {

struct FpsOverlayTest : ::testing::Test {
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            realtime.AdvanceSeconds(seconds);
            loop.RunFrame(seconds);
        }
    }
    // Where the renderer would draw the label, and what is drawn last.
    std::optional<UI::CanvasGraphic> LabelAsDrawn(const UI::Text& label, bool& drawnLast) {
        UI::LayoutScreenCanvases(world);
        const auto graphics = UI::CollectCanvasGraphics(world, nullptr);
        drawnLast = !graphics.empty() && graphics.back().graphic == &label;
        for (const auto& g : graphics)
            if (g.graphic == &label) return g;
        return std::nullopt;
    }
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
};

TEST_F(FpsOverlayTest, TheLabelStandsInTheUpperLeftOverEveryCanvasAndTellsTheFramesTime) {
    world.screen.SetResolution(1920, 1080, false);
    // A screen's own canvas, made before the overlay and sorted high.
    Engine::GameObject& screen = world.CreateUIObject("Screen");
    screen.AddComponent<UI::Canvas>().sortingOrder = 100;
    world.CreateUIObject("Plate").transform().SetParent(&screen.transform());
    screen.transform().GetChild(0)->gameObject().AddComponent<UI::Image>();
    FpsOverlay& overlay = CreateFpsOverlay(world, "software");
    auto* label = overlay.gameObject().GetComponentInChildren<UI::Text>();
    ASSERT_NE(label, nullptr);
    Frames(120, 1.0 / 60);

    bool drawnLast = false;
    const auto drawn = LabelAsDrawn(*label, drawnLast);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_TRUE(drawnLast);
    EXPECT_FLOAT_EQ(drawn->rect.x, 300);
    EXPECT_FLOAT_EQ(drawn->rect.yMax(), 1080);
    EXPECT_FLOAT_EQ(drawn->rect.width, 1920);
    EXPECT_FLOAT_EQ(drawn->rect.height, 108);  // its three lines of 2 * 1080 / 80 pixels, whole-number division
    EXPECT_FLOAT_EQ(label->fontSize, 27);     // 2 * 1080 / 80
    EXPECT_EQ(label->color, (Mathf::Color{0, 0, 0.5f, 1}));
    EXPECT_FALSE(label->raycastTarget);
    // 120 frames of 1/60 s bring the smoothed time to within a hair of 16.7 ms.
    EXPECT_EQ(label->text.substr(0, label->text.find('(')), "16.7 ms ");
    EXPECT_NE(label->text.find("(60 fps"), std::string::npos) << label->text;
    EXPECT_NE(label->text.find("software   1920x1080"), std::string::npos) << label->text;
    EXPECT_NE(label->text.find("Memory : "), std::string::npos) << label->text;

    // Slower frames slow the label down; a smaller screen shrinks it.
    world.screen.SetResolution(960, 540, false);
    Frames(120, 1.0 / 20);
    EXPECT_EQ(label->text.substr(0, label->text.find('(')), "50.0 ms ") << label->text;
    EXPECT_NE(label->text.find("960x540"), std::string::npos) << label->text;
    EXPECT_FLOAT_EQ(label->fontSize, 13);  // 2 * 540 / 80
    const auto smaller = LabelAsDrawn(*label, drawnLast);
    ASSERT_TRUE(smaller.has_value());
    EXPECT_FLOAT_EQ(smaller->rect.x, 300);
    EXPECT_FLOAT_EQ(smaller->rect.yMax(), 540);
    EXPECT_FLOAT_EQ(smaller->rect.height, 52);
}

TEST_F(FpsOverlayTest, TheOverlayOutlastsASceneChange) {
    Engine::SceneManager scenes(world);
    scenes.Install("Next", [](Engine::World&, Engine::Scene&) {});
    FpsOverlay& overlay = CreateFpsOverlay(world, "software");
    Engine::Ref<FpsOverlay> kept(&overlay);
    Engine::GameObject& other = world.CreateUIObject("SceneObject");
    Engine::Ref<Engine::GameObject> gone(&other);
    scenes.LoadSceneAsync("Next");
    Frames(10, 1.0 / 60);
    EXPECT_EQ(world.activeScene().name(), "Next");
    EXPECT_NE(kept.Get(), nullptr);
    EXPECT_EQ(gone.Get(), nullptr);
}

TEST(ProcessMemory, TellsTheResidentPartOfWhatIsReserved) {
    int64_t resident = -1, reserved = -1;
    ProcessMemory(resident, reserved);
    EXPECT_GT(resident, 0);
    EXPECT_GE(reserved, resident);
}

}  // namespace
}  // namespace Halvrek::Client::App
