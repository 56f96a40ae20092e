#pragma once
// A battle tutorial: its base plus how the tutorial battle starts.
#include "meta/rules/settings/tutorials/BaseTutorialSettings.h"
#include "meta/rules/settings/tutorials/BattleTutorialStartType.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Tutorials {

class BattleTutorialSettings : public BaseTutorialSettings {
public:
    // Wire members, in order; on the wire they come first, then the base's.
    Tutorials::BattleTutorialStartType StartType = Tutorials::BattleTutorialStartType::Fast;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return ExtendMapRecord(BaseTutorialSettings::MessagePackKeys(),
                               Key<"StartType">(&BattleTutorialSettings::StartType));
    }

    friend bool operator==(const BattleTutorialSettings&, const BattleTutorialSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Tutorials
