// The lobby's card and emoji views: apart from the other lobby installer files so that none compiles
// every binding.
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/social/emoji/GeneralDeckController.h"
#include "client/ui/UIServices.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Binds the emoji view source, the emoji factory and its drag controller and, when the container
// already has a cards director, the card factory. The factories and the drag are built on
// references to resolved services, so those pointers go to Keeping together with the new object.
// Both factories are also bound as lobby warmers. The cards director has to be bound before this
// runs, because the check is made once, during binding.
void LobbyInstaller::BindCardViews(DI::DiContainer& container) {
    container.BindInterfacesTo<SettingsEmojiView, Social::IEmojiViewSource>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<SettingsEmojiView>(c.Resolve<SettingsProvider>()); });
    container.BindInterfacesAndSelfTo<Social::LobbyUIEmojiFactory, Lobby::ILobbyWarmer>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto assets = c.Resolve<RemoteAssetProvider>();
            auto templates = c.Resolve<TemplatesProvider>();
            auto emojiView = c.Resolve<Social::IEmojiViewSource>();
            auto factory = c.Resolve<TemplatesFactory>();
            auto emojis = c.Resolve<Social::EmojiDirector>();
            auto pool = c.Resolve<Halvrek::Lobby::LobbyPool>();
            auto sprites = c.Resolve<CommonSpritesProvider>();
            return Keeping(std::make_unique<Social::LobbyUIEmojiFactory>(*assets, *templates, *emojiView, *factory, *emojis, *pool, *sprites),
                           assets, templates, emojiView, factory, emojis, pool, sprites);
        });
    container.BindInterfacesAndSelfTo<Social::EmojiDragController>().AsCached().FromMethod([](DI::DiContainer& c) {
        auto factory = c.Resolve<Social::LobbyUIEmojiFactory>();
        // The controller gets a bare reference to the emoji factory, so the factory's pointer is
        // handed over with it.
        return Keeping(std::make_unique<Social::EmojiDragController>(*factory), factory);
    });

    // The card views need the player's cards: they are bound with the application's cards director.
    if (!container.HasBinding<Cards::CardsDirector>()) return;
    container.BindInterfacesAndSelfTo<UI::Lobby::UICardFactory, Lobby::ILobbyWarmer>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto assets = c.Resolve<RemoteAssetProvider>();
            auto factory = c.Resolve<TemplatesFactory>();
            auto cards = c.Resolve<Cards::CardsDirector>();
            auto trophyRoad = c.Resolve<Services::TrophyRoadSystem>();
            auto templates = c.Resolve<TemplatesProvider>();
            // Both adapters are built on references, so the cards director and the trophy road
            // stay in the kept list although the factory itself receives the adapters.
            auto lookup = std::make_shared<UI::CardsDirectorLookup>(*cards);
            auto levels = std::make_shared<UI::TrophyRoadLevels>(*trophyRoad);
            // The UI data provider, the pool and the two adapters go in as pointers rather than
            // references, which is why they are not repeated among the kept ones.
            return Keeping(std::make_unique<UI::Lobby::UICardFactory>(*assets, *factory, c.Resolve<UI::Common::UIDataProvider>(), lookup,
                                                                      c.Resolve<Halvrek::Lobby::LobbyPool>(), levels, *templates),
                           assets, factory, cards, trophyRoad, templates);
        });
}

} // namespace Halvrek::Client
