/*
 * Gives lobby tutorials a type of their own whose wire record is the base record unchanged.
 */
#pragma once
// A lobby tutorial; adds nothing to its base.
#include "meta/rules/settings/tutorials/BaseTutorialSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Tutorials {

class LobbyTutorialSettings : public BaseTutorialSettings {
public:
    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        // No keys are added, so the record holds just Code, Index and Priority.
        return ExtendMapRecord(BaseTutorialSettings::MessagePackKeys());
    }

    friend bool operator==(const LobbyTutorialSettings&, const LobbyTutorialSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Tutorials
