/*
 * Builds the world that navigation tests run in: MakeContext assembles the systems and a new asset
 * database, a test constructs a Frame from that context, and SpawnWalker then fills the frame with
 * agents. The constant refs tie these steps together, since MakeAssets stamps their ids on the
 * assets and tests pass the same refs as targets. A spawned walker has no target until the test
 * calls SetTarget on its SimPathAgent.
 */
#pragma once
// A frame with the kit's physics and navigation systems, a few assets, and a recorder of trigger contacts.
#include <memory>
#include <vector>

#include "NavTestMeshes.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/RegisterComponents.h"
#include "platform/simkit/nav/SimNavAgentConfig.h"
#include "platform/simkit/nav/SimNavComponents.h"
#include "platform/simkit/nav/SimNavigationSystem.h"
#include "platform/simkit/nav/SimPhysicsSystem.h"
#include "platform/simkit/nav/SimStaticColliders.h"

namespace Halvrek::SimKit::NavTest {

// Test-only: keeps what it hears outside the frame so the test can read it.
class TriggerRecorder : public SignalOnlySystem, public ISignalTriggerEntered {
public:
    explicit TriggerRecorder(std::vector<SimTriggerInfo>* out) : out_(out) {}
    void TriggerEntered(Frame&, const SimTriggerInfo& info) override { out_->push_back(info); }

private:
    // Borrowed, not owned: the vector must outlive each context whose systems include this
    // recorder.
    std::vector<SimTriggerInfo>* out_;
};

// These ids must stay distinct, because each ref finds its asset by id alone.
inline constexpr SimNavMeshRef FieldMesh{SimAssetId(1)};
inline constexpr SimNavAgentConfigRef WalkerConfig{SimAssetId(2)};
inline constexpr SimStaticCollidersRef MapColliders{SimAssetId(3)};
inline constexpr SimNavMeshRef IslandsMesh{SimAssetId(4)};
inline constexpr SimNavMeshRef EmptyMesh{SimAssetId(5)};

inline std::shared_ptr<AssetDatabase> MakeAssets() {
    RegisterComponents<SimNavComponents>();
    auto db = std::make_shared<AssetDatabase>();
    auto mesh = std::make_unique<SimNavMesh>(ObstacleField());
    // The id has to be set before Add, as the move leaves this pointer null.
    mesh->Id = FieldMesh.Id;
    db->Add(std::move(mesh));
    auto config = std::make_unique<SimNavAgentConfig>(*SimNavAgentConfig::FromJson(
        R"({"format":"simkit-navagent","version":1,"radius":0.5,"acceleration":0,"stoppingDistance":0})"));
    config->Id = WalkerConfig.Id;
    db->Add(std::move(config));
    // The first box spans y from -2 to 0, so its top lies level with the flat field. The trigger
    // covers x 4.5 to 5.5 and z -3 to 3, across the field's z = 0 edge.
    auto colliders = std::make_unique<SimStaticColliders>(*SimStaticColliders::FromJson(R"({"format":"simkit-colliders","version":1,"colliders":[
        {"shape":"box","center":[10,-1,10],"halfExtents":[50,1,50],"layer":1,"userId":100},
        {"shape":"box","center":[5,1,0],"halfExtents":[0.5,1,3],"layer":5,"isTrigger":true,"userId":200}]})"));
    colliders->Id = MapColliders.Id;
    db->Add(std::move(colliders));
    SimNavMeshData islands;
    // Two 4 x 4 squares with a gap from x = 4 to x = 10 and no shared vertices, so a path from one
    // to the other ends Partial at the near edge.
    islands.Vertices = {V(0, 0, 0), V(4, 0, 0), V(4, 0, 4), V(0, 0, 4), V(10, 0, 0), V(14, 0, 0), V(14, 0, 4), V(10, 0, 4)};
    islands.Polygons = {{{0, 1, 2, 3}, 0}, {{4, 5, 6, 7}, 0}};
    auto islandMesh = std::make_unique<SimNavMesh>(*SimNavMesh::Create(islands));
    islandMesh->Id = IslandsMesh.Id;
    db->Add(std::move(islandMesh));
    // Left without polygons on purpose: the ref resolves, yet path finding on it fails.
    auto empty = std::make_unique<SimNavMesh>();
    empty->Id = EmptyMesh.Id;
    db->Add(std::move(empty));
    return db;
}

inline std::shared_ptr<SimulationContext> MakeContext(std::vector<SimTriggerInfo>* triggers = nullptr) {
    std::vector<std::unique_ptr<SimulationSystem>> systems;
    systems.push_back(std::make_unique<SimPhysicsSystem>());
    systems.push_back(std::make_unique<SimNavigationSystem>());
    // With the default null no recorder is added and trigger contacts go unrecorded.
    if (triggers != nullptr) systems.push_back(std::make_unique<TriggerRecorder>(triggers));
    auto context = std::make_shared<SimulationContext>(std::move(systems));
    context->SetAssets(MakeAssets());
    return context;
}

// An agent standing at position, configured from WalkerConfig.
inline EntityHandle SpawnWalker(Frame& frame, FixedVector3 position, FixedPoint speed, int32_t priority = 0, int32_t layer = 0,
                                int32_t mask = 1) {
    const EntityHandle e = frame.Create();
    frame.Add(e, EntityTransform{position, FixedQuaternion::Identity});
    frame.Add(e, SimSteering{speed, {}});
    SimAvoidance avoidance;
    avoidance.SetPriority(priority);
    avoidance.Layer = layer;
    avoidance.Mask = mask;
    frame.Add(e, avoidance);
    frame.Add(e, SimPathAgent{});
    // Configure works on the component stored in the frame, after the walker's other components
    // have been added.
    frame.GetPointer<SimPathAgent>(e)->Configure(frame, e, WalkerConfig);
    return e;
}

}  // namespace Halvrek::SimKit::NavTest
