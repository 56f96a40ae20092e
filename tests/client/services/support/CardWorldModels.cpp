// The card world's model, settings and catalogue, compiled once for every test program that uses it.
#include "tests/client/services/CardWorld.h"

#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/meta/rules/commands/cards/CardSettingsFixture.h"

namespace Halvrek::Testing {

WorldModels::WorldModels(SharedLogic::GameSettingsModels::GameSettings s)
    : ownedSettings_(std::make_unique<SharedLogic::GameSettingsModels::GameSettings>(std::move(s))),
      settings(*ownedSettings_),
      model(std::make_unique<SharedLogic::MetaModels::MetaModel>(settings)),
      random(5) {}

WorldModels::WorldModels() : WorldModels(SharedLogic::Testing::CardGameSettings()) {}

WorldModels::~WorldModels() = default;

bool ModelResources::CanSpendGold(int32_t amount) const {
    return models.model->gameResources->Gold->Value >= amount;
}

}  // namespace Halvrek::Testing
