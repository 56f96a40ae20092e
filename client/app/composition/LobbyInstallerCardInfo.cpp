// The card details screen over the lobby's conductor and the application's cards, resources, UI data,
// sounds and experience table: apart from the other screens so that its headers are compiled here only.
#include "client/collection/CardInfoAdapters.h"
#include "client/collection/CardInfoLobbyPanelUI.h"
#include "client/quests/PlayerExperienceDirector.h"
#include "client/app/composition/CollectionScreenAdapters.h"
#include "client/app/composition/ScreenFlyIns.h"
#include "client/app/composition/ScreenSoftTips.h"
#include "client/app/composition/SettingsCardKinds.h"
#include "client/shop/CurrencyDisplayUI.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

using CardInfoScreen = Collection::CardInfoLobbyPanelMediatorUI;

void AddCardInfoScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    // The screen's counters fly the currencies its upgrade spends.
    table.AddMade<CardInfoScreen, Collection::CardInfoLobbyPanelViewUI>([](DI::DiContainer& c, Collection::CardInfoLobbyPanelViewUI& view) {
        SetUpScreenFlyIns(c, view.gameObject());
        return std::make_shared<CardInfoScreen>(view, c.Resolve<CardInfoScreen::Services>());
    });
    screens.Register<Lobby::ICardInfoLobbyPanel, CardInfoScreen>();
}

void BindCardInfoScreen(DI::DiContainer& container) {
    // The perk details' rune counters and cost bar find their pictures in the UI data when they are made.
    container.Bind<Collection::IRuneDataProvider>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto dataProvider = c.Resolve<UI::Common::UIDataProvider>();
        auto data = std::make_shared<Collection::UIDataCardInfoAdapter>(*dataProvider);
        return std::shared_ptr<Collection::IRuneDataProvider>(data.get(), [data, dataProvider](Collection::IRuneDataProvider*) {});
    });
    // One record for every opening: the screen keeps its pointers, the record keeps what they point to.
    container.Bind<CardInfoScreen::Services>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto assets = c.Resolve<RemoteAssetProvider>();
        auto audio = std::make_shared<Collection::UIAudioCardInfoAdapter>(*c.Resolve<UIAudioController>());
        auto conductor = std::make_shared<LobbyCardInfoConductor>(c.Resolve<Lobby::LobbyConductorUI>());
        auto resourceDirector = c.Resolve<Services::PlayerResourceDirector>();
        auto resources = std::make_shared<Collection::PlayerResourcesCardInfoAdapter>(*resourceDirector);
        auto dataProvider = c.Resolve<UI::Common::UIDataProvider>();
        auto data = std::make_shared<Collection::UIDataCardInfoAdapter>(*dataProvider);
        auto spend = std::make_shared<Shop::CurrencySpendAnimationSignaller>(*c.Hub());
        auto cards = c.Resolve<Cards::CardsDirector>();
        auto experience = c.Resolve<Quests::PlayerExperienceDirector>();
        auto provider = c.Resolve<SettingsProvider>();
        auto kinds = std::make_shared<SettingsCardKinds>(*provider);
        auto tips = c.Resolve<ScreenSoftTips>();
        auto s = std::make_shared<CardInfoScreen::Services>();
        s->remoteAssetProvider = assets.get();
        s->signalBus = c.Hub();
        s->audio = audio.get();
        s->conductor = conductor.get();
        s->resources = resources.get();
        s->uiData = data.get();
        s->currencySpend = spend.get();
        s->cards = cards.get();
        s->kinds = kinds.get();
        s->softTips = tips.get();
        // Read from the settings at each upgrade; none before the server's settings arrived.
        s->experiencePerCardUpgradeLevel = [director = experience.get()](int32_t cardLevel) {
            const auto* table = director->ExperienceSettings();
            return table ? table->GetExperiencePerCardUpgradeLevel(cardLevel) : 0;
        };
        auto kept = std::make_tuple(assets, audio, conductor, resourceDirector, resources, dataProvider, data, spend, cards, experience, provider, kinds, tips);
        return std::shared_ptr<CardInfoScreen::Services>(s.get(), [s, kept](CardInfoScreen::Services*) {});
    });
}

} // namespace Halvrek::Client
