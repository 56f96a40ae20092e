/*
 * Declares the friends screen and the contracts it runs on: interfaces for the conductor, the
 * battle rooms, the platform and the tab strip, a view that holds widgets, and a mediator that
 * holds friend records and running operations. A press travels upwards as a FriendPanelAction,
 * from a FriendPanelButton to the view's OnClickPanelButton event, and SubscribeFriendsButtons
 * leads it, together with the tab clicks, to the mediator. The mediator reaches the rest of the
 * client through its Services. View and buttons can be cloned, so their copying leaves event
 * registrations behind. Asynchronous operations take a shared cancellation source, which Cancelled
 * tests.
 */
#pragma once
// The Friend tab of the lobby's friends screen: the player's own id, the friend counters and the friend
// list; adding a friend by id, removing one, sharing an invitation, a friend's profile, friendly-battle
// requests, the invitation popup of a friend who called the player, and the switch to the requests tab.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "client/collection/CollectionScreenPorts.h"
#include "client/collection/DragController.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/progression/trophy_road/TrophyRoadPanelServices.h"
#include "client/social/friends/FriendPlayerItemUI.h"
#include "client/social/friends/FriendsDirector.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/common/TabSwitchers.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "platform/engine/Animation.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Social {

enum class FriendPanelAction : uint8_t {
    OnClickBack = 0, OnClickHome = 1, OnClickGold = 2, OnClickGems = 3, OnClickProfile = 4, OnClickRemove = 5,
    OnClickAddFriend = 6, OnClickShareInvite = 7, OnClickCancelSelectedFriendInfo = 8,
};
using UI::Lobby::Elements::FriendTabType;

// The lobby conductor's operations the friends screens call.
class IFriendsConductor {
public:
    virtual ~IFriendsConductor() = default;
    virtual void ClosePanel() = 0;
    virtual void CloseAllExcept(size_t amount) = 0;
    virtual void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) = 0;
    virtual void OpenRemotePlayerProfilePanel(const std::string& userId) = 0;
    virtual void OpenConfirmationCollectionPanel(std::function<void(bool)> callback, Collection::ConfirmationCollectionConfig config) = 0;
    virtual void OpenFriendsInvitesPanel(bool insteadTop, Collection::TabStartup<FriendTabType> tabStartup) = 0;
    virtual void OpenFriendsPanel(Collection::TabStartup<FriendTabType> tabStartup) = 0;
    virtual void OpenFriendlyBattleRequestPopupPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite) = 0;
    virtual void OpenNetworkPanelFriendlyBattle(int32_t searchTimeout, const SharedLogic::Messages::PlayerProfileData& profile) = 0;
};

// The game director's friendly-battle room.
class IFriendlyBattleRooms {
public:
    virtual ~IFriendlyBattleRooms() = default;
    // Both strings are taken by value, so the operation can keep its own copies after the caller's
    // strings are gone.
    virtual Tasks::Task<void> CreateFriendlyBattleRoom(std::string roomName, std::string requestId) = 0;
    // Asking and cancelling are separate calls, so a caller can find out whether the search may
    // still be cancelled before it calls CancelMatchSearch.
    [[nodiscard]] virtual bool CanCancelMatchSearch() const = 0;
    virtual void CancelMatchSearch() = 0;
    [[nodiscard]] virtual SharedLogic::PlayerData::CardsData::BattleMode CurrentBattleMode() const = 0;
    [[nodiscard]] virtual std::string CurrentBattleLocationCode() const = 0;
};

// What the friends panel reads of the player, the avatars, the levels and the operating system.
class IFriendsPanelPlatform {
public:
    virtual ~IFriendsPanelPlatform() = default;
    [[nodiscard]] virtual int32_t Gold() const = 0;
    [[nodiscard]] virtual int32_t Gems() const = 0;
    [[nodiscard]] virtual std::string GetAvatarIcon(int32_t avatar) const = 0;
    [[nodiscard]] virtual int32_t ExperienceLevel(int32_t experience) const = 0;
    virtual void Share(const std::string& title, const std::string& subject, const std::string& text) = 0;
    // A random GUID in its 32-hex-digit hyphenated lower-case form.
    [[nodiscard]] virtual std::string NewGuid() = 0;
};

class IFriendsSwitcher {
public:
    virtual ~IFriendsSwitcher() = default;
    virtual void OpenTab(FriendTabType tab) = 0;
    virtual void OpenTabSmooth(FriendTabType from, FriendTabType to) = 0;
    virtual void SetActiveTabNotification(FriendTabType tab, bool shown) = 0;
    virtual void SetNotificationText(FriendTabType tab, const std::string& text) = 0;
    // The event is a data member of the interface, so a panel can subscribe without knowing the
    // concrete strip. An implementer whose other base has an event of the same name must qualify
    // which one it means, as FriendsTabSwitcherUI does.
    SharedLogic::Event<FriendTabType> OnClickTabButton;
};

