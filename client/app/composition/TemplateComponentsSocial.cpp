// The template components of the social screens: the friendly-battle banner and request popup.
#include "client/app/composition/TemplateComponentTable.h"
#include "client/social/friends/FriendNotifications.h"
#include "client/ui/common/Buttons.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;
} // namespace

// Registers the kinds that the friendly-battle banner and request popup are put together from: two
// button kinds, a show-and-hide helper and the two panel views. The registrations do not depend on
// one another here; they share only the table passed in.
void AddSocialTemplateComponents(UI::TemplateComponents& components) {
    using namespace Social;
    // Action kinds are given just a type and a template name, with no fields bound here.
    AddAction<FriendPanelButton>(components, "FriendPanelButton");
    AddAction<::Halvrek::UI::Common::Navigation::NavigationButton>(components, "CommonNavigationButton");
    components.Add<Collection::AppearanceAndHiding>("AppearanceAndHiding").Field("_useCanvasGroup", &Collection::AppearanceAndHiding::_useCanvasGroup);

    using Banner = FriendlyNotificationPanelViewUI;
    // The visible time is a plain value, while the widgets are references to other parts and the
    // buttons a list of them.
    components.Add<Banner>("FriendlyNotificationPanelViewUI")
        .Field("_visibleTime", &Banner::_visibleTime)
        .Reference("_rootPopup", &Banner::_rootPopup)
        .Reference("_popupAvatarImage", &Banner::_popupAvatarImage)
        .Reference("_nicknameText", &Banner::_nicknameText)
        .Reference("_descriptionText", &Banner::_descriptionText)
        .ReferenceList("_friendButtons", &Banner::_friendButtons);
    using Request = FriendlyBattleRequestPopupPanelViewUI;
    // The keys repeat the member names, so renaming a member means changing its string too, or
    // templates and code drift apart.
    components.Add<Request>("FriendlyBattleRequestPopupPanelViewUI")
        .Reference("_avatarImage", &Request::_avatarImage)
        .Reference("_nicknameText", &Request::_nicknameText)
        .Reference("_gameModeImage", &Request::_gameModeImage)
        .Reference("_gameModeText", &Request::_gameModeText)
        .Reference("_mapNameText", &Request::_mapNameText)
        .ReferenceList("_navigationButtons", &Request::_navigationButtons);
}

} // namespace Halvrek::Client
