// The experience fly-in and the alternative currency controller: their icon counts, arrivals and the
// delay before the icons are made.
#include "client/shop/RewardFlyInsUI.h"

#include "platform/engine/World.h"

#include <set>

#include <gtest/gtest.h>

namespace Halvrek::Testing {
namespace {

namespace Shop = Client::Shop;

// Time moves only through the loop, in steps of 0.01 s, so each Run below places the clock between
// two events of an animation. The loop is declared before the world and the tweens because both
// are built on it.
class RewardFlyInsTest : public ::testing::Test {
protected:
    RewardFlyInsTest() : world(loop), tweens(loop) {}
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.01f) loop.RunFrame(0.01);
    }
    static size_t Children(const Engine::Transform& t) { return t.childCount(); }
    Tasks::FrameLoop loop;
    Engine::World world;
    Engine::TweenManager tweens;
};

// The factor is clamped to 1 and an exact half goes to the even neighbour. For experience, 5 / 20
// gives 1 + 14 * 0.25 = 4.5 and so 4 icons, while 40 / 20 stops at 15. For the alternative
// controller, 1 / 16 gives 2.5 and so 2, but 3 / 16 gives 3.5 and so 4. Rounding halves up would
// break the first and third of these.
TEST(RewardFlyInCounts, ExperienceAndTheAlternativeControllerLerpTheirOwnRangesHalvesToEven) {
    struct Case {
        double from, to, factor;
        int32_t icons;
    };
    const Case cases[] = {
        // experience: lerp(1, 15, amount / 20)
        {1, 15, 1.0 / 20, 2}, {1, 15, 3.0 / 20, 3}, {1, 15, 5.0 / 20, 4}, {1, 15, 10.0 / 20, 8}, {1, 15, 40.0 / 20, 15},
        // the alternative controller: lerp(2, 10, amount / maximum)
        {2, 10, 1.0 / 16, 2}, {2, 10, 3.0 / 16, 4}, {2, 10, 10.0 / 20, 6}, {2, 10, 0, 2}, {2, 10, 25.0 / 20, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(Shop::LerpIconCount(c.from, c.to, c.factor), c.icons) << c.from << ".." << c.to << " at " << c.factor;
}

TEST_F(RewardFlyInsTest, ExperienceIconsWaitHalfASecondThenEachArrivalBlinksEveryEmitterAndTheIconGoes) {
    Engine::GameObject& bar = world.CreateUIObject("bar");
    auto& display = bar.AddComponent<Shop::ExpRewardDisplayUI>();
    display.root = &world.CreateUIObject("expRoot").transform();
    display.root->SetPosition({300, 200, 0});
    display.startRoot = &world.CreateUIObject("from").transform();
    display.rewardAnimItem = &world.CreateUIObject("expIcon");
    auto& blinkA = world.CreateUIObject("blinkA").AddComponent<Shop::ParticleEmitter>();
    auto& blinkB = world.CreateUIObject("blinkB").AddComponent<Shop::ParticleEmitter>();
    display.blinkParticleSystems = {&blinkA, &blinkB};
    // A constant direction sends every icon the same way, along x, so the scatter's end can be
    // checked as a number.
    display.Setup(tweens, [] { return Engine::Vector2{1, 0}; });
    display.PlayRewardAnimation(10);  // 8 icons
    ASSERT_EQ(Children(*display.root), 8u);
    Run(0.45f);
    for (const auto& icon : display.AnimItems()) EXPECT_FALSE(icon->gameObject().activeSelf()) << "hidden while the start waits";
    // The scatter goes 200 world units from the start, then the first jump lands at 0.5 + 0.5 + 0.5 + 0.1.
    Run(0.54f);
    ASSERT_TRUE(display.AnimItems()[0]);
    EXPECT_NEAR(display.AnimItems()[0]->position().x, 200, 3);
    EXPECT_TRUE(display.AnimItems()[0]->gameObject().activeSelf());
    EXPECT_EQ(blinkA.emitted, 0);
    // This reaches about 1.63 s. The first icon lands at 1.6 s and the second 0.5 / 8 = 0.0625 s
    // later, at 1.6625 s, so exactly one arrival has reached each emitter.
    Run(0.64f);
    EXPECT_EQ(blinkA.emitted, 1);
    EXPECT_EQ(blinkB.emitted, 1);
    // The last lands at 1.5 + 0.5 / 8 * 7 + 0.1 and no icon is left.
    Run(0.5f);
    loop.RunFrame(0.01);
    EXPECT_EQ(blinkA.emitted, 8);
    EXPECT_EQ(blinkB.emitted, 8);
    EXPECT_EQ(Children(*display.root), 0u);
}

TEST_F(RewardFlyInsTest, ExperiencesEditorHookPlaysARandomAmountFromSevenToTwenty) {
    Engine::GameObject& bar = world.CreateUIObject("bar");
    auto& display = bar.AddComponent<Shop::ExpRewardDisplayUI>();
    display.root = &world.CreateUIObject("expRoot").transform();
    display.startRoot = &world.CreateUIObject("from").transform();
    display.rewardAnimItem = &world.CreateUIObject("expIcon");
    std::vector<std::pair<int32_t, int32_t>> asked;
    // The hook returns 20, the top of the range, so the factor is 1 and the count is the full 15.
    // Unlike the alternative controller's, these icons exist as soon as the play call returns,
    // though still hidden.
    display.Setup(tweens, {}, [&](int32_t min, int32_t max) {
        asked.emplace_back(min, max);
        return 20;
    });
    display.Test();
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{7, 20}}));
    EXPECT_EQ(Children(*display.root), 15u);
}

