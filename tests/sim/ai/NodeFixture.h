#pragma once
// A hand-built battlefield for driving single state-machine nodes: squads with their units, towers
// and commanders made from the built-in cards (plus two probe cards), each with the blackboard of its
// built-in initializer, the blackboard setter systems that the nodes' signals reach, and a battle
// clock the test sets. A node is made from its registered name and settings, as a graph file makes it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/AiActionNode.h"
#include "platform/botai/AiAgentSystem.h"
#include "platform/botai/AiDecisionNode.h"
#include "platform/botai/BlackboardInitializer.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BattleContent.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/TowerCardSettings.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/rules/squads/BodyBlackboardSetterSystem.h"
#include "sim/rules/squads/UnitBlackboardSetterSystem.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems::Test {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

inline constexpr int64_t Knight = 1001;    // melee 0..1.2, view 10, discomfort 3
inline constexpr int64_t Archer = 1003;    // ranged 3..16, dagger 0..1.0, view 18, discomfort 5
inline constexpr int64_t Commander = 1101; // sector 0..2.5, bomb 3..12, view 12, discomfort 4
inline constexpr int64_t TowerCard = 1201; // shot 0..14
inline constexpr int64_t ProbeView3 = 9901;     // knight's attack, view exactly 3.0, discomfort 1
inline constexpr int64_t ProbeView3Plus = 9902; // view 3.0 plus one raw step

inline FixedPoint F(int64_t v) { return FixedPoint::FromInt(v); }
inline FixedPoint Fr(double v) { return FixedPoint::FromRaw(static_cast<int64_t>(v * 65536)); }
inline FixedVector3 At(double x, double z, double y = 0) { return FixedVector3{Fr(x), Fr(y), Fr(z)}; }

inline std::shared_ptr<const SimKit::AssetDatabase> NodeContent() {
    static std::shared_ptr<const SimKit::AssetDatabase> db = [] {
        std::vector<ContentFile> files = BattleContent::EmbeddedFiles();
        files.push_back({"test/probes.json", R"({ "assets": [
          { "id": 9901, "class": "SquadCardSettings", "path": "test/probe3",
            "data": { "Code": "probe3", "ViewRadius": 3, "DiscomfortRadius": 1, "Attacks": [2001], "MeleeAttack": 2001 } },
          { "id": 9902, "class": "SquadCardSettings", "path": "test/probe3plus",
            "data": { "Code": "probe3plus", "ViewRadius": {"Raw": 196609}, "DiscomfortRadius": 1, "Attacks": [2001], "MeleeAttack": 2001 } } ] })"});
        std::string error;
        auto loaded = BattleContent(&BattleAiNodes::Registry()).Load(files, error);
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }();
    return db;
}

struct NodeWorld {
    std::unique_ptr<Frame> frame;

    NodeWorld() {
        RegisterBattleComponents();
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        systems.push_back(std::make_unique<BotAI::AiAgentSystem>());
        systems.push_back(std::make_unique<SquadBlackboardSetterSystem>());
        systems.push_back(std::make_unique<UnitBlackboardSetterSystem>());
        systems.push_back(std::make_unique<BodyBlackboardSetterSystem>());
        SimKit::SimulationConfig sim;
        sim.DeltaTime = FixedPoint::FromRaw(4369);  // 1/15 s
        auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
        ctx->SetGlobals<FrameGlobals>();
        ctx->SetAssets(NodeContent());
        RuntimeConfig config;
        config.MapSettings = DefaultContent::MapSettings;
        config.Cards = DefaultContent::Cards;
        ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
        frame = std::make_unique<Frame>(ctx);
        Globals(*frame).RngSession = SimKit::FrameRandom::FromSeed(3);
    }

    Frame& f() { return *frame; }
    void SetTime(FixedPoint t) { Globals(*frame).BattleController.Time = t; }

    BotAI::AgentBlackboard& Board(EntityHandle e) { return *frame->GetPointer<BotAI::AgentBlackboard>(e); }

    void GiveBoard(EntityHandle e, int64_t initializer) {
        (void)frame->Add(e, BotAI::AgentBlackboard{});
        const auto* init = frame->FindAsset<BotAI::BlackboardInitializer>(SimKit::SimAssetId{initializer});
        ASSERT_NE(init, nullptr);
        frame->GetPointer<BotAI::AgentBlackboard>(e)->Apply(*frame, *init);
    }

    void GiveAttacks(EntityHandle e, const std::vector<AssetRefAttackSettings>& refs) {
        UnitAttack ua;
        ua.AttacksPtr = frame->AllocateList<Attack>(4).Ptr();
        ua.DamageMultipliersPtr = frame->AllocateList<FixedPoint>(4).Ptr();
        ua.RangeMaxDistanceMultipliersPtr = frame->AllocateList<FixedPoint>(4).Ptr();
        for (const AssetRefAttackSettings& r : refs) {
            const auto* s = frame->FindAsset<AttackSettings>(r.Id);
            frame->ResolveList(ua.AttacksPtr).Add(s->GetAttack(*frame, r));
        }
        (void)frame->Add(e, ua);
    }

