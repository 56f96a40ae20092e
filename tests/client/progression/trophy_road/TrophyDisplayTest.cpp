// The main panel's trophy widget: progress, arena number, next reward picture, badge, gain and loss.
#include "client/progression/trophy_road/TrophyDisplayUI.h"

#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/World.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;

// Stands in for the flying icons: it keeps the arguments of each call and never runs the
// completion callback.
struct Controller final : IRewardAnimationControllerUI {
    void PlayRewardAnimation(int32_t amount, int32_t current, Mathf::Vector3 start, const RewardAnimationData& data,
                             std::function<void()>, float& firstDestroyDelay, int32_t maxCount, float delay) override {
        calls.push_back({amount, current, start, data.valueText, maxCount, delay});
        // A fixed value that the caller's own variable must show afterwards, which proves the
        // widget passes the delay back.
        firstDestroyDelay = 0.7f;
    }
    void Dispose() override { ++disposes; }
    struct Call {
        int32_t amount, current;
        Mathf::Vector3 start;
        const ::Halvrek::UI::Text* label;
        int32_t maxCount;
        float delay;
    };
    std::vector<Call> calls;
    int disposes = 0;
};

// A chest gets a picture; gold has none.
struct Factory final : IMainPanelInformerFactory {
    explicit Factory(Engine::World& w) : world(w) {}
    // On false the item pointer is left as it was, so the caller may only use it after true.
    bool TryGetUIItemForMainPanelRewardInformer(const BaseReward& reward, Engine::Transform* parent, RewardForInformerItemUI*& item) override {
        if (reward.RewardType != RewardType::Chest) return false;
        auto& o = world.CreateUIObject("Informer");
        o.transform().SetParent(parent);
        item = &o.AddComponent<RewardChestForInformerItemUI>();
        return true;
    }
    Engine::World& world;
};

// Wires a bare widget to objects of the test's world, with short sprite names to compare against.
// The tests then drive it through its public calls and read the wired objects back.
class TrophyDisplayTest : public ::testing::Test {
protected:
    TrophyDisplayTest() {
        auto& root = world.CreateUIObject("Trophies");
        display = &root.AddComponent<TrophyDisplayUI>();
        display->_settings.valueText = &world.CreateUIObject("Number").AddComponent<::Halvrek::UI::Text>();
        display->_settings.endRectTransform = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Counter").transform());
        display->_bgButtonImage = &world.CreateUIObject("Bg").AddComponent<::Halvrek::UI::Image>();
        display->_activeBGSprite = "on";
        display->_inactiveBGSprite = "off";
        display->_progressBarSlider = &world.CreateUIObject("Bar").AddComponent<::Halvrek::UI::Slider>();
        display->_currentArenaText = &world.CreateUIObject("Arena").AddComponent<::Halvrek::UI::Text>();
        display->_nextRewardRootTransform = &world.CreateUIObject("NextReward").transform();
        display->_rewardForArenaUnlockGO = &world.CreateUIObject("Badge");
        display->_rewardForArenaUnlockCountText = &world.CreateUIObject("BadgeText").AddComponent<::Halvrek::UI::Text>();
        // The widget takes ownership of the controller, so a plain pointer is kept before the move
        // for the tests to read the recorded calls.
        auto c = std::make_unique<Controller>();
        controller = c.get();
        display->Inject(tweens, std::move(c));
        // The table is reached through Current and outlives one test, so the destructor clears it
        // to keep this text out of the next one.
        Client::LocalizationTable::Current().SetText("Arena", "Arena");
    }
    ~TrophyDisplayTest() override { Client::LocalizationTable::Current().Clear(); }
    // Advances in frames of 0.01 s. Adding 0.5 rounds to the nearest frame: 0.29 * 100 comes out
    // just under 29 in floating point and would otherwise be cut to 28.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) loop.RunFrame(0.01);
    }
    std::string Label() const { return display->_settings.valueText->text; }

    // The loop comes first because the world and the tweens hold references to it; members are
    // destroyed in reverse order.
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::TweenManager tweens{loop};
    Factory factory{world};
    TrophyDisplayUI* display = nullptr;
    Controller* controller = nullptr;
};

