#pragma once
// The signals the lobby's navigation answers, with the fields it reads. The application hub declares
// them; the lobby subscribes in its conductors' Initialize.
#include <optional>
#include <string>

#include "client/shell/util/CardSignals.h"
#include "meta/model/rewards/RewardGroup.h"
#include "platform/mathf/Vector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/ui/common/Buttons.h"
#include "client/ui/lobby/Informer.h"
#include "client/shell/util/RewardIssueSignals.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"

namespace Halvrek::Client::Lobby {

using SharedLogic::Messages::FriendlyBattleInvite;
using RewardGroupData = SharedLogic::Source::RewardData::RewardGroup;

// Fired by the navigation buttons; a type other than Back and Home does nothing.
using Halvrek::UI::Common::Buttons::NavigationButtonClickSignal;
using Halvrek::UI::Common::Buttons::NavigationButtonType;

// The chest opening screen's requests, shared with the screens that fire them.
using Client::OpenChestSignal;
using Client::ShowIssueAccessMapAnimationSignal;
using Client::ShowIssueAccessToQuestsAnimationSignal;
using Client::ShowIssueCardAnimationSignal;
using Client::ShowIssueEmojiAnimationSignal;
using Client::ShowIssueRuneAnimationSignal;
using BaseRewardData = SharedLogic::Source::RewardData::BaseReward;

using Client::OpenCardInfoSignal;

// Fired by the friends service when a friendly battle it asked for waits for the friend.
using Client::OpenFriendlyBattleNetworkPanelSignal;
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
// Fired by the data-wipe reward and by the shop and lobby purchases: records below both.
using Client::HighlightPlayButton;
using Client::PlayCurrencyGainAnimationSignal;
using Client::PlayCurrencySpendAnimationSignal;
using Client::RewardForDataWipeReceivedSignal;

// Fired by the informer buttons of the screens.
using UI::Lobby::Panels::Informer::OpenInformerPanelSignal;

}  // namespace Halvrek::Client::Lobby
