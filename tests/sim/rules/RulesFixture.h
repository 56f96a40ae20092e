#pragma once
// A bare battle frame (no systems) over a given asset database, for settings and helper tests.
#include <memory>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/simkit/SnapshotSerializer.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems::Test {

inline SimKit::Frame MakeFrame(std::shared_ptr<const SimKit::AssetDatabase> assets, RuntimeConfig config = {},
                               int32_t seed = 7) {
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::vector<std::unique_ptr<SimKit::SimulationSystem>>{});
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(std::move(assets));
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    SimKit::Frame frame(ctx);
    Globals(frame).RngSession = SimKit::FrameRandom::FromSeed(seed);
    Globals(frame).IsTutorial = config.IsTutorial;
    return frame;
}

// A context over the systems at the rules tests' tick of 1/32 s, with the frame globals, the assets and the config.
inline std::shared_ptr<SimKit::SimulationContext> SystemsContext(std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems,
                                                                 std::shared_ptr<const SimKit::AssetDatabase> assets,
                                                                 const RuntimeConfig& config) {
    SimKit::SimulationConfig sim;
    sim.DeltaTime = SimKit::FixedPoint::FromRaw(2048);
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(std::move(assets));
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    return ctx;
}

template <class T>
T* AddAsset(SimKit::AssetDatabase& db, int64_t id, std::unique_ptr<T> asset = nullptr) {
    if (!asset) asset = std::make_unique<T>();
    asset->Id = SimKit::SimAssetId{id};
    T* raw = asset.get();
    db.Add(std::move(asset));
    return raw;
}

}  // namespace Halvrek::Systems::Test
