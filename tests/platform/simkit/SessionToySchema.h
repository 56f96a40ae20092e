#pragma once
// A small battle for the session tests and benchmark: units that players spawn and kill by command,
// random births, deaths and hit-point walks, a frame-heap history per unit, runtime-player data,
// a rule that runs on verified frames only, a rule that writes the tick length, and events of both
// kinds (synced and raised on predicted frames too).
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/simkit/BitBuffer.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameRandom.h"
#include "platform/simkit/PlayerData.h"
#include "platform/simkit/RegisterComponents.h"
#include "platform/simkit/SimEvent.h"
#include "platform/simkit/SimulationCommand.h"
#include "platform/simkit/SimulationSession.h"
#include "platform/simkit/SimulationSystem.h"
#include "platform/simkit/SnapshotSerializer.h"

namespace SessionToy {
using namespace Halvrek::SimKit;

struct Soldier {
    int32_t Owner = 0;
    int32_t Hp = 0;
    FrameListPtr<int32_t> History;
    static constexpr std::string_view TypeName = "Soldier";
    static constexpr auto Fields = FieldTable{&Soldier::Owner, &Soldier::Hp, &Soldier::History};
};
using Components = ComponentTypeList<Soldier>;

struct Globals {
    FrameRandom Rng;
    int32_t Spawned = 0;
    int32_t Killed = 0;
    int32_t VerifiedTicks = 0;  // advanced on verified frames only
    int32_t NotPresentSeen = 0;
    int32_t Noise = 0;       // written only by the non-deterministic system
    int32_t Levels[4] = {};  // runtime-player levels
    int32_t CommandsSeen[4] = {};
    FrameListPtr<int32_t> Tally;
    static constexpr auto Fields = FieldTable{Field{"Rng", &Globals::Rng},
                                              Field{"Spawned", &Globals::Spawned},
                                              Field{"Killed", &Globals::Killed},
                                              Field{"VerifiedTicks", &Globals::VerifiedTicks},
                                              Field{"NotPresentSeen", &Globals::NotPresentSeen},
                                              Field{"Noise", &Globals::Noise},
                                              Field{"Levels", &Globals::Levels},
                                              Field{"CommandsSeen", &Globals::CommandsSeen},
                                              Field{"Tally", &Globals::Tally}};
};

enum class Mood : int32_t { Calm = 0, Angry = 1 };

struct SpawnCommand : SimulationCommandOf<SpawnCommand> {
    int32_t Count = 0;
    FixedVector3 Position;
    static constexpr auto Fields = FieldTable{&SpawnCommand::Count, &SpawnCommand::Position};
};
struct KillCommand : SimulationCommandOf<KillCommand> {
    EntityHandle Target;
    static constexpr auto Fields = FieldTable{&KillCommand::Target};
};
struct NoteCommand : SimulationCommandOf<NoteCommand> {
    std::optional<std::string> Text;
    Mood Kind = Mood::Calm;
    bool Loud = false;
    static constexpr auto Fields = FieldTable{&NoteCommand::Text, &NoteCommand::Kind, &NoteCommand::Loud};
};

// Synced: raised on verified frames only.
struct EventTick : SimEventOf<EventTick> {
    static constexpr int32_t ID = 0;
    static constexpr SimEventFlags Flags = SyncedEventFlags;
    static constexpr int32_t HashSeed = 37;
    int32_t Number = 0;
    static constexpr auto Fields = FieldTable{&EventTick::Number};
};
struct EventKilled : SimEventOf<EventKilled> {
    static constexpr int32_t ID = 1;
    static constexpr SimEventFlags Flags = SyncedEventFlags;
    static constexpr int32_t HashSeed = 41;
    int32_t Player = 0;
    EntityHandle Target;
    static constexpr auto Fields = FieldTable{&EventKilled::Player, &EventKilled::Target};
};
struct EventTally : SimEventOf<EventTally> {
    static constexpr int32_t ID = 2;
    static constexpr SimEventFlags Flags = SyncedEventFlags;
    static constexpr int32_t HashSeed = 43;
    FrameListPtr<int32_t> Values;
    static constexpr auto Fields = FieldTable{&EventTally::Values};
};
// Raised on predicted frames too.
struct EventPing : SimEventOf<EventPing> {
    static constexpr int32_t ID = 3;
    static constexpr SimEventFlags Flags = SimEventFlags::Server | SimEventFlags::Client;
    static constexpr int32_t HashSeed = 47;
    int32_t Number = 0;
    static constexpr auto Fields = FieldTable{&EventPing::Number};
};
// Raised for a player who has no command in the tick (so a prediction raises it for remote players).
struct EventIdle : SimEventOf<EventIdle> {
    static constexpr int32_t ID = 4;
    static constexpr SimEventFlags Flags = SimEventFlags::Server | SimEventFlags::Client;
    static constexpr int32_t HashSeed = 53;
    int32_t Player = 0;
    static constexpr auto Fields = FieldTable{&EventIdle::Player};
};

// Raised twice with equal fields every tenth tick: two equal events of one tick are both real.
struct EventEcho : SimEventOf<EventEcho> {
    static constexpr int32_t ID = 5;
    static constexpr SimEventFlags Flags = SimEventFlags::Server | SimEventFlags::Client;
    static constexpr int32_t HashSeed = 59;
    int32_t Value = 0;
    static constexpr auto Fields = FieldTable{&EventEcho::Value};
};

// Runtime-player data of the toy battle.
struct ToyPlayer {
    std::optional<std::string> Name;
    int32_t Level = 0;
    void Serialize(BitBuffer& b) {
        b.Serialize(Name);
        b.Serialize(Level);
    }
    static std::vector<uint8_t> ToBytes(ToyPlayer p) {
        BitBuffer b = BitBuffer::ForWriting(8192);
        p.Serialize(b);
        return b.ToArray();
    }
    // Throws BitBufferError on short bytes; a negative level does not read either.
    static ToyPlayer FromBytes(const std::vector<uint8_t>& bytes) {
        BitBuffer b = BitBuffer::ForReading(bytes);
        ToyPlayer p;
        p.Serialize(b);
        if (p.Level < 0) throw BitBufferError("negative level");
        return p;
    }
};

inline EntityHandle SpawnSoldier(Frame& f, int32_t owner, int32_t hp) {
    const EntityHandle e = f.Create();
    if (e.IsNone()) return e;
    Soldier s;
    s.Owner = owner;
    s.Hp = hp;
    s.History = f.AllocateList<int32_t>(4).Ptr();
    f.Add(e, s);
    ++f.Global<Globals>().Spawned;
    return e;
}

class CommandSystem : public FrameSystem {
public:
    void Update(Frame& f) override {
        auto& g = f.Global<Globals>();
        for (int32_t p = 0; p < f.PlayerCount(); ++p) {
            if (f.GetPlayerInputFlags(p) & static_cast<uint32_t>(PlayerInputFlags::PlayerNotPresent))
                ++g.NotPresentSeen;
            const SimulationCommand* c = f.GetPlayerCommand(p);
            if (c == nullptr) {
                f.Events().Raise<EventIdle>(p);
                continue;
            }
            ++g.CommandsSeen[p & 3];
            if (auto* s = dynamic_cast<const SpawnCommand*>(c)) {
                const int32_t n = s->Count < 0 ? 0 : (s->Count > 4 ? 4 : s->Count);
                for (int32_t i = 0; i < n; ++i)
                    SpawnSoldier(f, p, 5 + static_cast<int32_t>(s->Position.X.RawValue & 7));
            } else if (auto* k = dynamic_cast<const KillCommand*>(c)) {
                if (f.Destroy(k->Target)) {
                    ++g.Killed;
                    f.Events().Raise<EventKilled>(p, k->Target);
                }
            } else if (auto* n = dynamic_cast<const NoteCommand*>(c)) {
                g.Levels[p & 3] += n->Loud ? 2 : 1;
            }
        }
    }
};

class LifeSystem : public FrameSystem {
public:
    void Update(Frame& f) override {
        auto& g = f.Global<Globals>();
        if (f.IsVerified()) ++g.VerifiedTicks;
        f.Events().Raise<EventTick>(f.Number());
        f.Events().Raise<EventPing>(f.Number());
        if (f.Number() % 10 == 0) {
            f.Events().Raise<EventEcho>(7);
            f.Events().Raise<EventEcho>(7);
        }
        if (g.Rng.Next(0, 4) == 0) SpawnSoldier(f, 2, g.Rng.Next(1, 12));
        // Rules may change the tick length; the session carries it with the frame.
        if (f.Number() % 97 == 0) {
            f.SetDeltaTime(f.DeltaTime() == FixedPoint::FromRaw(FixedPoint::OneRaw / 15)
                               ? FixedPoint::FromRaw(2 * (FixedPoint::OneRaw / 15))
                               : FixedPoint::FromRaw(FixedPoint::OneRaw / 15));
        }
        if (g.Tally.IsNone()) g.Tally = f.AllocateList<int32_t>(4).Ptr();
        auto tally = f.ResolveList(g.Tally);
        tally.Add(g.Spawned - g.Killed);
        if (tally.Count() > 6) tally.RemoveAt(0);
        if (f.Number() % 25 == 0) {
            // A list of its own for the event: it lives in this tick's frame.
            auto snapshot = f.CopyList<int32_t>(g.Tally);
            f.Events().Raise<EventTally>(snapshot.Ptr());
        }
    }
};

class SoldierSystem : public FilteredSystem<Filter<Soldier>> {
public:
    void Update(Frame& f, Filter<Soldier>& filter) override {
        auto& g = f.Global<Globals>();
        Soldier* s = filter.Get<Soldier>();
        s->Hp += g.Rng.Next(-3, 3);
        auto history = f.ResolveList(s->History);
        history.Add(s->Hp);
        if (history.Count() > 5) history.RemoveAt(0);
        if (s->Hp <= 0 || g.Rng.Next(0, 50) == 0) {
            f.FreeList(s->History);
            f.Destroy(filter.Entity);
            ++g.Killed;
        }
    }
};

// State outside the frame: what the sync test must catch.
class NonDeterministicSystem : public FrameSystem {
public:
    explicit NonDeterministicSystem(int32_t fromTick) : fromTick_(fromTick) {}
    void Update(Frame& f) override {
        ++calls_;
        if (f.Number() >= fromTick_) f.Global<Globals>().Noise = calls_;
    }

private:
    int32_t fromTick_;
    int32_t calls_ = 0;
};

struct Options {
    int32_t PlayerCount = 2;
    int32_t Seed = 99;
    int32_t NonDeterministicFrom = -1;  // tick from which the injected system misbehaves; -1: not in the list
};

// The game's side of a session: the context from the configuration bytes (the seed), the commands
// in their order, the player-data reader and the callback.
inline SessionGame MakeGame(Options options = {}) {
    RegisterComponents<Components>();
    SessionGame game;
    BitBuffer cfg = BitBuffer::ForWriting();
    cfg.Serialize(options.Seed);
    game.RuntimeConfig = cfg.ToArray();
    game.CreateContext = [options](const std::vector<uint8_t>& bytes) -> std::shared_ptr<SimulationContext> {
        BitBuffer b = BitBuffer::ForReading(bytes);
        int32_t seed = 0;
        b.Serialize(seed);
        std::vector<std::unique_ptr<SimulationSystem>> systems;
        systems.push_back(std::make_unique<CommandSystem>());
        systems.push_back(std::make_unique<LifeSystem>());
        systems.push_back(std::make_unique<SoldierSystem>());
        if (options.NonDeterministicFrom >= 0)
            systems.push_back(std::make_unique<NonDeterministicSystem>(options.NonDeterministicFrom));
        SimulationConfig config;
        config.PlayerCount = options.PlayerCount;
        config.EntityCapacity = 4096;
        auto ctx = std::make_shared<SimulationContext>(std::move(systems), config);
        ctx->SetGlobals<Globals>();
        ctx->SetFrameInitializer([seed](Frame& f) { f.Global<Globals>().Rng = FrameRandom::FromSeed(seed); });
        return ctx;
    };
    game.Commands.Register<SpawnCommand>();
    game.Commands.Register<KillCommand>();
    game.Commands.Register<NoteCommand>();
    game.PlayerData = PlayerDataReader::Of<ToyPlayer>(&ToyPlayer::FromBytes);
    game.OnPlayerDataSet = [](Frame& f, int32_t player) {
        const ToyPlayer* p = GetPlayerData<ToyPlayer>(f, player);
        if (p != nullptr) f.Global<Globals>().Levels[player & 3] = p->Level;
        SpawnSoldier(f, player, 10);
    };
    return game;
}

// A scripted command stream for one player: the same for a given seed and step, in any run.
class Script {
public:
    Script(uint32_t seed, int32_t player) : rng_(seed), player_(player) {}
    // The command of this step, or nullptr (about one step in three sends one).
    std::unique_ptr<SimulationCommand> Next(const Frame& seen) {
        const uint32_t r = rng_() % 12;
        if (r == 0 || r == 1) {
            auto c = std::make_unique<SpawnCommand>();
            c->Count = static_cast<int32_t>(rng_() % 4) + 1;
            c->Position = FixedVector3{FixedPoint::FromRaw(rng_() % 100), FixedPoint::Zero,
                                       FixedPoint::FromInt(player_)};
            return c;
        }
        if (r == 2) {
            // Aim at some entity the participant can see; stale or unknown aims are fine.
            auto c = std::make_unique<KillCommand>();
            const int32_t slots = seen.EntitySlotCount();
            c->Target = slots > 0 ? seen.HandleAt(static_cast<int32_t>(rng_() % static_cast<uint32_t>(slots)))
                                  : EntityHandle{};
            return c;
        }
        if (r == 3) {
            auto c = std::make_unique<NoteCommand>();
            c->Text = "note " + std::to_string(rng_() % 10);
            c->Kind = (rng_() & 1) ? Mood::Angry : Mood::Calm;
            c->Loud = (rng_() & 1) != 0;
            return c;
        }
        return nullptr;
    }

private:
    std::mt19937 rng_;
    int32_t player_;
};

}  // namespace SessionToy
