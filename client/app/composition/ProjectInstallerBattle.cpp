// The application scope's computer-opponent rating, auto battle and the battle scene's ports over the
// game and room directors, the running session, the profile and the settings:
// apart from ProjectInstaller.cpp so that no one installer file compiles every binding.
#include "client/room/BotClientData.h"
#include "client/room/RoomDirector.h"
#include "client/app/composition/BattlePorts.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/app/composition/RoomAdapters.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Wires the computer opponent's data and the auto battle into the application scope, then hands
// the same container to BindBattlePorts. Each factory resolves its services when it runs, builds
// the object over plain references and passes the handles to Keeping beside it, because the
// references own nothing. AutoBattleDirector reaches the game, the room and the session runner
// through the IAutoBattleServices port bound before it.
void ProjectInstaller::BindBattleServices(DI::DiContainer& container) {
    container.Bind<BotClientData>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto profile = c.Resolve<IRoomPlayerProfile>();
        auto random = c.Resolve<IClientRandom>();
        return Keeping(std::make_unique<BotClientData>(*profile, *random), profile, random);
    });
    container.BindInterfacesTo<AutoBattleServices, Services::IAutoBattleServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto game = c.Resolve<GameDirector>();
        auto room = c.Resolve<RoomDirector>();
        auto runner = c.Resolve<BattleSessionRunner>();
        return Keeping(std::make_unique<AutoBattleServices>(*game, *room, *runner), game, room, runner);
    });
    // NonLazy makes the director with the scope, and its factory brings along whatever it
    // resolves: BattleVariantsDirector, itself not marked NonLazy, is made here if nothing has
    // asked for it earlier.
    container.Bind<Services::AutoBattleDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        auto clock = c.Resolve<Services::IMetaClock>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto services = c.Resolve<Services::IAutoBattleServices>();
        auto resources = c.Resolve<Services::PlayerResourceDirector>();
        auto variants = c.Resolve<Services::BattleVariantsDirector>();
        return Keeping(std::make_unique<Services::AutoBattleDirector>(*c.Hub(), c.Loop(), *models, *settings, *clock, *signals, *services,
                                                                      *resources, *variants),
                       models, settings, clock, signals, services, resources, variants);
    });
    // The director is bound as itself, so the container does not call its lifecycle operations;
    // this hook and the next add the initialize and the dispose call.
    BindInitializeHook<Services::AutoBattleDirector>(container);
    BindDisposeHook<Services::AutoBattleDirector>(container);
    BindBattlePorts(container);
}

} // namespace Halvrek::Client
