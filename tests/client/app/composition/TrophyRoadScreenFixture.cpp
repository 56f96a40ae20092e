// The trophy road screen tests' settings and model, compiled once.
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/TrophyRoadScreenFixture.h"

#include "client/hub/HubPayloads.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client::Testing {

// Sets up a player standing partway along the trophy road and then opens that road in the lobby.
// The standing is served in two halves that must agree, rules to the settings provider and the
// player's model to the hub, and opening then loads the model, the lobby scene and the panel in
// turn. Serve the standing before opening, because opening starts by loading the returning
// player's model.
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

    // Built from the settings already holding the two rewards, so the model and the provider
    // describe the same road.
    SharedLogic::MetaModels::MetaModel model = CompositionRig::NewPlayerModel(*settings, false);
    // At 100 trophies the player has passed the reward at 50 but not the one at 150; the highest
    // count is set equal, so it never falls below the current one.
    model.gameProgression->TrophyRoadModel->Trophies->Value = TrophyRoadStanding::Trophies;
    model.gameProgression->TrophyRoadModel->MaximumAchievedTrophies->Value = TrophyRoadStanding::Trophies;
    model.gameResources->Gold->Value = TrophyRoadStanding::Gold;
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

::testing::AssertionResult OpenTrophyRoadOfTheReturningPlayer(LobbyFrameTest& rig) {
    rig.LoadReturningPlayersModel();
    const std::vector<std::string> failed = rig.client->LoadLobbyScene();
    // Only the first failed entry is reported, even when several are listed.
    if (!failed.empty()) return ::testing::AssertionFailure() << "the lobby scene did not load: " << failed.front();
    if (!rig.MainPanelShown()) return ::testing::AssertionFailure() << "the main panel did not show";
    rig.App().Resolve<ILobbyWarmerProxy>()->Warm();
    rig.Conductor()->OpenTrophyRoadPanel();
    // Checked before the frame runs, so a panel that never opened is reported here and not drawn
    // over.
    if (rig.Conductor()->GetActivePanel<Progression::TrophyRoadLobbyPanelMediatorUI>() == nullptr)
        return ::testing::AssertionFailure() << "the trophy road did not open";
    rig.Frame();
    return ::testing::AssertionSuccess();
}

} // namespace Halvrek::Client::Testing
