/*
 * Groups the tutorial switch, a gem amount and the two tutorial lists into one MessagePack map
 * record, whose entries are described by their own types.
 */
#pragma once
// The lobby and battle tutorials.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/tutorials/BattleTutorialSettings.h"
#include "meta/rules/settings/tutorials/LobbyTutorialSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Tutorials {

class TutorialSettings {
public:
    // Wire members, in order.
    bool IsEnabled = false;  // when false the rules mark every tutorial completed
    int32_t RewardGemsForComplete = 0;
    // Entries here carry just the base fields, whereas the battle entries below add StartType, so
    // the lists have different element types.
    RecordArray<LobbyTutorialSettings> LobbyTutorials;
    RecordArray<BattleTutorialSettings> BattleTutorials;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        // A new member needs a key here as well, otherwise it is left out of the record.
        return MapRecord(Key<"IsEnabled">(&TutorialSettings::IsEnabled),
                         Key<"RewardGemsForComplete">(&TutorialSettings::RewardGemsForComplete),
                         Key<"LobbyTutorials">(&TutorialSettings::LobbyTutorials),
                         Key<"BattleTutorials">(&TutorialSettings::BattleTutorials));
    }

    friend bool operator==(const TutorialSettings&, const TutorialSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Tutorials
