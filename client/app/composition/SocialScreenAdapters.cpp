// The friends screens' ports: apart from the other lobby adapters so that the friends screens' and the
// room side's headers are compiled here only.
#include "client/app/composition/SocialScreenAdapters.h"

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/main/MainLobbyServices.h"
#include "client/room/GameDirector.h"
#include "client/room/Guid.h"
#include "client/app/composition/CollectionScreenAdapters.h"
#include "client/social/friends/FriendsInvitesPanelMediatorUI.h"

namespace Halvrek::Client {

namespace {
// The director, name and id are taken by value because a coroutine moves its parameters into its
// own frame: the director then stays alive as long as the task does, even if the FriendsPanelRooms
// that started it is destroyed meanwhile. A member coroutine would reach game_ through this and
// lose that.
Tasks::Task<void> CreateRoom(std::shared_ptr<GameDirector> game, std::string roomName, Guid request) {
    co_await game->CreateFriendlyBattleRoom(std::move(roomName), request);
}
} // namespace

// Locking gives a strong reference for the length of the call, so the conductor cannot vanish
// halfway through closing a panel. Once it is gone, this and the other forwards below do nothing.
void LobbyFriendsConductor::ClosePanel() {
    if (auto c = conductor_.lock()) c->ClosePanel();
}

void LobbyFriendsConductor::CloseAllExcept(size_t amount) {
    if (auto c = conductor_.lock()) c->CloseAllExcept(amount);
}

void LobbyFriendsConductor::OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) {
    if (auto c = conductor_.lock()) c->OpenShopPanel(category);
}

void LobbyFriendsConductor::OpenRemotePlayerProfilePanel(const std::string& userId) {
    if (auto c = conductor_.lock()) c->OpenRemotePlayerProfilePanel(userId);
}

// With the conductor gone the callback is dropped without being called, so a caller must not count
// on getting a true or a false back.
void LobbyFriendsConductor::OpenConfirmationCollectionPanel(std::function<void(bool)> callback, Collection::ConfirmationCollectionConfig config) {
    if (auto c = conductor_.lock()) c->OpenConfirmationCollectionPanel(std::move(callback), ConfirmationRecord(std::move(config)));
}

void LobbyFriendsConductor::OpenFriendsInvitesPanel(bool insteadTop, Collection::TabStartup<Social::FriendTabType> tabStartup) {
    auto c = conductor_.lock();
    if (!c) return;
    // insteadTop picks the open way and nothing else. The set-up lambda holds its own copy of
    // tabStartup, so it does not depend on this call's arguments staying alive.
    c->Open<Lobby::IFriendsInvitesPanel>(insteadTop ? Lobby::OpenWay::InsteadTop : Lobby::OpenWay::OnTop,
                                         [tabStartup](Lobby::IFriendsInvitesPanel& panel) {
                                             // The start tab is not set through the interface but
                                             // on the concrete mediator; a panel of another class
                                             // still opens, just without the requested tab.
                                             if (auto* invites = dynamic_cast<Social::FriendsInvitesPanelMediatorUI*>(&panel))
                                                 invites->SetFriendsInvitesSwitcher(tabStartup);
                                         });
}

void LobbyFriendsConductor::OpenFriendsPanel(Collection::TabStartup<Social::FriendTabType> tabStartup) {
    auto c = conductor_.lock();
    if (!c) return;
    // Opened with HideAll, unlike the invites panel, which goes on top of or in place of the
    // current top one.
    c->Open<Lobby::IFriendsPanel>(Lobby::OpenWay::HideAll, [tabStartup](Lobby::IFriendsPanel& panel) {
        if (auto* friends = dynamic_cast<Social::FriendsPanelMediatorUI*>(&panel)) friends->SetFriendsSwitcher(tabStartup);
    });
}

void LobbyFriendsConductor::OpenFriendlyBattleRequestPopupPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite) {
    if (auto c = conductor_.lock()) c->OpenFriendlyBattleRequestPopupPanel(invite);
}

void LobbyFriendsConductor::OpenNetworkPanelFriendlyBattle(int32_t searchTimeout, const SharedLogic::Messages::PlayerProfileData& profile) {
    if (auto c = conductor_.lock()) c->OpenNetworkPanelFriendlyBattle(searchTimeout, profile);
}

int32_t FriendsPanelPlatform::Gold() const { return player_->Gold(); }
int32_t FriendsPanelPlatform::Gems() const { return player_->Gems(); }
std::string FriendsPanelPlatform::GetAvatarIcon(int32_t avatar) const { return player_->GetAvatarIcon(avatar); }
int32_t FriendsPanelPlatform::ExperienceLevel(int32_t experience) const { return player_->GetLevel(experience); }
std::string FriendsPanelPlatform::NewGuid() { return Guid::NewGuid().ToString(); }

Tasks::Task<void> FriendsPanelRooms::CreateFriendlyBattleRoom(std::string roomName, std::string requestId) {
    // The panel makes the id with NewGuid; one that does not parse gets a fresh id.
    const Guid request = Guid::Parse(requestId).value_or(Guid::NewGuid());
    // Not a coroutine itself: the id is parsed during the call, and CreateRoom gets its own
    // reference to the director. value_or evaluates its argument first, so a new guid is made and
    // thrown away even when requestId parses.
    return CreateRoom(game_, std::move(roomName), request);
}

bool FriendsPanelRooms::CanCancelMatchSearch() const { return game_->CanCancelMatchSearch(); }
void FriendsPanelRooms::CancelMatchSearch() { game_->CancelMatchSearch(); }
SharedLogic::PlayerData::CardsData::BattleMode FriendsPanelRooms::CurrentBattleMode() const {
    // The mode crosses by number, so both sides have to number their battle modes alike.
    return static_cast<SharedLogic::PlayerData::CardsData::BattleMode>(game_->CurrentBattleMode);
}
std::string FriendsPanelRooms::CurrentBattleLocationCode() const { return game_->CurrentBattleLocationCode; }

} // namespace Halvrek::Client
