// Healing: up to the maximum, credited to the healer's card, never on a full or dead body.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/events/EventBodyHealed.h"
#include "sim/schema/frame/signals/ISignalBodyHeal.h"

namespace Halvrek::Systems::Test {
namespace {

TEST(Heal, StopsAtTheMaximumAndReportsWhatWasHealed) {
    struct Case {
        int64_t health;  // of 100
        int64_t value;
        int64_t expectedHealth;
        int32_t events;  // healed events shown
        std::vector<FixedPoint> reports;
    };
    const Case cases[] = {
        {90, 50, 100, 1, {F(10)}},  // only the missing 10
        {40, 30, 70, 1, {F(30)}},
        {100, 50, 100, 0, {}},      // full: nothing at all
        {90, 0, 90, 1, {}},         // nothing healed: shown, not reported
        {0, 50, 0, 0, {}},          // dead bodies are not healed
    };
    for (const Case& c : cases) {
        BodySpec healer;
        BodySpec target;
        target.position = At(1, 0);
        CombatRun run(Scenario{{healer, target}, 0});
        run.Ticks(1);
        (void)run.frame.Add(run.Body_(0), Troop{});
        run.frame.TryGetPointer<Body>(run.Body_(1))->CurrentHealth = F(c.health);
        run.frame.Signals().Raise(&ISignalBodyHeal::BodyHeal, run.Body_(0), run.Body_(1), F(c.value));
        int32_t healed = 0;
        for (const auto& e : run.frame.EventList().Events()) {
            if (e->Id != EventBodyHealed::ID) continue;
            ++healed;
            EXPECT_EQ(static_cast<const EventBodyHealed*>(e.get())->HealAmount, F(c.expectedHealth - c.health));
        }
        run.frame.EventList().Clear();
        EXPECT_EQ(run.BodyOf(1).CurrentHealth, F(c.expectedHealth)) << c.health << " + " << c.value;
        EXPECT_EQ(healed, c.events) << c.health << " + " << c.value;
        EXPECT_EQ(run.log.healReports, c.reports) << c.health << " + " << c.value;
        // The healed frame still simulates the same on a second run given the same heal.
        CombatRun again(Scenario{{healer, target}, 0});
        again.Ticks(1);
        (void)again.frame.Add(again.Body_(0), Troop{});
        again.frame.TryGetPointer<Body>(again.Body_(1))->CurrentHealth = F(c.health);
        again.frame.Signals().Raise(&ISignalBodyHeal::BodyHeal, again.Body_(0), again.Body_(1), F(c.value));
        again.frame.EventList().Clear();
        run.Ticks(2);
        again.Ticks(2);
        EXPECT_EQ(run.frame.CalculateChecksum(), again.frame.CalculateChecksum());
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