TEST_F(RewardFlyInsTest, TheAlternativeControllerMakesItsIconsAfterTheDelayAndCountsUpToTheCurrentValue) {
    Shop::CurrencySettings settings;
    Engine::GameObject& counter = world.CreateUIObject("gold");
    settings.currencyRoot = &static_cast<Engine::RectTransform&>(counter.transform());
    settings.currencyText = &counter.AddComponent<UI::Text>();
    settings.rewardAnimItem = &world.CreateUIObject("goldIcon");
    settings.blinkParticleSystem = &world.CreateUIObject("blink").AddComponent<Shop::ParticleEmitter>();
    Shop::RewardDisplayAnimationController controller(world, tweens, [] { return Engine::Vector2{}; });
    std::vector<std::string> texts;
    // 10 of 20 with 100 after the reward: 6 icons, step 1.
    controller.PlayRewardAnimation(10, 100, {0, 0, 0}, settings, 20, 0.3f);
    EXPECT_EQ(settings.currencyText->text, "90");
    Run(0.25f);
    EXPECT_EQ(Children(*settings.currencyRoot), 0u) << "no icon before the delay";
    Run(0.1f);
    EXPECT_EQ(Children(*settings.currencyRoot), 6u);
    // No icon has landed yet, so this holds "90". The loop then records a text only when it
    // changes, which makes the list one entry for each arrival.
    std::string last = settings.currencyText->text;
    for (int i = 0; i < 300; ++i) {
        loop.RunFrame(0.01);
        if (settings.currencyText->text != last) texts.push_back(last = settings.currencyText->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"91", "92", "93", "94", "95", "100"}));
    EXPECT_EQ(settings.blinkParticleSystem->emitted, 6);
    EXPECT_EQ(Children(*settings.currencyRoot), 0u);
}

