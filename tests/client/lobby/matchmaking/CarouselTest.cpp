/*
 * Tests how the opponent carousel places its slots, wraps them round and comes to rest on a chosen
 * avatar, and tests the SmoothDamp function by itself. CarouselRig builds a carousel with a given
 * number of slots and replaces avatars and random numbers with predictable ones, so that places
 * and sprites can be compared. Tests either advance the loop to let it scroll or call UpdateItems
 * for a lay-out at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/lobby/matchmaking/NetworkOpponentCarouselUI.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

// Hands out 100, 101, 102 and so on without repeating, so a slot that asked for a new avatar
// always shows a different sprite, and the target avatar 42 cannot turn up by chance.
struct Avatars final : IAvatarSprites {
    int32_t next = 100;
    int32_t GetRandomAvatarId() override { return next++; }
    std::string GetAvatarIcon(int32_t id) const override { return "avatar" + std::to_string(id); }
};

struct CarouselRig : ::testing::Test {
    Client::Testing::LoopRig rig;
    Avatars avatars;
    Engine::GameObject& root = rig.world.CreateUIObject("Carousel");
    NetworkOpponentCarouselUI* carousel = nullptr;

    NetworkOpponentCarouselUI& Make(int slots) { return Make(root, slots); }
    // Can be called again with another holder; carousel, and with it Places(), then refers to the
    // newest one.
    NetworkOpponentCarouselUI& Make(Engine::GameObject& holder, int slots) {
        carousel = &holder.AddComponent<NetworkOpponentCarouselUI>();
        for (int i = 0; i < slots; ++i) {
            auto& slot = rig.world.CreateUIObject("slot" + std::to_string(i));
            slot.transform().SetParent(&holder.transform());
            carousel->_view._avatars.push_back(&slot.AddComponent<Halvrek::UI::Image>());
        }
        carousel->uiDataProvider = &avatars;
        // Always the lower bound, which removes chance from the scroll. The provider is also set
        // before Initialize, as the slots have their first avatars when it returns.
        carousel->randomRange = [](float low, float) { return low; };
        carousel->Initialize();
        return *carousel;
    }
    [[nodiscard]] std::vector<float> Places() const {
        std::vector<float> out;
        for (const auto& item : carousel->Items()) out.push_back(item.idPosition);
        return out;
    }
};

// Places start at minus half the slot count, rounded down: 5 / 2 and 4 / 2 both give 2, so both
// rows begin at -2 and the even one has its extra slot on the left. The target id reads -1 before
// one is set.
TEST_F(CarouselRig, SlotsStartAroundTheCentre) {
    Make(5);
    EXPECT_EQ(Places(), (std::vector<float>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(carousel->MaxItemId(), 2);
    EXPECT_EQ(carousel->TargetIdAvatar(), -1);
    EXPECT_EQ(carousel->Items()[0].image->sprite, "avatar100");

    Make(rig.world.CreateUIObject("Four"), 4);
    EXPECT_EQ(Places(), (std::vector<float>{-2, -1, 0, 1}));
    EXPECT_EQ(carousel->MaxItemId(), 2);
}

// For a slot at place p, a is 0.8 to the power |p| and k is a * p * 1.5 to the power |p|. The
// position is the base offset times k and the size is the base size times a, so p = 1 gives x =
// 100 * 1.2 and a width of 50 * 0.8.
TEST_F(CarouselRig, TheCentreSlotIsLargestAndTheOthersShrinkAndBunch) {
    Make(5);
    carousel->_view._baseOffset = {100, 10, 0};
    carousel->_view._stepScale = 0.8f;
    carousel->_view._offsetMultiplier = 1.5f;
    carousel->_view._baseSize = {50, 60};
    carousel->UpdateItems();
    auto& right = dynamic_cast<Engine::RectTransform&>(*carousel->Items()[3].transform);
    // p = 1: a = 0.8, k = 0.8 * 1 * 1.5 = 1.2.
    EXPECT_FLOAT_EQ(right.localPosition().x, 120);
    EXPECT_FLOAT_EQ(right.localPosition().y, 12);
    EXPECT_FLOAT_EQ(right.sizeDelta.x, 40);
    auto& left = dynamic_cast<Engine::RectTransform&>(*carousel->Items()[0].transform);
    // p = -2: a = 0.64, k = 0.64 * -2 * 2.25 = -2.88.
    EXPECT_FLOAT_EQ(left.localPosition().x, -288);
    EXPECT_FLOAT_EQ(left.sizeDelta.y, 0.64f * 60);
    auto& centre = dynamic_cast<Engine::RectTransform&>(*carousel->Items()[2].transform);
    EXPECT_FLOAT_EQ(centre.localPosition().x, 0);
    EXPECT_FLOAT_EQ(centre.sizeDelta.x, 50);
}

TEST_F(CarouselRig, ASlotLeavingTheRightEndReentersLeftWithANewAvatar) {
    Make(5);
    const std::string before = carousel->Items()[4].image->sprite;
    carousel->StartActions();
    rig.Frame(0.2);  // velocity 4: every slot moves 0.8
    carousel->UpdateItems();  // the next lay-out wraps the slot past the right end
    // The last slot moves from 2 to 2.8, past the end, and comes back five places lower at -2.2.
    // Items keep their index, so the wrapped slot is still number 4.
    const std::vector<float> expected{-1.2f, -0.2f, 0.8f, 1.8f, -2.2f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(Places()[i], expected[i], 1e-5) << i;
    EXPECT_NE(carousel->Items()[4].image->sprite, before);
}

TEST_F(CarouselRig, ATargetWaitsForASlotToReenterThenComesToRestInTheCentre) {
    Make(5);
    // The random value decides how far the target runs past the centre: with 0.4 it overshoots and
    // returns, with 0 it stops without passing. Both rounds use the same carousel, hence the stop
    // before each start.
    for (const float excess : {0.4f, 0.0f}) {
        SCOPED_TRACE(excess);
        carousel->randomRange = [excess](float, float) { return excess; };
        carousel->StopActions();
        carousel->StartActions();
        carousel->SetTargetIdAvatar(42);
        rig.Frame(0.05);  // no slot beyond the left end yet
        bool passedCentre = false;
        // At most 400 frames of 0.02 s, or eight seconds, so a scroll that never ends fails the
        // checks below and does not hang the test.
        for (int i = 0; i < 400 && carousel->Scrolling(); ++i) {
            rig.Frame(0.02);
            for (const auto& item : carousel->Items())
                if (item.image->sprite == "avatar42" && item.idPosition > 0.05f) passedCentre = true;
        }
        const NetworkOpponentCarouselUI::Item* target = nullptr;
        for (const auto& item : carousel->Items())
            if (item.image->sprite == "avatar42") target = &item;
        ASSERT_NE(target, nullptr);
        EXPECT_NEAR(target->idPosition, 0, 0.03);
        EXPECT_EQ(passedCentre, excess > 0.05f);
        EXPECT_FALSE(carousel->Scrolling());  // rested two seconds, then ended
    }
}

TEST_F(CarouselRig, StartingWhileInactiveRunsNoScrollYetMarksItActive) {
    Make(3);
    root.SetActive(false);
    carousel->StartActions();
    EXPECT_TRUE(carousel->Active());
    EXPECT_FALSE(carousel->Scrolling());
}

TEST(SmoothDampTest, ApproachesWithoutOvershootAndKeepsItsVelocity) {
    float velocity = 0;
    float value = 10;
    float previous = value;
    // 200 steps of 0.02 s cover four seconds, eight times the smoothing time of 0.5. The velocity
    // is carried from call to call through the reference; resetting it would make each step start
    // from rest.
    for (int i = 0; i < 200; ++i) {
        value = SmoothDamp(value, 0, velocity, 0.5f, 0.02f);
        EXPECT_LE(value, previous);
        EXPECT_GE(value, 0);
        previous = value;
    }
    EXPECT_NEAR(value, 0, 0.01);
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
