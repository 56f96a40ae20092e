#pragma once
// A lobby tutorial; adds nothing to its base.
#include "meta/rules/settings/tutorials/BaseTutorialSettings.h"

namespace Halvrek::SharedLogic::Tutorials {

class LobbyTutorialSettings : public BaseTutorialSettings {
public:
    friend bool operator==(const LobbyTutorialSettings&, const LobbyTutorialSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Tutorials
