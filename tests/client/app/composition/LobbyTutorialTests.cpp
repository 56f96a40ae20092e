// The lobby tutorial and the soft tips over the real tutorial director, model and lobby layers: entering
// the lobby with an unfinished lobby tutorial runs its steps on the overlay, and the soft tips read the
// hub's model.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/quests/LobbySoftTips.h"
#include "client/quests/LobbyTutorialManager.h"
#include "client/quests/TutorialDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/LobbyTutorialAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/LobbyTutorialFixtures.h"

namespace Halvrek::Client {
namespace {

// A flag-capture deck tutorial of one step that waits for a tap, and two soft tips: the profile's
// (first by priority) and the friends button's.
constexpr const char* Resources = R"({"resources": [
  {"path": "Tutorials/LobbyDeck", "class": "LobbyTutorialSettingsSO",
   "data": {"_code": "lobby-deck", "_type": 2, "_startType": 0,
            "_steps": [{"_code": "look-at-deck", "_type": 0, "_infoCompleteType": 0, "_fadeScreen": true}]}},
  {"path": "Tutorials/LobbySoftTips", "class": "LobbySoftTipsSettingsSO",
   "data": {"_tips": [
     {"_code": "profile", "_type": 4, "_gameStage": 0, "_priority": 2, "_maxBattles": 100, "_saveKey": "profile", "_isEndpoint": true},
     {"_code": "friends", "_type": 13, "_gameStage": 0, "_priority": 1, "_maxBattles": 100, "_saveKey": "friends", "_isEndpoint": true}]}}
]})";

struct LobbyTutorialTest : Testing::LobbyFrameTest {
    void SetUp() override {
        ASSERT_TRUE(Testing::RegisterResourcesJson(resources, Resources));
        LobbyFrameTest::SetUp();
    }
    // The lobby tutorial in the settings, and the flag capture its scenario waits for as the current mode.
    void OfferLobbyTutorial() {
        auto provider = App().Resolve<SettingsProvider>();
        provider->SetGameSettings(Testing::LobbyTutorialGameSettings(*provider->GameSettings(), "lobby-deck"));
        LoadReturningPlayersModel();
        auto variants = App().Resolve<Services::BattleVariantsDirector>();
        variants->Select(SharedLogic::PlayerData::CardsData::BattleMode::FlagCapture);
        ASSERT_EQ(variants->CurrentSimulationBattleMode(), Systems::BattleMode::FlagCapture);
    }
};

TEST_F(LobbyTutorialTest, TheLobbyTutorialContractsResolveToTheirRealClassesOnce) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto& lobby = Lobby();
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    const std::vector<Testing::ResolutionRow> table{
        row("LobbyTutorialManager", [&] { return lobby.Resolve<Tutorial::LobbyTutorialManager>(); }, typeid(Tutorial::LobbyTutorialManager)),
        row("LobbyEntryDirector", [&] { return lobby.Resolve<Tutorial::LobbyEntryDirector>(); }, typeid(Tutorial::LobbyEntryDirector)),
        row("ILobbyTutorialStage", [&] { return lobby.Resolve<Tutorial::ILobbyTutorialStage>(); }, typeid(Tutorial::LobbyEntryDirector)),
        row("ILobbyEntryDirector", [&] { return lobby.Resolve<Lobby::ILobbyEntryDirector>(); }, typeid(LobbyTutorialEntry)),
        row("ITopLobbyConductor", [&] { return lobby.Resolve<Tutorial::ITopLobbyConductor>(); }, typeid(LobbyTutorialOverlay)),
        row("ITutorialAnalytics", [&] { return lobby.Resolve<Tutorial::ITutorialAnalytics>(); }, typeid(TutorialAnalytics)),
        row("LobbySoftTipsFactory", [&] { return lobby.Resolve<Tutorial::LobbySoftTipsFactory>(); }, typeid(Tutorial::LobbySoftTipsFactory)),
        row("ISoftTipFacts", [&] { return lobby.Resolve<Tutorial::ISoftTipFacts>(); }, typeid(SoftTipFacts)),
    };
    Testing::ExpectRealAndSingle(table);
    EXPECT_EQ(lobby.Resolve<Tutorial::ILobbyTutorialStage>().get(),
              static_cast<Tutorial::ILobbyTutorialStage*>(lobby.Resolve<Tutorial::LobbyEntryDirector>().get()));
}

