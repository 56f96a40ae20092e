// The battle tutorial's client side: each tutorial event's reactions, the completion that clears them,
// the input lock and the analytics step codes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/battle/tutorial/BattleTutorialManager.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/util/ShellSignals.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Lines = std::vector<std::string>;
using SimKit::EntityHandle;

// Cuts each coordinate to a whole number, so 3.9 would print as 3; the tests therefore place
// things on whole coordinates.
std::string Point(Mathf::Vector3 p) {
    auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
    return "(" + n(p.x) + "," + n(p.y) + "," + n(p.z) + ")";
}
// Shifting by 16 puts the whole number above the 16 fractional bits: 3 becomes the raw value
// 196608 and prints as 3 again through Point. The widening to 64 bits comes before the shift, so
// larger values do not overflow an int.
SimKit::FixedVector3 Fixed(int x, int y, int z) {
    return {SimKit::FixedPoint::FromRaw(int64_t{x} << 16), SimKit::FixedPoint::FromRaw(int64_t{y} << 16),
            SimKit::FixedPoint::FromRaw(int64_t{z} << 16)};
}

// A troop that stands still and exists for good; the manager's hands and rings are checked against
// its position.
struct StubView final : Troops::ITroopView {
    explicit StubView(Mathf::Vector3 p) : position(p) {}
    [[nodiscard]] Troops::TroopType GetTroopType() const override { return Troops::TroopType::Squad; }
    [[nodiscard]] Mathf::Vector3 Position() const override { return position; }
    [[nodiscard]] bool IsVisible() const override { return true; }
    [[nodiscard]] bool IsBerserk() const override { return false; }
    [[nodiscard]] bool Exists() const override { return true; }
    [[nodiscard]] EntityHandle Entity() const override { return {}; }
    [[nodiscard]] bool HasEntityBinding() const override { return false; }
    Mathf::Vector3 position;
};

// Every double writes its calls into one journal.
struct Doubles final : ITutorialHand, ITutorialOrders, ITutorialCamera, ITutorialTroopSource, ITutorialTroopViews,
                       ITutorialSceneHighlights, ITutorialProgress {
    Lines journal;
    // The slot of the card the player holds; empty when no card is held.
    std::optional<int32_t> currentSlot;
    // Only slots 2 and 4 have a place on screen; the lookup for another slot fails.
    std::map<int32_t, Mathf::Vector3> cardPositions{{2, {100, 50, 0}}, {4, {300, 50, 0}}};
    // Keyed by team and entity index. The second number in a handle such as {5, 1} plays no part
    // in the lookup.
    std::map<std::pair<int32_t, int32_t>, std::shared_ptr<Troops::TroopData>> troops;
    std::vector<std::shared_ptr<Troops::TroopData>> buildings;
    std::vector<Mathf::Vector3> flags{{1, 0, 1}, {2, 0, 2}};
    // Becomes the leading number of the analytics codes, the first 2 in "2_1_Cards".
    std::optional<int32_t> tutorialIndex = 2;
    std::optional<OrderManager::TargetTroop> target;

    void SetTutorial(bool v) override { journal.push_back(std::string("hand-lock ") + (v ? "on" : "off")); }
    void SetTutorialTargetCard(int32_t slot, Mathf::Vector3 p) override { journal.push_back("target-card " + std::to_string(slot) + Point(p)); }
    void ClearTutorialTargetCard() override { journal.push_back("clear-card"); }
    void SelectSlotTutorial(bool status, int32_t slot) override {
        journal.push_back(std::string("raise ") + (status ? "on " : "off ") + std::to_string(slot));
    }
    void HighlightManaTutorial(bool v) override { journal.push_back(std::string("mana ") + (v ? "on" : "off")); }
    // Writes the slot even on failure, as -1, unlike the two lookups below, which leave their
    // output untouched when they find nothing.
    bool TryGetCurrentSlotID(int32_t& slot) const override {
        slot = currentSlot.value_or(-1);
        return currentSlot.has_value();
    }
    bool TryGetCardPosition(int32_t slot, Mathf::Vector3& p) const override {
        auto it = cardPositions.find(slot);
        if (it == cardPositions.end()) return false;
        p = it->second;
        return true;
    }
    void StartTutorial(bool v) override { journal.push_back(std::string("orders-lock ") + (v ? "on" : "off")); }
    // An attack reads "target-troop knight 4(0,0,0) vs tower": the troop, the order type as a
    // number, the point, then the attacked troop if there is one. The ordering troop itself must
    // not be null.
    void SetTutorialTargetTroop(OrderManager::TargetTroop t) override {
        journal.push_back("target-troop " + t.troop->code + " " + std::to_string(static_cast<int>(t.orderType)) + Point(t.targetPosition) +
                          (t.targetTroop ? " vs " + t.targetTroop->code : ""));
        // Moved only after the entry is built, because the move may empty t.
        target = std::move(t);
    }
    void ClearTutorialTargetTroop() override { journal.push_back("clear-troop"); }
    void SetLocked(bool v) override { journal.push_back(std::string("camera-lock ") + (v ? "on" : "off")); }
    bool TryGetTroopByCode(int32_t team, EntityHandle e, std::shared_ptr<Troops::TroopData>& troop) const override {
        auto it = troops.find({team, e.Index});
        if (it == troops.end()) return false;
        troop = it->second;
        return true;
    }
    // Only team 1 has buildings; any other team gets an empty list, so asking for the wrong side
    // would show up as missing rings.
    [[nodiscard]] std::vector<std::shared_ptr<Troops::TroopData>> GetBuildings(int32_t team) const override {
        return team == 1 ? buildings : std::vector<std::shared_ptr<Troops::TroopData>>{};
    }
    [[nodiscard]] std::vector<Mathf::Vector3> FlagPositions() const override { return flags; }
    void Select(const Troops::TroopData& t, bool status, bool second) override {
        journal.push_back("select " + t.code + (status ? " on" : " off") + (second ? " ranges" : ""));
    }
    void SelectBanner(const Troops::TroopData& t, bool status, bool second) override {
        journal.push_back("banner " + t.code + (status ? " on" : " off") + (second ? " ranges" : ""));
    }
    void HighlightTutorialTargetPoint(Mathf::Vector3 p) override { journal.push_back("ring " + Point(p)); }
    void HighlightTutorialFlag(Mathf::Vector3 p) override { journal.push_back("flag-ring " + Point(p)); }
    void HighlightTutorialSquadViewRadius(Mathf::Vector3 p, const std::string& code) override {
        journal.push_back("view-ring " + code + Point(p));
    }
    void HideTutorialEffects() override { journal.push_back("hide-rings"); }
    [[nodiscard]] std::optional<int32_t> CurrentTutorialIndex() const override { return tutorialIndex; }
};

