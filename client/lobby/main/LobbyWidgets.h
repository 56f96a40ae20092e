#pragma once
// The widgets of other subsystems that the lobby's screens show, cut to the calls the lobby makes
// (UI framework: timers, tweened buttons, animation players; shop and chest screens: currency,
// war-token, war-pass and chest widgets; progression: the trophy display; friends: the friends
// button; tutorials: soft tips). Each real widget is a component implementing its interface here.
#include <cstdint>
#include <functional>
#include <string>

#include "client/lobby/matchmaking/IProfileAvatarTimer.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/util/AdsSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/msgpack/TimeSpan.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Lobby {

using Mathf::Vector3;

// A countdown on a rich-text label; a new start replaces the running one.
class IRichTextTimer {
public:
    virtual ~IRichTextTimer() = default;
    virtual void StartTimer(Wire::TimeSpan duration, std::function<void()> onEnd) = 0;
    // The template holds "{timer}", replaced by the remaining time.
    virtual void StartTimerEmbeddedInText(Wire::TimeSpan duration, std::string textTemplate, std::function<void()> onEnd) = 0;
};

class ITweenedButton {
public:
    virtual ~ITweenedButton() = default;
    virtual void ButtonClick() = 0;
    virtual void ButtonDown() = 0;
    virtual void ButtonUp() = 0;
};

// An animation component with named clips.
class IAnimationPlayer {
public:
    virtual ~IAnimationPlayer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Play() = 0;
    virtual void Play(const std::string& clip) = 0;
    virtual void Rewind() = 0;
    virtual void Sample() = 0;
    virtual void Stop() = 0;
    virtual void SetSpeed(const std::string& clip, float speed) = 0;
};

// A short floating message over a screen.
class IMessageDisplay {
public:
    virtual ~IMessageDisplay() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

class ICurrencyDisplay {
public:
    virtual ~ICurrencyDisplay() = default;
    virtual void UpdateView(int32_t gold, int32_t gems) = 0;
};

class IWarTokensRewardDisplay {
public:
    virtual ~IWarTokensRewardDisplay() = default;
    [[nodiscard]] virtual Vector3 StartRootPosition() const = 0;
    // Flies up to 20 icons; firstDestroyDelay gets the delay until the first one arrives.
    virtual void PlayRewardAnimation(int32_t amount, Vector3 startPosition, std::function<void()> onAnimationEnd,
                                     float& firstDestroyDelay, float startDelay) = 0;
};

// The war-pass progress bar.
class IProgressLevel {
public:
    virtual ~IProgressLevel() = default;
    virtual void UpdateProgress(int32_t tokens, int32_t lastLevelMinTokens, int32_t currentLevel, int32_t nextLevel,
                                int32_t repeatableTokens, int32_t repeatableMinTokens) = 0;
    virtual void PlayTokenRewardAnimation(int32_t tokens, float delay) = 0;
};

class ITrophyDisplay {
public:
    virtual ~ITrophyDisplay() = default;
    virtual void SetProgress(float fraction, int32_t arenaNumber, const std::string& reward, bool claimable,
                             int32_t claimableCount) = 0;
    virtual void PlayTrophyRewardAnimation(int32_t amount, int32_t currentTrophies, Vector3 startPosition, float delay,
                                           float& firstArrivalDelay) = 0;
    virtual void PlaySpendTrophyPointsAnimation(int32_t amount, int32_t currentTrophies) = 0;
};

class IFriendsDisplay {
public:
    virtual ~IFriendsDisplay() = default;
    [[nodiscard]] virtual int32_t CurrentDisplayedInvites() const = 0;
    // The button's avatar countdown, which the screen registers with the friends service; none without one.
    [[nodiscard]] virtual IProfileAvatarTimer* AvatarTimer() = 0;
    virtual void RebuildRoot() = 0;
    // The avatar of the newest invitation: its number and its picture.
    virtual void SetupFriendInviteReceivedState(int32_t avatarId, const std::string& avatarSprite) = 0;
    virtual void SetupFriendNormalState(int32_t onlineCount) = 0;
    virtual void UpdateInvitesCounter(int32_t count) = 0;
};

// A chest view with its effect, a pooled component of the lobby pool.
class IChestUIWithEffect {
public:
    virtual ~IChestUIWithEffect() = default;
    virtual void UpdateView(const std::string& chestIcon, const std::string& effect) = 0;
    virtual void SetScale(float scale) = 0;
};

// How a chest looks: its code, icon and the pooled effect template (none when the record's effect
// object has no effect component).
struct LobbyChestView {
    std::string code;
    std::string ui_chestIcon;
    std::string ui_chestEffectGO;  // the effect object's name
    IPoolableGO* effectTemplate = nullptr;
};

// The constant ad rewards of the victory chest (integrations).
using Client::AdsRewardType;

class IAdsRewards {
public:
    virtual ~IAdsRewards() = default;
    [[nodiscard]] virtual bool ReadyToWatchRewarded() const = 0;
    [[nodiscard]] virtual bool HasActiveConstReward(AdsRewardType type) const = 0;
    // The chest code of the active constant reward.
    [[nodiscard]] virtual std::string GetActiveConstRewardCode(AdsRewardType type) const = 0;
    [[nodiscard]] virtual Wire::TimeSpan GetRemainingTimeToAccessAds(AdsRewardType type) const = 0;
    [[nodiscard]] virtual Wire::TimeSpan GetRemainingTimeToSelfDestroy(AdsRewardType type) const = 0;
    [[nodiscard]] virtual int32_t CountViewedAdsRelativelyRewards(AdsRewardType type) const = 0;
    [[nodiscard]] virtual int32_t CountMaxViewedAdsRelativelyRewards(AdsRewardType type) const = 0;
    // Shows an ad when allowed; on success claims the reward and runs the callback.
    virtual Tasks::Task<void> ClaimAdsReward(AdsRewardType type, std::function<void()> onClaim) = 0;
    virtual void ClaimConstReward() = 0;
};

}  // namespace Halvrek::Client::Lobby
