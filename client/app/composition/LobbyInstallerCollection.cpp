// The collection screen and its confirmation dialog over the lobby's conductor, card views and drag and
// the application's cards, decks, trophy road, resources, emojis and preferences: apart from the other
// screens so that the collection's headers are compiled in a file of their own.
#include "client/collection/CollectionAdapters.h"
#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/app/composition/CardQuestListUI.h"
#include "client/app/composition/CollectionScreenAdapters.h"
#include "client/app/composition/ScreenSoftTips.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

using CollectionScreen = Collection::CollectionLobbyPanelMediatorUI;

void AddCollectionScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    table.Add<CollectionScreen, Collection::CollectionLobbyPanelViewUI&, CollectionScreen::Services>();
    screens.Register<Lobby::ICollectionLobbyPanel, CollectionScreen>();
    using Confirmation = LobbyDialogs::ConfirmationCollectionPanelMediatorUI;
    table.Add<Confirmation, UI::Lobby::Panels::ConfirmationCollectionPanelViewUI&, UI::ILobbyConductorUI>();
    screens.Register<Lobby::IConfirmationCollectionPanel, Confirmation>();
}

void BindCollectionScreens(DI::DiContainer& container) {
    // The collection's tiles mark the cards some quest needs.
    container.BindInterfacesTo<QuestCardLookups, Collection::IQuestCardLookups>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<QuestCardLookups>(c.Resolve<Progression::IQuestDirector>()); });
    // The dialogs reach the lobby conductor through the dialog ports' `UI::ILobbyConductorUI`.
    // One record for every opening: the screen keeps its pointers, the record keeps what they point to.
    container.Bind<CollectionScreen::Services>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto conductor = c.Resolve<Lobby::LobbyConductorUI>();
        auto navigation = std::make_shared<LobbyCollectionConductor>(conductor);
        auto decks = c.Resolve<PlayerDecks>();
        auto drag = c.Resolve<Collection::DragController>();
        auto road = c.Resolve<Services::TrophyRoadSystem>();
        auto arena = std::make_shared<Collection::TrophyRoadArenaLevel>(*road);
        auto cards = c.Resolve<Cards::CardsDirector>();
        auto audio = std::make_shared<Collection::UIAudioCollectionAudio>(*c.Resolve<UIAudioController>());
        auto resources = c.Resolve<Services::PlayerResourceDirector>();
        auto gold = std::make_shared<Collection::ResourceGoldAmount>(*resources);
        auto emojis = std::make_shared<EmojiDirectorCounter>(c.Resolve<Social::EmojiDirector>());
        auto views = c.Resolve<Collection::IUICardFactory>();
        auto store = c.Resolve<Prefs::PrefsStore>();
        auto prefs = std::make_shared<Collection::PrefsStoreIntPreferences>(*store);
        auto texts = std::make_shared<LobbyCollectionTexts>();
        auto tips = c.Resolve<ScreenSoftTips>();
        auto s = std::make_shared<CollectionScreen::Services>();
        s->conductorUI = navigation.get();
        s->playerDecks = decks.get();
        s->dragController = drag.get();
        s->trophyRoadSystem = arena.get();
        s->cardsDirector = cards.get();
        s->signalBus = c.Hub();
        s->audioController = audio.get();
        s->playerResourceDirector = gold.get();
        s->emojiDirector = emojis.get();
        s->cardFactory = views.get();
        s->prefs = prefs.get();
        s->texts = texts.get();
        s->softTips = tips.get();
        s->cardSoftTips = tips.get();
        const auto* scaler = conductor->UIRootCanvasScaler();
        s->uiRootMatchesWidthOrHeight = !scaler || scaler->screenMatchMode == Halvrek::UI::ScreenMatchMode::MatchWidthOrHeight;
        auto kept = std::make_tuple(navigation, decks, drag, road, arena, cards, audio, resources, gold, emojis, views, store, prefs, texts, tips);
        return std::shared_ptr<CollectionScreen::Services>(s.get(), [s, kept](CollectionScreen::Services*) {});
    });
}

} // namespace Halvrek::Client
