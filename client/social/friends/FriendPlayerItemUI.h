/*
 * Declares the record, the button and the row, and holds the row's short forwarding methods. The
 * panel shares a FriendData with the row, and changes to it show only after UpdateFriendData or
 * RefreshCellView. Scene objects are looked up through their links on use, and a link that gives
 * nothing is passed over. The record, the clock and the ticker state sit in Runtime, which copying
 * a row leaves behind.
 */
#pragma once
// One row of the friend list and of the friend-requests list: a friend, a friend who called the player
// to a battle, or a friend request, with the row's battle, accept and reject buttons; it forwards its
// pointer and button events to the panel that set it up.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadRewardServices.h"
#include "client/social/friends/ProfileAvatarTimerUI.h"
#include "client/ui/ViewLink.h"
#include "platform/msgpack/DateTime.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Widgets.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendState.h"

namespace Halvrek::Client::Collection {
class ICollectionAudio;
}

namespace Halvrek::Client::Social {

// IsInvitePanel chooses which optional is read: FriendInvite when true, FriendInfo when false. The
// chosen one may be empty; the row then shows an empty name and 0 trophies.
struct FriendData {
    std::string UserId;
    std::string Avatar;  // sprite
    std::optional<SharedLogic::Messages::FriendState> FriendInfo;
    std::optional<SharedLogic::Messages::FriendInvite> FriendInvite;
    int32_t ExperienceLevel = 0;
    // Set by the row's Setup to the transform that shows this record. It is not owned, so it is
    // good only while that row exists.
    Engine::Transform* Root = nullptr;
    bool HasBattleInvite = false;
    // Read only outside the invite panel and together with HasBattleInvite: both true give the
    // called-to-battle layout, while HasBattleInvite alone just hides the battle button.
    bool ThisFriendRequestToBattle = false;
    bool IsInvitePanel = false;
};

enum class PlayerAction : uint8_t { OnClickPlayer = 0, OnClickInviteBattle = 1, OnClickAccept = 2, OnClickReject = 3 };

class FriendPlayerButton final : public Engine::Behaviour<FriendPlayerButton> {
public:
    UI::ViewLink<Halvrek::UI::Button> _button;  // the button on the same object when unset
    PlayerAction _action = PlayerAction::OnClickPlayer;
    UI::ViewEvent<PlayerAction> OnCollectionActions;
    void Awake() override;

private:
    UI::ListenerSlot listener_;
};

class FriendPlayerItemUI final : public Engine::Behaviour<FriendPlayerItemUI>, public Progression::RecycledCellView {
public:
    static constexpr const char* OnlineLocalizationKey = "Friends/Online";
    static constexpr const char* OfflineLocalizationKey = "Friends/Offline";
    static constexpr const char* CallsToBattleLocalizationKey = "Friends/CallsToBattle";
    static constexpr const char* InBattleLocalizationKey = "Friends/InBattle";
    static constexpr const char* InLobbyLocalizationKey = "Friends/InLobby";

    struct TextSettings {
        float _maxSize = 36;
        Mathf::Color _color{1, 1, 1, 1};
        std::string _textMaterial;
        // Overwrites size, color and material but not the string, which the caller sets
        // separately.
        void Apply(Halvrek::UI::Text& text) const {
            text.fontSize = _maxSize;
            text.color = _color;
            text.material = _textMaterial;
        }
    };
    template <class T>
    using Link = UI::ViewLink<T>;
    using Pointer = Halvrek::UI::PointerEventData;
    using PointerEvent = UI::ViewEvent<const Pointer&, FriendPlayerItemUI*>;

