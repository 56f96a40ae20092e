// The application scope's card and deck factories over the real card services: apart from
// ProjectInstaller.cpp so that no one installer file compiles every binding.
#include "client/services/CardsDirector.h"
#include "client/services/Decks.h"
#include "client/services/PlayerDecks.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/composition/CardAdapters.h"
#include "client/shell/composition/Installers.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/settings/GameSettings.h"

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
        // Cards keep references into the settings they were made with, so every settings object handed
        // out lives as long as the factory, even after the provider has taken newer ones.
        auto handedOut = std::make_shared<std::vector<std::shared_ptr<const Cards::GameSettings>>>();
        Cards::CardsFactory::SettingsSource settings = [provider = provider.get(), handedOut]() -> const Cards::GameSettings& {
            static const Cards::GameSettings none;
            const auto& current = provider->GameSettings();
            if (!current) return none;
            if (handedOut->empty() || handedOut->back() != current) handedOut->push_back(current);
            return *current;
        };
        return Keeping(std::make_unique<Cards::CardsFactory>(*c.Hub(), *resources, *models, std::move(settings)), resources, models,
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
