/*
 * Checks the order arrow in two layers: the static arc and launch arithmetic on plain points, then
 * whole arrows taken from the pool and stepped on the manual clock. Take builds the template,
 * hands the pooled copy its owner and hooks the Hide callback, which fills the fixture's hidden
 * list. Tests aim with SetTarget, start the fade with HideAlpha, then read the line and the child
 * objects. The fade and the end of order run separately, so one can finish while the other is
 * pending.
 */
#include <gtest/gtest.h>

#include "client/battlefield/effects/OrderTrajectory.h"
#include "tests/client/battlefield/effects/EffectsRig.h"

namespace Halvrek::Effects {
namespace {

using Client::Battle::Troops::TroopData;
using Engine::Vector3;
using Settings = OrderProjectileTrajectory::TrajectorySettings;

// Troop view with fixed answers and a position the tests write to. TroopData is built over it and
// the arrow follows later writes, so the view must outlive the frames that use it.
struct StandingTroop final : Client::Battle::Troops::ITroopView {
    [[nodiscard]] Client::Battle::Troops::TroopType GetTroopType() const override { return Client::Battle::Troops::TroopType::Squad; }
    [[nodiscard]] Mathf::Vector3 Position() const override { return position; }
    [[nodiscard]] bool IsVisible() const override { return true; }
    [[nodiscard]] bool IsBerserk() const override { return false; }
    [[nodiscard]] bool Exists() const override { return true; }
    [[nodiscard]] SimKit::EntityHandle Entity() const override { return {}; }
    [[nodiscard]] bool HasEntityBinding() const override { return true; }
    Mathf::Vector3 position;
};

TEST(OrderArc, MarchesAtConstantSpeedAndEndsOnTheTarget) {
    const Settings settings{10, 1, 0.05f};
    const Vector3 gravity{0, -9.81f, 0};
    struct Case {
        float distance;
        size_t points;
        float step;
    };
    // 20 units in 21 points are 20 gaps of 1.0, and 4 units in 9 points are 8 gaps of 0.5. The
    // curve is a little longer than the straight distance, so the count may be off by one while
    // the spacing must match.
    for (const Case c : {Case{20, 21, 1.0f}, Case{4, 9, 0.5f}}) {
        const Vector3 start{1, 0, 1};
        const Vector3 end{1 + c.distance, 0, 1};
        const auto arc = OrderProjectileTrajectory::BuildArc(start, end, settings, gravity);
        EXPECT_NEAR(static_cast<double>(arc.size()), static_cast<double>(c.points), 1.0) << c.distance;
        EXPECT_EQ(arc.front(), start);
        EXPECT_EQ(arc.back(), end);
        EXPECT_NEAR(Vector3::Distance(arc[0], arc[1]), c.step, 1e-3) << c.distance;
        EXPECT_GT(arc[arc.size() / 2].y, 0.1f) << "the arc rises between two level points";
    }
    EXPECT_EQ(OrderProjectileTrajectory::BuildArc({3, 0, 3}, {3, 0, 3}, settings, gravity), (std::vector<Vector3>{Vector3{3, 0, 3}}));
    // A launch that takes the projectile from one point to the other in the given time.
    const Vector3 v = OrderProjectileTrajectory::LaunchVelocity({0, 0, 0}, {10, 2, 0}, 2, gravity);
    // Position after t seconds is v * t + gravity * t * t / 2, here with t = 2. To end 2 higher,
    // v.y must be (2 + 19.62) / 2 = 10.81, and v.x is 10 / 2 = 5.
    const Vector3 landed = v * 2 + gravity * (0.5f * 4);
    EXPECT_NEAR(landed.x, 10, 1e-3);
    EXPECT_NEAR(landed.y, 2, 1e-3);
}

struct Trajectories : Testing::EffectsRig {
    StandingTroop ownerView;
    std::shared_ptr<TroopData> owner = std::make_shared<TroopData>(ownerView, "archers", 0, 0, 1);
    std::vector<std::shared_ptr<TroopData>> hidden;

