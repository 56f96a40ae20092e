/*
 * Supplies the component, signal, event and system types that the frame tests run on. MakeContext
 * ties them together: it registers the components, passes four systems to a SimulationContext in a
 * fixed order and installs an initializer that seeds the generator in Globals. That order decides
 * who updates first and who hears a signal first, and tests compare it as exact strings from
 * Trace. The systems have no data members; what they change lives in the frame, while Trace is
 * process-wide and has to be cleared by each test that compares it.
 */
#pragma once
// A small schema for the frame tests: three components (one with a frame-heap list and a removal
// handler), a global record, two signals, two event kinds and four systems of the three kinds that
// record what they see into the frame's globals and a trace.
#include <string>
#include <tuple>
#include <vector>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameRandom.h"
#include "platform/simkit/RegisterComponents.h"
#include "platform/simkit/SimEvent.h"
#include "platform/simkit/SimulationSystem.h"

namespace Toy {
using namespace Halvrek::SimKit;

struct Position {
    FixedVector3 Value;
    // Distance per tick along X, not scaled by DeltaTime: a speed of 3 takes X from 0 to 3 in one
    // tick.
    FixedPoint Speed;
    static constexpr std::string_view TypeName = "Position";
    static constexpr auto Fields = FieldTable{Field{"Value", &Position::Value}, Field{"Speed", &Position::Speed}};
};

struct Health {
    int32_t Hits = 0;
    // A handle into the frame heap, not the list itself. It starts as none and is filled by
    // DamageSystem::OnAdded, so without that system in the list it stays none unless a test sets
    // it.
    FrameListPtr<EntityHandle> Attackers;
    FixedPoint Value;
    EntityHandle LastDamager;
    static constexpr std::string_view TypeName = "Health";
    static constexpr auto Fields = FieldTable{&Health::Hits, &Health::Attackers, &Health::Value, &Health::LastDamager};
    // The removal handler forgets the list (the reactions ran before and still saw it).
    static void OnRemoved(Frame&, EntityHandle, Health* h) { h->Attackers = {}; }
};

struct Marker {
    int32_t Kind = 0;
    static constexpr std::string_view TypeName = "Marker";
    static constexpr ComponentFlags RegistrationFlags = ComponentFlags::Singleton;
    static constexpr auto Fields = FieldTable{&Marker::Kind};
};

using Components = ComponentTypeList<Position, Health, Marker>;

struct Globals {
    int32_t Ticks = 0;
    FixedPoint Clock;
    // The generator sits in the frame's globals rather than in a system, which keeps the systems
    // free of state.
    FrameRandom Rng;
    static constexpr auto Fields = FieldTable{&Globals::Ticks, &Globals::Clock, &Globals::Rng};
};

struct Damage {
    FixedPoint Amount;
    int32_t Flags = 0;
};

class ISignalTakeDamage {
public:
    virtual ~ISignalTakeDamage() = default;
    // Damage is passed by value so that each receiver works on its own copy. DamageSystem
    // overwrites Amount, and with a shared reference AuditSystem would trace the changed number.
    virtual void TakeDamage(Frame& f, EntityHandle target, Damage damage) = 0;
};
class ISignalOnHit {
public:
    virtual ~ISignalOnHit() = default;
    virtual void OnHit(Frame& f, EntityHandle target, int32_t depth) = 0;
};

struct EventDamaged : SimEventOf<EventDamaged> {
    static constexpr int32_t ID = 0;
    static constexpr SimEventFlags Flags = SyncedEventFlags;
    static constexpr int32_t HashSeed = 37;
    EntityHandle Target;
    FixedPoint Amount;
    static constexpr auto Fields = FieldTable{&EventDamaged::Target, &EventDamaged::Amount};
};
struct EventHit : SimEventOf<EventHit> {
    static constexpr int32_t ID = 1;
    static constexpr SimEventFlags Flags = SimEventFlags::Server | SimEventFlags::Client;
    static constexpr int32_t HashSeed = 41;
    EntityHandle Source;
    EntityHandle Target;
    static constexpr auto Fields = FieldTable{&EventHit::Source, &EventHit::Target};
};

// Trace shared by the systems of one test (systems hold no frame state; this is test output only).
inline std::vector<std::string>& Trace() {
    // Created on the first call, and one instance for the whole program because the function is
    // inline. Entries from an earlier test stay until someone calls clear().
    static std::vector<std::string> trace;
    return trace;
}

// 1: frame system, counts ticks.
class ClockSystem : public FrameSystem {
public:
    void Update(Frame& f) override {
        auto& g = f.Global<Globals>();
        ++g.Ticks;
        g.Clock += f.DeltaTime();
        Trace().push_back("clock");
    }
};

// 2: filtered system, moves every Position by its speed along X.
class MoveSystem : public FilteredSystem<Filter<Position>> {
public:
    void Update(Frame&, Filter<Position>& filter) override {
        // No null check is needed, because the filter visits entities that have a Position.
        Position* p = filter.Get<Position>();
        p->Value.X += p->Speed;
        Trace().push_back("move " + std::to_string(filter.Entity.Index));
    }
};

// 3: signal-only, applies damage; reacts to removals of Health.
class DamageSystem : public SignalOnlySystem,
                     public ISignalTakeDamage,
                     public ISignalOnHit,
                     public ISignalOnComponentRemoved<Health>,
                     public ISignalOnComponentAdded<Health> {
public:
    void TakeDamage(Frame& f, EntityHandle target, Damage damage) override {
        Trace().push_back("damage " + std::to_string(damage.Amount.RawValue));
        damage.Amount = FixedPoint::FromInt(-1);  // changes only this receiver's copy
        Health* h = f.TryGetPointer<Health>(target);
        // A target without Health leaves "damage N" in the trace but raises no OnHit and adds no
        // "damage done".
        if (h == nullptr) return;
        h->Value -= FixedPoint::One;
        ++h->Hits;
        // Raise returns after every receiver has run, nested raises included, so "damage done"
        // closes the group. h is not used past this point, so a receiver may remove the component.
        f.Signals().Raise(&ISignalOnHit::OnHit, target, 1);
        Trace().push_back("damage done");
    }
    void OnHit(Frame& f, EntityHandle target, int32_t depth) override {
        Trace().push_back("hit@damage " + std::to_string(depth));
        // The bound ends the recursion, since this system hears its own signal: depth 1 raises
        // depth 2, and depth 2 raises nothing.
        if (depth < 2) f.Signals().Raise(&ISignalOnHit::OnHit, target, depth + 1);
    }
    void OnAdded(Frame& f, EntityHandle, Health* h) override {
        Trace().push_back("health added");
        // A Health that arrives with a list keeps it. The 2 is not a length: a freshly allocated
        // list counts 0.
        if (h->Attackers.IsNone()) h->Attackers = f.AllocateList<EntityHandle>(2).Ptr();
    }
    void OnRemoved(Frame& f, EntityHandle, Health* h) override {
        // Resolving the handle works here because the reactions run before Health::OnRemoved
        // resets it.
        Trace().push_back("health removed, attackers " + std::to_string(f.ResolveList(h->Attackers).Count()));
    }
};

// 4: frame system that starts disabled; also hears both signals.
class AuditSystem : public FrameSystem, public ISignalTakeDamage, public ISignalOnHit {
public:
    bool StartEnabled() const override { return false; }
    void OnEnabled(Frame&) override { Trace().push_back("audit enabled"); }
    void OnDisabled(Frame&) override { Trace().push_back("audit disabled"); }
    void Update(Frame&) override { Trace().push_back("audit"); }
    void TakeDamage(Frame&, EntityHandle, Damage damage) override {
        Trace().push_back("audit damage " + std::to_string(damage.Amount.RawValue));
    }
    void OnHit(Frame&, EntityHandle, int32_t depth) override { Trace().push_back("hit@audit " + std::to_string(depth)); }
};

inline std::shared_ptr<SimulationContext> MakeContext(SimulationConfig config = {}) {
    // Runs on each call, so registering the same components repeatedly in one process has to be
    // harmless.
    RegisterComponents<Components>();
    std::vector<std::unique_ptr<SimulationSystem>> systems;
    // The push order is what the expected traces rely on. Moving AuditSystem ahead of
    // DamageSystem, for example, would put "audit damage 7" before "damage 7".
    systems.push_back(std::make_unique<ClockSystem>());
    systems.push_back(std::make_unique<MoveSystem>());
    systems.push_back(std::make_unique<DamageSystem>());
    systems.push_back(std::make_unique<AuditSystem>());
    auto ctx = std::make_shared<SimulationContext>(std::move(systems), config);
    ctx->SetGlobals<Globals>();
    // The fixed seed starts each new frame with the same generator state, so runs can be repeated.
    ctx->SetFrameInitializer([](Frame& f) { f.Global<Globals>().Rng = FrameRandom::FromSeed(1234); });
    return ctx;
}

}  // namespace Toy
