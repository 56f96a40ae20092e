/*
 * Runs a timed notification banner and an invitation popup, each as a view that holds widgets and
 * a mediator that holds logic. For the banner, Present records the kind of event, Display fills
 * the view and starts its routine, and the routine's completion closes the top panel; a tap closes
 * it early and opens the matching screen. For the popup, SetupPanel stores the invitation, Show
 * subscribes, and a button click closes the popup and then answers through the friends director.
 * In both mediators closing the panel disposes the mediator, so click handlers copy what they need
 * into locals first.
 */
#include "client/social/friends/FriendNotifications.h"

#include "client/shell/util/StringExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Social {

using Extensions::StringExtensions::Localize;
namespace M = SharedLogic::Messages;

void FriendlyNotificationPanelViewUI::Setup(const std::string& avatar, const std::string& nickname, const std::string& text) {
    if (_popupAvatarImage) _popupAvatarImage->sprite = avatar;
    if (_nicknameText) _nicknameText->text = nickname;
    if (_descriptionText) _descriptionText->text = text;
}

// Every widget pointer of the view has to be listed here. One left out would still point at the
// original's widget in a copy.
void FriendlyNotificationPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_rootPopup, _popupAvatarImage, _nicknameText, _descriptionText);
    map.Remap(_friendButtons);
}

// Starting again drops a routine that is still waiting, together with its completion, so only the
// newest call closes the panel.
void FriendlyNotificationPanelViewUI::ShowFriendNotification(std::function<void()> onComplete) {
    routine_.task.reset();
    routine_.finishing = false;
    // The lambda captures nothing and takes its data as parameters, because parameters are copied
    // into the coroutine frame. Captures would live in the lambda object, a local that is gone
    // once this function returns while the routine is still suspended.
    auto routine = [](FriendlyNotificationPanelViewUI* self, std::function<void()> done) -> Tasks::Task<void> {
        Collection::AppearanceAndHiding* banner = self->_rootPopup;
        if (banner) {
            banner->gameObject().SetActive(true);
            banner->Appear(0, true, false);
        }
        // Seconds become nanoseconds: the default 0.18 gives about 180,000,000, or 180 ms. The
        // 64-bit cast matters because a 32-bit count would overflow at a little over 2.1 seconds.
        co_await self->world().loop().Delay(std::chrono::nanoseconds(static_cast<int64_t>(self->_visibleTime * 1e9)));
        // Set ahead of both ways to the completion, so OnDestroy can see that it may be running
        // inside this routine. From here on self is not read again, as the completion may destroy
        // the view.
        self->routine_.finishing = true;
        // With no banner there is no hide to report its end, so the completion is called directly;
        // otherwise the panel would stay open.
        if (!banner) {
            if (done) done();
            co_return;
        }
        // The hide ends later, when the banner may already be gone, so the callback looks it up
        // again instead of keeping the raw pointer.
        Engine::Ref<Collection::AppearanceAndHiding> ref(banner);
        banner->HideInStartPosition(0, false, [ref, done] {
            if (auto* b = ref.Get()) b->gameObject().SetActive(false);
            // Comes after the banner is switched off, because closing the panel may destroy the
            // banner.
            if (done) done();
        });
    };
    routine_.task.emplace(routine(this, std::move(onComplete)));
}

// Drops the routine without calling its completion, so the panel stays open. A restart depends on
// this: it hides the banner at once and shows it again in the same panel.
void FriendlyNotificationPanelViewUI::HideHardFriendNotification() {
    routine_.task.reset();
    routine_.finishing = false;
    if (_rootPopup) _rootPopup->HideHard(0);
}

void FriendlyNotificationPanelViewUI::Start() {
    for (FriendPanelButton* button : _friendButtons)
        if (button)
            routine_.buttons.emplace_back(button, button->OnFriendPanelActions.Subscribe([this](FriendPanelAction a) { OnClickPanelButton.Invoke(a); }));
}

void FriendlyNotificationPanelViewUI::OnDestroy() {
    // Start stored only non-null buttons, so no check is needed here.
    for (auto& [button, token] : routine_.buttons) button->OnFriendPanelActions.Unsubscribe(token);
    routine_.buttons.clear();
    // A routine that is closing this banner returns first; its frame goes with the view's memory.
    if (!routine_.finishing) routine_.task.reset();
}

