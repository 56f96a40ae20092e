// Cost of squad movement on the built-in map: 16 squads of 8 units (2 sides x 8 squads) walking to
// the far side and back. Figures: one tick of the movement systems (height ray, physics, navigation,
// squad motor, give-way, troop mean position, unit motor, formation speeds, height fix) beside the
// baseline, one tick of the bare navigation step moving the same 144 agents with targets handed to
// them directly.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "sim/ai/nodes/BattleAiNodes.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/simkit/nav/SimNavigationSystem.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "platform/simkit/nav/SimPhysicsSystem.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/squads/HeightControlQuerySystem.h"
#include "sim/rules/squads/HeightControlSystem.h"
#include "sim/rules/squads/PathFindingHelper.h"
#include "sim/rules/squads/SquadMotorSystem.h"
#include "sim/rules/squads/SquadMovementIntersectionSystem.h"
#include "sim/rules/squads/UnitFormationSpeedControlSystem.h"
#include "sim/rules/squads/UnitMotorSystem.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"

using namespace Halvrek;
using namespace Halvrek::Systems;
using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

namespace {

// Builds a battle frame with 16 squads, sets them walking between the two sides of the map and
// times single ticks. World chooses the systems by one flag: the full movement chain, or the
// navigation step alone as the baseline. Both variants spawn the same squads and turn them round
// in Tick after a fixed number of ticks, through Send. With 8 units a squad this makes 16 * (1 +
// 8) = 144 agents, which the agents counter lets a reader check.
constexpr int32_t SquadsPerSide = 8;
constexpr int32_t WalkTicks = 400;  // then every squad is sent back

// The built-in content with the knight in two ranks of four.
std::shared_ptr<const SimKit::AssetDatabase> Content() {
    // Loaded on the first call and shared by every World after it. A failed load prints the error
    // and leaves a null pointer, which is kept as well, with no second try.
    static const std::shared_ptr<const SimKit::AssetDatabase> db = [] {
        std::vector<ContentFile> files = BattleContent::EmbeddedFiles();
        // Must match the text of the content file character for character, spaces included. If
        // that text changes, find returns npos, the file stays as it was without any message, and
        // the squads no longer have the eight slots; the agents counter would show it.
        const std::string six = R"("FormationPositions": [[-1.2, 0.6], [0.0, 0.6], [1.2, 0.6], [-1.2, -0.6], [0.0, -0.6], [1.2, -0.6]])";
        const std::string eight =
            R"("FormationPositions": [[-1.8, 0.6], [-0.6, 0.6], [0.6, 0.6], [1.8, 0.6], [-1.8, -0.6], [-0.6, -0.6], [0.6, -0.6], [1.8, -0.6]])";
        for (ContentFile& f : files) {
            // Files other than troops.json get npos too, so one test below covers both a wrong
            // file and a missing text.
            const size_t at = f.Path.find("troops.json") != std::string::npos ? f.Text.find(six) : std::string::npos;
            if (at != std::string::npos) f.Text.replace(at, six.size(), eight);
        }
        std::string error;
        auto loaded = BattleContent(&BattleAiNodes::Registry()).Load(files, error);
        if (!loaded) std::fprintf(stderr, "content: %s\n", error.c_str());
        return loaded;
    }();
    return db;
}

// Squad Troop.Position at the mean of its units (the troop rules' job in a battle).
class MeanTroopPosition : public SimKit::FilteredSystem<SimKit::Filter<Troop, Squad>> {
public:
    // Units that have no transform are left out of both the sum and the count.
    void Update(SimKit::Frame& frame, SimKit::Filter<Troop, Squad>& f) override {
        FixedVector3 sum;
        int64_t n = 0;
        for (const EntityHandle u : frame.ResolveList(f.Get<Squad>()->Units())) {
            if (const auto* t = frame.TryGetPointer<SimKit::EntityTransform>(u)) {
                sum += t->Position;
                ++n;
            }
        }
        // With no unit counted the troop keeps its last position, which also avoids a division by
        // zero.
        if (n > 0) f.Get<Troop>()->Position = sum / n;
    }
};

struct World {
    std::unique_ptr<SimKit::Frame> frame;
    std::vector<EntityHandle> squads;
    // Selects the systems in the constructor and the way Send hands out targets. The two go
    // together: without the motor systems nothing here would pass a squad's target on to its
    // units.
    bool movement = false;
    // The direction of the next Send, not of the walk under way, because Send flips it at its end.
    bool outward = true;
    int32_t ticks = 0;

