/*
 * Writes numbers and states into the widgets of two views: a round countdown over an avatar, and a
 * friends button with a normal and an invitation look. The Setup methods swap one look for the
 * other, while FillCircleValue and the counter methods refresh the values shown within it.
 */
#include <cmath>
#include <cstdio>

#include "client/social/friends/FriendsDisplayUI.h"

namespace Halvrek::Client::Social {

void ProfileAvatarTimerUI::SetupTimerState(bool enableSwords) {
    if (_timerRoot) _timerRoot->SetActive(true);
    if (_swords) _swords->SetActive(enableSwords);
    if (_profileAvatar) _profileAvatar->color = _timerAvatarColor;
}

void ProfileAvatarTimerUI::SetupNormalState() {
    if (_timerRoot) _timerRoot->SetActive(false);
    if (_profileAvatar) _profileAvatar->color = _normalAvatarColor;
}

void ProfileAvatarTimerUI::FillCircleValue(float value, float maxValue) {
    // A maximum of zero gives an empty circle instead of a division by zero. With 15 of 30 the
    // fraction is 0.5, so the image is half filled and the handles turn to -180 degrees.
    const float fraction = maxValue != 0 ? value / maxValue : 0;
    if (_circleFillImage) _circleFillImage->SetFillAmount(fraction);
    const float angle = fraction * -360.0f;
    for (Engine::Transform* t : {_fillHandler, _handlerEdgeImage})
        if (t) t->SetLocalEulerAngles({0, 0, angle});
    if (_counter) _counter->text = GetTimeByFormat(value);
}

std::string ProfileAvatarTimerUI::GetTimeByFormat(float value) const {
    switch (_fromat) {
        // Rounds to the nearest whole number, and in the default rounding mode halves go to the
        // even one: 2.5 shows 2, 3.5 shows 4.
        case CounterFormat::Counter: return std::to_string(static_cast<long long>(std::nearbyint(value)));
        case CounterFormat::Time: {
            // Cuts the fraction off instead of rounding, so 65.9 becomes 65 and is shown as 1:05.
            const auto total = static_cast<long long>(value);  // whole seconds of the span
            char buf[32];
            std::snprintf(buf, sizeof buf, "%lld:%02lld", total / 60, total % 60);
            return buf;
        }
    }
    return "NOT SUPPORT FORMAT";
}

void FriendsDisplayUI::UpdateCountFriendsOnline(int32_t count) {
    if (_countOnlineText) _countOnlineText->text = std::to_string(count);
}

void FriendsDisplayUI::SetupFriendNormalState(int32_t countOnline) {
    // Without any one of these three widgets the whole switch is skipped, pressed sprite included;
    // the widgets tested further down are optional.
    if (!_backgroundImage || !_friendsHeaderText || !_countOnlineText) return;
    UpdateCountFriendsOnline(countOnline);
    _backgroundImage->sprite = _normalStateBackground;
    auto& header = _friendsHeaderText->transform();
    const auto p = header.localPosition();
    // With nobody online the count and its label are hidden and the header sits at -1; from one
    // friend upwards it moves to 5 to go with them.
    header.SetLocalPosition({p.x, countOnline < 1 ? -1.0f : 5.0f, p.z});
    _countOnlineText->gameObject().SetActive(countOnline > 0);
    if (_friendsOnlineText) _friendsOnlineText->gameObject().SetActive(countOnline > 0);
    if (_normalStateRoot) _normalStateRoot->SetActive(true);
    if (_inviteReceivedStateRoot) _inviteReceivedStateRoot->SetActive(false);
    pressedSprite = _normalStateBackgroundPressed;
}

void FriendsDisplayUI::SetupFriendInviteReceivedState(const std::string& avatar) {
    if (_backgroundImage) _backgroundImage->sprite = _inviteReceivedStateBackground;
    if (_normalStateRoot) _normalStateRoot->SetActive(false);
    if (_inviteReceivedStateRoot) _inviteReceivedStateRoot->SetActive(true);
    if (_profileAvatarImage) _profileAvatarImage->sprite = avatar;
    pressedSprite = _inviteReceivedStateBackgroundPressed;
}

void FriendsDisplayUI::UpdateInvitesCounter(int32_t count) {
    // Stored before the widget check, so the number is kept even when there is no counter to show
    // it.
    currentDisplayedInvites = count;
    if (!_counterRoot) return;
    _counterRoot->SetActive(count > 0);
    if (_counterText) _counterText->text = std::to_string(count);
}

void FriendsDisplayUI::RebuildRoot() {
    if (_rootTrophyAndFriends) ::Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_rootTrophyAndFriends);
}

}  // namespace Halvrek::Client::Social
