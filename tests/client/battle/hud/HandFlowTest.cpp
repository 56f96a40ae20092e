// The hand controller driving the real hand strip and hand cards.
#include <gtest/gtest.h>

#include "client/battle/hand/HandController.h"
#include "tests/client/battle/hud/HandRig.h"
#include "tests/client/battle/scene/BattleTestKit.h"

namespace Halvrek::Client::Battle::Hud::Testing {
namespace {

using namespace Battle::Testing;

// Builds the controller's cards through the rig and hands them over as handles. The rig and view
// pointers start out null and are filled in by HandFlow::SetUp before the first slot update asks
// for a card.
struct CardViews final : IHandCardFactory {
    HandRig* rig = nullptr;
    HandViewUI* view = nullptr;
    int made = 0;
    bool TryCreateBattleHandCardUI(const std::string& code, int32_t amount, int32_t grade, bool underNextRoot,
                                   std::shared_ptr<IHandCard>& card) override {
        HandCardUI& ui = rig->MakeCard(code == "dear" ? 8 : 2);
        // MakeCard has already run Setup with a code made from the mana cost; this second call
        // puts the requested code, amount and grade in its place.
        ui.Setup(HandCardPrototype{code, code == "dear" ? 8 : 2, false, 0, {}}, amount, grade);
        auto& root = underNextRoot ? view->_cardsSettings._nextRoot : view->_cardsSettings._root;
        // The strip places cards by local position, so the card has to hang under the right root
        // for its offsets to count from there.
        ui.transform().SetParent(root.Get(*view));
        card = std::make_shared<HandCardHandle>(ui);
        ++made;
        return true;
    }
};

// Members are built in declaration order and later ones take earlier ones: the store needs the
// prefs, the manager needs the store, and the hand needs the manager, field and factory. The
// HandRig base comes before them all, so rig.loop is ready for the hub. Keep this order when
// adding a member.
struct HandFlow : ::testing::Test, HandRig {
    HandFlow() { DeclareBattleSignals(hub); }
    Signals::SignalHub hub{rig.loop, "battle"};
    ScriptedGame game;
    RunnerSession session{nullptr};
    ScriptedMeta meta;
    ScriptedStatistics statistics;
    ScriptedCues cues;
    FrameWarmer warmer{rig.loop};
    TempPrefs prefs;
    BattleInfoStore store{*prefs.store};
    BattleManager manager{{rig.loop, hub, game, session, meta, statistics, cues, warmer, store}};
    BattleField field{rig.world, std::nullopt};
    CardViews factory;
    NoPointers pointers;
    NoMarks marks;
    RecordedSceneUI sceneUI;
    HandController hand{{hub, session, manager, field, factory, pointers, marks, sceneUI, 1.5f}};
    HandViewUI* view = nullptr;

    // The factory gets its pointers before the controller is initialized. Cards it makes are wired
    // to the recording input until a test injects something else.
    void SetUp() override {
        view = &MakeView();
        factory.rig = this;
        factory.view = view;
        input = std::make_shared<RecordingInput>();
        hand.Initialize(*view, HandSettings{2, false, false});
        view->SetupMana(3, 10);
    }
    // Gives null if the slot's card has been destroyed.
    HandCardUI* Row(size_t i) const { return HandCardHandle::Of(hand.VisibleSlots().at(i).CardUI); }
};

TEST_F(HandFlow, ACardComingUpFromTheQueueJumpsOnceThenGlides) {
    // Two places are visible, so "c" waits in the queue at first.
    hand.UpdateSlots({{1, "a", 0}, {2, "b", 0}, {3, "c", 0}});
    hand.UpdateSlots({{1, "a", 0}, {3, "c", 0}});  // "b" was played: "c" takes its place
    HandCardUI* c = Row(1);
    ASSERT_EQ(c->SlotIDs(), std::vector<int32_t>{3});
    EXPECT_FLOAT_EQ(c->transform().localPosition().x, 100);  // placed at once
    // The layout has used up the jump; were the flag still set, the next update would jump again
    // instead of gliding.
    EXPECT_FALSE(hand.VisibleSlots().at(1).SetPositionHard);
    hand.UpdateSlots({{3, "c", 0}});  // "a" was played: "c" moves to the first place, gliding
    ASSERT_EQ(Row(0), c);
    EXPECT_FLOAT_EQ(c->TargetLocalPosition().x, 0);
    EXPECT_FLOAT_EQ(c->transform().localPosition().x, 100);
    rig.Frames(10);
    EXPECT_NEAR(c->transform().localPosition().x, 0, 1);
    // Three codes gave three cards, so the later updates and the move out of the queue reused
    // them.
    EXPECT_EQ(factory.made, 3);
}

TEST_F(HandFlow, PressingACardSelectsItThroughTheController) {
    hand.UpdateSlots({{1, "a", 0}, {2, "dear", 0}});
    HandCardUI* a = Row(0);
    // Replaces the recording input, so the press travels through the controller and back to the
    // card.
    a->CustomInject(&tweens, std::make_shared<HandControllerInput>(hand));
    a->PointerDown({});
    EXPECT_EQ(a->CurrentAnimation(), HandCardUI::StateAnimation::Selected);
    int32_t selected = -1;
    EXPECT_TRUE(hand.TryGetCurrentSlotID(selected));
    EXPECT_EQ(selected, 1);
    // 3 mana pays for "a" at 2 but not for "dear" at 8.
    view->UpdateManaViews(3);
    EXPECT_TRUE(a->IsHighlighted());
    EXPECT_FALSE(Row(1)->IsHighlighted());
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Hud::Testing