// The tab of a lobby start-up's tab number; `otherwise` for a number that names no tab.
[[nodiscard]] FriendTabType FriendTabFromIndex(int32_t index, FriendTabType otherwise);
// The avatar number of a profile's decimal avatar text (0 when it is not one).
[[nodiscard]] int32_t AvatarNumber(const std::optional<std::string>& text);
// A drag that begins on a row scrolls the list; a release without a drag is a tap.
void RouteRowGestures(FriendPlayerItemUI& row, Progression::RecycledCellList& list, std::function<void(FriendPlayerItemUI&)> onTap);
// The rows of a friend list as shown: a row whose user is listed already keeps that record, brought up
// to date by `update`, so the row views that hold it stay current; online users first, then by trophies.
using FriendRows = std::vector<std::shared_ptr<FriendData>>;
// The fresh vector is taken by value, so reordering it leaves the caller's vector alone, though
// the records behind the pointers are shared. The update callback must copy from its second
// argument into its first. If the previous rows hold user A and the fresh ones A and B, the result
// has the old object for A and the new one for B. An online friend with 100 trophies comes before
// an offline one with 900.
[[nodiscard]] FriendRows OrderFriendRows(FriendRows fresh, const FriendRows& previous,
                                         const std::function<void(FriendData& kept, const FriendData& fresh)>& update);

// Routes a friends view's tab and panel buttons to its mediator; the returned step unsubscribes them
// while the view still lives.
template <class View, class Mediator>
[[nodiscard]] std::function<void()> SubscribeFriendsButtons(View& view, Mediator& mediator) {
    Engine::Ref<View> ref(&view);
    const auto tab = view.OnClickTabButton.Subscribe([&mediator](FriendTabType t) { mediator.OnClickTabButton(t); });
    const auto button = view.OnClickPanelButton.Subscribe([&mediator](FriendPanelAction a) { mediator.OnClickPanelButton(a); });
    // The step owns copies of the reference and both tokens, so it can be stored and run long
    // after this function has returned. Once the view is gone there is nothing left to unsubscribe
    // from, and it does nothing.
    return [ref, tab, button] {
        if (auto* v = ref.Get()) {
            v->OnClickTabButton.Unsubscribe(tab);
            v->OnClickPanelButton.Unsubscribe(button);
        }
    };
}

// Ties one button to the action it stands for, so a listener receives the action and needs no
// knowledge of the widget.
class FriendPanelButton final : public Engine::Behaviour<FriendPanelButton> {
public:
    Halvrek::UI::Button* _button = nullptr;
    FriendPanelAction _action = FriendPanelAction::OnClickBack;
    SharedLogic::Event<FriendPanelAction> OnFriendPanelActions;
    FriendPanelButton() = default;
    // Written by hand so that only the button pointer and the action are copied. The event starts
    // without subscribers and listener_ at 0, because those registrations belong to the source
    // object. Until RemapReferences has run, _button still points at the source's button.
    FriendPanelButton(const FriendPanelButton& other) : Behaviour(other), _button(other._button), _action(other._action) {}
    void Awake() override;
    // A copy listens to its own object's button.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(_button); }

private:
    int listener_ = 0;
};

// Holds widgets and their looks, but no friend records. The widget pointers may be null: the
// inline setters test them first and skip a widget that the layout lacks.
class FriendsPanelViewUI final : public Engine::Cloneable<FriendsPanelViewUI, UI::BaseViewUI> {
public:
    struct ButtonStateSettings {
        std::string _mainSprite;
        Mathf::Color _textColor{1, 1, 1, 1};
    };
    Engine::Vector3 _selectedFriendPanelOffset{};
    Collection::AppearanceAndHiding* _selectedFriendPanel = nullptr;
    Collection::AppearanceAndHiding* _completedInviteSentNotification = nullptr;
    Engine::GameObject* _selectedFriendCancelButton = nullptr;
    Engine::GameObject* _emptyListText = nullptr;
    Engine::GameObject* _loader = nullptr;
    Halvrek::UI::Text* _userIdText = nullptr;
    Halvrek::UI::InputField* _inputUserId = nullptr;
    IFriendsSwitcher* _friendsSwitcher = nullptr;
    Progression::RecycledCellList* _friendsScroller = nullptr;
    Progression::ICurrencyDisplayUI* _currencyDisplayUI = nullptr;
    Halvrek::UI::Image* _addButtonTargetGraphic = nullptr;
    Halvrek::UI::Text* _addButtonText = nullptr;
    Halvrek::UI::Text* _countFriends = nullptr;
    Halvrek::UI::Text* _countFriendsOnline = nullptr;
    // Two looks for the add button, for an empty and for a filled id field. A look that sets no
    // colour gets opaque white text.
    ButtonStateSettings _buttonEmptyInputFiels, _buttonFullInputFiels;
    Engine::GameObject* _notificationGO = nullptr;
    Engine::Animation* _notificationAnimation = nullptr;
    Halvrek::UI::Text* _notificationText = nullptr;
    std::vector<FriendPanelButton*> _friendPanelButtons;

