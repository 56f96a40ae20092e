// The squad's voice, the order arrow redrawn for an own squad, its aura view and its reward mark.
#include "client/battlefield/units/SquadView.h"

#include <gtest/gtest.h>

#include "client/battlefield/views/TroopView.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/frame/events/EventOnSetOrder.h"
#include "tests/client/battlefield/units/UnitFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Spawns squad views over fakes that record their calls, then checks which voices, arrows, aura
// views and reward marks a squad produces for its own side and for the opponent. The rig binds the
// fakes, registers short clips for the "archer" card and creates a squad entity with a troop view
// and a squad view on one object. The troop view is updated from the frame before the squad view,
// and the squad view's first update is what initialises it. Later behaviour is triggered by
// selecting the view, raising an order event or asking for the reward mark.
struct Arrows final : ISquadOrderArrows {
    void ShowOrderTrajectory(const Troops::TroopData& t) override { calls.push_back("show " + t.code); }
    void UpdateOrderTrajectory(const Troops::TroopData&, Mathf::Vector3 p) override {
        // Drops the fraction and leaves out the height, so a target at 6, 0, -4 is logged as "aim
        // 6,-4". The cases use whole numbers for this reason.
        calls.push_back("aim " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.z)));
    }
    void UpdateOrderTrajectory(const Troops::TroopData&, const Troops::TroopData& target) override { calls.push_back("aim " + target.code); }
    void HideAlphaOrderTrajectory(const Troops::TroopData&) override { calls.push_back("fade"); }
    // Gives its position once: the exchange empties the optional, and later calls return false.
    // Another code than "archer" does not use it up.
    bool TryGetTutorialSpawnSquadTargetPosition(const std::string& code, Mathf::Vector3& position) override {
        if (!tutorialTarget || code != "archer") return false;
        position = *std::exchange(tutorialTarget, std::nullopt);
        return true;
    }
    std::vector<std::string> calls;
    std::optional<Mathf::Vector3> tutorialTarget;
};

// The least that troop data needs for a target. It reports that it exists in each case, so a lost
// target shows through its destroyed entity and not through this view.
struct FakeTroop final : Troops::ITroopView {
    [[nodiscard]] Troops::TroopType GetTroopType() const override { return Troops::TroopType::Tower; }
    [[nodiscard]] Mathf::Vector3 Position() const override { return {}; }
    [[nodiscard]] bool IsVisible() const override { return true; }
    [[nodiscard]] bool IsBerserk() const override { return false; }
    [[nodiscard]] bool Exists() const override { return true; }
    [[nodiscard]] SimKit::EntityHandle Entity() const override { return {}; }
    [[nodiscard]] bool HasEntityBinding() const override { return false; }
};

struct Lookup final : ITroopLookup {
    // An unknown entity gives null. Entries stay after their entity is destroyed, so a hit here
    // does not prove that the troop is still in the frame.
    [[nodiscard]] std::shared_ptr<Troops::TroopData> GetSquadByEntityRef(SimKit::EntityHandle e) const override {
        auto it = troops.find(e);
        return it == troops.end() ? nullptr : it->second;
    }
    std::map<SimKit::EntityHandle, std::shared_ptr<Troops::TroopData>> troops;
};

struct Auras final : ISquadAuraViews {
    void AddAuraView(Engine::GameObject&) override { ++added; }
    int added = 0;
};

struct Marks final : IRewardWinPointsMarks {
    void ShowRewardWinPoints(Mathf::Vector3 p, float value, int32_t idLocalTeam, bool isTargetLeft) override {
        shown.push_back({p, value, idLocalTeam, isTargetLeft});
    }
    struct Shown {
        Mathf::Vector3 position;
        float value;
        int32_t idLocalTeam;
        bool left;
    };
    std::vector<Shown> shown;
};

