// The lobby's screen set, second half: compiled once for the lobby's test program.
#include "tests/client/lobby/LobbyScreenSet.h"

namespace Halvrek::Client::Lobby::Testing {

// Runs after AddFirstHalf, from the constructor, and adds 14 pairs as that one does. A pair
// belongs in one half or the other, not both, because the constructor calls the two in turn and
// would add it twice. The panels here are given by interface-style types, their mediators by
// concrete ones.
void LobbyScreenSet::AddSecondHalf() {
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