    // SubscribeFriendsButtons finds this event and the next by name, so renaming either one breaks
    // that template for this view.
    SharedLogic::Event<FriendPanelAction> OnClickPanelButton;
    SharedLogic::Event<FriendTabType> OnClickTabButton;

    // A copy drives its own widgets.
    void RemapReferences(const Engine::CloneMap& map) override;
    void ShowNotification(const std::string& text);
    void HideNotification() {
        if (_notificationGO) _notificationGO->SetActive(false);
    }
    void ShowInviteSentNotification(std::function<void()> completeAction);
    void HideInviteSentNotification();
    void ShowSelectedFriendPanel(Engine::Transform* rootPos);
    void HideSelectedFriendPanel();
    [[nodiscard]] bool SelectedFriendPanelShown() const { return selectedShown_; }
    void SetActiveMissingFriendsMessageText(bool value) {
        if (_emptyListText) _emptyListText->SetActive(value);
    }
    void SetActiveLoader(bool value) {
        if (_loader) _loader->SetActive(value);
    }
    [[nodiscard]] std::string GetInputUserId() const;
    void SetInputUserId(const std::string& id) {
        if (_inputUserId) _inputUserId->SetText(id);
    }
    void SetCurrentUserId(const std::string& text) {
        if (_userIdText) _userIdText->text = text;
    }
    void UpdateCountFriendsAndOnline(int32_t countFriends, int32_t countOnline);
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyInputLook(const std::string& text);
    // Registrations and the running task that belong to one view instance. Both copy operations
    // deliberately copy nothing: a cloned view starts with no tokens, and an assigned one keeps
    // its own. Tokens taken over from the source would refer to subscriptions the copy never made.
    // Keeping them in a struct lets the view itself do without a handwritten copy constructor.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        std::vector<std::pair<FriendPanelButton*, SharedLogic::Event<FriendPanelAction>::Token>> buttons;
        std::optional<SharedLogic::Event<FriendTabType>::Token> tabs;
        int inputListener = 0;
        std::optional<Tasks::Task<void>> inviteSent;
    } run_;
    // Lies outside run_, so it is copied with the view, unlike the registrations.
    bool selectedShown_ = false;
};

