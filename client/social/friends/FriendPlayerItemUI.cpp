/*
 * Draws one friend row from a shared FriendData record and keeps its last-seen text counting while
 * the friend is offline. Setup stores the record and UpdateFriendData picks one of three layouts;
 * each starts with BaseSetup, which resets the common parts, and the friend and request layouts go
 * on to Activity. Button clicks travel from FriendPlayerButton through the row, which adds the
 * record it holds at that moment. Update advances the counter that Activity started.
 */
#include "client/social/friends/FriendPlayerItemUI.h"

#include <algorithm>

#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/LocalizationHelper.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Social {

using Extensions::StringExtensions::Localize;
using Status = SharedLogic::Messages::PlayerGameStatus;

// The stored id marks the button as already subscribed, so a second Awake cannot make one click
// fire twice.
void FriendPlayerButton::Awake() {
    if (listener_.id) return;
    Halvrek::UI::Button* button = _button.Get(*this);
    if (!button) button = gameObject().GetComponent<Halvrek::UI::Button>();
    if (button) listener_.id = button->onClick.AddListener([this] { OnCollectionActions.Invoke(_action); });
}

// Can run many times for one row, so bound remembers the buttons already subscribed. The listener
// reads run_.data at click time, so a recycled row reports the friend it shows now.
void FriendPlayerItemUI::OnEnable() {
    for (const auto& link : _playerButtons) {
        FriendPlayerButton* button = link.Get(*this);
        if (!button || std::find(run_.bound.begin(), run_.bound.end(), button) != run_.bound.end()) continue;
        run_.bound.push_back(button);
        button->OnCollectionActions.AddListener([this](PlayerAction action) {
            if (run_.data) OnClickPlayerAction.Invoke(action, *run_.data);
        });
    }
}

void FriendPlayerItemUI::Setup(const std::shared_ptr<FriendData>& friendData, Collection::ICollectionAudio*) {
    run_.data = friendData;
    if (friendData) friendData->Root = _root.Get(*this) ? _root.Get(*this) : &transform();
    UpdateFriendData();
}

// Drops the subscribers of the row's own events only; the button subscriptions made in OnEnable
// stay, and bound still lists them.
void FriendPlayerItemUI::DeSetup() {
    OnClickPlayerAction.RemoveAllListeners();
    OnPointerDown.RemoveAllListeners();
    OnPointerUp.RemoveAllListeners();
    OnBeginDrag.RemoveAllListeners();
    OnDrag.RemoveAllListeners();
    OnEndDrag.RemoveAllListeners();
}

void FriendPlayerItemUI::UpdateFriendData() {
    const FriendData* data = run_.data.get();
    if (!data) return;
    if (data->IsInvitePanel) {
        BaseSetup(false);
        const auto& invite = data->FriendInvite;
        Activity(invite && invite->isOnline ? Status::InLobby : Status::Offline, invite ? invite->lastPlayedTime : Wire::DateTime{});
        SetActiveAcceptAndRejectButtons(true);
        SetActiveSuccessAction(false);
        SetActiveUnsuccessAction(false);
    } else if (data->HasBattleInvite && data->ThisFriendRequestToBattle) {
        BaseSetup(true);
        // BaseSetup has just rewritten the name, so repeated refreshes do not pile up the suffix.
        if (auto* name = _nickNameText.Get(*this)) name->text += " " + Localize(CallsToBattleLocalizationKey);
    } else {
        BaseSetup(false);
        const auto& state = data->FriendInfo;
        const Status status = state ? state->gameStatus : Status::Offline;
        Activity(status, state ? state->lastTimePlayed : Wire::DateTime{});
        // A record with HasBattleInvite but without ThisFriendRequestToBattle lands here too, and
        // gets no battle button.
        const bool canInvite = !data->HasBattleInvite && state && state->isOnline && status != Status::InBattle;
        SetActiveBattleButton(canInvite);
        SetActiveInactiveBattleButton(false);
    }
}

