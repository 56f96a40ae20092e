// The application scope's cards director, the player's decks and the chest data over the real card
// services: apart from CommonInstaller.cpp so that no one installer file compiles every binding.
#include "client/room/GameDirector.h"
#include "client/services/CardPresetGenerator.h"
#include "client/services/ChestDataProvider.h"
#include "client/app/composition/CardAdapters.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// The order of these bindings is not the order of creation: the decks are bound before the cards
// director, yet making them resolves it first. In the same way asking for the chest data makes the
// rarity lookup, which makes the cards director, which makes the trophy road adapter. A new
// dependency must not point back along such a chain, or creation would never finish.
void CommonInstaller::BindCards(DI::DiContainer& container) {
    container.BindInterfacesTo<TrophyRoadCards, Cards::ITrophyRoadCards>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto road = c.Resolve<Services::TrophyRoadSystem>();
        return Keeping(std::make_unique<TrophyRoadCards>(*road), road);
    });
    container.BindInterfacesTo<BattleVariantModes, IBattleVariantModes>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto variants = c.Resolve<Services::BattleVariantsDirector>();
        return Keeping(std::make_unique<BattleVariantModes>(*variants), variants);
    });
    container.BindInterfacesTo<DefaultPresetRandom, IPresetRandom>().AsSingle();
    // The decks and the cards hear the current model when they are made (CurrentModelFeed), then each update.
    container.BindInterfacesAndSelfTo<PlayerDecks, Decks::IDeckChangeNotices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto cards = c.Resolve<Cards::CardsDirector>();
        auto models = c.Resolve<CurrentModelFeed>();
        auto variants = c.Resolve<IBattleVariantModes>();
        auto random = c.Resolve<IPresetRandom>();
        auto factory = c.Resolve<Cards::CardsFactory>();
        PlayerDecks::Services services;
        // The inner name is a plain pointer that hides the shared one outside, so the hook owns
        // nothing. It stays valid because the factory itself is given to Keeping below.
        services.settings = [factory = factory.get()]() -> const Cards::GameSettings& { return factory->Settings(); };
        auto lock = c.Resolve<Social::ITutorialDeckLock>();
        // The lock is asked on each call, so a change in the tutorial takes effect on the next
        // attempt to edit a deck.
        services.canChangeDeck = [lock = lock.get()] { return lock->CanChangeDeck(); };
        // The running battle's mode is the game director's, looked up when asked: the director is made
        // after the decks (its room profile reads them).
        DI::DiContainer* scope = &c;
        // Holds the container by address, so it may be called only while the container is alive,
        // and not while the decks themselves are being made. The cast expects the director's mode
        // numbers to match those of BattleMode.
        services.runningBattleMode = [scope] { return static_cast<BattleMode>(scope->Resolve<GameDirector>()->CurrentBattleMode); };
        services.localize = [](const std::string& key) { return Extensions::StringExtensions::Localize(key); };
        services.log = [](const std::string& line) { Logger::LogDeckBuilding(line); };
        // The hooks above hold plain pointers to the factory and the lock, so both must stay in
        // this list along with the objects passed by reference. Dropping one would leave its hook
        // pointing at an object that may be gone.
        return Keeping(std::make_unique<PlayerDecks>(*cards, *c.Hub(), *models, *variants, *random, std::move(services)), cards,
                       models, variants, random, factory, lock);
    });
    container.Bind<Cards::CardsDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto factory = c.Resolve<Cards::CardsFactory>();
        auto road = c.Resolve<Cards::ITrophyRoadCards>();
        auto models = c.Resolve<CurrentModelFeed>();
        auto provider = c.Resolve<SettingsProvider>();
        auto random = c.Resolve<Services::ISharedRandom>();
        // The introduction check goes through the holder's interface and looks at the model anew
        // on each call, so the answer changes once the player's model does.
        IMetaModelHolder* feed = models.get();
        // The authored settings groups are put together once, when the director is made. The
        // random function hands min and max on unchanged, so the shared random's own rule decides
        // whether the upper bound can be drawn.
        return Keeping(std::make_unique<Cards::CardsDirector>(
                           *factory, *road, *c.Hub(), *models, AuthoredCardSettingsGroups(*provider),
                           [feed] { return IsOnIntroduction(*feed); },
                           [random = random.get()](int32_t min, int32_t max) { return random->Range(min, max); }),
                       factory, road, models, provider, random);
    });
    // Gives the chest data a narrow view of the cards director, so that ChestDataProvider depends
    // only on the lookup interface.
    container.BindInterfacesTo<CardRarityLookup, Services::ICardRarityLookup>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto cards = c.Resolve<Cards::CardsDirector>();
        return Keeping(std::make_unique<CardRarityLookup>(*cards), cards);
    });
    container.Bind<Services::ChestDataProvider>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        auto rarities = c.Resolve<Services::ICardRarityLookup>();
        return Keeping(std::make_unique<Services::ChestDataProvider>(*settings, *rarities), settings, rarities);
    });
}

} // namespace Halvrek::Client
