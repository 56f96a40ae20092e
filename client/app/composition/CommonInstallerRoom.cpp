// The application scope's battle-room side: the locations, the room and game directors over our own
// room service, the game entry and the battle session runner, with their ports over the real services:
// apart from CommonInstaller.cpp so that no one installer file compiles every binding.
#include "client/room/BattleSessionRunner.h"
#include "client/room/GameEntryDirector.h"
#include "client/room/LocationsDirector.h"
#include "client/room/RoomDirector.h"
#include "client/app/composition/Installers.h"
#include "client/app/composition/CompositionTypes.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/app/composition/RoomAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {

// The settings-asset installer's objects the room side reads.
using RoomSideSettings = SettingsObjects<RoomServiceSettings, SessionSettings, RuntimeConfig>;

// The runner is bound under its own type with no interface, so the game director's factory asks
// for the concrete class.
void BindSessionRunner(DI::DiContainer& container) {
    // The list has to name each type the factories here ask of Get: SessionSettings for the
    // runner, RoomServiceSettings for the room director and RuntimeConfig for the game director.
    container.Bind<RoomSideSettings>().AsSingle().WithArguments<RoomServiceSettings, SessionSettings, RuntimeConfig>();
    // Without a content database every session start fails (and is logged) rather than running on none.
    container.Bind<BattleSessionRunner>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // TryResolve makes the content database optional, so its result is tested before use. The
        // settings holder is resolved as a must and used without a test.
        auto content = c.TryResolve<BattleContentDatabase>();
        return std::make_shared<BattleSessionRunner>(content ? content->assets : nullptr,
                                                     c.Resolve<RoomSideSettings>()->Get<SessionSettings>());
    });
}

} // namespace

// The factories run on resolve, not here, so they may ask for what is bound further down, as the
// game entry does with IGameStarter. Resolving the entry builds the game director, which in turn
// pulls in the room director, the locations and the session runner.
void CommonInstaller::BindRoomServices(DI::DiContainer& container) {
    BindRoomPorts(container);
    BindSessionRunner(container);
    container.BindInterfacesAndSelfTo<LocationsDirector, ILocationChooser>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto rules = c.Resolve<ILocationRules>();
        auto random = c.Resolve<IClientRandom>();
        auto models = c.Resolve<IMetaModelHolder>();
        auto director = std::make_unique<LocationsDirector>(*c.Hub(), *rules, *random);
        // The link has to be made while the unique pointer still holds the director. Moving that
        // pointer afterwards hands over ownership but leaves the object at its address, so the
        // link's reference stays good.
        auto link = std::make_shared<LocationsModelLink>(*director, *models, *c.Hub());
        return Keeping(std::move(director), link, rules, random, models);
    });
    container.BindInterfacesAndSelfTo<RoomDirector, Room::RoomClient, IRoomDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        auto profile = c.Resolve<IRoomPlayerProfile>();
        auto settings = c.Resolve<IBattleSettingsSource>();
        auto scenes = c.Resolve<IBattleScenes>();
        // The provider is needed just for the release version while the director is being built,
        // so unlike the other four services it is not handed to Keeping.
        auto provider = c.Resolve<SettingsProvider>();
        return Keeping(std::make_unique<RoomDirector>(c.Loop(), *c.Hub(), *prefs, *profile, *settings, *scenes,
                                                      RoomServiceConnection(c.Resolve<RoomSideSettings>()->Get<RoomServiceSettings>(),
                                                                     provider->ReleaseVersion())),
                       prefs, profile, settings, scenes);
    });
    BindInitializeHook<RoomDirector>(container);
    BindTickHook<RoomDirector>(container);
    container.BindInterfacesAndSelfTo<GameEntryDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto game = c.Resolve<IGameStarter>();
        auto services = c.Resolve<IGameEntryServices>();
        // The entry takes the concrete director where the game director takes ILocationChooser;
        // AsSingle makes both names lead to one instance, so the two share its state.
        auto locations = c.Resolve<LocationsDirector>();
        return Keeping(std::make_unique<GameEntryDirector>(*game, *services, *locations), game, services, locations);
    });
    container.BindInterfacesAndSelfTo<GameDirector, IGameStarter>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto room = c.Resolve<RoomDirector>();
        auto locations = c.Resolve<ILocationChooser>();
        auto variants = c.Resolve<IBattleVariantsSource>();
        auto settings = c.Resolve<IBattleSettingsSource>();
        auto profile = c.Resolve<IRoomPlayerProfile>();
        auto scenes = c.Resolve<IBattleScenes>();
        auto random = c.Resolve<IClientRandom>();
        auto runner = c.Resolve<BattleSessionRunner>();
        return Keeping(std::make_unique<GameDirector>(c.Loop(), *c.Hub(), *room, *locations, *variants, *settings, *profile, *scenes,
                                                      *random, *runner, c.Resolve<RoomSideSettings>()->Get<RuntimeConfig>()),
                       room, locations, variants, settings, profile, scenes, random, runner);
    });
    // The game director is hooked for initialize and dispose, the room director for initialize and
    // tick.
    BindInitializeHook<GameDirector>(container);
    BindDisposeHook<GameDirector>(container);
}

} // namespace Halvrek::Client