// Signals and direct calls end up in the same journal, so an expected list fixes the order between
// the two kinds. The constructor leaves manager.Start() to each test.
struct TutorialManager : ::testing::Test {
    TutorialManager() {
        hub.DeclareSignal<StartTutorialSignal>().OptionalSubscriber();
        hub.DeclareSignal<FinishTutorialSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialStepSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialHandFromUIToWorldSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialHandFromWorldToWorldSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialHandDefenseSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialHandTapSignal>().OptionalSubscriber();
        hub.DeclareSignal<HideTutorialHandSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowAndHighlightWinPointsProgressTutorialSignal>().OptionalSubscriber();
        hub.DeclareSignal<ToNormalWinPointsProgressTutorialSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialPlayerArmyBotControlButtonSignal>().OptionalSubscriber();
        hub.DeclareSignal<AnalyticSignal>().OptionalSubscriber();
        // The handlers keep a reference to the journal itself, which stays valid because Take
        // swaps out the contents and not the object.
        Lines& j = d.journal;
        subs.push_back(hub.Subscribe<StartTutorialSignal>(std::function<void()>([&j] { j.push_back("start-signal"); })));
        subs.push_back(hub.Subscribe<FinishTutorialSignal>(std::function<void()>([&j] { j.push_back("finish-signal"); })));
        subs.push_back(hub.Subscribe<ShowTutorialStepSignal>([&j](const ShowTutorialStepSignal& s) {
            j.push_back("step " + s.Code + (s.Status ? " on" : " off"));
        }));
        subs.push_back(hub.Subscribe<ShowTutorialHandFromUIToWorldSignal>([&j](const ShowTutorialHandFromUIToWorldSignal& s) {
            j.push_back("hand-ui " + Point(s.StartPosition) + Point(s.EndPosition));
        }));
        subs.push_back(hub.Subscribe<ShowTutorialHandFromWorldToWorldSignal>([&j](const ShowTutorialHandFromWorldToWorldSignal& s) {
            j.push_back("hand-world " + Point(s.StartPosition) + Point(s.EndPosition));
        }));
        subs.push_back(hub.Subscribe<ShowTutorialHandDefenseSignal>(
            [&j](const ShowTutorialHandDefenseSignal& s) { j.push_back("hand-defense " + Point(s.Position)); }));
        subs.push_back(
            hub.Subscribe<ShowTutorialHandTapSignal>([&j](const ShowTutorialHandTapSignal& s) { j.push_back("hand-tap " + Point(s.Position)); }));
        subs.push_back(hub.Subscribe<HideTutorialHandSignal>(std::function<void()>([&j] { j.push_back("hide-hand"); })));
        subs.push_back(hub.Subscribe<ShowAndHighlightWinPointsProgressTutorialSignal>(
            std::function<void()>([&j] { j.push_back("win-points highlight"); })));
        subs.push_back(
            hub.Subscribe<ToNormalWinPointsProgressTutorialSignal>(std::function<void()>([&j] { j.push_back("win-points normal"); })));
        subs.push_back(
            hub.Subscribe<ShowTutorialPlayerArmyBotControlButtonSignal>(std::function<void()>([&j] { j.push_back("auto-button"); })));
        // Step events go to their own list, so the journal expectations do not have to mention
        // analytics; other analytics events are ignored.
        subs.push_back(hub.Subscribe<AnalyticSignal>([this](const AnalyticSignal& s) {
            if (s.Event == AnalyticEvents::TutorialStep) analytics.push_back(s.Parameters.at("Code"));
        }));
        // The cast used throughout: the knight is entity 5 of team 0, the tower entity 9 of team
        // 1.
        AddTroop(0, 5, "knight", {10, 0, 20});
        AddTroop(1, 9, "tower", {40, 0, 60});
    }
    // The views are held by pointer, so the one a troop was built on keeps its address when the
    // vector grows. Adding the same team and index again replaces the troop.
    void AddTroop(int32_t team, int32_t index, const std::string& code, Mathf::Vector3 at) {
        views.push_back(std::make_unique<StubView>(at));
        d.troops[{team, index}] = std::make_shared<Troops::TroopData>(*views.back(), code, team, 0, 1);
    }
    // Returns what was written since the last call and leaves the journal empty, so each
    // expectation covers just one action.
    Lines Take() { return std::exchange(d.journal, {}); }
    // Throws away the lines of the start itself, which have their own test.
    void Started() {
        manager.Start();
        Take();
    }
    // Sends the event through the dispatcher, which also proves that the manager subscribed to it.
    // Tests that call a handler directly check only the reaction.
    template <class E>
    void Dispatch(std::unique_ptr<E> e) {
        SimKit::SessionEvent event(std::move(e), nullptr, nullptr, {});
        events.Dispatch(event);
    }

    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "battle"};
    SimEventDispatcher events;
    Doubles d;
    std::vector<std::unique_ptr<StubView>> views;
    Lines analytics;
    std::vector<Signals::SignalSubscription> subs;
    // Declared last and so destroyed first, while the hub, the dispatcher and the doubles it was
    // given still exist. The same double fills all seven interface slots.
    BattleTutorialManager manager{{hub, events, d, d, d, d, d, d, d}};
};

