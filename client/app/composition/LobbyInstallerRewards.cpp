// The reward factory and the chest opening screen over the lobby's services: apart from the other
// screens so that the reward views' headers are compiled in a file of their own.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/conductor/LobbyWarming.h"
#include "client/services/ChestDataProvider.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/RewardViewAdapters.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "platform/engine/Tweens.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Binds the adapters that feed the reward factory, then the factory itself, and separately
// registers the chest opening screen that uses both. The factory and the screen resolve the same
// single adapters, so card, chest, emoji, sprite and view data come from one place. They read them
// through raw pointers in a services record, and therefore each hands the owners to Keeping. The
// chest screen's maker finds its adapters only if these bindings are in place when it runs.
void BindRewardFactory(DI::DiContainer& container) {
    // This adapter and those below are bound under their own type as well as their interface,
    // because the factory's maker and the chest screen resolve them by concrete type.
    container.BindInterfacesAndSelfTo<LobbyRewardTemplates, Shop::IRewardTemplates>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<LobbyRewardTemplates>(c.Resolve<Lobby::LobbyUITemplatesProvider>(), c.Resolve<TemplatesProvider>(),
                                                      c.Resolve<TemplatesFactory>());
    });
    container.BindInterfacesAndSelfTo<LobbyRewardCards, Shop::IRewardCards>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // The trophy road is looked up with TryResolve, so the adapter is still made when none is
        // bound and is then given an empty pointer. The other two services are required.
        return std::make_shared<LobbyRewardCards>(c.Resolve<Cards::CardsDirector>(), c.Resolve<UI::Lobby::UICardFactory>(),
                                                  c.TryResolve<Services::TrophyRoadSystem>());
    });
    container.BindInterfacesAndSelfTo<LobbyRewardViewData, Shop::IRewardViewData>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyRewardViewData>(c.Resolve<UI::Common::UIDataProvider>()); });
    container.BindInterfacesAndSelfTo<LobbyRewardSprites, Shop::IRewardSprites>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyRewardSprites>(c.Resolve<Lobby::LobbySpritesProvider>()); });
    container.BindInterfacesAndSelfTo<LobbyRewardChests, Shop::IRewardChests>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<LobbyRewardChests>(c.Resolve<Lobby::LobbySettingsProvider>(), c.Resolve<Services::ChestDataProvider>());
    });
    container.BindInterfacesAndSelfTo<LobbyRewardEmojis, Shop::IRewardEmojis>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<LobbyRewardEmojis>(c.Resolve<Social::EmojiDirector>(), c.Resolve<Social::LobbyUIEmojiFactory>());
    });
    container.BindInterfacesAndSelfTo<SettingsBattleVariantViews, Shop::IBattleVariantViews>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<SettingsBattleVariantViews>(c.Resolve<SettingsProvider>()); });

    // One factory object answers to its own type and to three interfaces, so the lobby warmer, the
    // progression screens and the war pass work with the same instance. NonLazy has it created
    // without waiting for a screen to ask for it.
    container
        .BindInterfacesAndSelfTo<Shop::UIRewardFactory, Lobby::ILobbyWarmer, Progression::IUIRewardFactory, WarPass::IWarPassRewardFactory>()
        .AsSingle()
        .NonLazy()
        .FromMethod([](DI::DiContainer& c) {
            // Resolving the adapters here, by concrete type, gives shared owners that can be
            // passed on; the record below has room only for raw pointers.
            auto templates = c.Resolve<LobbyRewardTemplates>();
            auto cards = c.Resolve<LobbyRewardCards>();
            auto data = c.Resolve<LobbyRewardViewData>();
            auto sprites = c.Resolve<LobbyRewardSprites>();
            auto chests = c.Resolve<LobbyRewardChests>();
            auto emojis = c.Resolve<LobbyRewardEmojis>();
            auto variants = c.Resolve<SettingsBattleVariantViews>();
            // Seven pointers are filled in by position, so their order must match the fields of
            // the record.
            const Shop::RewardFactoryServices s{templates.get(), cards.get(), data.get(), sprites.get(),
                                                chests.get(),    emojis.get(), variants.get()};
            // All seven adapters in the record appear again here; one left out would have no owner
            // tied to the factory.
            return Keeping(std::make_unique<Shop::UIRewardFactory>(s), templates, cards, data, sprites, chests, emojis, variants);
        });
}

// Registers the chest screen with a maker that fills its services record field by field from the
// reward adapters. Several field names differ from the adapter behind them, so check the
// assignments and not the names when changing one.
void AddChestScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    using Shop::OpenChestLobbyPanelMediatorUI;
    table.AddMade<OpenChestLobbyPanelMediatorUI, Shop::OpenChestLobbyPanelViewUI>(
        [](DI::DiContainer& c, Shop::OpenChestLobbyPanelViewUI& view) -> std::shared_ptr<OpenChestLobbyPanelMediatorUI> {
            auto audio = c.Resolve<UIAudioController>();
            auto cards = c.Resolve<LobbyRewardCards>();
            auto conductor = c.Resolve<Lobby::LobbyConductorUI>();
            // Holds the lobby conductor by the reference given here and is made for this screen
            // alone, so it is the stack adapter, not the conductor, that goes into the Keeping
            // list.
            auto stack = std::make_shared<Shop::ConductorChestScreens>(*conductor);
            auto chests = c.Resolve<LobbyRewardChests>();
            auto emojis = c.Resolve<LobbyRewardEmojis>();
            auto factory = c.Resolve<Shop::UIRewardFactory>();
            auto data = c.Resolve<LobbyRewardViewData>();
            auto sprites = c.Resolve<LobbyRewardSprites>();
            view.tweens = c.TryResolve<Engine::TweenManager>().get();
            Shop::OpenChestScreenServices s;
            s.uiAudio = audio.get();
            s.cards = cards.get();
            s.lobbyConductor = stack.get();
            s.signalBus = c.Hub();
            // The settings field is served by the chest adapter, which is built over the lobby
            // settings and the chest data.
            s.lobbySettings = chests.get();
            s.emojis = emojis.get();
            s.rewardFactory = factory.get();
            s.uiDataProvider = data.get();
            s.lobbySprites = sprites.get();
            // The screen does not keep its conductor: the conductor's stack keeps the screen.
            return Keeping(std::make_unique<OpenChestLobbyPanelMediatorUI>(view, s), audio, cards, stack, chests, emojis, factory, data,
                           sprites);
        });
    screens.Register<Lobby::IOpenChestLobbyPanel, OpenChestLobbyPanelMediatorUI>();
}

} // namespace Halvrek::Client