    EntityHandle Body1(EntityHandle e, int32_t team, int32_t troopIndex, FixedVector3 position, FixedPoint radius) {
        Body body;
        body.CurrentHealth = body.MaxHealth = F(100);
        body.Radius = radius;
        (void)frame->Add(e, body);
        Team t;
        t.ID = team;
        t.TroopIndex = troopIndex;
        (void)frame->Add(e, t);
        SimKit::EntityTransform tr;
        tr.Position = position;
        (void)frame->Add(e, tr);
        return e;
    }

    // A squad of `units` units in a row along X from position (1 apart), its Troop at position.
    EntityHandle Squad1(int32_t team, int64_t card, FixedVector3 position, int32_t units = 2) {
        const EntityHandle s = frame->Create();
        Troop troop;
        troop.Type = TroopType::Group;
        troop.Settings = AssetRefCardSettings{SimKit::SimAssetId{card}};
        troop.Position = position;
        troop.Radius = F(1);
        troop.IsVisible = true;
        (void)frame->Add(s, troop);
        Team t;
        t.ID = team;
        t.TroopIndex = s.Index;
        (void)frame->Add(s, t);
        Squad squad;
        squad.UnitsPtr = frame->AllocateList<EntityHandle>(8).Ptr();
        squad.OpponentMeleeTargetsOnStartOrderPtr = frame->AllocateList<EntityHandle>(8).Ptr();
        (void)frame->Add(s, squad);
        (void)frame->Add(s, SquadAttack{});
        SquadMotor motor;
        motor.DefaultMaxSpeed = F(2);
        (void)frame->Add(s, motor);
        TroopMemory memory;
        memory.AttackersPtr = frame->AllocateList<Attacker>(4).Ptr();
        (void)frame->Add(s, memory);
        SimKit::EntityTransform tr;
        tr.Position = position;
        (void)frame->Add(s, tr);
        GiveBoard(s, 8712);
        const auto* cardSettings = frame->FindAsset<SquadCardSettings>(SimKit::SimAssetId{card});
        for (int32_t i = 0; i < units; ++i) {
            const EntityHandle u = frame->Create();
            Body1(u, team, s.Index, position + FixedVector3{F(i), FixedPoint::Zero, FixedPoint::Zero}, Fr(0.5));
            Unit unit;
            unit.SquadOwner = s;
            unit.Settings = AssetRefSquadCardSettings{SimKit::SimAssetId{card}};
            (void)frame->Add(u, unit);
            GiveAttacks(u, cardSettings->Attacks);
            UnitMotor motor;
            motor.RotationSpeed = F(90);
            (void)frame->Add(u, motor);
            GiveBoard(u, 8714);
            frame->ResolveList(frame->GetPointer<Squad>(s)->UnitsPtr).Add(u);
        }
        return s;
    }

    // A tower or a commander: a single troop with its body, attacks and blackboard.
    EntityHandle Single(int32_t team, int64_t card, FixedVector3 position) {
        const EntityHandle e = frame->Create();
        Troop troop;
        troop.Type = TroopType::Single;
        troop.Settings = AssetRefCardSettings{SimKit::SimAssetId{card}};
        troop.Position = position;
        troop.Radius = F(1);
        troop.IsVisible = true;
        (void)frame->Add(e, troop);
        Body1(e, team, e.Index, position, F(1));
        if (const auto* tower = frame->FindAsset<TowerCardSettings>(SimKit::SimAssetId{card})) {
            GiveAttacks(e, {tower->Attack});
            GiveBoard(e, 8718);
        } else {
            GiveAttacks(e, frame->FindAsset<CommanderCardSettings>(SimKit::SimAssetId{card})->Attacks);
            GiveBoard(e, 8716);
        }
        return e;
    }

    std::vector<EntityHandle> Units(EntityHandle squad) {
        std::vector<EntityHandle> out;
        for (const EntityHandle u : frame->ResolveList(frame->GetPointer<Squad>(squad)->UnitsPtr)) out.push_back(u);
        return out;
    }
    void Kill(EntityHandle body) { frame->GetPointer<Body>(body)->CurrentHealth = FixedPoint::Zero; }
};

// A node made as a graph file makes it: registered name plus settings (a JSON object text).
inline std::unique_ptr<BotAI::AiNode> MakeNode(const std::string& type, const std::string& settings = "{}") {
    const nlohmann::json json = nlohmann::json::parse(settings);
    return BattleAiNodes::Registry().Create(type, &json, "test");
}
inline void Act(const std::string& type, const std::string& settings, Frame& frame, EntityHandle e) {
    const auto node = MakeNode(type, settings);
    ASSERT_EQ(node->Kind(), BotAI::AiNodeKind::Action) << type;
    static_cast<const BotAI::AiActionNode&>(*node).Update(frame, e);
}
inline bool Ask(const std::string& type, const std::string& settings, Frame& frame, EntityHandle e) {
    const auto node = MakeNode(type, settings);
    EXPECT_EQ(node->Kind(), BotAI::AiNodeKind::Decision) << type;
    return static_cast<const BotAI::AiDecisionNode&>(*node).Decide(frame, e);
}

}  // namespace Halvrek::Systems::Test
