#pragma once
// The signals the lobby's navigation answers, with the fields it reads. The application hub declares
// them; the lobby subscribes in its conductors' Initialize.
#include <optional>
#include <string>

#include "client/services/CardSignals.h"
#include "meta/model/rewards/RewardGroup.h"
#include "platform/mathf/Vector.h"
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/util/RewardIssueSignals.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"

namespace Halvrek::Client::Lobby {

using SharedLogic::Messages::FriendlyBattleInvite;
using RewardGroupData = SharedLogic::Source::RewardData::RewardGroup;

// Which navigation button was pressed.
enum class NavigationButtonType : int32_t { Back = 0, Home = 1 };

struct NavigationButtonClickSignal {
    int32_t clickType = 0;  // a NavigationButtonType; other values do nothing
};

// The chest opening screen's requests, shared with the screens that fire them.
using Client::OpenChestSignal;
using Client::ShowIssueAccessMapAnimationSignal;
using Client::ShowIssueAccessToQuestsAnimationSignal;
using Client::ShowIssueCardAnimationSignal;
using Client::ShowIssueEmojiAnimationSignal;
using Client::ShowIssueRuneAnimationSignal;
using BaseRewardData = SharedLogic::Source::RewardData::BaseReward;

using Client::OpenCardInfoSignal;

struct OpenFriendlyBattleNetworkPanelSignal {
    FriendlyBattleInvite invite;
};
struct OpenFriendlyBattleRequestPopupFromNotification {
    std::optional<FriendlyBattleInvite> invite;
};
// Fieldless signals the shell already declares.
using Client::OpenFriendlyInvitesFromNotification;
using Client::OpenNetworkPanelSignal;

// The main lobby's signals with the fields it reads.
struct PlayButtonAnimationSignal {
    bool status = false;
};
struct RewardForDataWipeReceivedSignal {
    int32_t GemReward = 0;
    int32_t Trophies = 0;
};
struct PlayCurrencySpendAnimationSignal {
    SharedLogic::Shop::CurrencyType currencyType = SharedLogic::Shop::CurrencyType::Gold;
    int32_t amount = 0;
};
using Client::PlayCurrencyGainAnimationSignal;

struct OpenInformerPanelSignal {
    std::string Code;
    Mathf::Vector3 Position;
};

}  // namespace Halvrek::Client::Lobby
