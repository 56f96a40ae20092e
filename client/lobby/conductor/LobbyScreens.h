#pragma once
// The screens the lobby opens, its own and those of other subsystems. Each is named by the interface
// of the set-up calls the lobby makes on it (an empty tag for a screen opened without set-up); the
// lobby scope registers which mediator type stands behind each name, and the conductor opens that
// type through its screen stack. A name with no registered screen opens nothing. Naming screens this
// way keeps the conductor free of the mediators' own dependencies (several of them use it).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "client/lobby/conductor/LobbySignals.h"
#include "client/ui/ConductorUI.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "platform/tasks/Task.h"
#include "wire/messages/friends/CancelFriendlyBattleReason.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::Client::Lobby {

using UI::IMediatorUI;
using PurchasableProduct = SharedLogic::Shop::PurchasableProduct;
using ShopItemCategory = SharedLogic::Shop::ShopItemCategory;

// The tab a switcher opens first, passed through unchanged.
struct TabStartup {
    int32_t tab = 0;
};

// How a screen enters the stack (see ConductorUI).
enum class OpenWay { OnTop, HideAll, InsteadTop, Free };

// ---- the lobby's own screens ----
class INetworkLobbyPanel {
public:
    virtual ~INetworkLobbyPanel() = default;
    virtual void SetSearchTimeout(int32_t seconds) = 0;
    virtual void SetFriendlyBattlePanel(const SharedLogic::Messages::PlayerProfileData& profileData) = 0;
    virtual void SetFriendlyBattlePanel(const OpenFriendlyBattleNetworkPanelSignal& signal) = 0;
    // Cancels the search; permissionToRevoke also revokes a friendly invitation this player sent.
    virtual void CancelMatchSearch(bool permissionToRevoke) = 0;
};
class IBattleVariantsLobbyPanel {
public:
    virtual ~IBattleVariantsLobbyPanel() = default;
    virtual void SetHighlightBattleVariants(std::vector<int32_t> battleModes) = 0;
};
class ITutorialRewardLobbyPanel {
public:
    virtual ~ITutorialRewardLobbyPanel() = default;
    virtual void SetAcceptedAction(std::function<void()> acceptedAction) = 0;
};
struct MainLobbyPanel {};
struct LoadingLobbyPanel {};
struct PopoutLobbyPanel {};
struct PopupLobbyPanel {};
struct BattleHistoryPanel {};
struct ConsolationPrizeLobbyPanel {};
struct DiscordInvitationLobbyPanel {};
struct TutorialLobbyPanel {};

// ---- screens of other subsystems with set-up calls ----
class ICollectionLobbyPanel {
public:
    virtual ~ICollectionLobbyPanel() = default;
    virtual void SetSortingType(int32_t sortingIndex) = 0;  // -1 keeps the saved sorting
    virtual void SetTargetCardCode(std::optional<std::string> code) = 0;
    virtual void SetCollectionSwitcher(std::optional<TabStartup> tab) = 0;
};
class IProfileLobbyPanel {
public:
    virtual ~IProfileLobbyPanel() = default;
    virtual void ShowLocalPlayer() = 0;
    // The profile loads by itself; the screen is open before the answer comes.
    virtual void ShowRemotePlayer(const std::string& userId) = 0;
};
class IPrivacyPolicyPanel {
public:
    virtual ~IPrivacyPolicyPanel() = default;
    virtual void SetAcceptedAction(std::function<void()> acceptedAction) = 0;
};
class IWhatsNewPanel {
public:
    virtual ~IWhatsNewPanel() = default;
    virtual void InitViewPanel(std::string header, std::string description, std::function<void()> buttonAction) = 0;
};
class IShopPanel {
public:
    virtual ~IShopPanel() = default;
    virtual void SetStartPage(ShopItemCategory page) = 0;
};
class IQuestLobbyPanel {
public:
    virtual ~IQuestLobbyPanel() = default;
    virtual void SetTargetQuestCode(std::optional<std::string> code) = 0;
};
class IFriendsPanel {
public:
    virtual ~IFriendsPanel() = default;
    virtual void SetFriendsSwitcher(std::optional<TabStartup> tab) = 0;
    virtual void ShowBattleCancelledNotification(SharedLogic::Messages::CancelFriendlyBattleReason reason) = 0;
};
class IFriendsInvitesPanel {
public:
    virtual ~IFriendsInvitesPanel() = default;
    virtual void SetFriendsInvitesSwitcher(std::optional<TabStartup> tab) = 0;
};
class IFriendlyBattleRequestPopupPanel {
public:
    virtual ~IFriendlyBattleRequestPopupPanel() = default;
    virtual void SetupPanel(const FriendlyBattleInvite& invite) = 0;
};
class IEmojiPanel {
public:
    virtual ~IEmojiPanel() = default;
    virtual void SetCollectionSwitcher(std::optional<TabStartup> tab) = 0;
};
// The yes/no dialog and the message box; their configuration records pass through.
struct ConfirmationConfig {
    std::string header, message, confirmText, cancelText;
};
class IConfirmationCollectionPanel {
public:
    virtual ~IConfirmationCollectionPanel() = default;
    virtual void SetConfirmAction(std::function<void(bool)> confirmAction) = 0;
    virtual void OverrideConfirmationPanel(const ConfirmationConfig& config) = 0;
};
class IMessageBoxPanel {
public:
    virtual ~IMessageBoxPanel() = default;
    virtual void OverrideConfirmationPanel(const ConfirmationConfig& config) = 0;
};
class IOpenChestLobbyPanel {
public:
    virtual ~IOpenChestLobbyPanel() = default;
    virtual void Show(const std::optional<RewardGroupData>& rewardGroup, bool hideHeader) = 0;
    virtual void Show(const BaseRewardData& reward, bool autoHideInEnd) = 0;
};
class ICardInfoLobbyPanel {
public:
    virtual ~ICardInfoLobbyPanel() = default;
    virtual void UpdatePanel(const std::string& card) = 0;
};
class IShopBuyConfirmationPanel {
public:
    virtual ~IShopBuyConfirmationPanel() = default;
    // The answer is the product when the player buys, none when the dialog is closed.
    virtual void InitConfirmPurchase(const PurchasableProduct& product, std::optional<std::string> picture,
                                     std::function<void(std::optional<PurchasableProduct>)> answer) = 0;
    // The choice gets the product when the player buys, none when the dialog is closed.
    virtual void InitPurchaseAsDefaultItemView(const PurchasableProduct& product,
                                               std::function<void(std::optional<PurchasableProduct>)> choice) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
};
class IInformerLobbyPanel {
public:
    virtual ~IInformerLobbyPanel() = default;
    virtual void UpdatePanel(const std::string& code, Mathf::Vector3 position) = 0;
};

