#pragma once
// The names of the screens the lobby opens (see LobbyScreens.h): the set-up interfaces a screen's
// mediator implements and the empty tags of screens opened without set-up. A mediator's header
// includes only this: the registry and the conductor bring the screen stack's templates along.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "meta/model/shop/ShopItemCategory.h"
#include "platform/mathf/Vector.h"
#include "wire/messages/friends/CancelFriendlyBattleReason.h"

namespace Halvrek::SharedLogic::Messages {
class FriendlyBattleInvite;
class PlayerProfileData;
}  // namespace Halvrek::SharedLogic::Messages
namespace Halvrek::SharedLogic::Shop {
class PurchasableProduct;
}  // namespace Halvrek::SharedLogic::Shop
namespace Halvrek::SharedLogic::Source::RewardData {
class BaseReward;
struct RewardGroup;
}  // namespace Halvrek::SharedLogic::Source::RewardData
namespace Halvrek::Client {
struct OpenFriendlyBattleNetworkPanelSignal;
}  // namespace Halvrek::Client

namespace Halvrek::Client::Lobby {

// The same names as in LobbySignals.h.
using SharedLogic::Messages::FriendlyBattleInvite;
using RewardGroupData = SharedLogic::Source::RewardData::RewardGroup;
using BaseRewardData = SharedLogic::Source::RewardData::BaseReward;
using Client::OpenFriendlyBattleNetworkPanelSignal;
using PurchasableProduct = SharedLogic::Shop::PurchasableProduct;
using ShopItemCategory = SharedLogic::Shop::ShopItemCategory;

// The tab a switcher opens first, passed through unchanged.
struct TabStartup {
    int32_t tab = 0;
};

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

}  // namespace Halvrek::Client::Lobby
