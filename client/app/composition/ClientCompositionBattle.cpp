// The battle scene's scope: apart from ClientComposition.cpp, so that only this file includes the battle's
// installers.
#include "client/battle/scene/BattleField.h"
#include "client/battle/scene/BattleSettingsInstaller.h"
#include "client/battle/scene/installer/BattleInstaller.h"
#include "client/app/composition/ClientComposition.h"
#include "client/app/composition/RoomAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "platform/simkit/AssetDatabase.h"
#include "sim/rules/settings/MapSettings.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Needs the application scope, so StartApplication must have built it first; the scene-loaded
// listener set there also calls this and logs the errors returned. The previous scene's scope is
// ended before anything of the new one is made, so two scene scopes never stand side by side.
std::vector<std::string> ClientComposition::LoadBattleScene() {
    UnloadScene();
    const auto settings = application_->Resolve<SettingsProvider>();
    Battle::BattleSettingsInstaller::Assets assets{
        settings->BattleSceneUI(),
        settings->ClientSettings(),
        {settings->AmbientSettings(), settings->BattleMarksSettings(), settings->GroundTypeSettings(),
         settings->BattleAnimalsSO(), settings->BattleLocationViews()}};
    // Stored in scene_ before the scope starts, so SceneScope() and LoadedScene() already answer
    // for the battle while its installers run.
    scene_ = std::make_unique<LoadedSceneState>();
    scene_->kind = Scene::Battle;
    scene_->container = std::make_unique<DI::DiContainer>(*loop_, "Battle", application_.get());
    scene_->objectRoutines = std::make_unique<Tasks::StepRoutines>(*loop_);
    // The battlefield keeps points inside the current location's map, when its settings name one.
    if (auto content = application_->TryResolve<BattleContentDatabase>(); content && content->assets) {
        const auto game = application_->Resolve<GameDirector>();
        const auto source = application_->Resolve<IBattleSettingsSource>();
        // Bounds are bound only when the location code gives a map id and the database holds that
        // map; otherwise the scope starts without them.
        if (const auto id = source->TryGetMapSettings(game->CurrentBattleLocationCode))
            if (const auto* map = content->assets->Find<Systems::MapSettings>(*id))
                scene_->container->BindInstance(std::make_shared<Battle::BattleField::Bounds>(Battle::BattleField::BoundsOf(*map)));
    }
    scene_->container->AddInstaller(std::make_shared<Battle::BattleInstaller>());
    scene_->container->AddInstaller(std::make_shared<Battle::BattleSettingsInstaller>(std::move(assets)));
    // Errors do not undo the load: the scene stays in scene_ until the next UnloadScene, and the
    // caller decides what to do with them.
    return scene_->container->Start();
}

} // namespace Halvrek::Client
