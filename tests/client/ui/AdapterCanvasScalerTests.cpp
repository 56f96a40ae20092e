/*
 * Checks which match mode AdapterCanvasScaler gives the canvas scaler for the screen's aspect
 * ratio, by switching the adapter off and on at four screen sizes.
 */
#include <gtest/gtest.h>

#include "client/ui/AdapterCanvasScaler.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::UI {
namespace {

TEST(AdapterCanvasScaler, MatchesWidthOrHeightFromAspect17To18AndExpandsOutside) {
    struct Case {
        int width, height;
        Halvrek::UI::ScreenMatchMode mode;
    };
    // The ratios are 1.7 and 1.8, the two ends of the range and both inside it, then 1.6 and 1.9,
    // just outside on either side.
    const Case cases[] = {{1700, 1000, Halvrek::UI::ScreenMatchMode::MatchWidthOrHeight},
                          {1800, 1000, Halvrek::UI::ScreenMatchMode::MatchWidthOrHeight},
                          {1600, 1000, Halvrek::UI::ScreenMatchMode::Expand},
                          {1900, 1000, Halvrek::UI::ScreenMatchMode::Expand}};
    Client::Testing::LoopRig rig;
    Engine::GameObject& canvas = rig.world.CreateUIObject("Canvas");
    auto& scaler = canvas.AddComponent<Halvrek::UI::CanvasScaler>();
    auto& adapter = canvas.AddComponent<AdapterCanvasScaler>();
    for (const Case& c : cases) {
        // Start from a mode other than the expected one, so an adapter that does nothing fails the
        // case.
        scaler.screenMatchMode = c.mode == Halvrek::UI::ScreenMatchMode::Expand ? Halvrek::UI::ScreenMatchMode::Shrink
                                                                                 : Halvrek::UI::ScreenMatchMode::Expand;
        // Zero here means that the 0.5 expected below has to come from the adapter.
        scaler.matchWidthOrHeight = 0;
        rig.world.screen.width = c.width;
        rig.world.screen.height = c.height;
        // The screen size must be set before this. Switching off first makes the next call a real
        // change of state, which runs the adapter again.
        adapter.SetEnabled(false);
        adapter.SetEnabled(true);
        EXPECT_EQ(scaler.screenMatchMode, c.mode) << c.width;
        if (c.mode == Halvrek::UI::ScreenMatchMode::MatchWidthOrHeight) {
            EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 0.5f) << c.width;
        }
    }
}

} // namespace
} // namespace Halvrek::Client::UI