// The base is constructed with false and the rig calls Start itself, after its own fakes are
// bound. The card's voice is registered before Build.
struct SquadRig : UnitRig {
    SquadRig() : UnitRig(false) {
        Bind<ISquadOrderArrows>(arrows);
        Bind<ITroopLookup>(lookup);
        Bind<ISquadAuraViews>(auras);
        Bind<IRewardWinPointsMarks>(marks);
        container.BindInstance<AudioDirector>(Borrow(audio));
        Start();
        squadAudio->_squadSpawnReserveSound = Clip("reserve");
        SquadCardAudioSettings voice;
        voice._spawn = {Clip("spawn")};
        voice._selection = Clip("select");
        // Order ids 3 and 4 have clips, which are the orders the voice tests raise.
        voice._orders = {{3, {Clip("move")}}, {4, {Clip("charge")}}};
        // One second between voices: the tests step 1.5 s to get past the gap and 0.5 s to stay
        // inside it.
        voice._minDeltaTimePlayNextSound = 1.0f;
        cards.audio["archer"] = voice;
        Build();
    }
    // A squad entity and its view object (troop view and squad view), initialised on one frame.
    SquadView& SpawnSquad(int32_t team, const std::function<void(Systems::Squad&)>& edit = {}) {
        // Remembered in the rig because Order raises its events for this entity. A second spawn
        // would redirect them.
        entity = AddSquad(team);
        // Edited before the view object exists, so the first update already sees the standing
        // order and its target.
        if (edit) Edit<Systems::Squad>(entity, edit);
        Engine::GameObject& object = Spawn(entity, [](Engine::GameObject& root) {
            root.AddComponent<TroopView>();
            root.AddComponent<SquadView>();
        });
        Frame();
        // The squad view works with its troop view, so that one is brought up to date first.
        object.GetComponent<TroopView>()->UpdateFromFrame(*frame);
        SquadView& view = *object.GetComponent<SquadView>();
        view.UpdateView(*frame);
        return view;
    }
    int Count(const char* clip) const {
        const auto clips = PlayingClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    void Order(int32_t order) {
        Systems::EventOnSetOrder e;
        e.EntityRef = entity;
        e.IdOrder = order;
        Raise(e, *frame);
    }

    Arrows arrows;
    Lookup lookup;
    Auras auras;
    Marks marks;
    SimKit::EntityHandle entity;
};

// Team 0 is the local side. The reserve sound comes from the shared squad audio and is heard for
// both teams, while the card's spawn, selection and order clips are kept for the own squad.
// HasVoice is true for the opponent too, so it does not mean that the squad will speak.
TEST(SquadViewTest, OwnSquadsSpeakOpponentsOnlyAnnounceTheirReserve) {
    for (const int32_t team : {0, 1}) {
        SquadRig rig;
        SquadView& view = rig.SpawnSquad(team);
        ASSERT_TRUE(view.IsInitialized());
        EXPECT_TRUE(view.HasVoice());
        EXPECT_EQ(rig.Count("reserve"), 1);
        EXPECT_EQ(rig.Count("spawn"), team == 0 ? 1 : 0);
        rig.Frame(1.5);
        view.OnSelect(true);  // right after the spawn voice: silent
        // Two selections in a row give one "select" clip in total, not two.
        view.OnSelect(true);
        rig.Frame(1.5);
        rig.Order(3);
        EXPECT_EQ(rig.Count("select"), team == 0 ? 1 : 0);
        EXPECT_EQ(rig.Count("move"), team == 0 ? 1 : 0);
    }
}

// The "move" voice starts the gap, so "charge" 0.5 s later is dropped and not queued.
TEST(SquadViewTest, VoicesKeepTheirGapAndFallSilentAtFastSpeed) {
    SquadRig rig;
    rig.SpawnSquad(0);
    rig.Frame(1.5);
    rig.Order(3);
    rig.Frame(0.5);
    rig.Order(4);  // within a second of the last voice
    rig.Order(0);  // the empty order never speaks
    EXPECT_EQ(rig.Count("move"), 1);
    EXPECT_EQ(rig.Count("charge"), 0);
    rig.loop.SetTimeScale(2);
    // The gap has passed by now, so the silence that follows comes from the doubled time scale
    // alone.
    rig.Frame(1.5);
    rig.Order(4);
    EXPECT_EQ(rig.Count("charge"), 0);
    rig.loop.SetTimeScale(1);
    // Just 0.1 s after the refused attempt, "charge" is heard. A refused voice therefore must not
    // restart the gap.
    rig.Frame(0.1);
    rig.Order(4);
    EXPECT_EQ(rig.Count("charge"), 1);
}

// The two sounds have different sources: clearing the cards removes the voice, but the reserve
// clip belongs to the squad audio. The time scale is raised a frame before the spawn, so the squad
// appears while the battle is already fast.
TEST(SquadViewTest, AReserveSoundEvenAtFastSpeedAndNoVoiceWithoutTheCard) {
    SquadRig rig;
    rig.cards.audio.clear();
    rig.loop.SetTimeScale(3);
    rig.Frame();
    SquadView& view = rig.SpawnSquad(0);
    EXPECT_TRUE(view.IsInitialized());
    EXPECT_FALSE(view.HasVoice());
    EXPECT_EQ(rig.Count("reserve"), 1);
}

// The order is not raised as an event here. It already stands in the squad component when the view
// is initialised, and that first update must redraw the arrow.
TEST(SquadViewTest, AnOwnSquadsStandingOrderRedrawsItsArrow) {
    struct Case {
        int32_t team;
        int32_t order;
        bool targetExists;
        bool tutorialTarget;
        std::vector<std::string> calls;
    };
    // Order 3 aims at the stored position, unless the tutorial has a target, and then 2,9 replaces
    // 6,-4. Order 4 aims at a troop and draws nothing when that troop is gone. Order 2 draws no
    // arrow, nor does an opponent's order 3. Each drawn arrow is shown, aimed and then faded.
    const std::vector<Case> cases = {
        {0, 3, false, false, {"show archer", "aim 6,-4", "fade"}},
        {0, 3, false, true, {"show archer", "aim 2,9", "fade"}},
        {0, 4, true, false, {"show archer", "aim tower", "fade"}},
        {0, 4, false, false, {}},  // the target is gone
        {0, 2, false, false, {}},
        {1, 3, false, false, {}},
    };
    for (const Case& c : cases) {
        SquadRig rig;
        if (c.tutorialTarget) rig.arrows.tutorialTarget = Mathf::Vector3{2, 0, 9};
        SimKit::EntityHandle target = rig.frame->Create();
        FakeTroop tower;
        rig.lookup.troops[target] = std::make_shared<Troops::TroopData>(tower, "tower", 1, 0, 0);
        // Destroyed after the lookup entry is made, so the lookup still finds "tower". The view
        // must check the entity itself to leave out the arrow.
        if (!c.targetExists) rig.frame->Destroy(target);
        rig.SpawnSquad(c.team, [&](Systems::Squad& s) {
            s.LastIdOrder = c.order;
            s.LastOrderTargetPosition = V(6, 0, -4);
            s.LastOrderTargetAttack = target;
        });
        EXPECT_EQ(rig.arrows.calls, c.calls) << c.order;
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing

namespace Halvrek::Client::Battle::Testing {
namespace {

// A squad with an aura holder gets one aura view, and a positive reward gives one mark at the
// banner shield's last position. The cases also pin the side: team 1 sends its mark to the left
// and team 0 does not.
TEST(SquadViewTest, AurasGetTheirViewAndTheRewardMarkFliesFromTheBannerShield) {
    struct Case {
        int32_t team;
        double reward;
        bool aura;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 2.5, true}, Case{0, 1, false}}) {
        SquadRig rig;
        // Built by hand and not through SpawnSquad, whose edit reaches just the squad component:
        // the aura holder must be on the entity before the first update.
        rig.entity = rig.AddSquad(c.team);
        if (c.aura) rig.frame->Add(rig.entity, Systems::AuraHolder{});
        rig.Edit<Systems::Squad>(rig.entity, [&](auto& s) { s.WinPointsReward = F(c.reward); });
        Engine::GameObject& object = rig.Spawn(rig.entity, [](Engine::GameObject& root) {
            root.AddComponent<TroopView>();
            root.AddComponent<SquadView>();
        });
        rig.Frame();
        object.GetComponent<TroopView>()->UpdateFromFrame(*rig.frame);
        // Set after the troop view's update and before the mark is asked for, so the expected 3,
        // 4, 5 can come from nowhere but this stored position.
        object.GetComponent<TroopView>()->SetLastBannerShieldPosition({3, 4, 5});
        SquadView& view = *object.GetComponent<SquadView>();
        view.UpdateView(*rig.frame);
        view.UpdateView(*rig.frame);  // initialises once
        EXPECT_EQ(rig.auras.added, c.aura ? 1 : 0);
        view.ShowRewardWinPoints();
        // A reward of zero must leave no mark at all, not a mark showing 0.
        if (c.reward <= 0) {
            EXPECT_TRUE(rig.marks.shown.empty());
            continue;
        }
        ASSERT_EQ(rig.marks.shown.size(), 1u);
        EXPECT_EQ(rig.marks.shown[0].position, (Mathf::Vector3{3, 4, 5}));
        // The fraction is kept: a reward of 2.5 arrives as 2.5 and not as a whole number.
        EXPECT_FLOAT_EQ(rig.marks.shown[0].value, static_cast<float>(c.reward));
        EXPECT_EQ(rig.marks.shown[0].idLocalTeam, c.team == 0 ? 0 : 1);
        EXPECT_EQ(rig.marks.shown[0].left, c.team == 1);
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