TEST_F(RewardFlyInsTest, TheAlternativeControllerDisposedDuringTheDelayMakesNoIcon) {
    Shop::CurrencySettings settings;
    Engine::GameObject& counter = world.CreateUIObject("gems");
    settings.currencyRoot = &static_cast<Engine::RectTransform&>(counter.transform());
    settings.rewardAnimItem = &world.CreateUIObject("gemIcon");
    Shop::RewardDisplayAnimationController controller(world, tweens, {});
    controller.PlayRewardAnimation(5, 50, {0, 0, 0}, settings, 20, 0.5f);
    Run(0.2f);
    // The clock is at 0.2 s of a 0.5 s delay. The run that follows passes the moment the icons
    // were due, so a pending start that outlived the dispose would show up as children of the
    // counter.
    controller.Dispose();
    Run(1);
    EXPECT_EQ(Children(*settings.currencyRoot), 0u);
}

// Given no random source the controller draws from the engine's: each icon scatters its own way. An icon
// template holding the counter it flies to (it would copy itself without end) flies nothing.
TEST_F(RewardFlyInsTest, TheAlternativeControllerScattersOnTheEnginesRandomnessAndRefusesAnIconHoldingItsCounter) {
    Shop::CurrencySettings settings;
    Engine::GameObject& counter = world.CreateUIObject("gold");
    settings.currencyRoot = &static_cast<Engine::RectTransform&>(counter.transform());
    settings.rewardAnimItem = &world.CreateUIObject("goldIcon");
    Shop::RewardDisplayAnimationController controller(world, tweens, {});
    controller.PlayRewardAnimation(10, 100, {0, 0, 0}, settings, 20, 0);
    Run(0.25f);
    ASSERT_EQ(controller.AnimItems().size(), 6u);
    std::set<std::pair<float, float>> at;
    for (const auto& icon : controller.AnimItems()) at.insert({icon->localPosition().x, icon->localPosition().y});
    EXPECT_EQ(at.size(), 6u) << "each icon its own way";
    // Lets the first flight finish, since icons still on the counter would be counted as children
    // in the checks below.
    Run(2);

    // The icon is first the counter itself, then a parent that holds it. The second case comes
    // last because it moves the counter under the holder and leaves it there.
    for (bool iconIsTheCounter : {true, false}) {
        SCOPED_TRACE(iconIsTheCounter);
        Engine::GameObject& icon = iconIsTheCounter ? counter : world.CreateUIObject("holder");
        if (!iconIsTheCounter) counter.transform().SetParent(&icon.transform());
        settings.rewardAnimItem = &icon;
        controller.PlayRewardAnimation(10, 100, {0, 0, 0}, settings, 20, 0);
        Run(0.05f);
        EXPECT_EQ(Children(counter.transform()), 0u);
    }
}

TEST_F(RewardFlyInsTest, TheAlternativeControllersSpendCountsDownInTenStepsOnItsRoot) {
    Shop::CurrencySettings settings;
    Engine::GameObject& counter = world.CreateUIObject("gold");
    settings.currencyRoot = &static_cast<Engine::RectTransform&>(counter.transform());
    settings.currencyText = &counter.AddComponent<UI::Text>();
    Shop::RewardDisplayAnimationController controller(world, tweens, {});
    // The count starts at 75 + 25 = 100 and each step takes 25 / 10 = 2 in whole numbers. Nine
    // steps reach 82 and the tenth sets 75, the value after the spend, instead of 80.
    controller.PlaySpendAnimation(settings, 25, 75);
    ASSERT_TRUE(settings.SpendAnimationSequence);
    std::vector<std::string> texts;
    std::string last;
    for (int i = 0; i < 150; ++i) {
        loop.RunFrame(0.01);
        if (settings.currencyText->text != last) texts.push_back(last = settings.currencyText->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"98", "96", "94", "92", "90", "88", "86", "84", "82", "75"}));
    // A second spend while one runs completes the first at once.
    controller.PlaySpendAnimation(settings, 10, 65);
    loop.RunFrame(0.001);
    controller.PlaySpendAnimation(settings, 10, 55);
    // No frame runs after the third call, so the text shows what that call did by itself. 65 is
    // both the end of the second spend and the start of the third, 55 + 10.
    EXPECT_EQ(settings.currencyText->text, "65");
}

}  // namespace
}  // namespace Halvrek::Testing