void FriendlyNotificationPanelMediatorUI::Present(const M::FriendlyBattleInvite& invite, bool restart) {
    // Set before the view is filled, since a tap later picks its destination from this value
    // alone.
    activeType = NotificationType::FriendlyBattle;
    Display(s_.avatarIcon ? s_.avatarIcon(AvatarNumber(invite.avatarId)) : std::string(), invite.nickname.value_or(std::string()),
            FriendlyBattleLocalizationKey, restart);
}

void FriendlyNotificationPanelMediatorUI::Present(const M::FriendInvite& request, bool restart) {
    activeType = NotificationType::FriendRequest;
    // A request may come without a profile; the banner then shows the icon for avatar number 0 and
    // an empty nickname.
    const M::PlayerProfileData* profile = request.profileData ? request.profileData.Get() : nullptr;
    Display(s_.avatarIcon ? s_.avatarIcon(profile ? AvatarNumber(profile->avatar) : 0) : std::string(),
            profile ? profile->nickname.value_or(std::string()) : std::string(), FriendRequestLocalizationKey, restart);
}

void FriendlyNotificationPanelMediatorUI::Display(const std::string& avatar, const std::string& nickname, const char* key, bool restart) {
    FriendlyNotificationPanelViewUI* view = View.Get();
    if (!view) return;
    view->Setup(avatar, nickname, Localize(key));
    if (restart) view->HideHardFriendNotification();
    // The callback captures the layer and not this mediator, which the close disposes.
    IPanelLayer* top = s_.topUIConductor;
    view->ShowFriendNotification([top] {
        if (top) top->ClosePanel();
    });
}

void FriendlyNotificationPanelMediatorUI::Show() {
    FriendlyNotificationPanelViewUI* view = View.Get();
    if (!view) return;
    // Makes a repeated Show harmless. Without it a second call would overwrite the first token,
    // leaving a subscription that can't be removed and a tap handled twice.
    Unsubscribe();
    buttonToken_ = view->OnClickPanelButton.Subscribe([this](FriendPanelAction a) { OnClickPanelButton(a); });
    if (s_.friendsDirector)
        cancelledToken_ = s_.friendsDirector->OnFriendlyBattleCancelled.Subscribe([this](M::CancelFriendlyBattleReason) {
            if (s_.topUIConductor) s_.topUIConductor->ClosePanel();
        });
}

// An empty optional and a zero token both mean "not subscribed". Both are reset here, so Show,
// Dispose and the destructor can each call this in any order.
void FriendlyNotificationPanelMediatorUI::Unsubscribe() {
    if (buttonToken_)
        if (FriendlyNotificationPanelViewUI* view = View.Get()) view->OnClickPanelButton.Unsubscribe(*buttonToken_);
    buttonToken_.reset();
    if (s_.friendsDirector && cancelledToken_) s_.friendsDirector->OnFriendlyBattleCancelled.Unsubscribe(cancelledToken_);
    cancelledToken_ = 0;
}

void FriendlyNotificationPanelMediatorUI::OnClickPanelButton(FriendPanelAction action) {
    if (action == FriendPanelAction::OnClickBack) {
        if (s_.topUIConductor) s_.topUIConductor->ClosePanel();
        return;
    }
    if (action != FriendPanelAction::OnClickProfile) return;
    // Both are read before the panel closes: closing disposes this mediator.
    const NotificationType type = activeType;
    IFriendNotificationRoutes* routes = s_.routes;
    // The invitation comes from the director's latest one, not from the one given to Present,
    // which this mediator does not keep. It is empty when there is no director.
    const std::optional<M::FriendlyBattleInvite> invite =
        s_.friendsDirector ? s_.friendsDirector->LastInvites() : std::optional<M::FriendlyBattleInvite>{};
    if (s_.topUIConductor) s_.topUIConductor->ClosePanel();
    // Only locals are used after the close. A FriendRequest leads to the friendly invites, a
    // FriendlyBattle to the request popup with the copied invitation.
    if (!routes) return;
    if (type == NotificationType::FriendRequest)
        routes->OpenFriendlyInvitesFromNotification();
    else
        routes->OpenFriendlyBattleRequestPopupFromNotification(invite);
}

void FriendlyNotificationPanelMediatorUI::Dispose() {
    Unsubscribe();
    BaseMediatorUI::Dispose();
}

