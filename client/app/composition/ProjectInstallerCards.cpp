// The application scope's card and deck factories over the real card services: apart from
// ProjectInstaller.cpp so that no one installer file compiles every binding.
#include "client/services/Decks.h"
#include "client/app/composition/CardAdapters.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void ProjectInstaller::BindCardFactories(DI::DiContainer& container) {
    // The card services are made on first use, often after the first model: they hear it when they subscribe.
    container.Bind<CurrentModelFeed>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto feed = c.Resolve<IMetaModelHolder>();
        return Keeping(std::make_unique<CurrentModelFeed>(*feed), feed);
    });
    container.BindInterfacesTo<CardResourceChecks, Cards::IPlayerResourceChecks>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto resources = c.Resolve<Services::PlayerResourceDirector>();
        return Keeping(std::make_unique<CardResourceChecks>(*resources), resources);
    });
    container.Bind<Cards::CardsFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto resources = c.Resolve<Cards::IPlayerResourceChecks>();
        auto models = c.Resolve<CurrentModelFeed>();
        auto provider = c.Resolve<SettingsProvider>();
        return Keeping(std::make_unique<Cards::CardsFactory>(*c.Hub(), *resources, *models, HeldGameSettings(*provider)), resources, models,
                       provider);
    });
    // The deck objects it makes report their changes to the player's decks.
    container.Bind<Decks::DecksFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto cards = c.Resolve<Cards::CardsDirector>();
        auto decks = c.Resolve<PlayerDecks>();
        return Keeping(std::make_unique<Decks::DecksFactory>(*cards, *decks), cards, decks);
    });
}

} // namespace Halvrek::Client
