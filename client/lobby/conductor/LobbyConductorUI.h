/*
 * Turns requests to show a lobby screen into operations on a screen stack. A request names its
 * screen by type; Open passes that name, the conductor itself and the set-up to LobbyScreens,
 * which calls back into the conductor with the mediator type registered for it. InStack and
 * FindActive search the stack kept by the ConductorUI base, using the same names. The two
 * conductors derive from that base separately, so a search in one does not see the other's
 * screens.
 */
#pragma once
// The lobby scene's navigation: the screen stack of the lobby layer (sort order 0) and its start-up
// sequence of popups, and the overlay layer above it (sort order 75) for the lobby tutorial and the
// informer. Every lobby screen is opened through these. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyScreens.h"
#include "client/lobby/conductor/LobbySignals.h"
#include "client/lobby/conductor/LobbyServices.h"
#include "client/services/MetaServicePorts.h"

namespace Halvrek::Client::Lobby {

// The conductor keeps a copy of these plain pointers in services_, so the services must outlive
// it. Each defaults to null; Open treats null screens like a name with no registered screen.
struct LobbyConductorServices {
    ITutorialDirector* tutorialDirector = nullptr;
    ILobbyEntryDirector* lobbyEntryDirector = nullptr;
    Services::IMetaModelFeed* metaModelDirector = nullptr;
    Services::IMetaSignalPort* metaSignals = nullptr;
    IFriendlyBattleRooms* friendlyBattles = nullptr;
    IShopAvailability* shopDirector = nullptr;
    IReleaseVersionSource* settingsProvider = nullptr;
    IDailyLoginRewards* dailyLoginDirector = nullptr;
    const LobbyScreens* screens = nullptr;
};

class LobbyConductorUI : public UI::ConductorUI {
public:
    static constexpr int SortOrder = 0;

    LobbyConductorUI(UI::DirectorUI& directorUI, Engine::Transform* sceneRoot, Signals::SignalHub& signalBus,
                     UI::IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop, LobbyConductorServices services);
    ~LobbyConductorUI() override;

    virtual void Initialize();
    // Also lets go of the free screens it keeps and of its subscriptions.
    void Dispose() override;

    // Navigation.
    void OpenMainPanel();
    void FirstOpenMainPanel();
    void OpenNetworkPanel();
    void FirstOpenNetworkPanel();
    void OpenNetworkPanelFriendlyBattle(const OpenFriendlyBattleNetworkPanelSignal& signal);
    void OpenNetworkPanelFriendlyBattle(int32_t timeoutSeconds, const SharedLogic::Messages::PlayerProfileData& profile);
    void OpenTutorialRewardPanel(std::function<void()> acceptedAction);
    bool OpenWhatsNewModal();
    void CloseWhatsNewModal(const std::string& releaseVersion);
    void OpenConsolationPrizePanel();
    void OpenDiscordInvitationPanel();
    void OpenDailyLoginRewardsPanel();
    void OpenPrivacyPolicyPanel(std::function<void()> acceptedAction);
    void OpenCollectPanel(std::optional<std::string> targetCardCode, int32_t sortingIndex, std::optional<TabStartup> tab);
    void OpenTrophyRoadPanel();
    void OpenProfilePanel();
    void OpenRemotePlayerProfilePanel(const std::string& userId);
    void OpenOptionPanel();
    void OpenAvatarChangePanel();
    void OpenPopoutPanel();
    void OpenPopupPanel();
    void OpenConfirmationPanel();
    void OpenLeaderboardPanel();
    void OpenDataWipePopupRewardPanel();
    void OpenBattleHistoryPanel();
    void OpenFriendsPanel(std::optional<TabStartup> tab);
    void OpenFriendsInvitesPanel(bool insteadTop, std::optional<TabStartup> tab);
    void OpenFriendlyBattleRequestPopupPanel(const std::optional<FriendlyBattleInvite>& invite);
    void OpenEmojiPanel(std::optional<TabStartup> tab);
    void OpenConfirmationCollectionPanel(std::function<void(bool)> result, const ConfirmationConfig& config);
    void OpenMessageBoxPanel(const std::optional<ConfirmationConfig>& config);
    // Leaving the argument out passes an engaged optional holding an empty list, which is not the
    // same value as std::nullopt: has_value() is true for it.
    void OpenBattleVariantsPanel(std::optional<std::vector<int32_t>> battleModes = std::vector<int32_t>{});
    std::shared_ptr<IMediatorUI> OpenShopPanel(ShopItemCategory category);
    void OpenBattlePassPanel();
    void OpenQuestPanel(std::optional<std::string> targetQuestCode);
    void OpenChestPanel(const OpenChestSignal& signal);
    void ShowIssueRewardAnimation(const BaseRewardData& reward);
    void OpenCardInfoPanel(const OpenCardInfoSignal& signal);
    // Stacked form: on confirm the top panel closes, then the callback gets the product.
    void OpenPurchaseConfirmDialog(const PurchasableProduct& product, std::optional<std::string> picture,
                                   std::function<void(const PurchasableProduct&)> onConfirm);
    // Free forms: the dialog is disposed once the result is known.
    Tasks::Task<std::optional<PurchasableProduct>> OpenPurchaseConfirmDialog(const PurchasableProduct& product,
                                                                             std::optional<std::string> picture);
    Tasks::Task<std::optional<PurchasableProduct>> OpenPurchaseConfirmAsDefaultView(const PurchasableProduct& product);

