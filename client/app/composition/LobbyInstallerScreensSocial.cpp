// The lobby's friends screens and their ports: apart from the other screens so that the friends
// screens' headers are compiled in a file of their own.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/main/MainLobbyServices.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/ScreenFlyIns.h"
#include "client/app/composition/LobbyFriendsAdapters.h"
#include "client/app/composition/SocialScreenAdapters.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/social/friends/FriendsInvitesPanelMediatorUI.h"
#include "client/ui/common/LocalizationHelper.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "platform/engine/World.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {

using Social::FriendlyBattleRequestPopupPanelMediatorUI;
using Social::FriendsInvitesPanelMediatorUI;
using Social::FriendsPanelMediatorUI;

// The friend rows' template; none leaves the lists without row views.
Social::FriendPlayerItemUI* RowTemplate(DI::DiContainer& c) {
    // Starts as null and is filled by TryGetModel through its out parameter. The result is a plain
    // pointer that nothing here owns.
    Social::FriendPlayerItemUI* row = nullptr;
    auto templates = c.Resolve<TemplatesProvider>();
    // The lookup's own result decides what is returned, so whatever a failed lookup may have left
    // in row does not reach a screen. With DestroyOnClear the template is tied to the template
    // pool, and the pointer should not be used after that pool is cleared.
    return templates->TryGetModel<Social::FriendPlayerItemUI>(FriendsPanelMediatorUI::FriendItemUIKey, KeepObjectsType::DestroyOnClear, row)
               ? row
               : nullptr;
}

// Each adapter is bound under its own type as well as its interfaces, because the makers in
// AddSocialScreens resolve the concrete LobbyFriendsConductor, FriendsPanelPlatform and
// FriendsPanelRooms. Binding the interfaces alone would leave those calls without a binding.
// AsSingle lets the three screens share one conductor and one platform port.
void BindPorts(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<LobbyFriendsConductor, Social::IFriendsConductor, Social::IPanelLayer>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyFriendsConductor>(c.Resolve<Lobby::LobbyConductorUI>()); });
    container.BindInterfacesAndSelfTo<FriendsPanelPlatform, Social::IFriendsPanelPlatform>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            return std::make_shared<FriendsPanelPlatform>(c.Resolve<Lobby::IMainLobbyPlayer>(), c.Resolve<Engine::World>()->device);
        });
    container.BindInterfacesAndSelfTo<FriendsPanelRooms, Social::IFriendlyBattleRooms>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<FriendsPanelRooms>(c.Resolve<GameDirector>()); });
}

} // namespace

