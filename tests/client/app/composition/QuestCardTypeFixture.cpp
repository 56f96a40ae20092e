/*
 * Builds matching game settings and a player model around one swordsman quest, serves the model
 * from the test hub and loads it into the client. The settings hold the target count, the model
 * holds the progress, and the shared code SwordsmenQuest ties the two together. The settings are
 * installed before the load starts. SwordsmenPlayed then reads the progress back from whatever
 * model the client holds at that moment.
 */
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/QuestCardTypeFixture.h"

#include "client/connection/MetaModelDirector.h"
#include "client/hub/HubPayloads.h"
#include "client/services/MetaModelHolder.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/quests/QuestStates.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/QuestModelFixture.h"

namespace Halvrek::Client::Testing {

namespace QS = SharedLogic::GameSettingsModels::Quest;
namespace QST = SharedLogic::Quests;

bool LoadSwordsmenQuestModel(CompositionRig& rig, int32_t count) {
    DI::DiContainer& app = rig.client->Application();
    auto settings = CompositionRig::NewGameSettings();
    WithoutQuestGeneration(*settings);
    QS::PlayCardWithCardTypeQuestSettings quest;
    quest.Code = SwordsmenQuest;
    quest.Count = count;
    quest.cardType = QST::QuestSquadType::Swordsman;
    settings->QuestsSettings->Quests->emplace_back(quest);
    app.Resolve<SettingsProvider>()->SetGameSettings(settings);

    auto model = QuestModel(*settings, {SwordsmenQuest});
    QST::PlayCardWithCardTypeQuestState state;
    state.Code = SwordsmenQuest;
    model->questsModel->questStates->emplace_back(state);
    rig.hub.SetModelBytes(SharedLogic::Hub::WritePayload(*model));
    auto load = app.Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    // The result is read only once the load has completed; running out of frames gives false
    // without touching it.
    return rig.FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult();
}

int32_t SwordsmenPlayed(DI::DiContainer& application) {
    auto* model = application.Resolve<IMetaModelHolder>()->CurrentMetaModel();
    auto* state = model ? model->questsModel->GetQuestState<QST::PlayCardWithCardTypeQuestState>(SwordsmenQuest) : nullptr;
    // With no model or no state for the quest this gives -1, which a test can tell from 0 cards
    // played.
    return state ? state->PlayCount : -1;
}

} // namespace Halvrek::Client::Testing
