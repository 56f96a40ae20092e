// The lobby's screen set, compiled once for the lobby's test program.
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing {

// Each call ties a panel type to the mediator that runs it, 28 pairs in all, and both types are
// fixed at compile time. Nothing here looks panels up by name, so a new screen needs a line of its
// own to be in the set. The pairs are added in the order written.
LobbyScreenSet::LobbyScreenSet() {
    Add<MainLobbyPanel, MainLobbyPanelMediatorUI>();
    Add<LoadingLobbyPanel, LoadingLobbyPanelMediatorUI>();
    Add<PopoutLobbyPanel, PopoutLobbyPanelMediatorUI>();
    Add<PopupLobbyPanel, PopupLobbyPanelMediatorUI>();
    Add<BattleHistoryPanel, BattleHistoryPanelMediatorUI>();
    Add<ConsolationPrizeLobbyPanel, ConsolationPrizeLobbyPanelMediatorUI>();
    Add<DiscordInvitationLobbyPanel, DiscordInvitationLobbyPanelMediatorUI>();
    Add<TutorialLobbyPanel, TutorialLobbyPanelMediatorUI>();
    Add<DailyLoginRewardsPanel, DailyLoginRewardsPanelMediatorUI>();
    Add<TrophyRoadLobbyPanel, TrophyRoadLobbyPanelMediatorUI>();
    Add<OptionsLobbyPanel, OptionsLobbyPanelMediatorUI>();
    Add<LeaderboardLobbyPanel, LeaderboardLobbyPanelMediatorUI>();
    Add<WarPassLobbyPanel, WarPassLobbyPanelMediatorUI>();
    Add<DataWipePopupLobbyPanel, DataWipePopupLobbyPanelMediatorUI>();
    // From here on the first argument carries an interface-style name while the mediator is a
    // concrete class. It has to be exactly the type the panel is registered under, since a
    // template argument is never converted to a base or derived type.
    Add<INetworkLobbyPanel, NetworkLobbyPanelMediatorUI>();
    Add<IPrivacyPolicyPanel, PrivacyPolicyPanelMediatorUI>();
    Add<IWhatsNewPanel, WhatsNewPanelMediatorUI>();
    Add<IShopPanel, ShopPanelMediatorUI>();
    Add<IFriendsPanel, FriendsPanelMediatorUI>();
    Add<IFriendsInvitesPanel, FriendsInvitesPanelMediatorUI>();
    Add<IFriendlyBattleRequestPopupPanel, FriendlyBattleRequestPopupPanelMediatorUI>();
    Add<ICollectionLobbyPanel, CollectionLobbyPanelMediatorUI>();
    Add<IQuestLobbyPanel, QuestLobbyPanelMediatorUI>();
    Add<IBattleVariantsLobbyPanel, BattleVariantsLobbyPanelMediatorUI>();
    Add<ITutorialRewardLobbyPanel, TutorialRewardLobbyPanelMediatorUI>();
    Add<IShopBuyConfirmationPanel, ShopBuyConfirmationPanelMediatorUI>();
    Add<IOpenChestLobbyPanel, OpenChestLobbyPanelMediatorUI>();
    Add<IInformerLobbyPanel, InformerLobbyPanelMediatorUI>();
}

}  // namespace Halvrek::Client::Lobby::Testing