    Link<Engine::Transform> _root;
    Link<Halvrek::UI::Text> _trophyText;
    Link<Engine::GameObject> _frame;
    Link<Halvrek::UI::Image> _contentBackground;
    Link<Halvrek::UI::Text> _nickNameText, _levelText, _acceptInviteText, _activityText, _statusText;
    Link<Halvrek::UI::Image> _avatarImage;
    std::string _defaultContentBackground, _inviteReceivedBackground;
    TextSettings _onlineTextSettings, _offlineTextSettings;
    Link<ProfileAvatarTimerUI> _profileTimer;
    std::vector<Link<FriendPlayerButton>> _playerButtons;
    Link<Engine::GameObject> _activeBattleButtonRoot, _inactiveBattleButtonRoot, _acceptButtonRoot, _rejectButtonRoot,
        _successActionRoot, _unsuccessActionRoot;

    // Raised only while a record is set. The reference points into the row's shared record, so a
    // handler that needs it later should keep Data() instead.
    UI::ViewEvent<PlayerAction, const FriendData&> OnClickPlayerAction;
    PointerEvent OnPointerDown, OnPointerUp, OnBeginDrag, OnDrag, OnEndDrag;

    // The device's current time, for the last-online ticker.
    void SetClock(std::function<Wire::DateTime()> clock) { run_.clock = std::move(clock); }

    void Setup(const std::shared_ptr<FriendData>& friendData, Collection::ICollectionAudio* audioController);
    void UpdateFriendData();
    void DeSetup();
    // Redraws from the stored record, which picks up fields changed since Setup.
    void RefreshCellView() override { UpdateFriendData(); }
    [[nodiscard]] const std::shared_ptr<FriendData>& Data() const { return run_.data; }
    [[nodiscard]] ProfileAvatarTimerUI* ProfileTimer() const { return _profileTimer.Get(*this); }

    void SetActiveAcceptAndRejectButtons(bool value) {
        Show(_acceptButtonRoot, value);
        Show(_rejectButtonRoot, value);
    }
    void SetActiveSuccessAction(bool value) { Show(_successActionRoot, value); }
    void SetActiveUnsuccessAction(bool value) { Show(_unsuccessActionRoot, value); }
    void SetActiveBattleButton(bool value) { Show(_activeBattleButtonRoot, value); }
    void SetActiveInactiveBattleButton(bool value) { Show(_inactiveBattleButtonRoot, value); }

    // The row passes itself along so that one panel handler can tell many rows apart.
    void OnPointerDownHandler(const Pointer& e) { OnPointerDown.Invoke(e, this); }
    void OnPointerUpHandler(const Pointer& e) { OnPointerUp.Invoke(e, this); }
    void OnBeginDragHandler(const Pointer& e) { OnBeginDrag.Invoke(e, this); }
    void OnDragHandler(const Pointer& e) { OnDrag.Invoke(e, this); }
    void OnEndDragHandler(const Pointer& e) { OnEndDrag.Invoke(e, this); }

    void OnEnable() override;
    // A disabled row stops counting; the ticker starts again when a refresh finds the friend
    // offline.
    void OnDisable() override { run_.tickerOn = false; }
    void Update() override;
    [[nodiscard]] bool TickerRuns() const { return run_.tickerOn; }

private:
    // Copying a row must not copy whom it shows: the copy starts with no record, no clock and no
    // bound buttons, so its OnEnable subscribes to its own buttons. Assignment leaves the target's
    // state as it is.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        std::shared_ptr<FriendData> data;
        std::function<Wire::DateTime()> clock;
        // Used only to compare addresses, never to call the buttons.
        std::vector<const FriendPlayerButton*> bound;
        bool tickerOn = false;
        int64_t elapsedSeconds = 0;
        // The part of a second not yet added to elapsedSeconds; below 1 after each Update.
        float sinceTick = 0;
    };
    void Show(const Link<Engine::GameObject>& link, bool value) {
        if (auto* o = link.Get(*this)) o->SetActive(value);
    }
    void BaseSetup(bool inviteReceived);
    void Activity(SharedLogic::Messages::PlayerGameStatus status, const Wire::DateTime& lastPlayed);
    void ShowElapsed();
    Runtime run_;
};

}  // namespace Halvrek::Client::Social
