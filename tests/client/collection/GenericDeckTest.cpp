// The generic deck strip over items that record what the strip asks of them.
#include "client/collection/GenericDeck.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/World.h"

namespace Halvrek::Testing {
namespace {

namespace Col = Client::Collection;

// Exercises a strip of two decks with three slots each, built from live world objects, and checks
// slot visibility, hit tests, item lookups, shake states, tab clicks, pointer releases and the
// timed copy notification. The fixture creates the objects, hands them to the list and attaches
// the tween manager. Tests then place recording items into slots, call the list and read back the
// fields and call log those items kept. World and tweens run on one shared frame loop, so timed
// effects advance when a test runs frames.
class RecordingItem final : public Engine::Cloneable<RecordingItem, Col::DeckItemUI> {
public:
    std::string code = "smile";
    // Null until a test attaches an animator, so shake requests also meet an item that has no
    // state machine.
    Engine::Animator* animator = nullptr;
    // Keeps callbacks in the order they arrive, so a comparison with a whole vector also catches
    // extra or repeated calls.
    std::vector<std::string> calls;
    int32_t copies = 1;
    bool obscured = false;
    // A count and not a flag, so a test can tell no disposal from a single or repeated one.
    int disposed = 0;

    [[nodiscard]] Engine::Animator* ShakeAnimation() const override { return animator; }
    [[nodiscard]] std::string Code() const override { return code; }
    void SetCopies(int32_t c) override { copies = c; }
    void OnDeckItemPressed() override { calls.push_back("pressed"); }
    // The second argument is dropped; tests see just the last status passed in.
    void Obscure(bool status, bool) override { obscured = status; }
    void Dispose() override { ++disposed; }
    void OnDeckItemScaleUp() override { calls.push_back("up"); }
    void OnDeckItemScaleDown() override { calls.push_back("down"); }
    void OnEnlargedDeckItemChanged() override { calls.push_back("enlarged"); }
    void OnNormalDeckItemChanged() override { calls.push_back("changed"); }
};

using List = Col::DeckList<RecordingItem>;
using View = Col::DeckView<RecordingItem>;
using Slot = Col::DeckSlot<RecordingItem>;

// Deck d's area spans x 0..400, y 0..100 (both decks share it); slot j spans x 100j .. 100j + 100 and
// slot 2 of deck 0 is widened to 0..300, overlapping slots 0 and 1.
class GenericDeckTest : public ::testing::Test {
protected:
    // Builds the tree from the root down: tabs first, then a sibling, the decks and the
    // notification parts. The child order matters because one test reads and moves the sibling
    // index of the tabs.
    GenericDeckTest() : world(loop), tweens(loop) {
        Engine::GameObject& root = world.CreateUIObject("list");
        // The centre at (200, 50) with half sizes 200 and 50 gives the screen area 0..400 by
        // 0..100 that the hit tests rely on.
        Rect(root, {200, 50}, {400, 100});
        Engine::GameObject& tabs = Object("tabs", root);
        selector = &tabs.AddComponent<Col::DeckSelectorViewUI>();
        for (int32_t i = 0; i < 2; ++i) {
            auto& button = Object("tab" + std::to_string(i), tabs).AddComponent<Col::SelectDeckButton>();
            // Index and button are both filled in before Awake is called by hand, so Awake finds
            // them in place.
            button._deckIndex = i;
            button.button = &button.gameObject().AddComponent<UI::Button>();
            button.Awake();
            selector->decksButtons.push_back(&button);
        }
        Object("other", root);  // a sibling after the tabs
        std::vector<View> views;
        for (int d = 0; d < 2; ++d) {
            Engine::GameObject& deck = Object("deck" + std::to_string(d), root);
            Rect(deck, {0, 0}, {400, 100});
            grids[d] = &deck.AddComponent<UI::GridLayoutGroup>();
            std::vector<Slot> slots;
            for (int j = 0; j < 3; ++j) {
                Engine::GameObject& slot = Object("slot" + std::to_string(j), deck);
                const bool wide = d == 0 && j == 2;
                // Positions are slot centres relative to the deck centre at x 200. Slot 0 gets
                // -150, so its centre is 50 and it covers 0..100; the wide slot gets -50, so its
                // centre is 150 and its width of 300 covers 0..300.
                auto& r = Rect(slot, {wide ? -50.0f : 100.0f * j - 150.0f, 0}, {wide ? 300.0f : 100.0f, 100});
                Engine::GameObject& bg = Object("bg", slot);
                slots.emplace_back(&slot.transform(), &r, &bg.transform(), &r);
            }
            // The two settings both cover an amount of 2, which makes their order visible: the
            // first entry has to win with spacing (10, 5).
            views.emplace_back(grids[d], std::vector<Col::GridSettings>{{{1, 2}, {10, 5}}, {{2, 3}, {2, 2}}},
                               std::move(slots), &static_cast<Engine::RectTransform&>(deck.transform()));
        }
        active = &Object("active", root);
        inactive = &Object("inactive", root);
        notification = &Object("note", root).AddComponent<UI::CanvasGroup>();
        list = std::make_unique<List>(selector, &static_cast<Engine::RectTransform&>(root.transform()), std::move(views),
                                      &static_cast<Engine::RectTransform&>(root.transform()), nullptr, active, inactive,
                                      notification);
        list->SetTweenManager(tweens);
    }

