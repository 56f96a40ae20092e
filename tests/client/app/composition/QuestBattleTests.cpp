// The quests that count battles read the battle's kind and location from the real game director.
#include <gtest/gtest.h>

#include "client/connection/MetaModelDirector.h"
#include "client/hub/HubPayloads.h"
#include "client/quests/QuestDirector.h"
#include "client/room/GameDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/app/composition/QuestAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/quests/QuestStates.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "tests/client/app/composition/QuestModelFixture.h"

namespace Halvrek::Client {
namespace {

namespace Q = Quests;
namespace QS = SharedLogic::GameSettingsModels::Quest;
namespace QST = SharedLogic::Quests;

// A model with a play-battle quest (5 battles) and a quest of three wins on "field0", both unstarted.
struct QuestBattleTest : Testing::SignedInApplicationTest {
    void SetUp() override {
        SignedInApplicationTest::SetUp();
        auto settings = NewGameSettings();
        Testing::WithoutQuestGeneration(*settings);
        QS::PlayBattleQuestSettings play;
        play.Code = "daily-play";
        play.Count = 5;
        settings->QuestsSettings->Quests->emplace_back(play);
        QS::WinInBattleLocationQuestSettings field;
        field.Code = "daily-field";
        field.Count = 3;
        field.BattleLocationCode = std::string("field0");
        settings->QuestsSettings->Quests->emplace_back(field);
        App().Resolve<SettingsProvider>()->SetGameSettings(settings);

        auto modelHeld = Testing::QuestModel(*settings, {"daily-play", "daily-field"});
        auto& model = *modelHeld;
        QST::PlayBattleQuestState playState;
        playState.Code = "daily-play";
        model.questsModel->questStates->emplace_back(playState);
        QST::WinInBattleLocationQuestState fieldState;
        fieldState.Code = "daily-field";
        model.questsModel->questStates->emplace_back(fieldState);
        hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
        auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
        ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
    }
    SharedLogic::MetaModels::MetaModel& Model() { return *App().Resolve<IMetaModelHolder>()->CurrentMetaModel(); }
    int32_t Played() { return Model().questsModel->GetQuestState<QST::PlayBattleQuestState>("daily-play")->Count; }
    int32_t WonOnField() {
        return Model().questsModel->GetQuestState<QST::WinInBattleLocationQuestState>("daily-field")->BattlesWonCount;
    }
};

// Each won battle, in order, with the game director's kind and location at its end: training and
// tutorial battles count for no quest; a match counts for the play quest, and for the location quest
// only on its location.
TEST_F(QuestBattleTest, BattleQuestsCountByTheGameDirectorsBattleKindAndLocation) {
    auto game = App().Resolve<GameDirector>();
    auto port = App().Resolve<Q::IQuestGameDirector>();
    ASSERT_NE(dynamic_cast<QuestGameDirector*>(port.get()), nullptr);
    ASSERT_TRUE(App().Resolve<Q::QuestDirector>()->IsQuestsEnabled());
    struct Battle {
        GameType type;
        const char* location;
        int32_t played;
        int32_t wonOnField;
    };
    const Battle battles[] = {
        {GameType::Multiplayer, "meadow", 1, 0},     {GameType::FakeMultiplayer, "field0", 2, 1},
        {GameType::Training, "field0", 2, 1},        {GameType::Tutorial, "field0", 2, 1},
        {GameType::Multiplayer, "field0", 3, 2},
    };
    for (const auto& b : battles) {
        SCOPED_TRACE(std::string(b.location) + " of kind " + std::to_string(static_cast<int>(b.type)));
        game->CurrentGameType = b.type;
        game->CurrentBattleLocationCode = b.location;
        EXPECT_EQ(port->CurrentGameType(), b.type);
        EXPECT_EQ(port->CurrentBattleLocationCode(), b.location);
        FinishBattleSignal finish;
        finish.LocalPlayerWin = true;
        finish.GameType = b.type;
        App().Hub()->Fire(finish);
        // Evaluated on the worker and delivered on a later frame; an uncounted battle changes nothing
        // by the time the next frames have passed.
        if (b.played != Played() || b.wonOnField != WonOnField())
            ASSERT_TRUE(FramesUntil([&] { return Played() == b.played && WonOnField() == b.wonOnField; }));
        else
            FramesUntil([] { return false; }, 0.3);
        EXPECT_EQ(Played(), b.played);
        EXPECT_EQ(WonOnField(), b.wonOnField);
    }
}

} // namespace
} // namespace Halvrek::Client