// Binds the ports, then handles each of the three screens in two steps: a maker that builds the
// mediator for a given view, and a registration that ties a lobby interface to that mediator type.
// The makers resolve what BindPorts binds, so a port added to a screen here needs its binding
// there too.
void AddSocialScreens(DI::DiContainer& container, UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    BindPorts(container);
    table.AddMade<FriendsPanelMediatorUI, Social::FriendsPanelViewUI>(
        [](DI::DiContainer& c, Social::FriendsPanelViewUI& view) -> std::shared_ptr<FriendsPanelMediatorUI> {
            // These locals hold shared pointers while the Services struct below takes plain ones
            // from get(). The same locals go to Keeping at the end, so a new service needs three
            // edits: resolve it here, set its field, and add it to the Keeping call.
            auto conductor = c.Resolve<LobbyFriendsConductor>();
            auto friends = c.Resolve<Social::FriendsDirector>();
            auto identity = c.Resolve<Social::IPlayerIdentity>();
            auto platform = c.Resolve<FriendsPanelPlatform>();
            auto rooms = c.Resolve<FriendsPanelRooms>();
            FriendsPanelMediatorUI::Services s;
            s.conductorUI = conductor.get();
            s.friendsDirector = friends.get();
            s.playerData = identity.get();
            s.platform = platform.get();
            // The field is called gameDirector but takes the rooms port, which BindPorts builds
            // around the resolved GameDirector.
            s.gameDirector = rooms.get();
            s.signalBus = c.Hub();
            // Looked up each time the screen is made, and null when the template is not found. The
            // panel then has to work without row views.
            s.rowTemplate = RowTemplate(c);
            // Runs on the view's object before the mediator is constructed, so the mediator's
            // constructor receives a view whose fly-ins have already been through their setup.
            SetUpScreenFlyIns(c, view.gameObject());
            // The mediator gets s with plain pointers only. The shared pointers listed after it
            // are what ties the services' lifetime to the returned screen.
            return Keeping(std::make_unique<FriendsPanelMediatorUI>(view, s), conductor, friends, identity, platform, rooms);
        });
    // The mediator type here must be the one given to AddMade above, since the table makes the
    // screen by that type and the lobby reaches it through the interface.
    screens.Register<Lobby::IFriendsPanel, FriendsPanelMediatorUI>();
    table.AddMade<FriendsInvitesPanelMediatorUI, Social::FriendsInvitesPanelViewUI>(
        [](DI::DiContainer& c, Social::FriendsInvitesPanelViewUI& view) -> std::shared_ptr<FriendsInvitesPanelMediatorUI> {
            auto conductor = c.Resolve<LobbyFriendsConductor>();
            auto friends = c.Resolve<Social::FriendsDirector>();
            auto platform = c.Resolve<FriendsPanelPlatform>();
            // Filled by position, so the order must follow the members of Services: conductor,
            // friends, platform, row template. This panel takes no identity, rooms or signal hub,
            // which is why its Keeping list is shorter than that of the friends panel.
            FriendsInvitesPanelMediatorUI::Services s{conductor.get(), friends.get(), platform.get(), RowTemplate(c)};
            SetUpScreenFlyIns(c, view.gameObject());
            return Keeping(std::make_unique<FriendsInvitesPanelMediatorUI>(view, s), conductor, friends, platform);
        });
    screens.Register<Lobby::IFriendsInvitesPanel, FriendsInvitesPanelMediatorUI>();
    table.AddMade<FriendlyBattleRequestPopupPanelMediatorUI, Social::FriendlyBattleRequestPopupPanelViewUI>(
        [](DI::DiContainer& c, Social::FriendlyBattleRequestPopupPanelViewUI& view) -> std::shared_ptr<FriendlyBattleRequestPopupPanelMediatorUI> {
            auto conductor = c.Resolve<LobbyFriendsConductor>();
            auto friends = c.Resolve<Social::FriendsDirector>();
            auto platform = c.Resolve<FriendsPanelPlatform>();
            auto sprites = c.Resolve<Lobby::LobbySpritesProvider>();
            // The bridge is bound by its interface, but closing the notification needs the
            // concrete LobbyFriendsScreens. The cast gives null when another implementation is
            // bound, and the popup is still made.
            auto bridge = std::dynamic_pointer_cast<LobbyFriendsScreens>(c.Resolve<Social::IFriendsBridgeScreens>());
            FriendlyBattleRequestPopupPanelMediatorUI::Services s;
            // This callable and the sprite one below capture plain pointers, so they are valid
            // only while platform and sprites live. Both must therefore stay in the Keeping call
            // even though no field of s names them directly.
            s.avatarIcon = [p = platform.get()](int32_t avatar) { return p->GetAvatarIcon(avatar); };
            s.battleVariantSprite = [l = sprites.get()](const std::string& mode) { return l->GetBattleVariantSprite(mode); };
            // Needs no captured service. A map code without a translation gives an empty string,
            // not the code itself.
            s.mapName = [](const std::string& code) { return UI::Localization::LocalizationHelper::GetMapNameLocalization(code).value_or(std::string()); };
            s.lobbyConductorUI = conductor.get();
            // With a null bridge the callable is still set but does nothing, so the popup can call
            // it without a check of its own.
            s.closeFriendNotification = [b = bridge.get()] {
                if (b) b->CloseFriendNotification();
            };
            s.friendsDirector = friends.get();
            // Here s is moved because it carries callables, so it must not be read after this
            // line. The view goes to the mediator as it came: unlike the two panels above, this
            // popup has no fly-in setup.
            return Keeping(std::make_unique<FriendlyBattleRequestPopupPanelMediatorUI>(view, std::move(s)), conductor, friends, platform,
                           sprites, bridge);
        });
    screens.Register<Lobby::IFriendlyBattleRequestPopupPanel, FriendlyBattleRequestPopupPanelMediatorUI>();
}

} // namespace Halvrek::Client