    // Creates a UI object under the parent. The world owns it, so the returned reference lasts
    // only while the world keeps the object.
    Engine::GameObject& Object(const std::string& name, Engine::GameObject& parent) {
        Engine::GameObject& o = world.CreateUIObject(name);
        o.transform().SetParent(&parent.transform());
        return o;
    }
    // The downcast relies on the object coming from CreateUIObject, whose transform is a
    // RectTransform. An object with a plain transform must not be passed here.
    static Engine::RectTransform& Rect(Engine::GameObject& o, Mathf::Vector2 at, Mathf::Vector2 size) {
        auto& r = static_cast<Engine::RectTransform&>(o.transform());
        r.sizeDelta = size;
        r.SetLocalPosition({at.x, at.y, 0});
        return r;
    }
    // Creates an item and puts it in a slot. The slot gets a plain pointer while the world keeps
    // the object, which is why a test can destroy an item that a slot still refers to. The deck
    // index is not checked, so it must be 0 or 1.
    RecordingItem& Item(int deck, int slot, const std::string& code = "smile") {
        auto& item = world.CreateUIObject("item" + code).AddComponent<RecordingItem>();
        item.code = code;
        list->View()[static_cast<size_t>(deck)].SetItem(slot, &item);
        return item;
    }
    // Runs whole frames of 0.02 s, so a length that is no multiple is rounded up: 0.05 s takes
    // three frames. The small margin keeps rounding in the float sum from adding a frame; 0.3 s is
    // meant to be 15 frames, not 16.
    void RunFor(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) loop.RunFrame(0.02f);
    }

    // Declared before the world and the tweens because both take it in their constructors, and
    // members are built in declaration order and destroyed in reverse.
    Tasks::FrameLoop loop;
    Engine::World world;
    Engine::TweenManager tweens;
    Col::DeckSelectorViewUI* selector = nullptr;
    // Kept so that a test can read the spacing a deck writes to its layout group.
    std::array<UI::GridLayoutGroup*, 2> grids{};
    Engine::GameObject* active = nullptr;
    Engine::GameObject* inactive = nullptr;
    UI::CanvasGroup* notification = nullptr;
    // Declared last, so the list is destroyed first, while the world objects it points to still
    // exist.
    std::unique_ptr<List> list;
};

TEST_F(GenericDeckTest, SetupClampsTheSlotCountAndTakesTheFirstMatchingSpacing) {
    struct Case {
        int32_t amount;
        int shown;
        Mathf::Vector2 spacing;
    };
    // An amount of 0 is raised to 1 and 7 is lowered to 3. The amount 2 fits both settings and
    // takes the first, while 3 fits just the second.
    for (const Case& c : {Case{0, 1, {10, 5}}, Case{2, 2, {10, 5}}, Case{3, 3, {2, 2}}, Case{7, 3, {2, 2}}}) {
        View& deck = list->View()[0];
        // The same deck is set up again for each case, with the amount growing, so a slot hidden
        // by one call has to be shown by a later one.
        deck.Setup(c.amount);
        int shown = 0;
        // Reads each slot's own active flag, so the state of its parents does not affect the
        // count.
        for (Slot& s : deck.Slots()) shown += s.SelfRectTransform()->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown) << c.amount;
        EXPECT_EQ(grids[0]->spacing, c.spacing) << c.amount;
    }
    // Slot indexes start at 0, so with two slots index 1 is the last one shown and index 2 the
    // first one hidden.
    list->View()[1].Setup(2);
    EXPECT_TRUE(list->View()[1][1].SelfRectTransform()->gameObject().activeSelf());
    EXPECT_FALSE(list->View()[1][2].SelfRectTransform()->gameObject().activeSelf());
}