    // Whether a screen of that name is anywhere in the stack.
    template <class TName>
    [[nodiscard]] bool InStack() const {
        // Hidden screens count too, as IsActive is not asked. A null panel needs no check, since
        // dynamic_cast of null gives null. Register lets a mediator stand behind an empty tag
        // without deriving from it, and such a screen is not found by that tag.
        for (const UI::PanelState& state : PanelStates())
            if (dynamic_cast<TName*>(state.panel.get())) return true;
        return false;
    }
    template <class TName>
    [[nodiscard]] std::shared_ptr<IMediatorUI> FindActive() const {
        // Walks from the back, so the latest active match wins. With an active shop, a hidden shop
        // and an active main panel, in that order, a search for IShopPanel passes the last two and
        // returns the first. The null check must come before IsActive, which is called through the
        // pointer.
        for (auto it = PanelStates().rbegin(); it != PanelStates().rend(); ++it)
            if (it->panel && it->panel->IsActive() && dynamic_cast<TName*>(it->panel.get())) return it->panel;
        return nullptr;
    }
    template <class TName>
    std::shared_ptr<IMediatorUI> Open(OpenWay way, std::function<void(TName&)> setup = {}) {
        // Callers must expect null. A set-up given for an empty tag is dropped, because
        // LobbyScreens forwards it only for polymorphic names; a screen that needs set-up has to
        // be named by an interface.
        return services_.screens ? services_.screens->Open<TName>(*this, way, std::move(setup)) : nullptr;
    }

private:
    void OnNavigationButtonClick(const NavigationButtonClickSignal& signal);
    [[nodiscard]] SharedLogic::MetaModels::MetaModel* Model() const;

    Signals::SignalHub& signalBus_;
    Tasks::FrameLoop& loop_;
    LobbyConductorServices services_;
    // Shared ownership keeps a free screen alive while its entry is here, even when nobody else
    // holds it.
    std::vector<std::shared_ptr<IMediatorUI>> keptFreePanels_;
    std::vector<Signals::SignalSubscription> subscriptions_;
    // Being shared, the flag can outlive the conductor: a callback holding its own copy of the
    // pointer can still read it when the conductor's members are gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Takes the screens by reference, so unlike LobbyConductorUI it cannot be built without them, and
// they must outlive it.
class TopLobbyConductorUI : public UI::ConductorUI {
public:
    static constexpr int SortOrder = 75;

    TopLobbyConductorUI(UI::DirectorUI& directorUI, Engine::Transform* sceneRoot, Signals::SignalHub& signalBus,
                        UI::IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop, const LobbyScreens& screens);

    virtual void Initialize();
    void OpenTutorialPanel();
    // Passes no screen name, so the base stack decides what closes; nothing here checks that it is
    // the tutorial.
    void CloseTutorialPanel() { ClosePanel(); }
    void OpenInformerPanel(const OpenInformerPanelSignal& signal);

private:
    Signals::SignalHub& signalBus_;
    const LobbyScreens& screens_;
    Signals::SignalSubscription informer_;
};

}  // namespace Halvrek::Client::Lobby