    // The landing length is a parameter because the end of a point order waits for it.
    OrderProjectileTrajectory* Take(float markerLandingSeconds = 0.5f) {
        auto& arrow = Template<OrderProjectileTrajectory>("Main/Order", [markerLandingSeconds](Engine::GameObject& root, OrderProjectileTrajectory& t) {
            auto& line = root.AddComponent<Engine::LineRenderer>();
            t._lineRenderer = Ref(root, line);
            Engine::GameObject& marker = root.world().CreateGameObject("marker");
            marker.transform().SetParent(&root.transform());
            t._targetPositionMarkerTransform = Ref(root, marker.transform());
            auto& landing = marker.AddComponent<Engine::ParticleSystem>();
            // With no looping and a zero particle lifetime, the duration alone sets how long the
            // landing lasts.
            landing.loop = false;
            landing.duration = markerLandingSeconds;
            landing.startLifetime.constant = 0;
            t._targetPositionMarkerParticleSystem = Ref(root, landing);
            Engine::GameObject& motor = root.world().CreateGameObject("motor");
            motor.transform().SetParent(&root.transform());
            t._targetMotorMarkerTransform = Ref(root, motor.transform());
            Engine::GameObject& pin = root.world().CreateGameObject("pin");
            pin.transform().SetParent(&root.transform());
            // Starts off so that a test can see SetTarget switch it on.
            pin.SetActive(false);
            t._targetPositionPinGO = Ref(root, pin.transform());
            t._targetPositionMarkerColor = {0, 1, 0, 1};
            t._targetMotorMarkerColor = {1, 0, 0, 1};
            // Per second: a frame of 0.25 s takes 2 * 0.25 = 0.5 off the alpha. The same rate then
            // moves the key along the line, so the whole fade takes about 1 s.
            t._alphaVelocity = 2;
            t._trajectorySettings = {10, 1, 0.05f};
        });
        auto* taken = pool->GetSceneObject(arrow, nullptr);
        taken->Setup(owner);
        taken->Hide = [this](const std::shared_ptr<TroopData>& troop) { hidden.push_back(troop); };
        return taken;
    }
    static Engine::LineRenderer& Line(OrderProjectileTrajectory& t) { return *t.gameObject().GetComponent<Engine::LineRenderer>(); }
    static Engine::GameObject& Child(OrderProjectileTrajectory& t, const char* name) { return t.transform().Find(name)->gameObject(); }
};

TEST_F(Trajectories, APointOrderIsColouredAndRebuiltFromTheFollowedOwner) {
    ownerView.position = {2, 0, 0};
    auto* arrow = Take();
    EXPECT_EQ(arrow->transform().position(), (Vector3{2, 0, 0}));
    arrow->SetTarget(Vector3{12, 0, 0});
    EXPECT_TRUE(Child(*arrow, "marker").activeSelf());
    EXPECT_TRUE(Child(*arrow, "pin").activeSelf());
    EXPECT_EQ(Line(*arrow).colorGradient.colorKeys[0].color, (Mathf::Color{0, 1, 0, 1}));
    EXPECT_EQ(Line(*arrow).colorGradient.colorKeys[1].color, (Mathf::Color{0, 1, 0, 1}));
    Frame();
    EXPECT_EQ(Line(*arrow).positions().back(), (Vector3{12, 0, 0}));
    // The arrow closes part of the gap in one frame, so it ends between 2 and 4, and the line
    // starts at the arrow, not at the owner.
    ownerView.position = {4, 0, 0};
    Frame(0.05);
    const float followed = arrow->transform().position().x;
    EXPECT_GT(followed, 2.0f);
    EXPECT_LT(followed, 4.0f);
    EXPECT_FLOAT_EQ(Line(*arrow).positions().front().x, followed);

    StandingTroop enemyView;
    enemyView.position = {0, 0, 9};
    arrow->SetTarget(std::make_shared<TroopData>(enemyView, "knights", 1, 0, 1));
    EXPECT_FALSE(Child(*arrow, "marker").activeSelf());
    EXPECT_EQ(Line(*arrow).colorGradient.colorKeys[0].color, (Mathf::Color{1, 0, 0, 1}));
    // Unlike the lagging start, the line's end and the motor marker land exactly on a moved target
    // within one frame.
    enemyView.position = {0, 0, 11};
    Frame();
    EXPECT_EQ(Line(*arrow).positions().back(), (Vector3{0, 0, 11}));
    EXPECT_EQ(Child(*arrow, "motor").transform().position(), (Vector3{0, 0, 11}));
}

TEST_F(Trajectories, TheFadeSweepsAlongTheLineAndReAimingShowsItAgain) {
    auto* arrow = Take();
    arrow->SetTarget(Vector3{10, 0, 0});
    arrow->HideAlpha();
    Frame(0.25);
    auto& alpha = Line(*arrow).colorGradient.alphaKeys[0];
    EXPECT_NEAR(alpha.alpha, 0.5f, 1e-4);
    Frame(0.25);
    Frame(0.25);
    // The alpha reached 0 after 0.5 s; the third frame then moved the key's time to 2 * 0.25 =
    // 0.5.
    EXPECT_EQ(alpha.alpha, 0);
    EXPECT_NEAR(alpha.time, 0.5f, 1e-4);
    arrow->SetTarget(Vector3{8, 0, 0});
    EXPECT_FALSE(arrow->IsHidingAlpha());
    EXPECT_EQ(alpha.alpha, 1);
    EXPECT_EQ(alpha.time, 0);
    // 0.75 s have passed since HideAlpha and 0.4 s more make 1.15 s, enough for the end of order
    // begun then. Aiming again cancels the fade but not that report.
    Run(0.4);
    ASSERT_EQ(hidden.size(), 1u);  // the end of the order started before still reports
    EXPECT_EQ(hidden[0], owner);
}

TEST_F(Trajectories, WhilePausedTheFadeRunsOnRealTimeButTheEndOfOrderWaits) {
    auto* arrow = Take();
    arrow->SetTarget(Vector3{10, 0, 0});
    loop.SetTimeScale(0);
    Frame();
    arrow->HideAlpha();
    // Time scale 0 stops game time while the real clock goes on: 15 frames of 0.1 s outlast the 1
    // s fade, yet no Hide arrives.
    Run(1.5, 0.1);
    EXPECT_FALSE(arrow->IsHidingAlpha());
    EXPECT_FALSE(Child(*arrow, "pin").activeSelf());
    EXPECT_TRUE(hidden.empty());
    loop.SetTimeScale(1);
    Run(1.6);
    EXPECT_EQ(hidden.size(), 1u);
}

TEST_F(Trajectories, APointOrderWaitsForItsMarkersLandingBeforeReportingHide) {
    auto* arrow = Take(1.6f);
    arrow->SetTarget(Vector3{10, 0, 0});
    arrow->HideAlpha();
    // 1.3 s is past the fade but short of the 1.6 s landing; 0.5 s more makes 1.8 s and passes
    // both.
    Run(1.3);
    EXPECT_TRUE(hidden.empty());
    Run(0.5);
    EXPECT_EQ(hidden.size(), 1u);
    arrow->Dispose();
    EXPECT_EQ(Line(*arrow).positionCount(), 0);
    EXPECT_EQ(arrow->Target(), OrderProjectileTrajectory::TypeTarget::Empty);
}

}  // namespace
}  // namespace Halvrek::Effects
