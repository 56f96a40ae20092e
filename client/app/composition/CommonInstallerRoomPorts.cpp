// The room side's ports over the model, the profile, the settings, the variants and the scenes: apart
// from CommonInstallerRoom.cpp so that no one installer file compiles every binding.
#include "client/battlefield/animals/BattleAnimalDirector.h"
#include "client/connection/ConnectionDirector.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/RoomAdapters.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Each port is bound under its interface alone, so the directors must ask for the interface and
// cannot resolve the adapter class. The factories pass dereferenced services to the adapter, which
// gets no ownership that way; the shared pointers go to Keeping beside it.
void CommonInstaller::BindRoomPorts(DI::DiContainer& container) {
    container.BindInterfacesTo<Battle::EngineClientRandom, IClientRandom>().AsSingle();
    container.BindInterfacesTo<RoomPlayerProfile, IRoomPlayerProfile>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto profile = c.Resolve<Services::PlayerData>();
        auto userInfo = c.Resolve<Integrations::Analytics::UserInfoDirector>();
        auto road = c.Resolve<Services::TrophyRoadSystem>();
        // The two callbacks look up the decks and the cards when the profile calls them, not while
        // it is built, so making the profile does not create either of them. They capture a bare
        // pointer to the container and may be called only while it lives.
        DI::DiContainer* scope = &c;
        auto decks = [scope] { return scope->Resolve<PlayerDecks>(); };
        auto cards = [scope] { return scope->Resolve<Cards::CardsDirector>(); };
        // The decks and cards are missing from the kept services on purpose: they are resolved
        // anew on each call.
        return Keeping(std::make_unique<RoomPlayerProfile>(*models, *profile, *userInfo, *road, decks, cards), models, profile, userInfo,
                       road);
    });
    container.BindInterfacesTo<BattleSettingsLookups, IBattleSettingsSource>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto provider = c.Resolve<SettingsProvider>();
        return Keeping(std::make_unique<BattleSettingsLookups>(*provider), provider);
    });
    container.BindInterfacesTo<BattleVariantsChoice, IBattleVariantsSource>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto variants = c.Resolve<Services::BattleVariantsDirector>();
        return Keeping(std::make_unique<BattleVariantsChoice>(*variants), variants);
    });
    container.BindInterfacesTo<BattleScenes, IBattleScenes>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<ScenesDirector>();
        auto scenes = c.Resolve<Engine::SceneManager>();
        return Keeping(std::make_unique<BattleScenes>(*director, *scenes), director, scenes);
    });
    // The locations director is bound NonLazy and resolves these rules, so the four services below
    // are needed as soon as that director is made, not first when a battle is started.
    container.BindInterfacesTo<LocationRules, ILocationRules>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto provider = c.Resolve<SettingsProvider>();
        auto variants = c.Resolve<Services::BattleVariantsDirector>();
        auto road = c.Resolve<Services::TrophyRoadSystem>();
        return Keeping(std::make_unique<LocationRules>(*c.Hub(), *models, *provider, *variants, *road), models, provider, variants, road);
    });
    // The game entry director reaches the tutorial through this port, so resolving the entry also
    // resolves the tutorial director and what its factory asks for.
    container.BindInterfacesTo<GameEntryServices, IGameEntryServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto connection = c.Resolve<Network::ConnectionDirector>();
        auto models = c.Resolve<IMetaModelHolder>();
        auto actions = c.Resolve<UserActionsCollector>();
        auto tutorial = c.Resolve<Tutorial::TutorialDirector>();
        return Keeping(std::make_unique<GameEntryServices>(*connection, *models, *actions, *tutorial), connection, models, actions,
                       tutorial);
    });
}

} // namespace Halvrek::Client
