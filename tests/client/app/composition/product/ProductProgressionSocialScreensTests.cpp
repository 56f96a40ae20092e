// The quests screen, the friends screens and the lobby tutorial's overlay from the product's own
// templates, opened the way the player meets them: the quest tiles and the friend rows are copies of the
// product's tile and row templates filled from what the hub serves, the copy's tab strip switches to the
// friend requests, and the overlay's tap area ends a step.
#include <gtest/gtest.h>

#include <set>

#include "tests/client/app/composition/product/ProductContent.h"
#include "client/hub/HubMessages.h"
#include "client/hub/HubPayloads.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"
#include "client/shop/RewardDisplaysUI.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/quests/TutorialDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/shell/util/StringExtensions.h"
#include "client/social/friends/FriendsInvitesPanelMediatorUI.h"
#include "client/social/friends/FriendsTabSwitcherUI.h"
#include "meta/model/hub/HubMethodId.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/LobbyTutorialFixtures.h"
#include "tests/client/app/composition/QuestScreensFixture.h"

namespace Halvrek::Client {
namespace {

namespace Hub = SharedLogic::Hub;
namespace M = SharedLogic::Messages;

// Drives lobby screens built from the product's templates through a running client and a test hub.
// Each fixture stages the templates first; the data a screen needs, be it hub answers, a model or
// game settings, is in place before that screen opens. The tests then act through panel calls and
// button presses, and use FramesUntil wherever the result arrives over later frames. MissingLinks
// is compared with an empty list, so a failure prints the links that are absent. The friends and
// tutorial tests share one set-up, while the quest fixture builds its client step by step.
struct ProductSocialScreensTest : Testing::LobbyFrameTest {
    void SetUp() override {
        StageContent(Testing::ProductTemplatesContent());
        LobbyFrameTest::SetUp();
    }
    // Hands back an empty reader, as the quest fixture does by clearing engine.templateReader, so
    // the screens come from the staged product content.
    TemplatesProvider::TemplateReader Views() override { return {}; }

    // The record is serialised once, here, and the handler owns the bytes. Changing the record
    // afterwards has no effect, and each call to the method gets the same answer whatever it asks.
    void Serve(int32_t method, const auto& record) {
        hub.SetHandler(method, [payload = Hub::WritePayload(record)](const Hub::HubCall&) {
            return Halvrek::Testing::TestHubServer::Reply::Answer(payload);
        });
    }
    // The rows shown now, top first.
    std::vector<Social::FriendPlayerItemUI*> ShownRows() {
        std::vector<Social::FriendPlayerItemUI*> rows;
        Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), rows);
        // Collecting walks the whole lobby tree, so it also meets rows that are hidden or not yet
        // filled. Dropping them makes the size of the result the number of friends on view.
        std::erase_if(rows, [](auto* r) { return !r->gameObject().activeInHierarchy() || !r->Data(); });
        // A larger y is higher on the screen, hence the descending order. Callers index the result
        // by place, so this must stay a position sort and not hierarchy order.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->transform().position().y > b->transform().position().y; });
        return rows;
    }
};

M::PlayerProfileData Profile(const std::string& nick, int32_t trophies) {
    M::PlayerProfileData profile;
    profile.nickname = nick;
    profile.trophyPoints = trophies;
    return profile;
}

