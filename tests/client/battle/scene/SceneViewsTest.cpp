// The battlefield's entity views against a real battle: both armies played by the computer, the views
// checked against the verified frame at every whole second of the battle timer.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "client/battlefield/views/EntityViewKinds.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/battlefield/views/FrameValues.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/battle/commands/ActivateArmyBotControlCommand.h"
#include "tests/client/battle/scene/BattleSceneRig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

struct ViewsSeen {
    std::map<EntityViewKind, size_t> most;  // the largest number of entities of each kind at one cut
    size_t cuts = 0;
    size_t goneChecked = 0;  // views of entities that died, checked destroyed
    uint64_t checksum = 0;
};

// Runs the battle with both armies in the computer's hands until the battle timer reaches `untilSecond`.
ViewsSeen RunBothArmiesByTheComputer(BattleScene& scene, int32_t untilSecond) {
    ViewsSeen seen;
    scene.hub.Fire(BattleSceneLoadedSignal{});
    EXPECT_TRUE(scene.session->Start());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    auto bot = std::make_unique<Commands::ActivateArmyBotControlCommand>();
    bot->Status = true;
    scene.Session()->SendCommand(std::move(bot));
    std::map<SimKit::EntityHandle, Engine::Ref<Engine::GameObject>> shown;
    int32_t checkedSecond = -1;
    for (int guard = 0; guard < 15 * 60 * 5 && (scene.timers.empty() || scene.timers.back() < untilSecond) &&
                        scene.manager->BattleState == Systems::BattleState::Running;
         ++guard) {
        scene.Frame();
        if (scene.timers.empty() || scene.timers.back() == checkedSecond || scene.Session() == nullptr) continue;
        checkedSecond = scene.timers.back();
        ++seen.cuts;
        const SimKit::Frame& frame = scene.Session()->VerifiedFrame();
        std::map<EntityViewKind, size_t> count;
        size_t withView = 0;
        for (int32_t i = 0; i < frame.EntitySlotCount(); ++i) {
            const SimKit::EntityHandle e = frame.HandleAt(i);
            const EntityViewKind kind = ViewKindOf(frame, e);
            if (kind == EntityViewKind::None) continue;
            ++withView;
            ++count[kind];
            Engine::GameObject* view = scene.views->ViewOf(e);
            EXPECT_NE(view, nullptr) << "second " << checkedSecond << " kind " << static_cast<int>(kind);
            if (view == nullptr) continue;
            if (kind == EntityViewKind::Army || kind == EntityViewKind::Troop) continue;
            shown.emplace(e, Engine::Ref<Engine::GameObject>(view));
            const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(e);
            EXPECT_NE(transform, nullptr);
            if (transform == nullptr) continue;
            // The views read the verified frame: no interpolation, the entity's place to float precision.
            const Mathf::Vector3 at = view->transform().position();
            const Mathf::Vector3 expected = ToVector(transform->Position);
            EXPECT_NEAR(at.x, expected.x, 1e-4f);
            EXPECT_NEAR(at.y, expected.y, 1e-4f);
            EXPECT_NEAR(at.z, expected.z, 1e-4f);
            // The facing too: the view's forward is the entity's.
            const Mathf::Vector3 forward = view->transform().rotation() * Mathf::Vector3{0, 0, 1};
            const Mathf::Vector3 expectedForward = ToVector(transform->Forward());
            EXPECT_NEAR(forward.x, expectedForward.x, 2e-3f);
            EXPECT_NEAR(forward.z, expectedForward.z, 2e-3f);
        }
        // No view is left over: one per entity that has a kind.
        EXPECT_EQ(scene.views->ViewCount(), withView) << "second " << checkedSecond;
        for (auto it = shown.begin(); it != shown.end();) {
            if (frame.Exists(it->first)) {
                ++it;
                continue;
            }
            EXPECT_EQ(scene.views->ViewOf(it->first), nullptr);
            EXPECT_EQ(it->second.Get(), nullptr) << "the view of a gone entity is destroyed";
            ++seen.goneChecked;
            it = shown.erase(it);
        }
        for (const auto& [kind, n] : count) seen.most[kind] = std::max(seen.most[kind], n);
    }
    if (scene.Session() != nullptr) seen.checksum = scene.Session()->VerifiedFrame().CalculateChecksum();
    return seen;
}

