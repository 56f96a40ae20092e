#pragma once
// One row of a leaderboard.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Messages {

class LeaderboardEntry {
public:
    NullableString userId;
    NullableString region;  // the region name of the player's device
    int32_t trophyPoints = 0;
    NullableString nickname;
    NullableString avatar;  // the avatar id as decimal text
    int32_t experience = 0;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"userId">(&LeaderboardEntry::userId), Key<"region">(&LeaderboardEntry::region),
                         Key<"trophyPoints">(&LeaderboardEntry::trophyPoints),
                         Key<"nickname">(&LeaderboardEntry::nickname), Key<"avatar">(&LeaderboardEntry::avatar),
                         Key<"experience">(&LeaderboardEntry::experience));
    }

    friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
