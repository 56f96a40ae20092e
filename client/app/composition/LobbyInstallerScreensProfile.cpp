// The lobby's profile, avatar and leaderboard screens and their ports: apart from the other screens so
// that the profile's headers are compiled in a file of their own. Each screen makes its own ports.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/ScreenFlyIns.h"
#include "client/app/composition/ProfileAdapters.h"
#include "client/app/composition/ProfileScreenAdapters.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "platform/engine/Tweens.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {

using Progression::ChangeAvatarLobbyPanelMediatorUI;
using Progression::LeaderboardLobbyPanelMediatorUI;
using Progression::ProfileLobbyPanelMediatorUI;

// Registers the profile, avatar and leaderboard screens, with a maker for each that resolves
// shared services and wraps them in adapters made for that one screen. The mediators mostly
// receive references, some of them gathered in a positional record, so each maker ends by handing
// the owners to Keeping. The profile maker also connects a deck strip to its view, and the
// leaderboard maker supplies a function that loads rows. This helper builds the picture adapter
// for the profile and the leaderboard, a new one on each call.
std::shared_ptr<ProfilePictures> Pictures(DI::DiContainer& c) {
    return std::make_shared<ProfilePictures>(c.Resolve<UI::Common::UIDataProvider>(), c.Resolve<Lobby::LobbySpritesProvider>());
}

} // namespace

