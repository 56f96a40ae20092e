/*
 * Makes the settings objects and binds them in the container as ready instances, so whoever
 * resolves one shares the same object.
 */
#include "client/app/composition/GameSettingsInstaller.h"

#include "client/app/composition/CompositionTypes.h"
#include "sim/setup/BuiltInContentConfig.h"

namespace Halvrek::Client {

// Defined here because make_shared needs the complete types, which the header only declares.
GameSettingsInstaller::Objects::Objects()
    : battleLocations(std::make_shared<BattleLocationsSO>()), roomService(std::make_shared<RoomServiceSettings>()),
      session(std::make_shared<SessionSettings>()),
      runtimeConfig(std::make_shared<RuntimeConfig>(Systems::BuiltInContentConfig(Systems::BattleMode::WinPoints))),
      ostrel(std::make_shared<OstrelSettings>()), analytics(std::make_shared<AnalyticsSettings>()) {}

void GameSettingsInstaller::InstallBindings(DI::DiContainer& container) {
    // The pointers are passed without a move, so the installer keeps its own share of the objects
    // after binding.
    container.BindInstances(objects_.battleLocations, objects_.roomService, objects_.session, objects_.runtimeConfig,
                            objects_.ostrel, objects_.analytics);
}

} // namespace Halvrek::Client
