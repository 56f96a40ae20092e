// The drag ghost's life and the pop-in animation's worked positions.
#include "client/collection/DragController.h"

#include "tests/client/collection/CollectionViews.h"

namespace Halvrek::Testing {
namespace {

// Checks two kinds of screen movement: the card ghost that follows the pointer, and the pop-in
// that brings an object to its place and away again. The fixture gives the drag controller a live
// card factory, a callback that stores its messages, and a root transform. The ghost hangs under
// that root, so moving the root moves the ghost. Pop-in tests use the rig's tweens and run time
// forward.
class DragControllerTest : public ::testing::Test, public CollectionRig {
protected:
    DragControllerTest()
        : factory(*this), drag(factory, [this](const std::string& text) { logged.push_back(text); }) {
        root = &world.CreateUIObject("dragRoot").transform();
        drag.SetDragRoot(root);
    }
    LiveCardFactory factory;
    std::vector<std::string> logged;
    Col::DragController drag;
    Engine::Transform* root = nullptr;
};

TEST_F(DragControllerTest, OneGhostAtATimeFollowsThePointer) {
    std::vector<Mathf::Vector2> moves;
    int finished = 0;
    drag.OnDrag.Subscribe([&](Mathf::Vector2 p) { moves.push_back(p); });
    drag.OnFinishDrag.Subscribe([&] { ++finished; });

    drag.StartDrag("archer", {10, 20, 0});
    ASSERT_EQ(drag.CurrentDragState(), Col::DragController::DragState::Drag);
    Col::CollectionCardUI* ghost = drag.CurrentCardUI();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->transform().parent(), root);
    EXPECT_EQ(root->position(), (Engine::Vector3{10, 20, 0}));

    // A second start while a ghost exists is refused with a message and changes nothing, so the
    // caller must finish the first drag before starting another.
    drag.StartDrag("knight", {0, 0, 0});
    EXPECT_EQ(logged, std::vector<std::string>{"Something is dragging right now. Can't drag two things simultaneously."});
    EXPECT_EQ(drag.CurrentCardUI(), ghost) << "the first ghost stays";

    drag.Drag({{300, 400}});
    EXPECT_EQ(root->position(), (Engine::Vector3{300, 400, 0}));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (Mathf::Vector2{300, 400}));

    drag.FinishDrag();
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::None);
    EXPECT_TRUE(ghost->gameObject().IsDestroyed());
    EXPECT_EQ(finished, 1);
    // Finishing with no ghost only logs. The finish event does not fire again, so its listeners
    // see one call for each real drag.
    drag.FinishDrag();
    EXPECT_EQ(logged.back(), "Drag finished and current card is null");
    EXPECT_EQ(finished, 1);

    drag.StartDrag("nobody", {0, 0, 0});
    EXPECT_EQ(drag.CurrentDragState(), Col::DragController::DragState::None) << "an unknown code makes no ghost";
}

TEST_F(DragControllerTest, AppearStartsBesideItsPlaceMirroredForTheSecondPlayer) {
    struct Case {
        int32_t index;
        Engine::Vector3 start;
    };
    // Around the place at {100, 100}, index 0 starts 70 to the left and index 1 starts 70 to the
    // right, both 50 higher: 100 - 70 = 30 and 100 + 70 = 170.
    for (const Case c : {Case{0, {30, 150, 0}}, Case{1, {170, 150, 0}}}) {
        Engine::GameObject& o = world.CreateUIObject("emoji");
        o.transform().SetPosition({100, 100, 0});
        auto& pop = o.AddComponent<Col::AppearanceAndHiding>();
        pop.SetTweenManager(tweens);
        pop.Appear(c.index, true, false);
        EXPECT_EQ(o.transform().position(), c.start);
        EXPECT_EQ(o.transform().localScale(), (Engine::Vector3{0.3f, 0.3f, 0}));
        RunFor(0.2f);
        EXPECT_NEAR(o.transform().position().x, 100, 1e-3f);
        EXPECT_NEAR(o.transform().position().y, 100, 1e-3f);
        EXPECT_NEAR(o.transform().localScale().x, 1, 1e-4f);

        // Hiding puts the object at once on the side opposite its start and 50 lower, so index 0
        // ends at x 170 and y 50.
        pop.HideHard(c.index);
        EXPECT_EQ(o.transform().position(), (Engine::Vector3{c.index == 0 ? 170.0f : 30.0f, 50, 0}));
    }
}

TEST_F(DragControllerTest, HideInTheCenterShrinksFadesAndCallsBack) {
    Engine::GameObject& o = world.CreateUIObject("note");
    auto& group = o.AddComponent<UI::CanvasGroup>();
    auto& pop = o.AddComponent<Col::AppearanceAndHiding>();
    pop.SetTweenManager(tweens);
    pop._useCanvasGroup = true;
    EXPECT_EQ(pop._canvasGroup, &group) << "it takes its own object's group";
    int done = 0;
    // The callback is counted, so the check shows that it ran exactly once by the time the shrink
    // and the fade had finished.
    pop.HideInTheCenter([&] { ++done; });
    RunFor(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(o.transform().localScale().x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

}  // namespace
}  // namespace Halvrek::Testing