// The main panel's load asks the entry director, which marks the tutorial done at its start, opens the
// overlay and, a second later, starts the first step; a tap finishes the step and the tutorial.
TEST_F(LobbyTutorialTest, EnteringTheLobbyWithAnUnfinishedLobbyTutorialStartsItsFirstStep) {
    OfferLobbyTutorial();
    auto tutorial = App().Resolve<Tutorial::TutorialDirector>();
    ASSERT_NE(tutorial->GetTutorial("lobby-deck"), nullptr);
    EXPECT_FALSE(tutorial->GetTutorial("lobby-deck")->IsCompleted());
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    std::vector<std::string> steps;
    int finished = 0;
    auto started = Lobby().Hub()->Subscribe<StartStepLobbyTutorialSignal>([&](const StartStepLobbyTutorialSignal& s) {
        steps.push_back(s.Code + (s.FadeScreen ? "+fade" : ""));
    });
    auto ended = Lobby().Hub()->Subscribe<FinishStepLobbyTutorialSignal>([&] { ++finished; });
    ASSERT_TRUE(MainPanelShown());
    EXPECT_TRUE(tutorial->IsLobbyInProgress);
    EXPECT_TRUE(tutorial->GetTutorial("lobby-deck")->IsCompleted()); // never offered again
    ASSERT_TRUE(FramesUntil([&] { return !steps.empty(); }, 5));
    EXPECT_EQ(steps, std::vector<std::string>{"look-at-deck+fade"});
    EXPECT_EQ(finished, 0);

    Lobby().Hub()->Fire(OnTapLobbyTutorialSignal{});
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(FramesUntil([&] { return !tutorial->IsLobbyInProgress; }, 5));
    EXPECT_EQ(steps.size(), 1u);
}

// Without a lobby tutorial in the settings the main panel's load starts nothing.
TEST_F(LobbyTutorialTest, NoLobbyTutorialIsStartedWhenNoneIsDue) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    int steps = 0;
    auto started = Lobby().Hub()->Subscribe<StartStepLobbyTutorialSignal>([&] { ++steps; });
    ASSERT_TRUE(MainPanelShown());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(App().Resolve<Tutorial::TutorialDirector>()->IsLobbyInProgress);
}

// The profile tip shows while the hub's model says the player has not seen the change-name notice; once
// the model holds the notice as seen, the next tip by priority shows instead.
TEST_F(LobbyTutorialTest, TheSoftTipsFollowTheModel) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto& profile = world.CreateGameObject("profile-tip");
    auto& friends = world.CreateGameObject("friends-tip");
    profile.SetActive(false);
    friends.SetActive(false);
    auto factory = Lobby().Resolve<Tutorial::LobbySoftTipsFactory>();
    auto controller = factory->CreateController({{"profile", &profile}, {"friends", &friends}, {"unknown", nullptr}});
    ASSERT_EQ(controller->ProcessorCount(), 2u);

    ASSERT_FALSE(Lobby().Resolve<Tutorial::ISoftTipFacts>()->NoticeChangeNameViewed());
    EXPECT_TRUE(controller->Update(""));
    EXPECT_TRUE(profile.activeSelf());
    EXPECT_FALSE(friends.activeSelf());

    Testing::FireMetaSignal(*App().Resolve<Services::IMetaSignalPort>(), "NoticeChangeNameViewedMetaSignal");
    ASSERT_TRUE(Lobby().Resolve<Tutorial::ISoftTipFacts>()->NoticeChangeNameViewed());
    EXPECT_TRUE(controller->Update(""));
    EXPECT_FALSE(profile.activeSelf());
    EXPECT_TRUE(friends.activeSelf());

    // Following the friends tip saves it: nothing is left to show.
    Lobby().Hub()->Fire(OnClickOpenFriendsSignal{});
    EXPECT_FALSE(friends.activeSelf());
    EXPECT_FALSE(controller->Update(""));
    controller.reset();
}

// The quests-unlocked tip reads the client's mark that quests were just unlocked, not whether quests are on.
TEST_F(LobbyTutorialTest, TheQuestsUnlockedFactIsTheUnlockMarkOfThisRun) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto facts = Lobby().Resolve<Tutorial::ISoftTipFacts>();
    EXPECT_FALSE(facts->QuestsUnlocked()) << "nothing unlocked yet in this run";
    App().Hub()->Fire(QuestsUnlockedSignal{});
    EXPECT_TRUE(facts->QuestsUnlocked());
}

} // namespace
} // namespace Halvrek::Client
