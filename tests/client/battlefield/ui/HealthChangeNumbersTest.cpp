// Health numbers in waves: hits summed per owner, kind and side, kinds in the configured order with
// their gap, heals after their pause, damage over time at once, silent and sub-unit numbers dropped.
#include "client/battlefield/ui/HealthChangeNumbers.h"

#include <gtest/gtest.h>

#include "client/shell/settings/ClientSettingsAssets.h"
#include "platform/tasks/Clocks.h"

namespace Halvrek::Client::Battle {
namespace {

using Kind = HealthChangeViewType;

// Records each number instead of drawing it, stamped with the loop's real time so that tests can
// measure the gaps between waves. The colour is ignored, and the owner is kept only as an address.
struct Marks final : IHealthChangeMarks {
    explicit Marks(Tasks::FrameLoop& loop) : loop(loop) {}
    void ShowHealthChange(const IMarkOwnable& owner, const std::string& value, Mathf::Color, int32_t size, Engine::Vector3 offset) override {
        shown.push_back({loop.RealtimeSinceStartup(), &owner, value, size, offset});
    }
    struct Shown {
        double at;
        const IMarkOwnable* owner;
        std::string text;
        int32_t size;
        Engine::Vector3 offset;
    };
    Tasks::FrameLoop& loop;
    std::vector<Shown> shown;
};

// Reports a null transform once its object is destroyed, which is how a number still waiting can
// be found to have lost its owner.
struct Owner final : IMarkOwnable {
    explicit Owner(Engine::GameObject& object) : object(object) {}
    [[nodiscard]] Engine::Transform* GetOwnerTransform() const override { return object.IsDestroyed() ? nullptr : &object.transform(); }
    [[nodiscard]] Engine::Vector3 GetShowPosition() const override { return {}; }
    Engine::GameObject& object;
};

// Builds the look of one kind for one side. The offset of 0.5 to the side is there to be added to
// the base offset of (0, 1) set in WaveRig.
HealthChangeBattleMarkSettings Look(BattleMarkSignType sign, int32_t size, bool hidden = false) {
    HealthChangeBattleMarkSettings s;
    s._sign = sign;
    s._textSize = size;
    s._notDisplay = hidden;
    s._offset = {0.5f, 0};
    return s;
}

// Fills the settings at construction but makes the controller only in Start, so a test can still
// change the settings in between, as the one without a display order does.
struct WaveRig {
    WaveRig() {
        // Each list holds two looks: the first serves calls that pass true for the side, the
        // second those that pass false. The Empty sign on the second is why the other side's 7
        // appears as "7" and not "-7".
        settings->_simpleDamageTeams = {Look(BattleMarkSignType::Minus, 20), Look(BattleMarkSignType::Empty, 18)};
        settings->_criticalDamageTeams = {Look(BattleMarkSignType::Minus, 30), Look(BattleMarkSignType::Minus, 28)};
        settings->_shieldDamageTeams = {Look(BattleMarkSignType::Minus, 20, true), Look(BattleMarkSignType::Minus, 20, true)};
        settings->_healTeams = {Look(BattleMarkSignType::Plus, 22), Look(BattleMarkSignType::Plus, 22)};
        auto& h = settings->_heathChangeSettings;
        // Heals are not part of this order. They follow after the damage kinds, behind their own
        // pause.
        h._damageDisplayOrder = {Kind::CriticalDamage, Kind::SimpleDamage, Kind::ShieldDamage};
        h._basePositionOffset = {0, 1};
        h._displayRate = 0.3f;
        h._waitTimeBetweenViewTypes = 0.1f;
        h._waitTimeBeforeHealDisplay = 0.2f;
    }
    void Start() { controller = std::make_unique<HealthChangeViewController>(loop, marks, settings); }
    void Run(double seconds, double step = 0.01) {
        // Adding up steps of 0.01 leaves rounding errors, so without the small slack a run of 0.6
        // s could take one frame too many. The clock moves before the frame, so that frame already
        // sees the new time.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            clock.AdvanceSeconds(step);
            loop.RunFrame(step);
        }
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& s : marks.shown) out.push_back(s.text);
        return out;
    }
    Tasks::ManualRealtimeClock clock;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{clock, wall};
    Engine::World world{loop};
    Marks marks{loop};
    std::shared_ptr<BattleMarksSettings> settings = std::make_shared<BattleMarksSettings>();
    Owner troop{world.CreateGameObject("Troop")};
    Owner other{world.CreateGameObject("Other")};
    // Declared last so that it is destroyed first: it was given references to the loop and the
    // marks.
    std::unique_ptr<HealthChangeViewController> controller;
};

