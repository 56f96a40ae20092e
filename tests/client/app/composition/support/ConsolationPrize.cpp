// The consolation prize waiting in the model: apart from the offers so that the model's headers are
// compiled in a file of their own.
#include "client/hub/HubPayloads.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "tests/client/app/composition/support/LobbyOffers.h"

namespace Halvrek::Client::Testing {

void ServeConsolationPrize(CompositionRig& rig) {
    using SharedLogic::Source::RewardData::BaseReward;
    using SharedLogic::Source::RewardData::RewardType;
    auto settings = CompositionRig::NewGameSettings();
    AddWoodenChest(*settings);
    settings->battleRewardSettings->_consolationPrize = BaseReward(RewardType::Chest, std::string("wooden"), 1);
    rig.client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);

    SharedLogic::MetaModels::MetaModel model = CompositionRig::NewPlayerModel(*settings, false);
    model.tutorials->HasConsolationPrize = true;
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

} // namespace Halvrek::Client::Testing
