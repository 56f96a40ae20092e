// The application scope's profile, leaderboard and trophy road over the HTTP API client and the hub:
// apart from ProjectInstaller.cpp so that no one installer file compiles every binding.
#include "client/app/composition/Installers.h"
#include "platform/engine/World.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/ProfileAdapters.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// The bindings form a chain: the two ports over UserInfoDirector and BackendDirector feed
// PlayerData, which feeds the start scene's adapter and the leaderboard, and the trophy road is
// built on the leaderboard. Dependencies are looked up inside the factories, so the order of the
// statements here is not the order of creation.
void ProjectInstaller::BindProfileServices(DI::DiContainer& container) {
    container.BindInterfacesTo<ProfileUserInfo, Services::IUserInfo>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto info = c.Resolve<Integrations::Analytics::UserInfoDirector>();
        // The adapter is built from the dereferenced director, so the shared pointer goes to
        // Keeping along with it. The bindings below follow the same pattern.
        return Keeping(std::make_unique<ProfileUserInfo>(*info), info);
    });
    container.BindInterfacesTo<ProfileBackend, Services::IPlayerDataBackend>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto backend = c.Resolve<Network::BackendDirector>();
        return Keeping(std::make_unique<ProfileBackend>(*backend), backend);
    });
    container.Bind<Services::PlayerData>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto info = c.Resolve<Services::IUserInfo>();
        auto backend = c.Resolve<Services::IPlayerDataBackend>();
        // The hub comes from the container itself and is not among the pointers given to Keeping,
        // so this binding does nothing to prolong its life.
        return Keeping(std::make_unique<Services::PlayerData>(*info, *c.Hub(), *backend), info, backend);
    });
    container.BindInterfacesTo<StartScenePlayerData, IPlayerData>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto data = c.Resolve<Services::PlayerData>();
        return Keeping(std::make_unique<StartScenePlayerData>(*data), data);
    });
    container.Bind<Leaderboard::LeaderboardDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto hubs = c.Resolve<Network::HubsDirector>();
        auto models = c.Resolve<IMetaModelHolder>();
        auto data = c.Resolve<Services::PlayerData>();
        auto backend = c.Resolve<Network::BackendDirector>();
        auto world = c.Resolve<Engine::World>();
        auto hub = std::make_shared<LeaderboardHub>(*hubs);
        auto player = std::make_shared<LeaderboardPlayer>(*data, *backend);
        // hub and player go in as shared pointers and need no entry in the Keeping list, but the
        // services they were built from do: hubs for the first, data and backend for the second.
        // world is listed because its device is passed.
        return Keeping(std::make_unique<Leaderboard::LeaderboardDirector>(hub, *models, player, world->device), hubs, models, data,
                       backend, world);
    });
    // Eager: the road learns the model only from its updates, so it must exist before the first one.
    container.Bind<Services::TrophyRoadSystem>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        auto clock = c.Resolve<Services::IMetaClock>();
        // Because the trophy road is created eagerly, this line brings up the leaderboard director
        // too, and through it PlayerData and its two ports. Making one of them depend on
        // TrophyRoadSystem would close a cycle.
        auto leaderboard = c.Resolve<Leaderboard::LeaderboardDirector>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto random = c.Resolve<Services::ISharedRandom>();
        return Keeping(std::make_unique<Services::TrophyRoadSystem>(*c.Hub(), *models, *settings, *clock, *leaderboard, *signals, *random),
                       models, settings, clock, leaderboard, signals, random);
    });
}

} // namespace Halvrek::Client