TEST(HealthChangeNumbersTest, HitsOfOneWaveAddUpPerOwnerKindAndSide) {
    WaveRig rig;
    rig.Start();
    // Five hits of 10 share owner, side and kind, so they become one entry of 50. With the two
    // calls below, that makes three entries in the history.
    for (int i = 0; i < 5; ++i) rig.controller->AddHealthChange(10, rig.troop, true, Kind::SimpleDamage, false);
    rig.controller->AddHealthChange(7, rig.troop, false, Kind::SimpleDamage, false);  // the other side: its own number
    rig.controller->AddHealthChange(4, rig.other, true, Kind::SimpleDamage, false);
    EXPECT_EQ(rig.controller->DamageHistory().size(), 3u);
    // Simple damage is due at 0.3 s for the wave plus 0.1 s for the critical slot before it, so
    // 0.6 s is enough.
    rig.Run(0.6);  // the wave: critical hits first (none), then these
    EXPECT_EQ(rig.Texts(), (std::vector<std::string>{"-4", "7", "-50"}));  // walked from the last entry to the first
    ASSERT_EQ(rig.marks.shown.size(), 3u);
    EXPECT_EQ(rig.marks.shown[2].size, 20);
    // The look's (0.5, 0) and the base offset's (0, 1) add up to (0.5, 1, 0).
    EXPECT_EQ(rig.marks.shown[2].offset, (Engine::Vector3{0.5f, 1, 0}));
    EXPECT_TRUE(rig.controller->DamageHistory().empty());
}

TEST(HealthChangeNumbersTest, KindsComeInTheirOrderWithTheirGapAndHealsAfterThePause) {
    WaveRig rig;
    rig.Start();
    rig.controller->AddHealthChange(10, rig.troop, true, Kind::SimpleDamage, false);
    rig.controller->AddHealthChange(25, rig.troop, true, Kind::CriticalDamage, false);
    rig.controller->AddHealthChange(9, rig.troop, true, Kind::ShieldDamage, false);  // never drawn, still taken
    rig.controller->AddHealthChange(12, rig.troop, true, Kind::Heal, false);
    // Expected times: critical at 0.3 s, simple at 0.4, the undrawn shield slot at 0.5, its gap
    // over at 0.6, and the heal at 0.8 after its pause. A kind that draws nothing still costs its
    // gap.
    rig.Run(1.5);
    EXPECT_EQ(rig.Texts(), (std::vector<std::string>{"-25", "-10", "+12"}));
    ASSERT_EQ(rig.marks.shown.size(), 3u);
    // A wait ends on the first frame at or after its time (frames of 10 ms here).
    EXPECT_NEAR(rig.marks.shown[0].at, 0.3, 0.025);
    EXPECT_NEAR(rig.marks.shown[1].at - rig.marks.shown[0].at, 0.1, 0.025);
    EXPECT_NEAR(rig.marks.shown[2].at - rig.marks.shown[1].at, 0.1 + 0.1 + 0.2, 0.05);  // two kind gaps, then the heal pause
    EXPECT_TRUE(rig.controller->DamageHistory().empty());
}

TEST(HealthChangeNumbersTest, DamageOverTimeShowsAtOnceAndTinyOrFinishedNumbersDoNot) {
    WaveRig rig;
    rig.Start();
    // The last argument marks damage over time. Its number must appear within the call itself, as
    // no frame has run before the check.
    rig.controller->AddHealthChange(3, rig.troop, true, Kind::SimpleDamage, true);
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"-3"});
    rig.controller->AddHealthChange(0.4f, rig.troop, true, Kind::SimpleDamage, true);
    // A heal of zero goes the ordinary way through a wave and must be dropped there, whereas the
    // 0.4 above is below one unit and dropped on the direct way.
    rig.controller->AddHealthChange(0, rig.troop, true, Kind::Heal, false);
    rig.Run(1.0);
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"-3"});
}

TEST(HealthChangeNumbersTest, WithoutAnOrderEveryKindInDeclarationOrder) {
    WaveRig rig;
    // Cleared before Start. The numbers are then added critical first, so seeing simple first
    // shows that neither the order of arrival nor the configured order was used.
    rig.settings->_heathChangeSettings._damageDisplayOrder.clear();
    rig.Start();
    rig.controller->AddHealthChange(25, rig.troop, true, Kind::CriticalDamage, false);
    rig.controller->AddHealthChange(10, rig.troop, true, Kind::SimpleDamage, false);
    rig.Run(1.0);
    EXPECT_EQ(rig.Texts(), (std::vector<std::string>{"-10", "-25"}));
    ASSERT_EQ(rig.marks.shown.size(), 2u);
    EXPECT_NEAR(rig.marks.shown[1].at - rig.marks.shown[0].at, 0.1, 0.025);
}

TEST(HealthChangeNumbersTest, ANumberWhoseOwnerWentIsDroppedAndDisposeEndsTheWaves) {
    WaveRig rig;
    rig.Start();
    rig.controller->AddHealthChange(10, rig.other, true, Kind::SimpleDamage, false);
    // The owner goes while its number is still waiting for the wave, so the number has to be
    // dropped when it is due, without holding up the other troop's.
    rig.world.Destroy(rig.other.object);
    rig.controller->AddHealthChange(10, rig.troop, true, Kind::SimpleDamage, false);
    rig.Run(0.6);
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"-10"});
    rig.controller->Dispose();
    // Adding after Dispose is allowed but has no effect: a full second, longer than any wait in
    // the settings, brings no new number.
    rig.controller->AddHealthChange(10, rig.troop, true, Kind::SimpleDamage, false);
    rig.Run(1.0);
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"-10"});
}

}  // namespace
}  // namespace Halvrek::Client::Battle
