#pragma once
// The signals the lobby's navigation answers, with the fields it reads. The application hub declares
// them; the lobby subscribes in its conductors' Initialize.
#include <optional>
#include <string>

#include "client/services/CardSignals.h"
#include "meta/model/rewards/RewardGroup.h"
#include "platform/mathf/Vector.h"
#include "client/shell/composition/ClientSignals.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"

namespace Halvrek::Client::Lobby {

using SharedLogic::Messages::FriendlyBattleInvite;
using RewardGroupData = SharedLogic::Source::RewardData::RewardGroup;

// Which navigation button was pressed.
enum class NavigationButtonType : int32_t { Back = 0, Home = 1 };

struct NavigationButtonClickSignal {
    int32_t clickType = 0;  // a NavigationButtonType; other values do nothing
};

struct OpenChestSignal {
    std::string Code;
    std::optional<RewardGroupData> RewardGroup;
    bool HideHeader = false;
};

// The reward whose issue sequence the chest screen plays, as the issue signals carry it.
enum class IssueRewardKind : int32_t { Card, Emoji, Rune, AccessMap, AccessToQuests };
struct IssueReward {
    IssueRewardKind kind = IssueRewardKind::Card;
    std::string code;
    int32_t amount = 0;
};
struct ShowIssueCardAnimationSignal {
    std::string Card;
};
struct ShowIssueEmojiAnimationSignal {
    std::string Emoji;
};
struct ShowIssueRuneAnimationSignal {
    std::string Rune;
    int32_t Amount = 0;
};
struct ShowIssueAccessMapAnimationSignal {
    std::string AccessMap;
};
struct ShowIssueAccessToQuestsAnimationSignal {
    std::string AccessToQuests;
};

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