// Plays three parts at once: mediator of the view, source of cells for the recycled list, and the
// friends panel as the lobby sees it.
class FriendsPanelMediatorUI final : public UI::BaseMediatorUI<FriendsPanelViewUI>,
                                     public Progression::IRecycledCellSource,
                                     public Client::Lobby::IFriendsPanel {
public:
    static constexpr const char* FriendItemUIKey = "UI/FriendItemUI";
    static constexpr const char* FriendsYourIdLocalizationKey = "Friends/YourId";
    static constexpr const char* ExistsFriendLocalizationKey = "Friends/ErrorAddFriend/ExistsFriend";
    static constexpr const char* ShareTitleLocalizationKey = "Friends/ShareInvite/Title";
    static constexpr const char* ShareSubjectLocalizationKey = "Friends/ShareInvite/Subject";
    static constexpr const char* ShareTextLocalizationKey = "Friends/ShareInvite/Text";
    // Ends in a slash, unlike the complete keys above, so it is a prefix to which a further part
    // must be added.
    static constexpr const char* FriendlyBattleErrorLocalizationKey = "Friends/ErrorFriendlyBattle/";
    static constexpr int32_t FriendlyBattleTimeout = 30;

    // Plain pointers that the mediator copies into s_ without taking ownership, so the objects
    // behind them must outlive it. All of them start as null and have to be filled in by whoever
    // builds the mediator.
    struct Services {
        IFriendsConductor* conductorUI = nullptr;
        FriendsDirector* friendsDirector = nullptr;
        IPlayerIdentity* playerData = nullptr;
        IFriendsPanelPlatform* platform = nullptr;
        IFriendlyBattleRooms* gameDirector = nullptr;
        Signals::SignalHub* signalBus = nullptr;
        // The row template (loaded by FriendItemUIKey).
        FriendPlayerItemUI* rowTemplate = nullptr;
    };

    FriendsPanelMediatorUI(FriendsPanelViewUI& view, Services services);
    ~FriendsPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Dispose() override;

    Tasks::Task<void> UpdateView();
    void SetFriendsSwitcher(const std::optional<Collection::TabStartup<FriendTabType>>& tabStartup);
    // The lobby's start-up names only the tab, which opens at once.
    void SetFriendsSwitcher(std::optional<Client::Lobby::TabStartup> tab) override;
    // A bare std::nullopt converts equally well to both optional overloads, so without this one
    // the call would be ambiguous. The empty optional is spelled out with its type to select the
    // Collection overload; passing std::nullopt on would call this method again without end.
    void SetFriendsSwitcher(std::nullopt_t) { SetFriendsSwitcher(std::optional<Collection::TabStartup<FriendTabType>>()); }
    void ShowBattleCancelledNotification(SharedLogic::Messages::CancelFriendlyBattleReason reason) override;
    void OnClickPanelButton(FriendPanelAction action);
    void OnClickTabButton(FriendTabType tab);
    void TapFriend(const std::shared_ptr<FriendData>& data);

    // Gives the live list and not a snapshot, so a caller that needs the rows across a rebuild
    // should copy the vector.
    [[nodiscard]] const std::vector<std::shared_ptr<FriendData>>& FriendsData() const { return friendsData; }
    // Can be null, as it is before a friend has been selected.
    [[nodiscard]] const std::shared_ptr<FriendData>& SelectedFriendData() const { return selectedFriendData; }
    [[nodiscard]] bool Busy() const;

    // IRecycledCellSource.
    int32_t GetNumberOfCells(Progression::RecycledCellList& list) override;
    float GetCellViewSize(Progression::RecycledCellList& list, int32_t dataIndex) override;
    Progression::RecycledCellView* GetCellView(Progression::RecycledCellList& list, int32_t dataIndex, int32_t cellIndex) override;

private:
    // The optional keeps the case of no states at all apart from states that were received but
    // list nobody.
    void RebuildRows(const std::optional<SharedLogic::Messages::FriendStates>& states);
    void UnregisterVisibleRows();
    void OnRowAction(PlayerAction action, const FriendData& data);
    // The record and the source are shared pointers taken by value, so both stay alive while the
    // operation is suspended, even if the list is rebuilt or the member source is replaced. The
    // operation can thus test the source it was started with and not a newer one.
    Tasks::Task<void> InviteToBattle(std::shared_ptr<FriendData> data, std::shared_ptr<Tasks::CancellationTokenSource> source);
    Tasks::Task<void> AddFriend(std::string id, std::shared_ptr<Tasks::CancellationTokenSource> source);
    Tasks::Task<void> RemoveSelected(std::shared_ptr<Tasks::CancellationTokenSource> source);
    Tasks::Task<void> Refresh(std::shared_ptr<Tasks::CancellationTokenSource> source);
    void Run(Tasks::Task<void> task);
    // A missing source counts as cancelled, so an operation without one stops. The null test comes
    // first and keeps the second half from dereferencing null. A live source gives false until its
    // cancellation is requested.
    [[nodiscard]] bool Cancelled(const std::shared_ptr<Tasks::CancellationTokenSource>& source) const {
        return !source || source->IsCancellationRequested();
    }

    Services s_;
    std::vector<std::shared_ptr<FriendData>> friendsData;
    // Shares ownership of the record, so a selected friend stays valid after leaving friendsData.
    // While both point to the same object, a change made in place shows through either.
    std::shared_ptr<FriendData> selectedFriendData;
    std::shared_ptr<Tasks::CancellationTokenSource> cancellationTokenSource;
    // A list, so that several operations, such as adding a friend and refreshing, can be held at
    // the same time.
    std::vector<Tasks::Task<void>> flows_;
    // Weak references instead of plain pointers, because row objects can be destroyed while they
    // are still listed here; Get must be checked before use.
    std::vector<Engine::Ref<FriendPlayerItemUI>> shownRows_;
    std::vector<Signals::SignalSubscription> subscriptions_;
    // Steps of the kind SubscribeFriendsButtons returns; they must run while this mediator still
    // exists.
    std::vector<std::function<void()>> unsubscribe_;
    bool disposed_ = false;
};

}  // namespace Halvrek::Client::Social
