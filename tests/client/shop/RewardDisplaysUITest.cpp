// The war-token and token-doubler fly-ins over the shared controller.
#include "client/shop/RewardDisplaysUI.h"

#include "platform/engine/World.h"

#include <gtest/gtest.h>

namespace Halvrek::Testing {
namespace {

namespace Shop = Client::Shop;

// The frame loop drives both the world and the tweens. It is declared first because the other two
// take it in their constructors, and so it also outlives them. Nothing advances until a test runs
// frames, which is why start values can be checked right after a play call.
class RewardDisplaysTest : public ::testing::Test {
protected:
    RewardDisplaysTest() : world(loop), tweens(loop) {}
    // The counter's own transform is the end point of the flight and its text shows the count. The
    // cast relies on a UI object's transform being a RectTransform.
    Shop::RewardAnimationData Counter(const std::string& name) {
        Shop::RewardAnimationData d;
        Engine::GameObject& counter = world.CreateUIObject(name);
        d.endRectTransform = &static_cast<Engine::RectTransform&>(counter.transform());
        d.valueText = &counter.AddComponent<UI::Text>();
        d.rewardAnimItem = &world.CreateUIObject(name + "-icon");
        return d;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) loop.RunFrame(0.01);
    }
    Tasks::FrameLoop loop;
    Engine::World world;
    Engine::TweenManager tweens;
};

TEST_F(RewardDisplaysTest, WarTokensCountFromZeroAndRunTheEndActionAfterTheLastIcon) {
    Engine::GameObject& root = world.CreateUIObject("tokens");
    auto& display = root.AddComponent<Shop::WarTokensRewardDisplayUI>();
    display._warTokensSettings = Counter("tokenCounter");
    display.Setup(tweens, [] { return Engine::Vector2{}; });
    int ended = 0;
    float firstDestroy = 0;
    display.PlayRewardAnimation(4, {50, 50, 0}, [&] { ++ended; }, firstDestroy, 0.2f);
    EXPECT_NEAR(firstDestroy, 0.2f + 1.1f, 1e-4f) << "the first arrival";
    EXPECT_EQ(display._warTokensSettings.valueText->text, "-4") << "counts from 0 minus the amount";
    // By the count rule of the editor-hook test, amount 4 makes round(1 + 19 * 0.2) = 5 icons.
    // They follow each other by 0.5 / 5 = 0.1 s, so the last is 0.4 s behind the first. With the
    // 0.2 s delay the whole run is 2.3 s.
    Run(1.2f + 0.2f + 0.5f / 5 * 4 + 0.5f);
    EXPECT_EQ(display._warTokensSettings.valueText->text, "0");
    EXPECT_EQ(ended, 1);
}

TEST_F(RewardDisplaysTest, TokenDoublersLandOnTheirCurrentValue) {
    Engine::GameObject& root = world.CreateUIObject("doublers");
    auto& display = root.AddComponent<Shop::TokenDoublersAnimationUI>();
    display._settings = Counter("doublerCounter");
    display.Setup(tweens, [] { return Engine::Vector2{}; });
    display.PlayRewardAnimation(10, 13, {0, 0, 0});
    // The counter starts at the current value less the reward, 13 - 10 = 3, before any frame has
    // run.
    EXPECT_EQ(display._settings.valueText->text, "3");
    Run(2.2f);
    EXPECT_EQ(display._settings.valueText->text, "13");
}

TEST_F(RewardDisplaysTest, TheTokenEditorHookPlaysARandomAmountFromSevenToTwentyFromTheStartRootWithoutDelay) {
    Engine::GameObject& root = world.CreateUIObject("tokens");
    auto& display = root.AddComponent<Shop::WarTokensRewardDisplayUI>();
    display._warTokensSettings = Counter("tokenCounter");
    display.startRoot = &world.CreateUIObject("start").transform();
    std::vector<std::pair<int32_t, int32_t>> asked;
    display.Setup(tweens, [] { return Engine::Vector2{}; }, [&](int32_t min, int32_t max) {
        asked.emplace_back(min, max);
        return 12;
    });
    display.TestPlayTokenRewardAnimation();
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{7, 20}}));
    EXPECT_EQ(display._warTokensSettings.valueText->text, "-12");
    ASSERT_NE(display.Controller(), nullptr);
    // The hook's 12 is 0.6 of 20, which gives 12.4 icons, rounded to 12.
    EXPECT_EQ(display.Controller()->AnimItems().size(), 12u);  // round(1 + 19 * 0.6)
    // No start delay: the icons show at once.
    loop.RunFrame(0.01);
    EXPECT_TRUE(display.Controller()->AnimItems()[0]->gameObject().activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing
