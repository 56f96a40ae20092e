#pragma once
// A small battlefield for spells, traps and auras: hand-placed squads (each unit a body with an attack
// list) and an army for the caster, the clock, the spell, aura, trap, damage, heal and death systems in
// their list order, and a recorder of the signals they raise for systems that are not here.
// The bodies of the fixture are compiled once, in support/EffectsFixture.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/AreaDamage.h"
#include "sim/schema/components/AuraTarget.h"

namespace Halvrek::SimKit {
class SimulationContext;
}  // namespace Halvrek::SimKit

namespace Halvrek::Systems::Test {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

inline constexpr int64_t EffectTickRaw = 2048;  // 1/32 s
inline constexpr SimKit::SimAssetId AuraGroupId{650};

inline FixedPoint Fx(int64_t v) { return FixedPoint::FromInt(v); }
inline FixedPoint FxRaw(int64_t r) { return FixedPoint::FromRaw(r); }
inline FixedVector3 Point(int64_t x, int64_t z) { return FixedVector3{Fx(x), FixedPoint::Zero, Fx(z)}; }

// One squad: its team and the ground positions of its units (the squad stands on the first).
struct SquadSpec {
    int32_t team = 1;
    std::vector<FixedVector3> units;
    FixedPoint health = Fx(1000);
    int32_t grade = 8;
};

struct Launch {
    FixedVector3 start;
    FixedVector3 target;
    FixedPoint delay;
    AreaDamage damage;
};

struct AuraSpawn {
    int32_t player = 0;
    std::string code;
    int32_t grade = 0;
    FixedPoint duration;
    bool isStatic = false;
};

struct EffectsLog {
    std::vector<Launch> launches;
    std::vector<std::pair<int32_t, FixedPoint>> rewards;  // (caster, value)
    std::vector<std::pair<EntityHandle, bool>> fearSet;
    int32_t fearApplied = 0;
    int32_t berserkApplied = 0;
    std::vector<std::pair<int32_t, FixedPoint>> armyChecks;  // (team, delay)
};

// The battle's content for these tests: each test adds its spell and aura assets.
struct EffectsContent {
    std::shared_ptr<SimKit::AssetDatabase> db = std::make_shared<SimKit::AssetDatabase>();
    std::vector<AssetRefEffectSettings> auras;

    template <class T>
    T& Add(int64_t id) {
        auto asset = std::make_unique<T>();
        asset->Id = SimKit::SimAssetId{id};
        T& ref = *asset;
        db->Add(std::move(asset));
        return ref;
    }
    // An aura kind with one variant "default" of the given grades.
    template <class T>
    T& AddAura(int64_t id, std::string code, AuraTarget targets, std::vector<typename T::Grade> grades) {
        T& aura = Add<T>(id);
        aura.Code = std::move(code);
        aura.Targets = targets;
        aura.Container.GradesWithKeys.push_back({"default", std::move(grades)});
        auras.push_back(AssetRefEffectSettings{SimKit::SimAssetId{id}});
        return aura;
    }
};

// The spell, aura, trap, damage, heal and death systems in their list order between the driver
// and a recorder of the signals into log; the content gets the aura group of its auras.
std::shared_ptr<SimKit::SimulationContext> EffectsContext(EffectsContent& content, const std::vector<SquadSpec>& squads,
                                                          EffectsLog* log);

struct Hit {
    int32_t tick = 0;
    EntityHandle body;  // the damaged entity, by its index
    FixedPoint value;
    bool overTime = false;
};

// A run of one scenario on one verified frame; Cast and Spawn act between ticks, as a signal would.
struct EffectsRun {
    EffectsLog log;
    SimKit::Frame frame;
    std::vector<Hit> hits;
    std::vector<std::pair<int32_t, int32_t>> events;  // (tick, id)
    std::vector<FixedVector3> casts;                   // positions of the cast events
    std::vector<std::pair<EntityHandle, int32_t>> gradesShown;  // (troop, grade) of grade-change events

    EffectsRun(EffectsContent& content, const std::vector<SquadSpec>& squads);
    void Ticks(int32_t n);
    void Collect();
    // Plays a spell card of player 0 (or another caster) at a point, as the hand rules do.
    void Cast(int64_t cardId, FixedVector3 at, int32_t grade = 8, int32_t player = 0);
    [[nodiscard]] int32_t Tick() const { return frame.Number(); }
    [[nodiscard]] std::vector<EntityHandle> Squads();
    [[nodiscard]] std::vector<EntityHandle> Units(size_t squad);
    [[nodiscard]] int32_t Count(int32_t eventId) const;
};

// Runs the scenario on two fresh runs and checks that both end in the same frame with the same events.
void Twice(EffectsContent& content, const std::vector<SquadSpec>& squads, const std::function<void(EffectsRun&)>& scenario);

}  // namespace Halvrek::Systems::Test