    // Components are registered first, and the context gets its globals, assets and runtime config
    // before the frame is made from it, as spawning reads from that frame. Then come the squads,
    // the first Send and 100 ticks, all outside the timed loop.
    explicit World(bool withMovement) : movement(withMovement) {
        RegisterBattleComponents();
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        if (movement) {
            systems.push_back(std::make_unique<HeightControlQuerySystem>());
            systems.push_back(std::make_unique<SimKit::SimPhysicsSystem>());
        }
        systems.push_back(std::make_unique<SimKit::SimNavigationSystem>());
        if (movement) {
            systems.push_back(std::make_unique<SquadMotorSystem>());
            systems.push_back(std::make_unique<SquadMovementIntersectionSystem>());
            systems.push_back(std::make_unique<MeanTroopPosition>());
            systems.push_back(std::make_unique<UnitMotorSystem>());
            systems.push_back(std::make_unique<UnitFormationSpeedControlSystem>());
            systems.push_back(std::make_unique<HeightControlSystem>());
        }
        SimKit::SimulationConfig sim;
        sim.DeltaTime = FixedPoint::FromRaw(2048);
        auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
        ctx->SetGlobals<FrameGlobals>();
        ctx->SetAssets(Content());
        RuntimeConfig config;
        config.MapSettings = DefaultContent::MapSettings;
        config.PrototypeAssetRefs = DefaultContent::Prototypes;
        ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
        frame = std::make_unique<SimKit::Frame>(ctx);
        // Side 0 is spawned completely before side 1. Send relies on this when it takes the side
        // from the index: 0 to 7 is side 0, 8 to 15 is side 1.
        for (int32_t side = 0; side < 2; ++side) {
            for (int32_t i = 0; i < SquadsPerSide; ++i) {
                HandCard card;
                card.CardGrade = 8;
                card.Card = AssetRefCardSettings{SimKit::SimAssetId{1001}};
                // Squads stand 5 apart, from x = -17 to x = 18, with the sides at z = -30 and z =
                // 30 turned towards each other.
                const FixedVector3 at{FixedPoint::FromInt(-17 + 5 * i), FixedPoint::Zero, FixedPoint::FromInt(side == 0 ? -30 : 30)};
                const auto facing = SimKit::FixedQuaternion::Euler(FixedPoint::Zero, FixedPoint::FromInt(side == 0 ? 0 : 180), FixedPoint::Zero);
                squads.push_back(ArmySpawnSystem::SpawnSquad(*frame, side, card, at, facing, false, {}, {}));
            }
        }
        Send();
        // These ticks count towards WalkTicks, so the first turn comes after 300 timed ticks.
        for (int32_t i = 0; i < 100; ++i) Tick();  // mid-walk, everyone moving
    }

    // Every squad to the far side (or back); without the motors, every agent gets its target directly.
    void Send() {
        for (size_t s = 0; s < squads.size(); ++s) {
            const bool side0 = s < SquadsPerSide;
            const FixedVector3 start = frame->Get<SimKit::EntityTransform>(squads[s]).Position;
            // Outward, side 0 goes to 30 and side 1 to -30; on the way back both comparisons flip.
            // X is the squad's present one, so squads walk along their own lanes, and lanes of the
            // two sides cross head-on.
            const FixedVector3 target{start.X, FixedPoint::Zero, FixedPoint::FromInt((side0 == outward) ? 30 : -30)};
            if (movement) {
                SquadMotorSystem::SetTargetPosition(*frame, squads[s], target);
                continue;
            }
            // Baseline only: the squad's agent gets the target itself, and each unit gets its
            // formation slot around that target, found from the squad's rotation and the unit's
            // FormationIndex.
            frame->GetPointer<SimKit::SimPathAgent>(squads[s])->SetTarget(target, frame->Get<SquadMotor>(squads[s]).NavMesh);
            const auto slots = frame->ResolveList(frame->Get<Squad>(squads[s]).Formations());
            for (const EntityHandle u : frame->ResolveList(frame->Get<Squad>(squads[s]).Units())) {
                const FixedVector3 slot = PathFindingHelper::CalculateUnitPosition(
                    target, frame->Get<SimKit::EntityTransform>(squads[s]).Rotation, slots.Get(frame->Get<UnitMotor>(u).FormationIndex));
                frame->GetPointer<SimKit::SimPathAgent>(u)->SetTarget(slot, frame->Get<UnitMotor>(u).NavMesh);
            }
        }
        outward = !outward;
    }

    void Tick() {
        frame->SetVerified(true);
        frame->Simulate();
        // The count goes up before the test, so squads turn at ticks 400, 800 and so on. The cost
        // of Send falls into the timed tick, once in 400.
        if (++ticks % WalkTicks == 0) Send();
    }
};

void Run(benchmark::State& state, bool movement) {
    World world(movement);
    for (auto _ : state) world.Tick();
    int64_t walking = 0;
    // Counts agents still active after the last tick. A value near zero would mean that the timed
    // ticks were mostly spent on agents standing still. It depends on where in a walk the run
    // ended.
    for (auto& f : world.frame->Filter<SimKit::SimPathAgent>()) walking += f.Get<SimKit::SimPathAgent>()->IsActive() ? 1 : 0;
    state.counters["agents"] = static_cast<double>(world.frame->ComponentCount<SimKit::SimPathAgent>());
    state.counters["walking_at_end"] = static_cast<double>(walking);
}

void BM_MovementTick_16Squads8Units(benchmark::State& state) { Run(state, true); }
void BM_BareNavigationTick_SameAgents(benchmark::State& state) { Run(state, false); }

}  // namespace

BENCHMARK(BM_MovementTick_16Squads8Units)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareNavigationTick_SameAgents)->Unit(benchmark::kMicrosecond);