// ---- screens opened without set-up ----
struct DailyLoginRewardsPanel {};
struct TrophyRoadLobbyPanel {};
struct OptionsLobbyPanel {};
struct ChangeAvatarLobbyPanel {};
struct LeaderboardLobbyPanel {};
struct DataWipePopupLobbyPanel {};
struct ConfirmationLobbyPanel {};
struct WarPassLobbyPanel {};

// Which mediator stands behind each screen name.
class LobbyScreens {
public:
    using Opener = std::function<std::shared_ptr<IMediatorUI>(UI::ConductorUI&, OpenWay, std::function<void(IMediatorUI&)>)>;

    template <class TName, class TMediator>
    LobbyScreens& Register() {
        static_assert(!std::is_polymorphic_v<TName> || std::is_base_of_v<TName, TMediator>,
                      "the mediator must implement the screen's set-up interface");
        openers_[typeid(TName)] = [](UI::ConductorUI& conductor, OpenWay way,
                                     std::function<void(IMediatorUI&)> setup) -> std::shared_ptr<IMediatorUI> {
            UI::ConductorUI::Init<TMediator> init;
            if (setup) init = [setup](TMediator& m) { setup(m); };
            switch (way) {
            case OpenWay::OnTop: return conductor.OpenPanelOnTop<TMediator>(std::move(init));
            case OpenWay::HideAll: return conductor.OpenPanelHideAll<TMediator>(std::move(init));
            case OpenWay::InsteadTop: return conductor.OpenPanelInsteadTop<TMediator>(std::move(init));
            case OpenWay::Free: return conductor.OpenPanel<TMediator>(std::move(init));
            }
            return nullptr;
        };
        return *this;
    }

    // Opens the screen of that name; the set-up runs before Show. None when nothing is registered
    // or the screen cannot be created.
    template <class TName>
    std::shared_ptr<IMediatorUI> Open(UI::ConductorUI& conductor, OpenWay way,
                                      std::function<void(TName&)> setup = {}) const {
        const auto it = openers_.find(typeid(TName));
        if (it == openers_.end()) return nullptr;
        std::function<void(IMediatorUI&)> erased;
        if constexpr (std::is_polymorphic_v<TName>) {
            if (setup)
                erased = [setup](IMediatorUI& m) {
                    if (auto* typed = dynamic_cast<TName*>(&m)) setup(*typed);
                };
        }
        return it->second(conductor, way, std::move(erased));
    }
    template <class TName>
    [[nodiscard]] bool Has() const {
        return openers_.contains(typeid(TName));
    }

private:
    std::map<std::type_index, Opener> openers_;
};

// The typed face of a foreign screen that was opened.
template <class TName>
[[nodiscard]] TName* As(const std::shared_ptr<IMediatorUI>& panel) {
    return dynamic_cast<TName*>(panel.get());
}

}  // namespace Halvrek::Client::Lobby
