/*
 * Declares a view that turns its widgets' clicks into two events, and a mediator that answers
 * them, loads the requests and serves them to the list as its cell source. The view makes no
 * decisions of its own. The mediator must be initialized before it is shown, and it shares one
 * cancellation source among its running tasks.
 */
#pragma once
// The Invites tab of the friends screens: the friend requests other players sent, each with accept and
// reject buttons, the player's gold and gems, and the switch back to the friend list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/social/friends/FriendsPanelMediatorUI.h"

namespace Halvrek::Client::Social {

class FriendsInvitesPanelViewUI final : public Engine::Cloneable<FriendsInvitesPanelViewUI, UI::BaseViewUI> {
public:
    // Any of these may be left null; the code checks before it uses them.
    IFriendsSwitcher* _friendsSwitcher = nullptr;
    Progression::RecycledCellList* _friendsScroller = nullptr;
    Progression::ICurrencyDisplayUI* _currencyDisplayUI = nullptr;
    Engine::GameObject* _emptyListText = nullptr;
    Engine::GameObject* _loader = nullptr;
    std::vector<FriendPanelButton*> _friendPanelButtons;

    SharedLogic::Event<FriendPanelAction> OnClickPanelButton;
    SharedLogic::Event<FriendTabType> OnClickTabButton;

    // A copy drives its own widgets.
    void RemapReferences(const Engine::CloneMap& map) override;
    void SetActiveMissingFriendsMessageText(bool value) {
        if (_emptyListText) _emptyListText->SetActive(value);
    }
    void SetActiveLoader(bool value) {
        if (_loader) _loader->SetActive(value);
    }
    void Start() override;
    void OnDestroy() override;

private:
    // Copying deliberately carries nothing over. A cloned view starts without subscriptions, and
    // so its OnDestroy cannot remove those of the view it was copied from.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        std::vector<std::pair<FriendPanelButton*, SharedLogic::Event<FriendPanelAction>::Token>> buttons;
        std::optional<SharedLogic::Event<FriendTabType>::Token> tabs;
    } run_;
};

class FriendsInvitesPanelMediatorUI final : public UI::BaseMediatorUI<FriendsInvitesPanelViewUI>,
                                            public Progression::IRecycledCellSource,
                                            public Client::Lobby::IFriendsInvitesPanel {
public:
    static constexpr const char* FriendItemUIKey = "UI/FriendItemUI";
    // Rows here have one height whatever their index.
    static constexpr float RowHeight = 82;

    // None of these are owned. The first three are used without a null check and must be set;
    // without rowTemplate the list gets no cells.
    struct Services {
        IFriendsConductor* conductorUI = nullptr;
        FriendsDirector* friendsDirector = nullptr;
        IFriendsPanelPlatform* platform = nullptr;
        FriendPlayerItemUI* rowTemplate = nullptr;  // loaded by FriendItemUIKey
    };

    FriendsInvitesPanelMediatorUI(FriendsInvitesPanelViewUI& view, Services services);
    ~FriendsInvitesPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Dispose() override;
    void SetFriendsInvitesSwitcher(const std::optional<Collection::TabStartup<FriendTabType>>& tabStartup);
    // The lobby's start-up names only the tab, which opens at once.
    void SetFriendsInvitesSwitcher(std::optional<Client::Lobby::TabStartup> tab) override;
    // A bare std::nullopt converts equally well to both optional types above, so the call would be
    // ambiguous without this exact match.
    void SetFriendsInvitesSwitcher(std::nullopt_t) { SetFriendsInvitesSwitcher(std::optional<Collection::TabStartup<FriendTabType>>()); }
    Tasks::Task<void> UpdateView();
    void OnClickPanelButton(FriendPanelAction action);
    void OnClickTabButton(FriendTabType tab);
    void ProceedFriendAction(PlayerAction action, const FriendData& row);

    [[nodiscard]] const std::vector<std::shared_ptr<FriendData>>& InvitesData() const { return invitesData; }

    int32_t GetNumberOfCells(Progression::RecycledCellList&) override { return static_cast<int32_t>(invitesData.size()); }
    float GetCellViewSize(Progression::RecycledCellList&, int32_t) override { return RowHeight; }
    Progression::RecycledCellView* GetCellView(Progression::RecycledCellList& list, int32_t dataIndex, int32_t cellIndex) override;

private:
    void UpdateInvitesData(const std::optional<SharedLogic::Messages::FriendInvites>& requests);
    Tasks::Task<void> Refresh(std::shared_ptr<Tasks::CancellationTokenSource> source);
    Tasks::Task<void> Accept(std::string userId, bool accept, std::shared_ptr<Tasks::CancellationTokenSource> source);
    void Run(Tasks::Task<void> task);
    [[nodiscard]] FriendPlayerItemUI* RowViewOf(const std::string& userId) const;

    Services s_;
    // In display order: the list's dataIndex is an index into this vector.
    std::vector<std::shared_ptr<FriendData>> invitesData;
    // Made in Initialize, then cancelled and released in Dispose.
    std::shared_ptr<Tasks::CancellationTokenSource> cancellationTokenSource;
    // Tasks that had not finished when Run received them.
    std::vector<Tasks::Task<void>> flows_;
    // Row views handed out so far, without duplicates. Some may be inactive or already destroyed,
    // hence the Ref.
    std::vector<Engine::Ref<FriendPlayerItemUI>> shownRows_;
    // Undo steps, run once by Dispose or else by the destructor.
    std::vector<std::function<void()>> unsubscribe_;
    bool disposed_ = false;
};

}  // namespace Halvrek::Client::Social
