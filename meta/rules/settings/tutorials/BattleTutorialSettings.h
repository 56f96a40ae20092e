#pragma once
// A battle tutorial: its base plus how the tutorial battle starts.
#include "meta/rules/settings/tutorials/BaseTutorialSettings.h"
#include "meta/rules/settings/tutorials/BattleTutorialStartType.h"

namespace Halvrek::SharedLogic::Tutorials {

class BattleTutorialSettings : public BaseTutorialSettings {
public:
    // Wire members, in order; on the wire they come first, then the base's.
    Tutorials::BattleTutorialStartType StartType = Tutorials::BattleTutorialStartType::Fast;

    friend bool operator==(const BattleTutorialSettings&, const BattleTutorialSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Tutorials
