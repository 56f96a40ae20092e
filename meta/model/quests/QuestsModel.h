#pragma once
// Whether quests are open to the player and one progress state per handed-out quest.
#include <optional>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/quests/BaseQuestState.h"

namespace Halvrek::SharedLogic::Quests {

class QuestsModel {
public:
    Event<> OnQuestsUnlocked;

    bool questsEnabled = false;
    std::optional<std::vector<PolyBox<BaseQuestState>>> questStates = std::vector<PolyBox<BaseQuestState>>{};

    friend bool operator==(const QuestsModel&, const QuestsModel&) = default;
};

}  // namespace Halvrek::SharedLogic::Quests