// Covers both ways out of the lock: an event with Status false, which leaves the tutorial running,
// and OnDestroy, which also ends it.
TEST_F(TutorialManager, LocksInputFromStartToEnd) {
    manager.Start();
    EXPECT_EQ(Take(), (Lines{"hand-lock on", "orders-lock on", "camera-lock on", "start-signal"}));
    // One subscription for each kind of event the manager handles; a new kind changes this number.
    EXPECT_EQ(events.SubscriptionCount(), 11u);
    auto unlock = std::make_unique<Systems::EventLockPlayerActionsTutorial>();
    unlock->Status = false;
    Dispatch(std::move(unlock));
    EXPECT_EQ(Take(), (Lines{"hand-lock off", "orders-lock off", "camera-lock off"}));
    manager.OnDestroy();
    // The input is released again although the event has already done so: OnDestroy does not
    // depend on the current lock state.
    EXPECT_EQ(Take(), (Lines{"hand-lock off", "orders-lock off", "camera-lock off", "finish-signal"}));
    EXPECT_EQ(events.SubscriptionCount(), 0u);
    // A second call finds nothing left to end and writes no line, not even the unlocks.
    manager.OnDestroy();
    EXPECT_TRUE(Take().empty());
}

TEST_F(TutorialManager, CardStepNamesTheCardThenShowsTheStep) {
    Started();
    auto e = std::make_unique<Systems::EventApplyCardTutorial>();
    e->Code = "Intro/Cards";
    e->SlotID = 2;
    e->TargetPosition = Fixed(3, 0, 7);
    Dispatch(std::move(e));
    // The allowed card is named before the step is shown. The hand runs from slot 2's place on
    // screen, (100,50,0), to the target point in the world, which also gets the ring.
    EXPECT_EQ(Take(), (Lines{"target-card 2(3,0,7)", "step Intro/Cards on", "raise on 2", "hand-ui (100,50,0)(3,0,7)", "ring (3,0,7)"}));
}

