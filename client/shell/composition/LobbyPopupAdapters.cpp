/*
 * Answers the popups' questions by passing them on to the client's services, so that the screens
 * need not know those services. Most calls go straight through and return what the service
 * returns. Where rules or settings may not be there yet, the adapters give a plain fallback number
 * instead of failing, and a friend invite is waited for and cut down to a success flag with an
 * error key.
 */
#include "client/shell/composition/LobbyPopupAdapters.h"

#include "client/connection/HubsDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/PlayerData.h"
#include "client/services/PlayerDecks.h"
#include "client/social/friends/FriendsDirector.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/engine/World.h"

namespace Halvrek::Client {

void LobbyExternalLinks::OpenURL(const std::string& address) { world_->device.OpenURL(address); }

int32_t LobbyIncompleteArmy::CurrentDeckCards() const { return decks_->CurrentDeck().GetAmountCards(); }

int32_t LobbyIncompleteArmy::MinCards() const {
    // There may be no deck building rules at the moment; the minimum is then 0, and MinCost does
    // the same.
    const auto* rules = variants_->CurrentDeckBuilding();
    return rules ? rules->MinCards : 0;
}

int32_t LobbyIncompleteArmy::MinCost() const {
    const auto* rules = variants_->CurrentDeckBuilding();
    return rules ? rules->MinCost : 0;
}

Tasks::Task<std::optional<SharedLogic::Messages::BattleResults>> LobbyBattleHistory::LoadBattleResults() {
    return s_.hubs->LoadBattleResults();
}

Tasks::Task<std::optional<SharedLogic::Messages::FriendStates>> LobbyBattleHistory::GetFriends() { return s_.friends->GetFriends(); }

// A sent invite succeeds only when the server took it; any other status carries the service's error key.
Tasks::Task<Lobby::IBattleHistoryServices::InviteResult> LobbyBattleHistory::SendFriendInvite(std::string userId) {
    // The copy lives in the coroutine's frame, so the director lasts through the wait below, and
    // nothing after the wait touches this adapter's members.
    auto friends = s_.friends;
    const Social::SendFriendInviteResult sent = co_await friends->SendFriendInvite(std::move(userId));
    co_return InviteResult{sent.status == SharedLogic::Messages::FriendInviteResult::Success, sent.errorCode};
}

std::string LobbyBattleHistory::GetUserId() const { return s_.profile->GetUserId(); }
std::string LobbyBattleHistory::Name() const { return s_.profile->Name; }
int32_t LobbyBattleHistory::IdAvatar() const { return s_.profile->IdAvatar; }

int32_t LobbyBattleHistory::GetLevel(int32_t experience) const {
    const auto* settings = s_.settings->CurrentGameSettings();
    // Three things may be absent: the settings, their experience section and a row for this
    // experience. In each case row is null and the level shown is 1; the checks run in that order,
    // so no null pointer is followed.
    const auto* row = settings && settings->experienceSettings ? settings->experienceSettings->GetLevel(experience) : nullptr;
    return row ? row->Level() : 1;
}

std::string LobbyBattleHistory::GetBattleVariantSprite(const std::string& code) const { return s_.sprites->GetBattleVariantSprite(code); }

} // namespace Halvrek::Client
