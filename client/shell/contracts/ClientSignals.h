#pragma once
// The signal types the installers declare whose sender and receiver sit in libraries that do not see
// each other (the record lives here, below both), and the fieldless ones whose subsystems have no
// fields for them yet. A signal that one subsystem owns is declared with that subsystem's record
// (lobby, screens, connection, integrations); the shell's own records (scene flow, loading,
// settings, graphics) come from their services' headers.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "client/shell/util/CardSignals.h"
#include "client/shell/util/AdsSignals.h"
#include "client/shell/util/CollectionTutorialSignals.h"
#include "client/shell/util/CurrencySpendSignals.h"
#include "client/shell/util/RewardIssueSignals.h"
#include "client/shell/settings/SettingsSignals.h"
#include "client/shell/util/MatchSearchSignals.h"
#include "client/shell/util/ShellSignals.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/shop/CurrencyType.h"
#include "meta/model/shop/PaymentData.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/rules/settings/progression/BattleReward.h"
#include "platform/mathf/Vector.h"
#include "wire/messages/account/UserData.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"

namespace Halvrek::Client {

struct OpenBundleRewardSignal {};
struct CurrentBattleVariantChangedSignal {
    bool InBackgroundChanged = false;
};
struct BattleVariantUnlockedSignal {};
struct BattleRewardReleaseSignal {
    SharedLogic::GameSettingsModels::BattleReward Reward;
};
struct WipePlayerPrefsRequired {};
struct WipeQuestsSignal {};
struct QuestsUnlockedSignal {};
struct ActiveQuestsUpdateSignal {};
struct OnCurrencyAccrualSignal {
    SharedLogic::Shop::CurrencyType CType{};
    int32_t Amount = 0;
    SharedLogic::MetaModels::Commands::RewardSource Source{};
};
struct GameConnectionErrorSignal {};
struct CommandsApprovedRequestProblemSignal {};
struct TrophyRoadLevelUpSignal {
    int32_t Level = 0;
};
struct TrophyRoadStepReachedSignal {
    int32_t Step = 0;
};
struct TrophyRoadRewardUnlockSignal {
    int32_t ArenaLevel = 0;
    int32_t RewardIndex = 0;
};
struct OnSeasonStartedSignal {
    int32_t SeasonId = 0;
};
struct OnWarPassLevelUnlockSignal {
    int32_t SeasonId = 0;
    int32_t RewardId = 0;  // the unlocked level
};
struct OnTokensAddedSignal {
    int32_t SeasonId = 0;
    int32_t Amount = 0;
};
struct PlayerEmojiSignal {
    std::string Code;
    int32_t PlayerIndexInvoker = 0;
    int32_t LocalPlayerIndex = 0;
};
struct StartCardUpgradeSignal {};
// Switches the main lobby's play button highlight.
struct HighlightPlayButton {
    bool status = false;
};
struct OnVirtualCurrencyPaymentSignal {
    SharedLogic::Shop::PaymentData paymentData;
};
struct FinishBattleAnalyticsSignal {
    std::string battleId;
    std::string battleOutcome;  // "Win", "Lose" or "Draw"
    int32_t trophyRoadStep = 0;
    SharedLogic::GameSettingsModels::BattleReward reward;
    int32_t duration = 0;  // seconds
    bool isWin = false;
};
struct StartBattleAnalyticsSignal {
    std::string battleId;
    int32_t enemyTrophy = 0;
    std::string location;
};
struct OpenFriendlyInvitesFromNotification {};
struct OpenFriendlyBattleNetworkPanelSignal {
    SharedLogic::Messages::FriendlyBattleInvite invite;
};
struct RefreshFriendsListSignal {};
struct AllClientsReadySignal {};
struct OnBuyAutoBattlesInBattles {};
struct FriendsCountChangedSignal {
    int32_t count = 0;
};
struct PlayCurrencyGainAnimationSignal {
    SharedLogic::Shop::CurrencyType currencyType = SharedLogic::Shop::CurrencyType::Gold;
    Mathf::Vector3 startPos;
    int32_t amount = 0;
    float delay = 0;
};
struct PlayCurrencySpendAnimationSignal {
    SharedLogic::Shop::CurrencyType currencyType = SharedLogic::Shop::CurrencyType::Gold;
    int32_t amount = 0;
};
struct PlayerDataUpdatedSignal {
    SharedLogic::Messages::UserData userData;
};
struct NeedUploadDecksStateSnapshotSignal {};
struct OnFlagCapturedSignal {
    int32_t flagId = 0;
    int32_t ownerId = -1;  // -1: no owner
    int32_t localPlayerId = 0;
};
struct CardUpgradeSignal {
    std::string CardCode;  // set after construction
};
struct QuestsProceedSignal {};
struct OnSquadDefeatSignal {
    std::string Code;  // squad code
    bool IsLocalPlayerSquad = false;
};
struct OnLocalPlayerInitSignal {};
struct OnUnitDefeatSignal {
    std::string Code;  // card code of the unit's squad
    bool IsLocalPlayerUnit = false;
};
struct OnApplyCardLocalPlayerSignal {
    std::string Code;
};
struct UserAuthenticationChangedSignal {};
struct ProductBoughtSignal {
    SharedLogic::Shop::PurchasableProduct PurchasableProduct;
};
struct StartStepLobbyTutorialSignal {
    std::string Code;
    bool FadeScreen = false;
    bool DisableLockActions = false;
    std::string CardCode;
};
struct FinishStepLobbyTutorialSignal {};
struct OnTapLobbyTutorialSignal {};
struct OnClickButtonLobbyTutorialSignal {};
struct LockCollectionHorizontalLayoutGroupSignal {
    bool Status = false;
};
struct OnClickOpenCollectionSignal {};
struct OnClickPathToOptionsSignal {};
struct OnClickPlaySignal {};
struct OnClickProfileSignal {};
struct OnClickOpenBattlePassSignal {};
struct OnClickOpenFriendsSignal {};
struct OnClickCardPerkSignal {};
struct OnClickDailyRewardSignal {};
struct OnQuestStateChangedSignal {
    std::string QuestCode;
};
struct OnAddCardCopiesSignal {
    std::string CardCode;
};
// An analytics event under a name of its own, with text parameters (none: the event alone).
struct CustomAnalyticSignal {
    std::string Key;
    std::map<std::string, std::string> Data;
};
struct CardUpgradeAnalyticSignal {
    CardUpgradeAnalyticSignal() = default;
    CardUpgradeAnalyticSignal(std::string code, int32_t level) : cardCode(std::move(code)), cardLevel(level) {}
    std::string cardCode;
    int32_t cardLevel = 0;
};
// A card the player did not have yet: its code, the copies it came with and its rarity's name.
struct CardUnlockAnalyticSignal {
    std::string CardCode;
    int32_t Amount = 0;
    std::string Rarity;
};
// A reward the player claimed.
struct ClaimRewardAnalyticSignal {
    SharedLogic::Source::RewardData::BaseReward Reward;
};
struct CardAddCopiesSignal {
    std::string Code;
    int32_t Count = 0;
};
struct LocationUnlockedSignal {
    std::string Code;
};
struct RewardForCompleteTutorialReceivedSignal {};
struct TutorialStepCompletedSignal {
    int32_t Step = 0;
};
struct RewardForDataWipeReceivedSignal {
    int32_t GemReward = 0;
    int32_t Trophies = 0;
};
struct UpdateActivePanelUISignal {};
struct OpenNetworkPanelSignal {};
struct CloseResultsBattlePanelSignal {};
struct OnLobbyMainPanelLoadedSignal {};
struct OnBattleResultsPanelLoadedSignal {};
struct ToLobbySignal {};
struct UpdateArmyBotControlSignal {
    bool Status = false;
};
struct UpdateBattleSpeedSignal {
    int32_t BattleSpeed = 1;  // the battle speed value: 1, 2 or 3
};
struct DisconnectMetaHubSignal {};
struct FakeReloadMetaModel {};
struct CloseWarPassPanelSignal {};
struct CloseTrophyRoadPanelSignal {};

} // namespace Halvrek::Client