TEST_F(TutorialManager, FreeCardStepTakesTheHeldCardsSlot) {
    Started();
    d.currentSlot = 4;
    Systems::EventApplyCardTutorial e;
    e.Code = "Free";
    e.SlotID = 2;
    e.IsFreeCard = true;
    manager.OnApplyCard(e);
    // The held slot 4 wins over the event's slot 2, in the target card, the raised card and the
    // hand's start. The target was left at its default, hence the zeros.
    EXPECT_EQ(Take(), (Lines{"target-card 4(0,0,0)", "step Free on", "raise on 4", "hand-ui (300,50,0)(0,0,0)", "ring (0,0,0)"}));
    // Without a held card the event's slot stays; a card without a screen position gets no hand.
    d.currentSlot.reset();
    d.cardPositions.clear();
    manager.OnApplyCard(e);
    EXPECT_EQ(Take(), (Lines{"target-card 2(0,0,0)", "step Free on", "raise on 2", "ring (0,0,0)"}));
}

// Each order follows one pattern: the message, the single allowed order, the hand, then the rings.
// The number after the troop's code is the order type: 3 for movement, 2 for defense, 4 for attack
// and 1 for cancel.
TEST_F(TutorialManager, OrderStepsAllowOneOrderAndPointAtIt) {
    Started();
    Systems::EventSetSquadOrderMovementTutorial move;
    move.Code = "Move";
    move.CardEntity = {5, 1};
    move.TargetPosition = Fixed(1, 0, 2);
    manager.OnMovement(move);
    // The hand starts at the knight's own position and ends at the event's point, and both ends
    // get a ring.
    EXPECT_EQ(Take(), (Lines{"step Move on", "target-troop knight 3(1,0,2)", "hand-world (10,0,20)(1,0,2)", "ring (10,0,20)", "ring (1,0,2)"}));

    Systems::EventSetSquadOrderDefenseTutorial defend;
    defend.Code = "Defend";
    defend.CardEntity = {5, 1};
    manager.OnDefense(defend);
    // Without a destination the point stays at zero, and only the squad gets a ring.
    EXPECT_EQ(Take(), (Lines{"step Defend on", "target-troop knight 2(0,0,0)", "hand-defense (10,0,20)", "ring (10,0,20)"}));

    Systems::EventSetSquadOrderAttackTutorial attack;
    attack.Code = "Attack";
    attack.CardEntity = {5, 1};
    attack.TargetCardEntity = {9, 1};
    manager.OnAttack(attack);
    // The end of the hand comes from the tower's view, not from the event, which carries only the
    // entity. The order's point stays at zero because the attacked troop is its target.
    EXPECT_EQ(Take(), (Lines{"step Attack on", "target-troop knight 4(0,0,0) vs tower", "hand-world (10,0,20)(40,0,60)", "ring (10,0,20)",
                             "ring (40,0,60)"}));

    Systems::EventSetSquadCancelOrderTutorial cancel;
    cancel.Code = "Cancel";
    cancel.CardEntity = {5, 1};
    manager.OnCancelOrder(cancel);
    // Cancelling is shown as a tap on the squad instead of a drag.
    EXPECT_EQ(Take(), (Lines{"step Cancel on", "target-troop knight 1(0,0,0)", "hand-tap (10,0,20)", "ring (10,0,20)"}));
}