TEST_F(ProductSocialScreensTest, TheFriendsPanelListsTheHubsFriendsInProductRowsAndItsTabOpensTheRequests) {
    M::FriendStates friends;
    // The hub serves the offline friend first, and with more trophies (900 against 120). "near"
    // can therefore top the list only if the panel puts online friends first; serving order or
    // trophy order would leave "far" on top.
    for (auto [id, online, trophies] : {std::tuple{"far", false, 900}, std::tuple{"near", true, 120}}) {
        M::FriendState state;
        state.userId = id;
        state.isOnline = online;
        state.gameStatus = online ? M::PlayerGameStatus::InBattle : M::PlayerGameStatus::Offline;
        state.profileData = Profile(std::string("nick-") + id, trophies);
        friends.friendStates->push_back(state);
    }
    Serve(Hub::HubMethods::GetFriends, friends);
    M::FriendInvites invites;
    // The invite list is optional and has to be given a value before push_back can reach through
    // it.
    invites.friendInvites.emplace();
    M::FriendInvite request;
    request.requestUserId = "asker";
    request.isOnline = true;
    request.profileData = Profile("nick-asker", 40);
    invites.friendInvites->push_back(request);
    // Both answers are registered before the lobby opens, so they are ready whenever a panel asks
    // for them.
    Serve(Hub::HubMethods::GetFriendInvites, invites);

    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickFriends);
    auto panel = Conductor()->GetActivePanel<Social::FriendsPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return ShownRows().size() == 2; }));
    auto* view = Shown<Social::FriendsPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});

    // Online friends first; each row shows its friend's name, trophies and activity.
    const auto rows = ShownRows();
    using Extensions::StringExtensions::Localize;
    struct Row {
        std::string nick, trophies, activity;
        // Whether the row's battle button should be active. It is false for both friends, for
        // different reasons: "near" is online but InBattle, "far" is offline.
        bool battle;
    };
    // In the order expected on screen, the reverse of the order served. The activity goes through
    // Localize, so the check holds whatever text the key maps to. "near" reads as online even
    // though its status is InBattle.
    const Row expected[] = {{"nick-near", "120", Localize("Friends/Online"), false}, {"nick-far", "900", Localize("Friends/Offline"), false}};
    // The wait above has already established two rows, which keeps the index within the two
    // expected entries.
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        Social::FriendPlayerItemUI& row = *rows[i];
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), row.gameObject()), std::vector<std::string>{});
        EXPECT_EQ(row._nickNameText.Get(row)->text, expected[i].nick);
        EXPECT_EQ(row._trophyText.Get(row)->text, expected[i].trophies);
        EXPECT_EQ(row._activityText.Get(row)->text, expected[i].activity);
        // The friend in a battle cannot be asked for one, nor can the one offline.
        EXPECT_EQ(row._activeBattleButtonRoot.Get(row)->activeSelf(), expected[i].battle);
    }
    EXPECT_EQ(view->_countFriends->text, "2");
    EXPECT_EQ(view->_countFriendsOnline->text, "1");

    // The copy's own strip: the Invites tab wears the request count and its press opens the requests.
    auto* tabs = dynamic_cast<Social::FriendsTabSwitcherUI*>(view->_friendsSwitcher);
    ASSERT_NE(tabs, nullptr);
    const auto* invitesTab = tabs->_switcherConfiguration.GetTabByType(Social::FriendTabType::Invites);
    ASSERT_NE(invitesTab, nullptr);
    EXPECT_TRUE(invitesTab->_notificationRoot.Get(*tabs)->activeSelf());
    EXPECT_EQ(invitesTab->_notificationText.Get(*tabs)->text, "1");
    invitesTab->_button.Get(*tabs)->Press();
    ASSERT_TRUE(FramesUntil([&] { return Testing::OnTop<Social::FriendsInvitesPanelMediatorUI>(*Conductor()); }));
    // ShownRows looks at the whole lobby, not just the top panel, so the count falls to 1 only
    // when the two friend rows are no longer shown and the asker's row is filled.
    ASSERT_TRUE(FramesUntil([&] { return ShownRows().size() == 1; }));
    // The vector is a temporary, but its element points at a component in the scene, so the
    // reference outlives the statement.
    Social::FriendPlayerItemUI& asker = *ShownRows()[0];
    EXPECT_EQ(asker._nickNameText.Get(asker)->text, "nick-asker");
    EXPECT_TRUE(asker._acceptButtonRoot.Get(asker)->activeSelf());
    EXPECT_TRUE(asker._rejectButtonRoot.Get(asker)->activeSelf());
    auto* requests = Shown<Social::FriendsInvitesPanelViewUI>();
    ASSERT_NE(requests, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), requests->gameObject()), std::vector<std::string>{});
}

