#pragma once
// A local battle on the full system list, stepped directly: every frame verified unless a test says
// otherwise, every player present, tick length 1/32 s (raw 2048) so the timings come out exact. The
// context and the runs are compiled once, in support/BattleFixture.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/ISessionInput.h"
#include "platform/simkit/RegisterComponents.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"

namespace Halvrek::Systems::Test {

inline constexpr int64_t TickRaw = 2048;  // 1/32 s
inline constexpr SimKit::SimAssetId BattleSettingsId{10};
inline constexpr SimKit::SimAssetId MapSettingsId{11};

struct BattleOptions {
    int32_t players = 2;
    BattleMode mode = BattleMode::WinPoints;
    HandSystemType hand = HandSystemType::Limited;
    SquadSpawnType spawn = SquadSpawnType::NearBuilding;
    int32_t countdown = 3;
    int32_t length = 4;
    bool tutorial = false;
    bool botControlsPlayer = false;
    std::string scene = "valley";
    SimKit::FixedPoint targetWinPoints = SimKit::FixedPoint::FromInt(10);
};

// Input of a tick in which every player of the session is present.
class PresentInput : public SimKit::ISessionInput {
public:
    uint32_t notPresentMask = 0;  // bit p: player p sent nothing
    [[nodiscard]] uint32_t GetPlayerInputFlags(int32_t player) const override {
        return ((notPresentMask >> player) & 1u) != 0 ? static_cast<uint32_t>(SimKit::PlayerInputFlags::PlayerNotPresent) : 0u;
    }
    [[nodiscard]] const SimKit::SimulationCommand* GetPlayerCommand(int32_t) const override { return nullptr; }
};

// Input whose players may each carry one command.
class CommandInput : public PresentInput {
public:
    std::array<const SimKit::SimulationCommand*, 6> commands{};
    [[nodiscard]] const SimKit::SimulationCommand* GetPlayerCommand(int32_t player) const override {
        return player >= 0 && player < 6 ? commands[static_cast<size_t>(player)] : nullptr;
    }
};

struct RaisedEvent {
    int32_t tick = 0;
    int32_t id = 0;
};

// One simulated tick with the input; the tick's events are moved into the lists.
void SimulateTick(SimKit::Frame& frame, const SimKit::ISessionInput& input, bool verified, std::vector<RaisedEvent>& events,
                  std::vector<EventOnBattleEnded>& ended);

// extra: systems appended after the battle's 120 (test drivers only).
std::shared_ptr<SimKit::SimulationContext> MakeContext(const BattleOptions& o,
                                                       std::vector<std::unique_ptr<SimKit::SimulationSystem>> extra = {});

class BattleRun {
public:
    explicit BattleRun(const BattleOptions& options = {}) : frame(MakeContext(options)) {}

    // One tick; the frame is verified unless asked otherwise.
    void Tick(bool verified = true);
    void Ticks(int32_t n, bool verified = true) {
        for (int32_t i = 0; i < n; ++i) Tick(verified);
    }

    [[nodiscard]] FrameGlobals& G() { return Globals(frame); }
    [[nodiscard]] BattleController& C() { return Globals(frame).BattleController; }
    [[nodiscard]] bool Enabled(SystemId id) const { return SystemIsEnabled(frame, id); }
    [[nodiscard]] int32_t Count(int32_t eventId) const {
        int32_t n = 0;
        for (const auto& e : events) n += e.id == eventId ? 1 : 0;
        return n;
    }
    [[nodiscard]] int32_t TickOf(int32_t eventId) const {
        for (const auto& e : events) {
            if (e.id == eventId) return e.tick;
        }
        return -1;
    }

    SimKit::Frame frame;
    PresentInput input;
    std::vector<RaisedEvent> events;
    std::vector<EventOnBattleEnded> ended;  // copies of the raised battle-ended events
};

// Plays the scenario on two fresh battles and checks that they end in the same frame (checksum) with
// the same events; returns the first for further checks.
std::unique_ptr<BattleRun> Twice(const BattleOptions& options, const std::function<void(BattleRun&)>& scenario);

inline SimKit::FixedPoint Ticks(int64_t n) { return SimKit::FixedPoint::FromRaw(n * TickRaw); }

}  // namespace Halvrek::Systems::Test