// Follows one slot from three copies to none and separates three things: the slot forgets its
// item, the item object lives on, and Dispose is not called on it.
TEST_F(GenericDeckTest, ZeroCopiesEmptiesTheSlotWithoutDestroyingTheItem) {
    RecordingItem& item = Item(0, 1);
    list->UpdateSlotCopies(0, 1, 3);
    EXPECT_EQ(item.copies, 3);
    Slot& slot = list->View()[0][1];
    EXPECT_TRUE(slot.HasTarget());
    list->UpdateSlotCopies(0, 1, 0);
    EXPECT_FALSE(slot.HasTarget());
    EXPECT_FALSE(item.gameObject().IsDestroyed());
    EXPECT_EQ(item.disposed, 0) << "the controller disposes the item, not the slot";
    // The slot is already empty here, so a second removal reports false and does not fail.
    EXPECT_FALSE(slot.Remove());

    RecordingItem& gone = Item(0, 0);
    world.Destroy(gone.gameObject());
    // One frame passes after the destroy request before the slot is asked. Nobody removed the item
    // from the slot, so the slot itself has to notice that its target is gone.
    RunFor(0.02f);
    EXPECT_FALSE(list->View()[0][0].HasTarget()) << "a destroyed item is no target";
}

TEST_F(GenericDeckTest, LookUpsOutsideTheArraysGiveFalse) {
    View* deck = nullptr;
    // There are two decks, so index 2 is the first one past the end. Negative indexes are refused
    // in the same way.
    EXPECT_FALSE(list->TryGetDeck(2, deck));
    EXPECT_FALSE(list->TryGetDeck(-1, deck));
    ASSERT_TRUE(list->TryGetDeck(1, deck));
    Slot* slot = nullptr;
    RecordingItem* item = nullptr;
    Engine::Transform* root = nullptr;
    EXPECT_FALSE(deck->TryGetSlot(3, slot));
    EXPECT_FALSE(deck->TryGetSlotRoot(-1, root));
    // The index is valid here but the slot holds no item, so the card lookup fails while the root
    // lookup for the same slot succeeds below.
    EXPECT_FALSE(deck->TryGetCardView(0, item)) << "an empty slot";
    EXPECT_TRUE(deck->TryGetSlotRoot(0, root));
    // These calls have no expectation of their own. They pass by returning normally although the
    // deck index (5, -1) or the slot index (9) is out of range.
    list->UpdateSlotCopies(5, 0, 2);
    list->PlayDeckCardChangeAnimation(0, 9);
    list->EnableSlotShake(-1, 0);
}

TEST_F(GenericDeckTest, HitTestsReportTheLaterSlotAndTheFirstDeck) {
    // The list spans screen x 0..400, y 0..100; deck 0's slots 0 (0..100) and 2 (0..300) overlap.
    struct Case {
        Mathf::Vector2 point;
        int32_t deck, slot;
        bool found;
    };
    // At x 50 deck 0 has slots 0 and 2 under the point and reports 2, while deck 1 has no widened
    // slot and reports 0. At x 350 the point is inside the deck but past the last slot, which ends
    // at 300. At y 150 it is above the strip.
    for (const Case& c : {Case{{50, 50}, 0, 2, true}, Case{{350, 50}, 0, -1, false}, Case{{50, 50}, 1, 0, true},
                          Case{{350, 50}, 1, -1, false}, Case{{50, 150}, 0, -1, false}}) {
        // Starts at a value no case expects, so a miss has to write -1 and cannot pass by leaving
        // the variable alone.
        int32_t slot = 7;
        EXPECT_EQ(list->TryGetSlotIndex(c.deck, c.point, slot), c.found) << c.point.x << "," << c.point.y;
        EXPECT_EQ(slot, c.slot);
    }
    int32_t deck = 7;
    // This overload takes no deck and returns a deck index. The point lies inside both deck areas,
    // since they share one rectangle; x 500 below lies past the right edge at 400.
    EXPECT_TRUE(list->TryGetSlotIndex(Mathf::Vector2{300, 50}, deck));
    EXPECT_EQ(deck, 0) << "both decks hold the point: the first";
    EXPECT_FALSE(list->TryGetSlotIndex(Mathf::Vector2{500, 50}, deck));
    EXPECT_EQ(deck, -1);
}

