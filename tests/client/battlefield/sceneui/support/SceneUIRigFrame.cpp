// The scene UI rig's battle frame over the registered battle components.
#include "tests/client/battlefield/sceneui/SceneUIRig.h"

#include "platform/simkit/SimulationContext.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Client::Battle::Testing {

SimKit::Frame& SceneUIRig::BattleFrame(Systems::SquadSpawnType spawnType) {
    const int64_t id = battleSettingsId++;  // one asset per frame
    // The spawn type lives in an asset, not in the frame; readers reach it through the id in the
    // runtime config below.
    AddAsset<Systems::BattleSettings>(id)->Container.Hand.SquadSpawnType = spawnType;
    Systems::RegisterBattleComponents();
    // The list of systems is empty, so the frame carries data but has no system to change it.
    auto context = std::make_shared<SimKit::SimulationContext>(std::vector<std::unique_ptr<SimKit::SimulationSystem>>{});
    context->SetGlobals<Systems::FrameGlobals>();
    context->SetAssets(assets);
    auto config = std::make_shared<Systems::RuntimeConfig>();
    config->BattleSettings = SimKit::SimAssetId{id};
    context->SetRuntimeConfig(std::shared_ptr<const Systems::RuntimeConfig>(config));
    // Replaces the rig's previous frame, so references returned by earlier calls end here.
    frame = std::make_unique<SimKit::Frame>(context);
    return *frame;
}

}  // namespace Halvrek::Client::Battle::Testing
