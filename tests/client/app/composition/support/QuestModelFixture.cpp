// The quest tests' settings and model, compiled once.
#include "tests/client/app/composition/QuestModelFixture.h"

#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Testing {

// Generation is left with nothing to work from: the quest list is empty, the presets are default
// and the daily, special and season counts hold empty lists. The sections are still present, so
// code that reads them finds values.
void WithoutQuestGeneration(SharedLogic::GameSettingsModels::GameSettings& settings) {
    namespace QSS = SharedLogic::Source::GameSettings::QuestsSettings;
    settings.QuestsSettings = QSS::QuestsSettings{};
    settings.QuestsSettings->Quests.emplace();
    settings.QuestsSettings->PresetQuests = QSS::PresetQuests{};
    QSS::QuestsCountSettings counts;
    counts.dailyQuestsCount = QSS::QuestsCountSettings::QuestsCount{std::vector<int32_t>{}, std::vector<int32_t>{}};
    counts.specialQuestsCount = counts.dailyQuestsCount;
    counts.seasonQuestsCount = counts.dailyQuestsCount;
    settings.QuestsSettings->QuestsCountSettings = counts;
}

std::unique_ptr<SharedLogic::MetaModels::MetaModel> QuestModel(const SharedLogic::GameSettingsModels::GameSettings& settings,
                                                               const std::vector<std::string>& dailyCodes) {
    auto model = std::make_unique<SharedLogic::MetaModels::MetaModel>(settings);
    model->randomSeed = 11;
    // A fixed seed and random state make the model's draws repeat from run to run.
    model->lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    model->questsModel->questsEnabled = true;
    // The quests enter the planner as if already generated, in the order of the codes given. A
    // repeated code gives a repeated quest.
    for (const auto& code : dailyCodes)
        model->questPlannerModel->dailyQuests->push_back(std::make_shared<const SharedLogic::Quests::GeneratedQuest>(code, false));
    return model;
}

} // namespace Halvrek::Client::Testing