// Needs run_.data to be set, which UpdateFriendData checks. It must run before Activity, because
// it stops the ticker that Activity may start.
void FriendPlayerItemUI::BaseSetup(bool inviteReceived) {
    const FriendData& data = *run_.data;
    const SharedLogic::Messages::PlayerProfileData* profile = nullptr;
    if (data.IsInvitePanel && data.FriendInvite && data.FriendInvite->profileData) profile = data.FriendInvite->profileData.Get();
    if (!data.IsInvitePanel && data.FriendInfo && data.FriendInfo->profileData) profile = data.FriendInfo->profileData.Get();
    if (auto* name = _nickNameText.Get(*this)) name->text = profile ? profile->nickname.value_or(std::string()) : std::string();
    if (auto* level = _levelText.Get(*this)) level->text = Localize("LevelShort") + " " + std::to_string(data.ExperienceLevel);
    if (auto* trophies = _trophyText.Get(*this)) trophies->text = std::to_string(profile ? profile->trophyPoints : 0);
    if (auto* avatar = _avatarImage.Get(*this)) avatar->sprite = data.Avatar;
    SetActiveBattleButton(false);
    SetActiveInactiveBattleButton(false);
    if (auto* t = _activityText.Get(*this)) t->gameObject().SetActive(!inviteReceived);
    if (auto* t = _statusText.Get(*this)) t->gameObject().SetActive(!inviteReceived);
    if (auto* t = _acceptInviteText.Get(*this)) t->gameObject().SetActive(false);
    if (auto* bg = _contentBackground.Get(*this)) {
        bg->sprite = inviteReceived ? _inviteReceivedBackground : _defaultContentBackground;
        bg->pixelsPerUnitMultiplier = inviteReceived ? 2.0f : 3.0f;
        if (auto* rect = bg->rectTransform()) rect->sizeDelta.y = inviteReceived ? 98.0f : 86.0f;
    }
    Show(_frame, inviteReceived);
    run_.tickerOn = false;
}

void FriendPlayerItemUI::Activity(Status status, const Wire::DateTime& lastPlayed) {
    auto* activity = _activityText.Get(*this);
    auto* statusText = _statusText.Get(*this);
    if (status == Status::Offline) {
        if (activity) {
            _offlineTextSettings.Apply(*activity);
            activity->text = Localize(OfflineLocalizationKey);
        }
        SetActiveBattleButton(false);
        SetActiveInactiveBattleButton(false);
        const Wire::DateTime now = run_.clock ? run_.clock() : Wire::DateTime::UtcNow();
        // Ticks are 100 ns, so 10,000,000 make a second: a difference of 905,000,000 gives 90 s,
        // and a last-played time in the future gives 0.
        const int64_t ticks = now.Ticks() - lastPlayed.Ticks();
        run_.elapsedSeconds = ticks > 0 ? ticks / 10'000'000 : 0;
        run_.sinceTick = 0;
        run_.tickerOn = true;
        ShowElapsed();
        return;
    }
    if (activity) {
        _onlineTextSettings.Apply(*activity);
        activity->text = Localize(OnlineLocalizationKey);
    }
    // Any status other than InBattle that gets this far reads as being in the lobby.
    if (statusText) statusText->text = Localize(status == Status::InBattle ? InBattleLocalizationKey : InLobbyLocalizationKey);
}

void FriendPlayerItemUI::ShowElapsed() {
    if (auto* statusText = _statusText.Get(*this))
        statusText->text = UI::Localization::LocalizationHelper::GetTime(run_.elapsedSeconds) + " " + Localize("BattleHistory/Ago");
}

void FriendPlayerItemUI::Update() {
    if (!run_.tickerOn) return;
    run_.sinceTick += world().loop().DeltaTime();
    // A long frame catches up: 0.25 s left over plus a 2.5 s frame gives 2.75, so two steps run
    // and 0.75 stays for the next frame.
    while (run_.sinceTick >= 1.0f) {
        run_.sinceTick -= 1.0f;
        ++run_.elapsedSeconds;
        ShowElapsed();
    }
}

}  // namespace Halvrek::Client::Social
