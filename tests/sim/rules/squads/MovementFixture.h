#pragma once
// Squads walking on the built-in map: the built-in content (the knight's formation widened to eight
// slots), a frame whose systems are the height ray, the kit's physics and navigation, a test hook,
// the squad motor, give-way, a mean-position stand-in, the unit motor, formation speeds and the
// height fix, in the battle's order. Squads are spawned by the army rules.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/ai/nodes/BattleAiNodes.h"
#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/simkit/nav/SimNavigationSystem.h"
#include "platform/simkit/nav/SimPhysicsSystem.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/SquadCardSettings.h"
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

namespace Halvrek::Systems::Test {

inline constexpr int64_t KnightCard = 1001;
inline constexpr int64_t MovementTickRaw = 2048;  // 1/32 s

// The built-in content with the knight in two ranks of four.
inline std::shared_ptr<const SimKit::AssetDatabase> EightKnightContent() {
    static const std::shared_ptr<const SimKit::AssetDatabase> db = [] {
        std::vector<ContentFile> files = BattleContent::EmbeddedFiles();
        const std::string six = R"("FormationPositions": [[-1.2, 0.6], [0.0, 0.6], [1.2, 0.6], [-1.2, -0.6], [0.0, -0.6], [1.2, -0.6]])";
        const std::string eight =
            R"("FormationPositions": [[-1.8, 0.6], [-0.6, 0.6], [0.6, 0.6], [1.8, 0.6], [-1.8, -0.6], [-0.6, -0.6], [0.6, -0.6], [1.8, -0.6]])";
        bool replaced = false;
        for (ContentFile& f : files) {
            const size_t at = f.Path.find("troops.json") != std::string::npos ? f.Text.find(six) : std::string::npos;
            if (at == std::string::npos) continue;
            f.Text.replace(at, six.size(), eight);  // the first card of the file is the knight
            replaced = true;
        }
        EXPECT_TRUE(replaced) << "the knight's formation was found in the built-in cards";
        std::string error;
        auto loaded = BattleContent(&BattleAiNodes::Registry()).Load(files, error);
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }();
    return db;
}

// Keeps a squad's Troop.Position and Direction at the mean of its living units, as the troop rules
// do in a battle (they are not part of the movement rules under test).
class MeanTroopPosition : public SimKit::FilteredSystem<SimKit::Filter<Troop, Squad>> {
public:
    void Update(SimKit::Frame& frame, SimKit::Filter<Troop, Squad>& f) override {
        SimKit::FixedVector3 position;
        SimKit::FixedVector3 forward;
        int64_t n = 0;
        for (const SimKit::EntityHandle unit : frame.ResolveList(f.Get<Squad>()->Units())) {
            const Body* body = frame.TryGetPointer<Body>(unit);
            const auto* t = frame.TryGetPointer<SimKit::EntityTransform>(unit);
            if (body == nullptr || t == nullptr || !body->IsAlive()) continue;
            position += t->Position;
            forward += t->Forward();
            ++n;
        }
        if (n == 0) return;
        f.Get<Troop>()->Position = position / n;
        f.Get<Troop>()->Direction = forward / n;
    }
};

// Calls the test's hook every tick (right after the navigation step).
class HookSystem : public SimKit::FrameSystem {
public:
    explicit HookSystem(std::function<void(SimKit::Frame&)>* hook) : hook_(hook) {}
    void Update(SimKit::Frame& frame) override {
        if (*hook_) (*hook_)(frame);
    }

private:
    std::function<void(SimKit::Frame&)>* hook_;
};

inline SimKit::FixedVector3 V(double x, double z) {
    return {SimKit::FixedPoint::FromRaw(static_cast<int64_t>(x * 65536)), SimKit::FixedPoint::Zero,
            SimKit::FixedPoint::FromRaw(static_cast<int64_t>(z * 65536))};
}

class MovementWorld {
public:
    MovementWorld() : frame(MakeContext(&hook)) {}

    static std::shared_ptr<SimKit::SimulationContext> MakeContext(std::function<void(SimKit::Frame&)>* hook) {
        RegisterBattleComponents();
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        systems.push_back(std::make_unique<HeightControlQuerySystem>());
        systems.push_back(std::make_unique<SimKit::SimPhysicsSystem>());
        systems.push_back(std::make_unique<SimKit::SimNavigationSystem>());
        systems.push_back(std::make_unique<HookSystem>(hook));
        systems.push_back(std::make_unique<SquadMotorSystem>());
        systems.push_back(std::make_unique<SquadMovementIntersectionSystem>());
        systems.push_back(std::make_unique<MeanTroopPosition>());
        systems.push_back(std::make_unique<UnitMotorSystem>());
        systems.push_back(std::make_unique<UnitFormationSpeedControlSystem>());
        systems.push_back(std::make_unique<HeightControlSystem>());
        SimKit::SimulationConfig sim;
        sim.DeltaTime = SimKit::FixedPoint::FromRaw(MovementTickRaw);
        auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
        ctx->SetGlobals<FrameGlobals>();
        ctx->SetAssets(EightKnightContent());
        RuntimeConfig config;
        config.MapSettings = DefaultContent::MapSettings;
        config.Cards = DefaultContent::Cards;
        config.PrototypeAssetRefs = DefaultContent::Prototypes;
        ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
        return ctx;
    }

    // A knight squad of the team at position, facing yaw degrees from +Z.
    SimKit::EntityHandle Spawn(int32_t team, SimKit::FixedVector3 position, int32_t yaw = 0) {
        HandCard card;
        card.CardGrade = 8;
        card.Card = AssetRefCardSettings{SimKit::SimAssetId{KnightCard}};
        const SimKit::FixedQuaternion rotation =
            SimKit::FixedQuaternion::Euler(SimKit::FixedPoint::Zero, SimKit::FixedPoint::FromInt(yaw), SimKit::FixedPoint::Zero);
        return ArmySpawnSystem::SpawnSquad(frame, team, card, position, rotation, false, {}, {});
    }

    void Tick(int32_t n = 1) {
        for (int32_t i = 0; i < n; ++i) {
            frame.SetVerified(true);
            frame.Simulate();
        }
    }

    [[nodiscard]] std::vector<SimKit::EntityHandle> Units(SimKit::EntityHandle squad) {
        std::vector<SimKit::EntityHandle> out;
        for (const SimKit::EntityHandle u : frame.ResolveList(frame.Get<Squad>(squad).Units())) out.push_back(u);
        return out;
    }
    [[nodiscard]] SimKit::EntityTransform& Head(SimKit::EntityHandle squad) {
        return *frame.GetPointer<SimKit::EntityTransform>(squad);
    }
    [[nodiscard]] SimKit::FixedVector3 Position(SimKit::EntityHandle e) { return frame.Get<SimKit::EntityTransform>(e).Position; }
    // The ground distance of a unit from its slot around the squad head.
    [[nodiscard]] SimKit::FixedPoint SlotError(SimKit::EntityHandle squad, SimKit::EntityHandle unit) {
        const auto formations = frame.ResolveList(frame.Get<Squad>(squad).Formations());
        const SimKit::FixedVector3 slot =
            PathFindingHelper::CalculateUnitPosition(Head(squad), formations.Get(frame.Get<UnitMotor>(unit).FormationIndex));
        return SimKit::FixedVector3::GroundDistance(slot, Position(unit));
    }

    std::function<void(SimKit::Frame&)> hook;
    SimKit::Frame frame;
};

}  // namespace Halvrek::Systems::Test