TEST_F(GenericDeckTest, ShakeSetsATriggerOnlyWhenTheStateChanges) {
    RecordingItem& item = Item(0, 0);
    list->EnableSlotShake(0, 0);  // no state machine: nothing
    // From here ShakeAnimation returns a real animator, so the same request that did nothing
    // before now has an effect.
    item.animator = &item.gameObject().AddComponent<Engine::Animator>();
    struct Step {
        std::function<void()> change;
        const char* state;
        int plays;
    };
    // The play counts are running totals. Enabling twice leaves the count at 1, the first disable
    // raises it to 2 and the second keeps it there, whether the call names one slot or the whole
    // deck.
    const Step steps[] = {{[&] { list->EnableAllSlotsShake(0); }, "ShakeState", 1},
                          {[&] { list->EnableSlotShake(0, 0); }, "ShakeState", 1},
                          {[&] { list->DisableSlotShake(0, 0); }, "BaseState", 2},
                          {[&] { list->DisableAllSlotsShake(0); }, "BaseState", 2}};
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(item.animator->currentState(), step.state);
        EXPECT_EQ(item.animator->plays(), step.plays) << "the state is played only when it changes";
    }
    list->PlayDeckCardChangeAnimation(0, 0);
    // The log holds this single entry, so placing the item and shaking it raised no callbacks on
    // it.
    EXPECT_EQ(item.calls, std::vector<std::string>{"changed"});
}

TEST_F(GenericDeckTest, TabsBackgroundsAndDecksFollowTheList) {
    std::vector<int32_t> clicked;
    list->OnClickDeckTab.Subscribe([&](int32_t i) { clicked.push_back(i); });
    // The click enters at the button of the second tab and has to come out of the list's own
    // signal with that tab's deck index, 1.
    selector->decksButtons[1]->button->onClick.Invoke();
    EXPECT_EQ(clicked, std::vector<int32_t>{1});
    list->SetActiveDeck(1);
    EXPECT_FALSE(list->View()[0].SelfRectTransform()->gameObject().activeSelf());
    EXPECT_TRUE(list->View()[1].SelfRectTransform()->gameObject().activeSelf());
    list->HighlightArmyBg(true);
    EXPECT_TRUE(active->activeSelf());
    EXPECT_FALSE(inactive->activeSelf());
    list->HighlightArmyBg(false);
    EXPECT_FALSE(active->activeSelf());
    EXPECT_TRUE(inactive->activeSelf());
    list->SetActiveDeckSelector(false);
    EXPECT_FALSE(selector->gameObject().activeSelf());
    // The tabs were the first child added under the root, so they start at index 0; moving them to
    // 1 puts them behind their next sibling.
    EXPECT_EQ(list->GetDeckSelectorSiblingIndex(), 0);
    list->SetDeckSelectorSiblingIndex(1);
    EXPECT_EQ(list->GetDeckSelectorSiblingIndex(), 1);

    list->TearDown();
    // The subscriber is still attached to the list's signal, so an unchanged record shows that the
    // link between tabs and list was cut, not the one to the subscriber.
    selector->decksButtons[0]->button->onClick.Invoke();
    EXPECT_EQ(clicked, std::vector<int32_t>{1}) << "the torn-down list no longer forwards tabs";
}

TEST_F(GenericDeckTest, TheFirstReleaseAfterAReplaceHandlerIsNeverReported) {
    std::vector<Mathf::Vector2> reported;
    // Update has to run between the release and EndFrame, because the release belongs to the
    // current input frame. Ending the frame afterwards keeps the next Update from seeing it again.
    auto release = [&](Mathf::Vector2 at) {
        world.input.ReleasePointer(at);
        list->Update();
        world.input.EndFrame();
    };
    release({9, 9});  // no handler yet: not even counted
    list->OnReplaceCard.Subscribe([&](Mathf::Vector2 p) { reported.push_back(p); });
    release({1, 1});
    EXPECT_TRUE(reported.empty());
    list->Update();  // a frame without a release
    release({2, 2});
    release({3, 3});
    release({4, 4});
    // With a handler attached, the second of each two releases is reported: (1, 1) is passed over,
    // (2, 2) reported, (3, 3) passed over and (4, 4) reported. The idle Update in between does not
    // shift that rhythm.
    EXPECT_EQ(reported, (std::vector<Mathf::Vector2>{{2, 2}, {4, 4}}));
}

