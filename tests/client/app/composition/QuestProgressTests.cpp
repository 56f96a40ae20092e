// A quest of the hub's model advancing through the real quest director, processors, command executor
// and hub when its event fires, and its claim reported to the analytics front end.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/hub/HubPayloads.h"
#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/quests/QuestDirector.h"
#include "client/quests/QuestUIAdapters.h"
#include "client/app/composition/AnalyticsAdapters.h"
#include "client/shell/contracts/ClientSignals.h"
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

struct QuestServicesTest : Testing::SignedInApplicationTest {
    std::vector<std::string> SentCommands() {
        std::vector<std::string> out;
        for (const auto& t : App().Resolve<Meta::SignalCommandsExecutioner>()->TransactionList()) out.push_back(t->commandType.value_or(""));
        return out;
    }
    bool Sent(const std::string& suffix) {
        const auto sent = SentCommands();
        return std::any_of(sent.begin(), sent.end(), [&](const std::string& c) { return c.ends_with(suffix); });
    }
    SharedLogic::MetaModels::MetaModel& Model() { return *App().Resolve<IMetaModelHolder>()->CurrentMetaModel(); }
};

// A new account whose model holds a daily play-battle quest (2 battles) and a daily spend-gold quest
// (100 gold), both unstarted.
struct QuestModelTest : QuestServicesTest {
    void SetUp() override {
        QuestServicesTest::SetUp();
        auto settings = NewGameSettings();
        Testing::WithoutQuestGeneration(*settings);
        QS::PlayBattleQuestSettings play;
        play.Code = "daily-play";
        play.Count = 2;
        play.Tokens = 40;
        settings->QuestsSettings->Quests->emplace_back(play);
        QS::SpendGoldQuestSettings spend;
        spend.Code = "daily-gold";
        spend.Count = 100;
        spend.Tokens = 20;
        settings->QuestsSettings->Quests->emplace_back(spend);
        App().Resolve<SettingsProvider>()->SetGameSettings(settings);

        auto modelHeld = Testing::QuestModel(*settings, {"daily-play", "daily-gold"});
        auto& model = *modelHeld;
        QST::PlayBattleQuestState playState;
        playState.Code = "daily-play";
        model.questsModel->questStates->emplace_back(playState);
        QST::SpendGoldQuestState spendState;
        spendState.Code = "daily-gold";
        model.questsModel->questStates->emplace_back(spendState);
        hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
        ASSERT_TRUE(LoadModel());
    }
    template <class State>
    State* StateOf(const std::string& code) {
        return Model().questsModel->GetQuestState<State>(code);
    }
};

// The director takes the hub's quests into its processors; a battle's end and a gold spending reach
// them through the hub, their progress commands change the model and are sent for approval, and the
// quest records show the new progress.
TEST_F(QuestModelTest, AQuestOfTheHubsModelAdvancesWhenItsEventFires) {
    auto director = App().Resolve<Q::QuestDirector>();
    ASSERT_TRUE(director->IsQuestsEnabled());
    std::shared_ptr<Q::BaseQuestData> data;
    ASSERT_TRUE(director->TryGetQuestData("daily-play", data));
    ASSERT_TRUE(director->TryGetQuestData("daily-gold", data));
    std::vector<std::string> changed;
    auto subscription = App().Hub()->Subscribe<OnQuestStateChangedSignal>(
        std::function<void(const OnQuestStateChangedSignal&)>([&](const OnQuestStateChangedSignal& s) { changed.push_back(s.QuestCode); }));
    const int approvedBefore = approvedBatches;

    App().Hub()->Fire(FinishBattleSignal{});
    App().Hub()->Fire(GoldSpendedSignal{25});
    // Evaluated on the worker, delivered on a later frame.
    ASSERT_TRUE(FramesUntil([&] { return StateOf<QST::PlayBattleQuestState>("daily-play")->Count == 1; }));
    ASSERT_TRUE(FramesUntil([&] { return StateOf<QST::SpendGoldQuestState>("daily-gold")->Count == 25; }));
    EXPECT_EQ(changed, (std::vector<std::string>{"daily-play", "daily-gold"}));
    EXPECT_TRUE(Sent("Quests.PlayBattleQuestCommand"));
    EXPECT_TRUE(Sent("Quests.SpendGoldQuestCommand"));
    EXPECT_TRUE(FramesUntil([&] { return approvedBatches > approvedBefore; }));

    // The quest record of the screens, through the adapter bound for the kind.
    Q::QuestItemUIInfo info;
    ASSERT_TRUE(App().Resolve<Q::UIQuestFactory>()->TryGetQuestUIInfo("daily-play", false, info));
    EXPECT_EQ(info.CurrentProgress, 1.0f);
    EXPECT_EQ(info.MaxProgress, 2.0f);
    EXPECT_FALSE(info.isComplete);
    // No scene has a quest tile yet.
    Q::IQuestItemUI* tile = nullptr;
    EXPECT_FALSE(App().Resolve<Q::UIQuestFactory>()->TryGetQuestUIItem("daily-play", false, {}, false, tile));
    EXPECT_EQ(tile, nullptr);
}

// A second battle reaches the target: the next initialisation finds the quest complete and asks the
// model to mark it, and the claim then hands out its tokens and reports the completion to analytics.
TEST_F(QuestModelTest, AQuestThatReachesItsTargetIsCompletedAndClaimed) {
    auto director = App().Resolve<Q::QuestDirector>();
    App().Hub()->FireId<std::string>("UpdateUserId", "31337");
    ASSERT_TRUE(FramesUntil([&] { return App().Resolve<Integrations::Analytics::AnalyticsDirector>()->IsInitialized(); }, 5));
    for (int battle = 1; battle <= 2; ++battle) {
        App().Hub()->Fire(FinishBattleSignal{});
        ASSERT_TRUE(FramesUntil([&] { return StateOf<QST::PlayBattleQuestState>("daily-play")->Count == battle; }));
    }
    director->InitQuests();
    EXPECT_TRUE(StateOf<QST::PlayBattleQuestState>("daily-play")->IsComplete);
    EXPECT_TRUE(Sent("Quests.QuestCompleteCommand"));
    int32_t tokens = 0;
    ASSERT_TRUE(director->TryClaimQuest("daily-play", tokens));
    EXPECT_EQ(tokens, 40);
    EXPECT_EQ(App().Resolve<Integrations::Analytics::UserInfoDirector>()->Info().Warpass.WarTokensFromQuest, 40);
    const auto sent = App().Resolve<OfflineAnalyticsJournal>()->Entries();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "event: Quest complete"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "game: Quest complete"), 1);
    EXPECT_EQ(StateOf<QST::PlayBattleQuestState>("daily-play"), nullptr);
    // The spend-gold quest is untouched.
    EXPECT_EQ(StateOf<QST::SpendGoldQuestState>("daily-gold")->Count, 0);
}

} // namespace
} // namespace Halvrek::Client
