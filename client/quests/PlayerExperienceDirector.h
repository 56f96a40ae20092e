#pragma once
// The player's experience as the screens and the battle read it: the installed model's experience
// record and the game settings' level table. It keeps nothing of its own and reads both on every
// request, so it always answers for the model installed last.
#include "client/services/MetaServicePorts.h"
#include "meta/model/progression/ExperienceModel.h"

namespace Halvrek::SharedLogic::GameSettingsModels {
class ExperienceSettings;
}

namespace Halvrek::Client::Quests {

class PlayerExperienceDirector {
public:
    using ExperienceModel = SharedLogic::MetaModels::GameProgressionModel::ExperienceModel::ExperienceModel;
    using LevelTable = SharedLogic::GameSettingsModels::ExperienceSettings;

    PlayerExperienceDirector(Services::IMetaModelFeed& models, const Services::IGameSettingsSource& settings)
        : models_(&models), settings_(&settings) {}

    // None before the first model (or in a model without its progression record).
    [[nodiscard]] const ExperienceModel* Experience() const;
    // None before the server's settings arrived.
    [[nodiscard]] const LevelTable* ExperienceSettings() const;

private:
    Services::IMetaModelFeed* models_;
    const Services::IGameSettingsSource* settings_;
};

} // namespace Halvrek::Client::Quests