void FriendlyBattleRequestPopupPanelViewUI::Setup(const std::string& avatar, const std::string& nickname, const std::string& modeSprite,
                                                  const std::string& modeName, const std::string& mapName) {
    if (_avatarImage) _avatarImage->sprite = avatar;
    if (_nicknameText) _nicknameText->text = nickname;
    if (_gameModeImage) _gameModeImage->sprite = modeSprite;
    if (_gameModeText) _gameModeText->text = modeName;
    if (_mapNameText) _mapNameText->text = mapName;
}

void FriendlyBattleRequestPopupPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_avatarImage, _nicknameText, _gameModeImage, _gameModeText, _mapNameText);
    map.Remap(_navigationButtons);
}

void FriendlyBattleRequestPopupPanelViewUI::Start() {
    // The listeners are added without keeping their ids, so a second Start would add them twice
    // and report each click twice. A copied view starts with the flag false and binds its own
    // buttons.
    if (bound_.done) return;
    bound_.done = true;
    for (auto* button : _navigationButtons)
        if (button) button->NavigationActions.AddListener([this](UINavigationAction a) { OnClickNavigationButton.Invoke(a); });
}

void FriendlyBattleRequestPopupPanelMediatorUI::SetupPanel(const M::FriendlyBattleInvite& invite) {
    // Stored even when the view is gone, because the answer to the invitation is sent from this
    // copy.
    panelInvite = invite;
    // The enum's name is part of the lookup keys: a mode named X gives "BattleMode/X/Name" and is
    // also passed as X to the sprite lookup. Renaming an enumerator therefore changes both.
    const std::string mode(SharedLogic::PlayerData::CardsData::EnumName(invite.battleMode));
    const std::string avatar = s_.avatarIcon ? s_.avatarIcon(AvatarNumber(invite.avatarId)) : std::string();
    const std::string modeName = Localize("BattleMode/" + mode + "/Name");
    const std::string sprite = s_.battleVariantSprite ? s_.battleVariantSprite(mode) : std::string();
    const std::string map = s_.mapName ? s_.mapName(invite.locationCode.value_or(std::string())) : std::string();
    if (FriendlyBattleRequestPopupPanelViewUI* view = View.Get()) view->Setup(avatar, invite.nickname.value_or(std::string()), sprite, modeName, map);
}

void FriendlyBattleRequestPopupPanelMediatorUI::Show() {
    FriendlyBattleRequestPopupPanelViewUI* view = View.Get();
    if (!view) return;
    // Hide only drops subscriptions here and closes nothing, so it serves to clear those of an
    // earlier Show.
    Hide();
    buttonToken_ = view->OnClickNavigationButton.Subscribe([this](UINavigationAction a) { OnClickNavigationButton(a); });
    if (s_.friendsDirector)
        cancelledToken_ = s_.friendsDirector->OnFriendlyBattleCancelled.Subscribe([this](M::CancelFriendlyBattleReason) {
            if (s_.lobbyConductorUI) s_.lobbyConductorUI->ClosePanel();
        });
    if (s_.closeFriendNotification) s_.closeFriendNotification();
}

void FriendlyBattleRequestPopupPanelMediatorUI::Hide() {
    if (buttonToken_)
        if (FriendlyBattleRequestPopupPanelViewUI* view = View.Get()) view->OnClickNavigationButton.Unsubscribe(*buttonToken_);
    buttonToken_.reset();
    if (s_.friendsDirector && cancelledToken_) s_.friendsDirector->OnFriendlyBattleCancelled.Unsubscribe(cancelledToken_);
    cancelledToken_ = 0;
}

void FriendlyBattleRequestPopupPanelMediatorUI::OnClickNavigationButton(UINavigationAction action) {
    if (action != UINavigationAction::OnClickConfirm && action != UINavigationAction::OnClickCancel && action != UINavigationAction::OnClickBack)
        return;
    // Read before closing: closing the popup disposes this mediator.
    const std::optional<M::FriendlyBattleInvite> invite = panelInvite;
    FriendsDirector* director = s_.friendsDirector;
    if (s_.lobbyConductorUI) s_.lobbyConductorUI->ClosePanel();
    // OnClickBack passes the filter above but matches neither test below, so it closes the popup
    // without answering. The same happens when SetupPanel was never called and there is no
    // invitation to answer.
    if (!director || !invite) return;
    if (action == UINavigationAction::OnClickConfirm) director->AgreeFriendlyBattle(*invite);
    if (action == UINavigationAction::OnClickCancel) director->CancelFriendlyBattle(*invite);
}

}  // namespace Halvrek::Client::Social