TEST(BattleSceneViewsTest, EverySoldierShellFlagAndMapAuraHasAViewAtItsEntitysPlaceUntilItGoes) {
    BattleScene scene;
    const ViewsSeen seen = RunBothArmiesByTheComputer(scene, 60);
    // One side wins within the minute; until then soldiers, shells in flight and the three flags were seen.
    EXPECT_GE(seen.cuts, 20u);
    const auto most = [&](EntityViewKind kind) { return seen.most.count(kind) ? seen.most.at(kind) : size_t{0}; };
    EXPECT_GT(most(EntityViewKind::Unit), 10u);
    EXPECT_GT(most(EntityViewKind::Projectile), 0u);
    EXPECT_EQ(most(EntityViewKind::Flag), 3u);
    EXPECT_GT(seen.goneChecked, 10u);

    BattleScene again;
    EXPECT_EQ(RunBothArmiesByTheComputer(again, 60).checksum, seen.checksum);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing

namespace Halvrek::Client::Battle::Testing {
namespace {

// Taps the first card (no drag), then touches the field at `screen`; gives the verified checksum once
// the simulation has applied the card.
uint64_t TapCardThenTouchTheField(BattleScene& scene, Mathf::Vector3 screen, std::vector<bool>& awaiting) {
    scene.hub.Fire(BattleSceneLoadedSignal{});
    EXPECT_TRUE(scene.session->Start());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    scene.handController->Initialize(scene.handView, {4, false, true});
    EXPECT_TRUE(scene.RunUntil([&] { return !scene.timers.empty() && scene.timers.back() >= 4; }));
    if (scene.handController->VisibleSlots().empty()) return 0;
    const HandSlotData& first = scene.handController->VisibleSlots()[0];
    const int32_t id = first.Indices.back();
    scene.handController->SelectSlot(id, 0, {first.CardCode, 0, first.CardCode == "fireball", 0, {}}, first.CardGrade);
    awaiting.push_back(scene.touches.awaiting);
    scene.handController->UnselectSlot(id);
    awaiting.push_back(scene.touches.awaiting);
    EXPECT_TRUE(scene.appliedCards.empty());
    EXPECT_TRUE(scene.touches.down && scene.touches.held && scene.touches.up);
    if (!scene.touches.down) return 0;
    const std::vector<SimKit::EntityHandle> before = LocalSquads(scene);
    scene.pointers.position = screen;
    scene.touches.down();
    EXPECT_TRUE(scene.handController->IsClickTargeting());
    scene.touches.held();
    scene.touches.up();
    awaiting.push_back(scene.touches.awaiting);
    EXPECT_FALSE(scene.touches.down);
    EXPECT_TRUE(scene.RunUntil([&] { return !scene.appliedCards.empty(); }, 30));
    // The new squad is sent where the touch landed.
    const std::optional<Mathf::Vector3> sentTo = NewSquadOrderTarget(scene, before);
    EXPECT_TRUE(sentTo.has_value());
    if (sentTo) {
        EXPECT_LT(Mathf::Vector3::Distance(*sentTo, scene.handController->LastTargetPosition()), 0.01f);
    }
    return scene.Session() != nullptr ? scene.Session()->VerifiedFrame().CalculateChecksum() : 0;
}

TEST(BattleSceneCardPlayTest, ATappedCardIsPlayedWhereTheNextFieldTouchLands) {
    BattleScene scene;
    scene.world.screen.SetResolution(1000, 1080, true);
    const Mathf::Vector3 screen{620, 600, 0};
    std::vector<bool> awaiting;
    const uint64_t checksum = TapCardThenTouchTheField(scene, screen, awaiting);
    // Await-reserve from the selection until the field touch ends.
    EXPECT_EQ(awaiting, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(scene.cardsSent, 1);
    Mathf::Vector3 ground;
    ASSERT_TRUE(scene.field.RaycastGroundScreen(screen, ground));
    bool onBorder = false;
    const Mathf::Vector3 expected = scene.field.ClampPoint(ground, onBorder);
    const Mathf::Vector3 aimed = scene.handController->LastTargetPosition();
    EXPECT_GT(std::abs(expected.x) + std::abs(expected.z), 1.0f);  // not the screen's middle
    EXPECT_NEAR(aimed.x, expected.x, 1e-3f);
    EXPECT_NEAR(aimed.z, expected.z, 1e-3f);

    BattleScene again;
    again.world.screen.SetResolution(1000, 1080, true);
    std::vector<bool> againAwaiting;
    EXPECT_EQ(TapCardThenTouchTheField(again, screen, againAwaiting), checksum);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
