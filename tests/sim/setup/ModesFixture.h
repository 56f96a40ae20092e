#pragma once
// Battles for the mode, flag and defeat rules: the full system list with extra assets, a recorder of
// the signals these rules raise, and the map objects created directly on the frame. The runs are
// compiled once, in support/ModesFixture.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalOnClientReady.h"

namespace Halvrek::Systems::Test {

struct Recorded {
    std::vector<int32_t> captured;  // OnFlagCaptured owners
    int32_t flagsSpawned = 0;       // OnFlagsSpawned
    struct Credit {
        int32_t team;
        int64_t card;
        int64_t shareRaw;
    };
    std::vector<Credit> credits;
    struct Aura {
        int32_t team;
        int64_t card;
        SimKit::FixedVector3 position;
        std::string code;
        int32_t grade;
        int64_t durationRaw;
        bool isStatic;
    };
    std::vector<Aura> auras;  // SpawnAuraScene
};

struct ModesOptions {
    BattleOptions battle;
    std::function<void(BattleSettings&)> battleSettings;
    std::function<void(MapSettings&)> map;
    std::function<void(SimKit::AssetDatabase&)> assets;
};

class ModesRun {
public:
    explicit ModesRun(const ModesOptions& o) : rec(std::make_shared<Recorded>()), frame(Make(o, rec)) {}

    void Tick();
    void Ticks(int32_t n) {
        for (int32_t i = 0; i < n; ++i) Tick();
    }
    // Both clients ready, through the countdown, up to the first running tick.
    void Start();
    [[nodiscard]] BattleController& C() { return Globals(frame).BattleController; }
    [[nodiscard]] bool Enabled(SystemId id) const { return SystemIsEnabled(frame, id); }
    [[nodiscard]] int32_t Count(int32_t eventId) const {
        int32_t n = 0;
        for (const auto& e : events) n += e.id == eventId ? 1 : 0;
        return n;
    }

    // ---- map objects ----
    SimKit::EntityHandle AddArmy(int32_t team, SimKit::FixedPoint winPoints, SimKit::FixedPoint target, int32_t slots = 0);
    Army& ArmyOf(SimKit::EntityHandle e) { return *frame.GetPointer<Army>(e); }

    // A test that places its own portals and towers keeps the map's endless-deck buildings out.
    SimKit::EntityHandle AddBuilding(int32_t team, SimKit::FixedPoint health, bool portal, int32_t grade = 8);

    SimKit::EntityHandle AddFlag(SimKit::FixedVector3 at, SimKit::FixedPoint radius, SimKit::FixedPoint capture,
                                 SimKit::FixedPoint cooling);
    Flag& FlagOf(SimKit::EntityHandle e) { return *frame.GetPointer<Flag>(e); }

    // A squad troop of the team with its units standing at the given places; returns the squad.
    SimKit::EntityHandle AddSquad(int32_t team, int64_t card, const std::vector<SimKit::FixedVector3>& units, bool berserk = false,
                                  bool combat = true);

    std::shared_ptr<Recorded> rec;
    SimKit::Frame frame;
    PresentInput input;
    std::vector<RaisedEvent> events;
    std::vector<EventOnBattleEnded> ended;

private:
    static std::shared_ptr<SimKit::SimulationContext> Make(const ModesOptions& o, const std::shared_ptr<Recorded>& rec);
};


// ---- the battle mode tests' set-up, shared by the point, flag and endless-deck files ----

inline SimKit::FixedPoint Fp(int64_t v) { return SimKit::FixedPoint::FromInt(v); }

struct BattleArmiesProbe {
    explicit BattleArmiesProbe(SimKit::Frame& f) {
        for (auto& a : f.Filter<Army, Team>()) (a.Get<Team>()->ID == 0 ? points0 : points1) = a.Get<Army>()->WinPoints;
    }
    SimKit::FixedPoint points0, points1;
};
inline SimKit::FixedPoint Tenths(int64_t v) { return SimKit::FixedPoint::FromRaw(v * 65536 / 10); }

inline ModesOptions Mode(BattleMode mode, int32_t length = 4, int32_t target = 100) {
    ModesOptions o;
    o.battle.mode = mode;
    o.battle.countdown = 0;
    o.battle.length = length;
    o.battle.targetWinPoints = Fp(target);
    o.battle.hand = mode == BattleMode::EndlessDeck ? HandSystemType::Endless : HandSystemType::Limited;
    return o;
}

// Runs the scenario on two fresh battles; both must end in the same frame with the same events.
template <class F>
std::unique_ptr<ModesRun> Twice(const ModesOptions& o, F scenario) {
    auto first = std::make_unique<ModesRun>(o);
    ModesRun second(o);
    scenario(*first);
    scenario(second);
    EXPECT_EQ(first->frame.CalculateChecksum(), second.frame.CalculateChecksum()) << "a second run must give the same frame";
    EXPECT_EQ(first->events.size(), second.events.size());
    return first;
}

inline void TickUntilEnded(ModesRun& r, int32_t limit) {
    for (int32_t i = 0; i < limit && r.ended.empty(); ++i) r.Tick();
}

}  // namespace Halvrek::Systems::Test
