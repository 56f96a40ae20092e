#pragma once
// The requests to show rewards on the chest opening screen: a chest's whole group, or one reward at a
// time (fired by the daily-login, trophy-road and war-pass screens), and the end of such a showing.
// The lobby's navigation answers them; senders and the lobby meet on these records.
#include <optional>
#include <string>

#include "meta/model/rewards/BaseReward.h"
#include "meta/model/rewards/RewardGroup.h"

namespace Halvrek::Client {

struct OpenChestSignal {
    std::string Code;
    std::optional<SharedLogic::Source::RewardData::RewardGroup> RewardGroup;
    bool HideHeader = false;
};
struct ShowIssueCardAnimationSignal {
    SharedLogic::Source::RewardData::BaseReward Card;
};
struct ShowIssueEmojiAnimationSignal {
    SharedLogic::Source::RewardData::BaseReward Emoji;
};
struct ShowIssueRuneAnimationSignal {
    SharedLogic::Source::RewardData::BaseReward Rune;
};
struct ShowIssueAccessMapAnimationSignal {
    SharedLogic::Source::RewardData::BaseReward AccessMap;
};
struct ShowIssueAccessToQuestsAnimationSignal {
    SharedLogic::Source::RewardData::BaseReward AccessToQuests;
};
// A chest or single-reward showing has finished.
struct ChestOpenCompleteSignal {};

}  // namespace Halvrek::Client