// The hub's quest model: a daily quest half done and one finished, in a running season.
struct ProductQuestScreensTest : Testing::LobbyFrameTest {
    void SetUp() override {
        StageContent(Testing::ProductTemplatesContent());
        auto configuration = Configuration();
        // This fixture makes the client itself instead of calling the base SetUp, so it has to
        // clear the template reader in the configuration before Make consumes it.
        configuration.engine.templateReader = {};
        Make(std::move(configuration));
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        standing = Testing::MakeQuestScreensStanding(NewGameSettings());
        // The quest settings and the model come from one standing and belong together. The
        // settings go in first, then the model bytes are given to the hub before
        // LoadReturningPlayersModel runs.
        App().Resolve<SettingsProvider>()->SetGameSettings(standing.settings);
        auto initialised = App().Resolve<RemoteAssetProvider>()->Initialize();
        // Initialisation finishes over frames, so the lobby scene is loaded only after it has
        // completed.
        ASSERT_TRUE(FramesUntil([&] { return initialised.IsCompleted(); }));
        hub.SetModelBytes(standing.model);
        LoadReturningPlayersModel();
        ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
        ASSERT_TRUE(MainPanelShown());
        App().Resolve<ILobbyWarmerProxy>()->Warm();
    }
    Testing::QuestScreensStanding standing;
};

TEST_F(ProductQuestScreensTest, TheQuestsScreenShowsTheModelsDailyQuestsInProductTilesWithTheirStatesLook) {
    Conductor()->OpenQuestPanel(std::nullopt);
    ASSERT_NE(Conductor()->GetActivePanel<Progression::QuestLobbyPanelMediatorUI>(), nullptr);
    Progression::QuestLobbyPanelViewUI* view = nullptr;
    // The condition also assigns view. It stays null until the panel is shown, and the && keeps
    // the tile count from being read through null. Once the wait succeeds, view is set for the
    // rest of the test.
    ASSERT_TRUE(FramesUntil([&] { return (view = Shown<Progression::QuestLobbyPanelViewUI>()) && view->dailyQuestItems.size() == 2; }));
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
    // The half-done quest shows its progress, the finished one its claim banner, each in the daily section.
    const struct {
        const char* code;
        bool progress, claim;
    } tiles[] = {{"daily-play", true, false}, {"daily-gold", false, true}};
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.code);
        // A quest code without a tile makes at() throw, which fails the test rather than adding an
        // empty entry as operator[] would.
        Progression::QuestItemUI* tile = view->dailyQuestItems.at(t.code);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->transform().parent(), view->_dailyQuestsRoot);
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), tile->gameObject()), std::vector<std::string>{});
        EXPECT_EQ(tile->_progressRoot->activeSelf(), t.progress);
        EXPECT_EQ(tile->_claimRewardRoot->activeSelf(), t.claim);
        EXPECT_TRUE(tile->_description->gameObject().activeSelf());
        EXPECT_FALSE(tile->_description->text.empty());
    }
    // The section's row places its tiles side by side.
    EXPECT_NE(view->dailyQuestItems.at("daily-play")->transform().localPosition().x,
              view->dailyQuestItems.at("daily-gold")->transform().localPosition().x);
}

// Claiming the finished quest flies its 20 tokens from the tile into the screen's token display: 20 icons,
// gone once landed, and the tiles refreshed after the last.
TEST_F(ProductQuestScreensTest, AClaimedQuestsTokensFlyIntoTheScreensTokenDisplay) {
    Conductor()->OpenQuestPanel(std::nullopt);
    Progression::QuestLobbyPanelViewUI* view = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (view = Shown<Progression::QuestLobbyPanelViewUI>()) && view->dailyQuestItems.size() == 2; }));
    auto* tokens = dynamic_cast<Shop::WarTokensRewardDisplayUI*>(view->_tokensRewardDisplayUi);
    ASSERT_NE(tokens, nullptr) << "the screen's template carries the token display";
    EXPECT_TRUE(tokens->gameObject().activeInHierarchy());
    Engine::RectTransform* counter = tokens->_warTokensSettings.endRectTransform;
    ASSERT_NE(counter, nullptr);
    // The counter may already have children of its own, so the icons are measured against this
    // count: with 3 children before, 23 are expected in flight and 3 again at the end.
    const size_t before = counter->childCount();
    view->dailyQuestItems.at("daily-gold")->OnClick();
    ASSERT_NE(tokens->Controller(), nullptr) << "the screen set its token display up";
    // No frame runs between the click and these checks, so all the icons must be created within
    // OnClick itself.
    EXPECT_EQ(tokens->Controller()->AnimItems().size(), static_cast<size_t>(Testing::QuestScreensStanding::GoldQuestTokens));
    EXPECT_EQ(counter->childCount(), before + Testing::QuestScreensStanding::GoldQuestTokens);
    ASSERT_TRUE(FramesUntil([&] { return counter->childCount() == before; }, 5)) << "every icon goes once landed";
}