TEST_F(TutorialManager, MissingSquadsShowOnlyTheMessage) {
    Started();
    Systems::EventSetSquadOrderAttackTutorial attack;
    attack.Code = "Attack";
    attack.CardEntity = {5, 1};
    attack.TargetCardEntity = {77, 1};  // the attacked troop is gone
    manager.OnAttack(attack);
    // The knight is found, but without the attacked troop there is no order, no hand and no ring,
    // not even on the knight.
    EXPECT_EQ(Take(), Lines{"step Attack on"});
    Systems::EventSetSquadOrderMovementTutorial move;
    move.Code = "Move";
    move.CardEntity = {77, 1};
    move.TargetPosition = Fixed(1, 0, 2);
    manager.OnMovement(move);
    // The target point comes from the event itself, so its ring is shown even though the squad is
    // missing; the order and the hand need the squad and are left out.
    EXPECT_EQ(Take(), (Lines{"step Move on", "ring (1,0,2)"}));
    Systems::EventShowSquadInfoTutorial info;
    info.Code = "Info";
    info.CardEntity = {5, 1};
    // The knight is stored under team 0, so entity 5 of team 1 finds nothing.
    info.TeamId = 1;  // the squad is looked up in the event's team
    manager.OnShowSquadInfo(info);
    EXPECT_EQ(Take(), Lines{"step Info on"});
}

// Pairs each info kind with its full list of lines. Rings, selection and view radius vary
// independently: the range kind selects without a ring, and the view kind draws its radius without
// selecting.
TEST_F(TutorialManager, SquadInfoKinds) {
    using Type = Systems::TutorialSquadInfoType;
    const std::pair<Type, Lines> cases[] = {
        {Type::Banner, {"step Info on", "ring (10,0,20)", "select knight on", "banner knight on"}},
        {Type::RangeAttackRadius, {"step Info on", "select knight on", "banner knight on"}},
        {Type::ViewRadius, {"step Info on", "view-ring knight(10,0,20)"}},
        {Type::BannerAndViewRadius, {"step Info on", "ring (10,0,20)", "select knight on", "banner knight on", "view-ring knight(10,0,20)"}},
    };
    Started();
    for (const auto& [type, expected] : cases) {
        Systems::EventShowSquadInfoTutorial info;
        info.Code = "Info";
        info.CardEntity = {5, 1};
        info.TeamId = 0;
        info.InfoType = type;
        manager.OnShowSquadInfo(info);
        EXPECT_EQ(Take(), expected);
        // A squad is remembered only when it was selected, so that completion knows what to
        // deselect; the view radius alone leaves nothing to remember.
        EXPECT_EQ(manager.SelectedSquad() != nullptr, type != Type::ViewRadius);
        Systems::EventCompleteStepTutorial done;
        done.Code = "Info";
        manager.OnCompleteStep(done);
        // Drops the lines of the completion, so the next kind starts with an empty journal.
        Take();
        EXPECT_EQ(manager.SelectedSquad(), nullptr);
    }
}

// Three descriptions run one after another without a completion between them, so the single
// completion afterwards has to undo the highlights of them all.
TEST_F(TutorialManager, DescriptionsHighlightAndCompletionPutsEverythingBack) {
    Started();
    AddTroop(1, 11, "portal", {5, 0, 90});
    // The rings follow the order of this list. The index operator would add a null troop for an
    // unknown key, so both must have been added before.
    d.buildings = {d.troops[{1, 9}], d.troops[{1, 11}]};
    Systems::EventShowDescriptionTutorial flags;
    flags.Code = "Flags";
    flags.DescriptionType = Systems::TutorialDescriptionType::FlagsAndWinPointsProgress;
    manager.OnShowDescription(flags);
    EXPECT_EQ(Take(), (Lines{"step Flags on", "flag-ring (1,0,1)", "flag-ring (2,0,2)", "win-points highlight"}));
    Systems::EventShowDescriptionTutorial mana;
    mana.Code = "Mana";
    mana.DescriptionType = Systems::TutorialDescriptionType::ManaCost;
    manager.OnShowDescription(mana);
    EXPECT_EQ(Take(), (Lines{"step Mana on", "mana on"}));
    Systems::EventShowDescriptionTutorial buildings;
    buildings.Code = "Towers";
    buildings.DescriptionType = Systems::TutorialDescriptionType::TowersAndPortal;
    manager.OnShowDescription(buildings);
    EXPECT_EQ(Take(), (Lines{"step Towers on", "flag-ring (40,0,60)", "flag-ring (5,0,90)"}));

    Systems::EventCompleteStepTutorial done;
    // The completed code need not match the last step shown: this one was never opened in this
    // test, and the cleanup still runs in full.
    done.Code = "Intro/Cards";
    manager.OnCompleteStep(done);
    // The first six lines come with every completion. The last two are here because the win points
    // and the mana were highlighted.
    EXPECT_EQ(Take(), (Lines{"clear-card", "clear-troop", "raise off -1", "step Intro/Cards off", "hide-hand", "hide-rings", "win-points normal",
                             "mana off"}));
    // The highlights were undone: a second completion does not undo them again.
    manager.OnCompleteStep(done);
    EXPECT_EQ(Take(), (Lines{"clear-card", "clear-troop", "raise off -1", "step Intro/Cards off", "hide-hand", "hide-rings"}));
    // Each completion sends its own code, even for a repeated step: the middle number counts up
    // from 1 to 2 while the name stays the same.
    EXPECT_EQ(analytics, (Lines{"2_1_Cards", "2_2_Cards"}));
}

