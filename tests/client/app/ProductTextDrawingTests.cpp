// The product's own labels drawn through its art: a centred caption's ink is centred in its rectangle, and an
// inline sprite tag draws the picture the content's sprite set names, never the tag's characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "client/app/UIArtRegistration.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"
#include "platform/render/SdlRenderer.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TemplateStore.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::App {
namespace {

// The modal dialog of the built-in templates under the UI root, on a 1920 x 1080 frame through the content's art.
struct DialogDrawing {
    DialogDrawing() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        world.screen.SetResolution(1920, 1080, false);
        EXPECT_TRUE(renderer.Open(Render::OutputMode::Offscreen, 1920, 1080));
        std::string error;
        EXPECT_TRUE(RegisterUIArt(renderer, HALVREK_CONTENT_DIR, error)) << error;
        EXPECT_TRUE(UI::AddBuiltInTemplates(store, EmbeddedTemplateFiles(), *components).empty());
        root = store.Instantiate(Halvrek::UI::TemplateStore::UIRoot);
        dialog = root ? store.Instantiate(Halvrek::UI::TemplateStore::ModalPanel, &root->transform()) : nullptr;
        EXPECT_NE(dialog, nullptr);
    }
    Halvrek::UI::Text& Label(const char* path) {
        Engine::Transform* at = &dialog->transform();
        for (std::string_view rest = path; at && !rest.empty();) {
            const size_t slash = rest.find('/');
            at = at->Find(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        EXPECT_NE(at, nullptr) << path;
        return *at->gameObject().GetComponent<Halvrek::UI::Text>();
    }
    // The rectangle a label was laid out to, in pixels from the top-left.
    Engine::Rect Place(const Halvrek::UI::Text& text) const {
        const Engine::Rect r = Halvrek::UI::ScreenRectOf(*text.rectTransform(), nullptr);
        return {r.x, 1080 - r.yMax(), r.width, r.height};
    }
    struct Ink {
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, count = 0;
    };
    template <class Test>
    Ink InkIn(const Engine::Rect& r, Test test) const {
        Ink ink;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (test(renderer.ReadPixel(x, y))) {
                    ink.x0 = std::min(ink.x0, x);
                    ink.y0 = std::min(ink.y0, y);
                    ink.x1 = std::max(ink.x1, x);
                    ink.y1 = std::max(ink.y1, y);
                    ++ink.count;
                }
        return ink;
    }

    Log::ScopedLogCapture logs;
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Render::SdlRenderer renderer;
    std::shared_ptr<const UI::TemplateComponents> components = ProductionTemplateComponents();
    Halvrek::UI::TemplateStore store{world};
    Engine::GameObject* root = nullptr;
    Engine::GameObject* dialog = nullptr;
};

bool PureGreen(const Render::Pixel& p) { return p.g > 180 && p.r < 60 && p.b < 60; }

TEST(ProductTextDrawing, TheDialogsCentredHeaderAndButtonCaptionHaveTheirInkInTheMiddle) {
    DialogDrawing d;
    ASSERT_NE(d.dialog, nullptr);
    for (const char* path : {"Window/Header", "Window/RightButton/Caption"}) {
        SCOPED_TRACE(path);
        Halvrek::UI::Text& label = d.Label(path);
        label.text = "WIDE WORDS";
        label.color = {0, 1, 0, 1};
        d.renderer.DrawFrame(d.world, nullptr);
        const Engine::Rect place = d.Place(label);
        const auto ink = d.InkIn(place, PureGreen);
        ASSERT_GT(ink.count, 100);
        EXPECT_NEAR((ink.x0 + ink.x1 + 1) / 2.0f, place.x + place.width / 2, 3.0f);
        // The line box holds the ascent above the capitals: their ink sits a few pixels low of the middle.
        EXPECT_NEAR((ink.y0 + ink.y1 + 1) / 2.0f, place.y + place.height / 2, 6.0f);
        label.text.clear();
    }
}

TEST(ProductTextDrawing, AnAmountsInlineSpriteDrawsTheContentsPictureInPlaceOfTheTag) {
    DialogDrawing d;
    ASSERT_NE(d.dialog, nullptr);
    Halvrek::UI::Text& header = d.Label("Window/Header");
    header.color = {0, 1, 0, 1};
    // What the header's rectangle holds without a label, to tell the picture's pixels from the panel's
    // (the frame lays the dialog out to the screen).
    header.text.clear();
    d.renderer.DrawFrame(d.world, nullptr);
    const Engine::Rect place = d.Place(header);
    std::vector<Render::Pixel> empty;
    for (int y = static_cast<int>(place.y); y < static_cast<int>(place.y + place.height); ++y)
        for (int x = static_cast<int>(place.x); x < static_cast<int>(place.x + place.width); ++x) empty.push_back(d.renderer.ReadPixel(x, y));

    header.text = "<sprite=1>";  // the gold icon of the price texts
    d.renderer.DrawFrame(d.world, nullptr);
    EXPECT_EQ(d.renderer.lastFrame().standIns, 0);
    EXPECT_EQ(d.InkIn(place, PureGreen).count, 0);  // no character of the tag

    size_t i = 0;
    const auto changed = d.InkIn(place, [&](const Render::Pixel& p) { return !(p == empty[i++]); });
    ASSERT_GT(changed.count, 200);
    // Centred like the words would be, and about as high as the 48-unit font's line.
    EXPECT_NEAR((changed.x0 + changed.x1 + 1) / 2.0f, place.x + place.width / 2, 3.0f);
    EXPECT_GE(changed.y1 - changed.y0 + 1, 40);
    EXPECT_LE(changed.y1 - changed.y0 + 1, 60);

    // Every icon the client's texts name (gems, gold, war tokens, token doublers, the timer, experience) is in
    // the default set: six pictures side by side, none a stand-in.
    header.text = "<sprite=0><sprite=1><sprite=3><sprite=4><sprite=8><sprite=9>";
    d.renderer.DrawFrame(d.world, nullptr);
    EXPECT_EQ(d.renderer.lastFrame().standIns, 0);
    i = 0;
    const auto row = d.InkIn(place, [&](const Render::Pixel& p) { return !(p == empty[i++]); });
    const int high = row.y1 - row.y0 + 1;
    EXPECT_GE(row.x1 - row.x0 + 1, 6 * high - 6);
    for (const auto& e : d.logs.Entries()) EXPECT_NE(e.level, Log::LogLevel::Error) << e.text;
}

} // namespace
} // namespace Halvrek::Client::App