// A lobby tutorial of one step that waits for a tap, named as the overlay's first description.
constexpr const char* ChestTutorial = R"({"resources": [
  {"path": "Tutorials/LobbyChest", "class": "LobbyTutorialSettingsSO",
   "data": {"_code": "open_chest", "_type": 2, "_startType": 0,
            "_steps": [{"_code": "open_chest", "_type": 0, "_infoCompleteType": 0, "_fadeScreen": true}]}}
]})";

struct ProductLobbyTutorialTest : ProductSocialScreensTest {
    void SetUp() override {
        // The tutorial resource is registered before the base SetUp. If the JSON is rejected, the
        // assertion leaves SetUp here and the test body does not run.
        ASSERT_TRUE(Testing::RegisterResourcesJson(resources, ChestTutorial));
        ProductSocialScreensTest::SetUp();
    }
};

TEST_F(ProductLobbyTutorialTest, TheOverlayShowsTheStepsDescriptionOverTheDarkeningAndItsTapAreaEndsTheStep) {
    auto provider = App().Resolve<SettingsProvider>();
    // Builds on the settings already loaded and names the tutorial by the same "open_chest" code
    // as the JSON. This is done before the model and the lobby load.
    provider->SetGameSettings(Testing::LobbyTutorialGameSettings(*provider->GameSettings(), "open_chest"));
    LoadReturningPlayersModel();
    App().Resolve<Services::BattleVariantsDirector>()->Select(SharedLogic::PlayerData::CardsData::BattleMode::FlagCapture);
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    int started = 0, finished = 0;
    // The lobby's signal hub is reached only after the scene has loaded, and subscribing before
    // any wait for frames lets the step's start be counted. The handlers capture the local
    // counters by reference.
    auto start = Lobby().Hub()->Subscribe<StartStepLobbyTutorialSignal>([&] { ++started; });
    auto end = Lobby().Hub()->Subscribe<FinishStepLobbyTutorialSignal>([&] { ++finished; });
    ASSERT_TRUE(MainPanelShown());
    ASSERT_TRUE(FramesUntil([&] { return started == 1; }, 5));

    auto* view = Shown<Lobby::TutorialLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
    ASSERT_NE(view->_fadeGO, nullptr);
    EXPECT_TRUE(view->_fadeGO->activeSelf());
    const struct {
        const char* description;
        bool shown;
    } descriptions[] = {{"open_chest", true}, {"upgrade_card", false}};
    for (const auto& d : descriptions) {
        Engine::GameObject* text = Lobby::FindDescendant(*view->_stepDescriptionsRoot, d.description);
        ASSERT_NE(text, nullptr) << d.description;
        EXPECT_EQ(text->activeSelf(), d.shown) << d.description;
    }
    // The comparison is exact, so the fade-in has to end on 1 itself. The tap comes only after the
    // overlay is fully opaque.
    ASSERT_TRUE(FramesUntil([&] { return view->_canvasGroup->alpha == 1.0f; }, 60));

    Engine::GameObject* tapArea = Lobby::FindDescendant(view->transform(), "_tapArea");
    ASSERT_NE(tapArea, nullptr);
    tapArea->GetComponent<Halvrek::UI::Button>()->Press();
    // Checked without running a frame: the press must raise the finish signal directly, and once.
    // The director's progress flag may take further frames to clear, hence the wait that follows.
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(FramesUntil([&] { return !App().Resolve<Tutorial::TutorialDirector>()->IsLobbyInProgress; }, 5));
}

} // namespace
} // namespace Halvrek::Client