TEST_F(GenericDeckTest, CopyNotificationFadesHoldsAndGivesTheItemsBack) {
    RecordingItem& a = Item(0, 0, "a");
    RecordingItem& b = Item(0, 1, "b");
    RecordingItem& c = Item(0, 2, "c");
    // The count of 2 covers slots 0 and 1, so the item in slot 2 has to stay untouched.
    list->ShowCompletedCopyNotification(0, 2, [] {});
    EXPECT_TRUE(a.obscured);
    EXPECT_TRUE(b.obscured);
    EXPECT_FALSE(c.obscured) << "only the counted slots";
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(notification->alpha, 1);
    // This brings the total to 1.2 s, just inside the hold; the 0.5 s that follow bring it to 1.7
    // s, when the fade has ended too.
    RunFor(0.9f);
    EXPECT_TRUE(list->IsNotificationRunning()) << "it holds for 1.3 s";
    EXPECT_TRUE(a.obscured);
    RunFor(0.5f);
    EXPECT_FALSE(list->IsNotificationRunning());
    EXPECT_FALSE(a.obscured);
    EXPECT_FALSE(b.obscured);
    EXPECT_EQ(notification->transform().localScale(), (Mathf::Vector3{1, 1, 1})) << "no scale animation";
    EXPECT_FLOAT_EQ(notification->alpha, 0);

    // Starting again after a finished run shows that the routine can be reused. It is stopped 0.4
    // s in, during the hold, and the items and the alpha have to be restored at once, without
    // another frame.
    list->ShowCompletedCopyNotification(0, 2, [] {});
    RunFor(0.4f);
    list->StopCompletedCopyNotification(0, 2);
    EXPECT_FALSE(list->IsNotificationRunning());
    EXPECT_FALSE(a.obscured);
    EXPECT_FLOAT_EQ(notification->alpha, 0);
    // Runs past the moment the stopped routine would have ended, so a leftover step would show up
    // here.
    RunFor(1.5f);
    EXPECT_FALSE(a.obscured) << "the stopped routine never comes back";
}

TEST_F(GenericDeckTest, ItemsRaiseTheirHandlersWithThemselvesUntilDisposed) {
    RecordingItem& item = Item(0, 0);
    std::vector<std::string> seen;
    // The handler gets the event and the item that raised it. The position is cut to a whole
    // number, so x 5 gives "down smile5".
    item.OnPointerDownHandler.AddListener(
        [&](const UI::PointerEventData& e, Col::DeckItemUI* i) { seen.push_back("down " + i->Code() + std::to_string(static_cast<int>(e.position.x))); });
    item.OnEndDragHandler.AddListener([&](const UI::PointerEventData&, Col::DeckItemUI* i) { seen.push_back("end " + i->Code()); });
    item.OnDeckItemButtonHandler.AddListener(
        [&](Col::EmojiAction a, Col::DeckItemUI* i) { seen.push_back("button " + std::to_string(static_cast<int>(a)) + i->Code()); });
    item.OnPointerDown(UI::PointerEventData{{5, 0}, {}});
    item.OnEndDrag(UI::PointerEventData{{6, 0}, {}});
    // The action is written as its number, which is why the expected text reads "button 1smile".
    item.OnDeckItemButton(Col::EmojiAction::OnClickRemove);
    EXPECT_EQ(seen, (std::vector<std::string>{"down smile5", "end smile", "button 1smile"}));
    // Removes the handlers but leaves the item usable: raising events afterwards is allowed and
    // reaches nobody, so the record stays at three entries.
    item.DisposeEvents();
    item.OnPointerDown(UI::PointerEventData{{5, 0}, {}});
    item.OnDeckItemButton(Col::EmojiAction::OnClickUse);
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace Halvrek::Testing