// Fills in the table and the lobby's screen list for the three screens. Services are resolved
// inside the makers, so calling this needs nothing bound yet.
void AddProfileScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    table.AddMade<ProfileLobbyPanelMediatorUI, Progression::ProfileLobbyPanelViewUI>(
        [](DI::DiContainer& c, Progression::ProfileLobbyPanelViewUI& view) -> std::shared_ptr<ProfileLobbyPanelMediatorUI> {
            auto navigation = std::make_shared<ProfileNavigation>(c.Resolve<Lobby::LobbyConductorUI>());
            auto identity = std::make_shared<ProfileIdentity>(c.Resolve<Network::BackendDirector>());
            auto data = c.Resolve<Services::PlayerData>();
            auto leaderboard = c.Resolve<Leaderboard::LeaderboardDirector>();
            auto settings = c.Resolve<Services::IGameSettingsSource>();
            auto models = c.Resolve<Services::IMetaModelFeed>();
            auto signals = c.Resolve<Services::IMetaSignalPort>();
            auto pictures = Pictures(c);
            // The deck adapter takes four services as one record of shared pointers, so those four
            // need no entry of their own in the Keeping list below; the adapter's entry is enough.
            auto decks = std::make_shared<ProfileDecks>(ProfileDecks::Sources{c.Resolve<PlayerDecks>(), c.Resolve<Cards::CardsDirector>(),
                                                                              c.Resolve<Services::BattleVariantsDirector>(),
                                                                              c.Resolve<Social::ITutorialDeckLock>()});
            auto routines = c.Resolve<Tasks::StepRoutines>();
            auto tweens = c.Resolve<Engine::TweenManager>();
            // One picture adapter fills three neighbouring fields. The record is positional, so a
            // field added or moved in it must be matched here.
            ProfileLobbyPanelMediatorUI::Services s{*navigation, *identity, *data,     *leaderboard, *settings, *models,   *signals,
                                                    *pictures,   *pictures, *pictures, *decks,       *routines, *tweens};
            // The deck strip: the template's deck view filled with the card factory's deck cards.
            std::shared_ptr<ProfileDeckStrip> strip;
            // Collects the deck views found from the view's transform. With two found, the first
            // is used and the second is left alone; with none, the strip stays empty and the
            // view's deck field is not touched.
            std::vector<Collection::DeckViewUI*> deckViews;
            Lobby::CollectComponents(view.transform(), deckViews);
            if (!deckViews.empty()) {
                strip = std::make_shared<ProfileDeckStrip>(*deckViews.front(), c.Resolve<Collection::IUICardFactory>());
                // The view stores a raw pointer, so the strip's owner has to go into the Keeping
                // list below.
                view._deckView = strip.get();
            }
            // The strip may be empty here, when the template has no deck view; an empty shared
            // pointer is simply carried along.
            return Keeping(std::make_unique<ProfileLobbyPanelMediatorUI>(view, s), navigation, identity, data, leaderboard, settings,
                           models, signals, pictures, decks, routines, tweens, strip);
        });
    screens.Register<Lobby::IProfileLobbyPanel, ProfileLobbyPanelMediatorUI>();
    table.AddMade<ChangeAvatarLobbyPanelMediatorUI, Progression::ChangeAvatarLobbyPanelViewUI>(
        [](DI::DiContainer& c, Progression::ChangeAvatarLobbyPanelViewUI& view) -> std::shared_ptr<ChangeAvatarLobbyPanelMediatorUI> {
            auto navigation = std::make_shared<ProfileNavigation>(c.Resolve<Lobby::LobbyConductorUI>());
            auto leaderboard = c.Resolve<Leaderboard::LeaderboardDirector>();
            auto data = c.Resolve<Services::PlayerData>();
            // The avatar screen's callback refreshes the local profile through this screen's own
            // navigation adapter. It captures a raw pointer, which is valid as long as the adapter
            // is kept with the mediator.
            return Keeping(std::make_unique<ChangeAvatarLobbyPanelMediatorUI>(view, *leaderboard, *data, *navigation,
                                                                              [n = navigation.get()] { n->RefreshLocalProfile(); }),
                           navigation, leaderboard, data);
        });
    screens.Register<Lobby::ChangeAvatarLobbyPanel, ChangeAvatarLobbyPanelMediatorUI>();
    table.AddMade<LeaderboardLobbyPanelMediatorUI, Progression::LeaderboardLobbyPanelViewUI>(
        [](DI::DiContainer& c, Progression::LeaderboardLobbyPanelViewUI& view) -> std::shared_ptr<LeaderboardLobbyPanelMediatorUI> {
            auto navigation = std::make_shared<ProfileNavigation>(c.Resolve<Lobby::LobbyConductorUI>());
            auto pictures = Pictures(c);
            auto resources = c.Resolve<Services::PlayerResourceDirector>();
            auto leaderboard = c.Resolve<Leaderboard::LeaderboardDirector>();
            auto settings = c.Resolve<Services::IGameSettingsSource>();
            auto templates = c.Resolve<TemplatesProvider>();
            auto data = c.Resolve<Services::PlayerData>();
            auto backend = c.Resolve<Network::BackendDirector>();
            // Built on references to the player data and the backend, so both of those must be
            // kept as well as this adapter, although the mediator is not given them directly.
            auto player = std::make_shared<LeaderboardPlayer>(*data, *backend);
            auto world = c.Resolve<Engine::World>();
            auto routines = c.Resolve<Tasks::StepRoutines>();
            auto tweens = c.Resolve<Engine::TweenManager>();
            // Gives the mediator a way to load a row without knowing the templates provider. It
            // captures the provider as a raw pointer, so the provider is kept with the screen, and
            // the result is null when the model cannot be had.
            auto loadRow = [t = templates.get()]() -> Progression::LeaderboardPlayerItemUI* {
                // Set to null first and read only after TryGetModel succeeds, so a failed load
                // never passes on a half-set pointer.
                Progression::LeaderboardPlayerItemUI* row = nullptr;
                return t->TryGetModel(LeaderboardLobbyPanelMediatorUI::LeaderboardPlayerItemUIAddress, KeepObjectsType::DestroyOnClear, row)
                           ? row
                           : nullptr;
            };
            // The row loader goes in as a function object, while its neighbours are references to
            // objects owned by the locals above. The device is a member of the world, which is why
            // the world is in the Keeping list.
            LeaderboardLobbyPanelMediatorUI::Services s{*navigation, *pictures, *resources, *leaderboard, *settings, loadRow,
                                                        *player,     world->device, *routines, *tweens};
            // Done on the view's game object before the mediator is built over that view.
            SetUpScreenFlyIns(c, view.gameObject());
            return Keeping(std::make_unique<LeaderboardLobbyPanelMediatorUI>(view, s), navigation, pictures, resources, leaderboard,
                           settings, templates, player, data, backend, world, routines, tweens);
        });
    screens.Register<Lobby::LeaderboardLobbyPanel, LeaderboardLobbyPanelMediatorUI>();
}

} // namespace Halvrek::Client