// A point step takes its ring from the event's position and looks up no troop; the auto battle
// step only asks for its button to be shown.
TEST_F(TutorialManager, PointAndAutoBattleSteps) {
    Started();
    Systems::EventShowPointInfoTutorial death;
    death.Code = "Death";
    death.InfoType = Systems::TutorialPointInfoType::OpponentSquadDeath;
    death.Position = Fixed(4, 0, 4);
    manager.OnShowPointInfo(death);
    EXPECT_EQ(Take(), (Lines{"step Death on", "ring (4,0,4)"}));
    Systems::EventSetPlayerArmyBotControlTutorial bot;
    bot.Code = "Auto";
    manager.OnArmyBotControl(bot);
    EXPECT_EQ(Take(), (Lines{"step Auto on", "auto-button"}));
}

// A code is built from the tutorial index, a running number and a name. "Intro/Cards" keeps only
// the part after the slash, while a code with no slash or with two is used whole. Asking for a
// code moves the running number on, so the order of the calls matters.
TEST_F(TutorialManager, AnalyticsStepCodes) {
    EXPECT_EQ(manager.AnalyticsStepCode("Intro/Cards"), "2_1_Cards");
    EXPECT_EQ(manager.AnalyticsStepCode("Whole"), "2_2_Whole");
    EXPECT_EQ(manager.AnalyticsStepCode("A/B/C"), "2_3_A/B/C");
    // Without a tutorial index the result is an empty string, not a code with a gap.
    d.tutorialIndex.reset();
    EXPECT_EQ(manager.AnalyticsStepCode("Intro/Cards"), "");
    EXPECT_EQ(manager.StepIndex(), 4);
}

// Follows one ring through its whole life on a bare world, with the fields set by hand instead of
// by a container.
TEST(TutorialRing, GrowsInAndShrinksOutThenGoes) {
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::TweenManager tweens{loop};
    Engine::GameObject& ringObject = world.CreateUIObject("Ring");
    Engine::GameObject& canvas = world.CreateUIObject("Canvas");
    canvas.transform().SetParent(&ringObject.transform());
    auto& ring = ringObject.AddComponent<TutorialSceneHighlightEffect>();
    // The cast gives null if the canvas has no RectTransform, and the size checks below need one.
    ASSERT_TRUE(ring._canvasTransform.Set(ring, dynamic_cast<Engine::RectTransform*>(&canvas.transform())));
    // The canvas size is the diameter, so a radius of 3 grows to 6 in both directions.
    ring._radius = 3;
    ring.tweens = &tweens;
    auto* rect = dynamic_cast<Engine::RectTransform*>(&canvas.transform());
    // Switched off and on after the fields are wired, so the ring is enabled with them in place;
    // its size is then 0 until Activate.
    ringObject.SetActive(false);
    ringObject.SetActive(true);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 0);
    ring.Activate();
    // Six frames of 0.1 give the growth 0.6 seconds, enough to reach the full size.
    for (int i = 0; i < 6; ++i) loop.RunFrame(0.1);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 6);
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 6);
    // The reference turns null once the object is destroyed, so the test can ask about it without
    // touching ringObject again.
    Engine::Ref<Engine::GameObject> alive(&ringObject);
    ring.Deactivate();
    loop.RunFrame(0.1);
    // One frame in, the object is still there: it shrinks first and is destroyed only afterwards.
    EXPECT_NE(alive.Get(), nullptr);
    // From here on ring, rect and ringObject must not be used, because the ring is destroyed
    // during these frames.
    for (int i = 0; i < 6; ++i) loop.RunFrame(0.1);
    EXPECT_EQ(alive.Get(), nullptr);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