// Covers the bar's lower threshold, the badge and the life of the reward picture, all through
// repeated SetProgress calls on one widget.
TEST_F(TrophyDisplayTest, ProgressArenaBadgeAndTheNextRewardsPicture) {
    struct Case {
        float progress, bar;
        int32_t count;
        bool badge;
    };
    // Progress of 0.09 shows an empty bar while 0.1 is shown as it is, so the cut lies at a tenth.
    // The badge is visible just when the count is above zero, but its text is written even for 0.
    const Case cases[] = {{0.09f, 0, 0, false}, {0.1f, 0.1f, 2, true}, {0.75f, 0.75f, 1, true}};
    for (const auto& c : cases) {
        display->SetProgress(c.progress, 3, std::nullopt, false, factory, c.count);
        EXPECT_FLOAT_EQ(display->_progressBarSlider->value(), c.bar) << c.progress;
        EXPECT_EQ(display->_rewardForArenaUnlockGO->activeSelf(), c.badge);
        EXPECT_EQ(display->_rewardForArenaUnlockCountText->text, std::to_string(c.count));
    }
    EXPECT_EQ(display->_currentArenaText->text, "Arena 3");
    EXPECT_EQ(display->_bgButtonImage->sprite, "off");
    EXPECT_EQ(display->CurrentReward(), nullptr);

    // The flag after the reward turns on both the active background and the bounce. The count does
    // not: the last case above had a count of 1 with the flag off and kept the "off" sprite.
    display->SetProgress(0.5f, 1, BaseReward(RewardType::Chest, std::string("wood"), 1), true, factory, 1);
    auto* first = display->CurrentReward();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), display->_nextRewardRootTransform);
    EXPECT_TRUE(display->Bounces());
    EXPECT_EQ(display->_bgButtonImage->sprite, "on");
    display->SetProgress(0.5f, 1, BaseReward(RewardType::Chest, std::string("wood"), 1), false, factory, 0);
    EXPECT_TRUE(first->IsDestroyed());  // each refresh replaces the picture
    EXPECT_NE(display->CurrentReward(), nullptr);
    EXPECT_FALSE(display->Bounces());
    // The flag is on here, yet nothing bounces, because the bounce needs a picture and the factory
    // refuses gold.
    display->SetProgress(0.5f, 1, BaseReward(RewardType::Gold, 10), true, factory, 0);  // no picture for gold
    EXPECT_EQ(display->CurrentReward(), nullptr);
    EXPECT_FALSE(display->Bounces());
}

// The limit of 20 travels as a separate argument and the amount stays 30, so the counter can still
// rise by the full gain when fewer icons fly.
TEST_F(TrophyDisplayTest, AGainFliesAtMostTwentyIconsIntoTheCounter) {
    float first = 0;
    display->PlayTrophyRewardAnimation(30, 120, {5, 6, 0}, first, 0.5f);
    ASSERT_EQ(controller->calls.size(), 1u);
    const auto& call = controller->calls[0];
    EXPECT_EQ(call.amount, 30);
    EXPECT_EQ(call.current, 120);
    EXPECT_EQ(call.start, (Mathf::Vector3{5, 6, 0}));
    EXPECT_EQ(call.label, display->_settings.valueText);
    EXPECT_EQ(call.maxCount, 20);
    EXPECT_FLOAT_EQ(call.delay, 0.5f);
    EXPECT_FLOAT_EQ(first, 0.7f);
}

// The second argument is the total after the loss, so the label starts at the sum: a loss of 1
// down to 100 starts at 101. The first step falls in the first frame.
TEST_F(TrophyDisplayTest, ALossCountsDownWithinOneSecond) {
    display->PlaySpendTrophyPointsAnimation(1, 100);
    EXPECT_EQ(Label(), "101");
    Run(0.01);
    EXPECT_EQ(Label(), "100");
    Run(0.5);
    // Read 0.51 s in, while the counter is still shrunk; by 1.11 s the punch is over and the scale
    // is back at 1.
    EXPECT_LT(display->_settings.endRectTransform->localScale().x, 0.95f);  // one punch over the second
    Run(0.6);
    EXPECT_NEAR(display->_settings.endRectTransform->localScale().x, 1.0f, 1e-4);

    // Ten steps share the second, one each 0.1 s with the first at once. At 0.46 s five have run,
    // giving 55, and at 0.91 s all ten, giving 50.
    display->PlaySpendTrophyPointsAnimation(10, 50);
    EXPECT_EQ(Label(), "60");
    Run(0.01);
    EXPECT_EQ(Label(), "59");
    Run(0.45);
    EXPECT_EQ(Label(), "55");
    Run(0.45);
    EXPECT_EQ(Label(), "50");  // after 0.9 s

    // A loss of zero has no steps; the label just takes the total and keeps it.
    display->PlaySpendTrophyPointsAnimation(0, 42);
    EXPECT_EQ(Label(), "42");
    Run(1);
    EXPECT_EQ(Label(), "42");
}

// The first count is part way from 60 to 50 when the second starts. The label must jump to 20 + 3
// = 23 and end at 20, with no late step of the first count writing over it.
TEST_F(TrophyDisplayTest, ASecondLossCompletesTheFirstThenCountsFromItsOwnStart) {
    display->PlaySpendTrophyPointsAnimation(10, 50);
    Run(0.2);
    display->PlaySpendTrophyPointsAnimation(3, 20);
    EXPECT_EQ(Label(), "23");
    Run(1.2);
    EXPECT_EQ(Label(), "20");
}

// The chest picture is still bouncing when the object goes, and the controller must be disposed
// exactly once.
TEST_F(TrophyDisplayTest, DestroyingTheWidgetDisposesItsAnimations) {
    display->SetProgress(0.5f, 1, BaseReward(RewardType::Chest, std::string("wood"), 1), true, factory, 1);
    world.Destroy(display->gameObject());
    EXPECT_EQ(controller->disposes, 1);
}

}  // namespace
}  // namespace Halvrek::Testing
