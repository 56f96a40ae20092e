#pragma once
// The leaderboards: board name ("Global" or a region name) to that board's rows, in rank order.
#include <optional>
#include <string>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/OrderedMap.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/profile/LeaderboardEntry.h"

namespace Halvrek::SharedLogic::Messages {

class LeaderboardEntries {
public:
    using Boards = Wire::OrderedMap<std::string, RecordArray<LeaderboardEntry>>;

    // A new record holds an empty dictionary; one read without the key holds none.
    std::optional<Boards> values = Boards{};

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"values">(&LeaderboardEntries::values));
    }

    friend bool operator==(const LeaderboardEntries&, const LeaderboardEntries&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
