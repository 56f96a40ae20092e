// The quest world's construction, compiled once for every quest test file.
#include "tests/client/quests/QuestWorld.h"

namespace Halvrek::Testing {

QuestWorld::QuestWorld() {
    rig.UseSeason({0, 100, 200});
    rig.settings.QuestsSettings = SharedLogic::Source::GameSettings::QuestsSettings::QuestsSettings{};
    rig.settings.QuestsSettings->Quests.emplace();
    rig.Install();
    rig.model->questsModel->questsEnabled = true;
}

QuestWorld::~QuestWorld() = default;

}  // namespace Halvrek::Testing
