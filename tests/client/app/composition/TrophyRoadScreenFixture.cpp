// The trophy road screen tests' settings and model, compiled once.
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/TrophyRoadScreenFixture.h"

#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client::Testing {

void ServeTrophyRoadStanding(CompositionRig& rig) {
    using SharedLogic::Source::RewardData::BaseReward;
    using SharedLogic::Source::RewardData::RewardType;
    auto settings = CompositionRig::NewGameSettings();
    auto& first = *(*settings->TrophyRoadSettings->Arenas)[0];
    for (auto [trophies, gold] : {std::pair{TrophyRoadStanding::FirstRewardTrophies, TrophyRoadStanding::FirstRewardGold},
                                  std::pair{TrophyRoadStanding::SecondRewardTrophies, TrophyRoadStanding::SecondRewardGold}}) {
        SharedLogic::GameSettingsModels::TrophyRoadRewardSettings reward;
        reward.MinTrophies = trophies;
        reward.Reward = BaseReward(RewardType::Gold, gold);
        first.Rewards->emplace_back(reward);
    }
    rig.client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);

    SharedLogic::MetaModels::MetaModel model = CompositionRig::NewPlayerModel(*settings, false);
    model.gameProgression->TrophyRoadModel->Trophies->Value = TrophyRoadStanding::Trophies;
    model.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = TrophyRoadStanding::Trophies;
    model.gameResources->Gold->Value = TrophyRoadStanding::Gold;
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

} // namespace Halvrek::Client::Testing
