#include <gtest/gtest.h>

#include "tests/client/ui/top/TopLayerRig.h"
#include "wire/messages/account/AccountsList.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Halvrek::UI::Common::ConnectionErrorUIData;
using Result = ServerCommunicationResult;

Halvrek::UI::Button* ButtonOf(Game::ModalPanelViewUI* view) { return view ? view->rightButton.Get(*view) : nullptr; }

TEST_F(TopLayerRig, TheModalAnswersItsFirstPressAndCountsAsAnOpenModal) {
    EXPECT_EQ(top->UIRootCanvas()->sortingOrder, 100);
    EXPECT_EQ(top->GetViewMemoryType(), KeepObjectsType::KeepInMemory);
    EXPECT_FALSE(top->IsConnectionErrorModelOpen());
    auto shown = top->OpenInfoModal("Hello", "Some news", "Fine");
    auto* view = TopView<Game::ModalPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->headerText.Get(*view)->text, "Hello");
    EXPECT_EQ(view->rightButtonText.Get(*view)->text, "Fine");
    EXPECT_TRUE(top->IsConnectionErrorModelOpen());
    Frames(2);
    EXPECT_FALSE(shown.IsCompleted());
    ButtonOf(view)->Press();
    ButtonOf(view)->Press();
    Frames(1);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FALSE(top->IsConnectionErrorModelOpen());
    EXPECT_TRUE(top->PanelStates().empty());
}

TEST_F(TopLayerRig, ConnectionErrorTextsComeFromTheTableWithFallbacks) {
    const struct {
        Result result;
        const char *header, *message, *button;
        bool opensStore;
    } cases[] = {
        {Result::ServerNotAvailable, "LostConnection/Header", "LostConnection/Message", "OK", false},
        {Result::Unknown, "Error/Header", "Unknown connection error", "OK", false},
        {Result::Ok, "Error/Header", "Unknown connection error", "OK", false},
        {Result::WrongVersion, "Update!", "UpdateRequired/Message", "GO", true},
        {Result::ServerOnMaintenance, "ServerMaintenance/Header", "ServerMaintenance/Message", "OK", false},
        {Result::NotEnoughSpaceOnDisk, "NotEnoughSpace/Header", "NotEnoughSpace/Message", "Free space", false},
    };
    LocalizationTable::Current().SetText("UpdateRequired/Header", "Update!");
    LocalizationTable::Current().SetText("NotEnoughSpace/Button", "Free space");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        rig.logs.Clear();
        const size_t opened = rig.rig.world.device.openedUrls.size();
        auto shown = top->ShowConnectionErrorModal(c.result);
        auto* view = TopView<Game::ModalPanelViewUI>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->headerText.Get(*view)->text, c.header);
        EXPECT_EQ(view->descriptionText.Get(*view)->text, c.message);
        EXPECT_EQ(view->rightButtonText.Get(*view)->text, c.button);
        EXPECT_EQ(rig.rig.world.device.openedUrls.size(), opened); // only after the press
        ButtonOf(view)->Press();
        Frames(1);
        ASSERT_TRUE(shown.IsCompletedSuccessfully());
        EXPECT_EQ(rig.rig.world.device.openedUrls.size(), opened + (c.opensStore ? 1 : 0));
        if (c.opensStore) {
            EXPECT_EQ(rig.rig.world.device.openedUrls.back(), "https://store.example/app");
        }
        const auto errors = rig.Errors();
        if (c.result == Result::Ok) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], "Have no Halvrek.UI.Common.ErrorUIDataContainer for ServerCommunicationResult: Ok");
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
    EXPECT_EQ(ConnectionErrorUIData::Containers().size(), 6u);
}

TEST_F(TopLayerRig, TheLoaderCoversTheWholeFadeInAndOutAroundTheTask) {
    auto loading = top->OpenLoader(Tasks::CompletedTask());
    auto* view = TopView<Game::LoadingViewUI>();
    ASSERT_NE(view, nullptr);
    auto* group = view->canvasGroup.Get(*view);
    EXPECT_TRUE(group->blocksRaycasts);
    std::vector<float> alphas;
    while (!loading.IsCompleted() && alphas.size() < 20) {
        Frames(1, 0.05);
        if (auto* v = TopView<Game::LoadingViewUI>()) {
            alphas.push_back(v->canvasGroup.Get(*v)->alpha);
            if (v->canvasGroup.Get(*v)->alpha > 0) {
                EXPECT_TRUE(v->canvasGroup.Get(*v)->blocksRaycasts);
            }
        }
    }
    ASSERT_TRUE(loading.IsCompletedSuccessfully());
    // Up to 1 over 0.2 s, then back down: the task's instant end does not cut the fade-in short.
    ASSERT_GE(alphas.size(), 6u);
    EXPECT_FLOAT_EQ(*std::max_element(alphas.begin(), alphas.end()), 1.0f);
    EXPECT_TRUE(top->PanelStates().empty());

    auto counted = top->OpenLoader(Tasks::FromResult(7));
    Frames(20);
    ASSERT_TRUE(counted.IsCompleted());
    EXPECT_EQ(counted.GetResult(), 7);
}

TEST_F(TopLayerRig, SignInComesBackUntilItSucceeds) {
    login->errors = {"Canceled", "Timeout"};
    auto signIn = top->OpenLoginPanel();
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto* view = TopView<Start::LoginPanelViewUI>();
        ASSERT_NE(view, nullptr) << attempt;
        Frames(1);
        view->GhostButton()->Press();
        Frames(20, 0.05);
        if (attempt < 2) {
            EXPECT_FALSE(signIn.IsCompleted());
        }
    }
    ASSERT_TRUE(signIn.IsCompleted());
    const auto result = signIn.GetResult();
    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(result.accessToken, "token");
    EXPECT_EQ(login->asked.size(), 3u);
    EXPECT_TRUE(top->PanelStates().empty());
}

TEST_F(TopLayerRig, AFailedSignInFadesTheSectionBackIn) {
    platform = Start::LoginPanelViewUI::Platform::Android;
    auto panel = top->OpenPanelOnTop<Start::LoginPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    auto* view = TopView<Start::LoginPanelViewUI>();
    Frames(1);
    EXPECT_FALSE(view->AppleButton()->gameObject().activeSelf());
    EXPECT_TRUE(view->FacebookButton()->gameObject().activeSelf());
    auto answer = panel->InitLoginPanel();
    view->FacebookButton()->Press();
    Frames(4, 0.1);
    EXPECT_LT(view->PanelCanvasGroup()->alpha, 1.0f); // faded out while signing in
    Frames(6, 0.1);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult().error, "Auth service is null!");
    EXPECT_FLOAT_EQ(view->PanelCanvasGroup()->alpha, 1.0f);
}

SharedLogic::Messages::AccountsList Accounts() {
    SharedLogic::Messages::AccountsList list;
    list.accounts = std::vector<SharedLogic::Box<SharedLogic::Messages::Account>>{};
    for (auto [id, name, points, trophies] : {std::tuple{"u1", "Ada", 250, 100}, std::tuple{"u2", "Bo", 0, 450}}) {
        SharedLogic::Messages::Account account;
        account.userId = id;
        SharedLogic::Messages::UserData user;
        user.userId = id;
        SharedLogic::Messages::SharedPlayerData player;
        player.Name = name;
        player.IdAvatar = 2;
        user.playerData = player;
        account.userData = user;
        SharedLogic::MetaModels::MetaModel model;
        SharedLogic::MetaModels::GameProgression progression;
        SharedLogic::MetaModels::GameProgressionModel::ExperienceModel::ExperienceModel experience;
        experience.points = points;
        progression.ExperienceModel = experience;
        SharedLogic::MetaModels::GameProgressionModel::TrophyRoadModel road;
        road.Trophies = SharedLogic::MetaModels::ResourceModel::BaseResourceModel(trophies);
        progression.TrophyRoadModel = road;
        model.gameProgression = progression;
        account.metaModel = model;
        list.accounts->push_back(SharedLogic::Box(std::move(account)));
    }
    return list;
}

TEST_F(TopLayerRig, AccountChoiceShowsTheOtherAccountsAndAnswersWithTheChoice) {
    LocalizationTable::Current().SetText("Level", "Level");
    LocalizationTable::Current().SetText("Arena", "Arena");
    LocalizationTable::Current().SetText("Trophies", "Trophies");
    const auto list = Accounts();
    const struct {
        const char* press;
        std::optional<std::string> answer;
    } choices[] = {{"Cancel", "-1"}, {"Backdrop", "-1"}, {"Current", std::nullopt}, {"Other", "u2"}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.press);
        auto choice = top->OpenSelectAccountPanel(list);
        auto* view = TopView<Start::LoginPanelViewUI>();
        ASSERT_NE(view, nullptr);
        Frames(1);
        auto* rows = view->accountsContainerTransform.Get(*view);
        ASSERT_EQ(WidgetRig::LiveChildren(*rows), 1u);
        auto* other = rows->GetChild(rows->childCount() - 1)->gameObject().GetComponent<Game::AccountListElementView>();
        EXPECT_EQ(other->GetUserId(), "u2");
        EXPECT_EQ(other->nicknameText.Get(*other)->text, "Bo");
        EXPECT_EQ(other->accountIdText.Get(*other)->text, "ID #u2");
        EXPECT_EQ(other->experiencePoints.Get(*other)->text, "Level 1 | Arena 3 | 450 Trophies");
        EXPECT_EQ(other->avatarImage.Get(*other)->sprite, "a2");
        auto* current = view->currentAccountView.Get(*view);
        EXPECT_EQ(current->experiencePoints.Get(*current)->text, "Level 3 | Arena 1 | 100 Trophies");
        EXPECT_FALSE(view->PanelCanvasGroup()->gameObject().activeSelf());
        const std::string press = c.press;
        if (press == "Cancel") view->cancelSwitchAccountButton.Get(*view)->Press();
        if (press == "Backdrop") view->cancelSwitchAccountBackgroundButton.Get(*view)->Press();
        if (press == "Current") current->SelectButton()->Press();
        if (press == "Other") other->SelectButton()->Press();
        Frames(1);
        ASSERT_TRUE(choice.IsCompleted());
        EXPECT_EQ(choice.GetResult(), c.answer);
        EXPECT_TRUE(top->PanelStates().empty());
    }
}

TEST_F(TopLayerRig, ConnectOfferAnswersTheButtonAndRowsAreRebuiltEachFilling) {
    auto offer = top->OpenConnectAuthOffer();
    auto* view = TopView<Start::LoginPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->connectOfferPanelCanvasGroup.Get(*view)->gameObject().activeSelf());
    view->submitConnectAccountButton.Get(*view)->Press();
    Frames(1);
    ASSERT_TRUE(offer.IsCompleted());
    EXPECT_TRUE(offer.GetResult());

    // The same panel filled twice: the first rows go.
    auto panel = top->OpenPanelOnTop<Start::LoginPanelMediatorUI>();
    auto first = panel->InitSelectAccountPanel(Accounts());
    auto second = panel->InitSelectAccountPanel(Accounts());
    Frames(1);
    auto* again = TopView<Start::LoginPanelViewUI>();
    EXPECT_EQ(WidgetRig::LiveChildren(*again->accountsContainerTransform.Get(*again)), 1u);
}

TEST_F(TopLayerRig, RestartScreenNotificationsAndTheWayBackToTheLobby) {
    top->OpenRestartGamePanel();
    EXPECT_NE(Top<Halvrek::UI::Common::RestartGameLoadingPanelMediatorUI>(), nullptr);
    top->OpenFriendlyBattleNotificationPanel({});
    top->OpenFriendRequestNotificationPanel({});
    EXPECT_EQ(TestNotificationMediator::shown, (std::vector<std::string>{"battle", "friend"}));
    rig.container.Hub()->Fire(Halvrek::UI::Common::ToLobbySignal{});
    EXPECT_NE(Top<Halvrek::UI::Common::LoadingBattlePanelMediatorUI>(), nullptr);
    EXPECT_EQ(top->PanelStates().size(), 4u); // every push lies on top of the others
    top->CloseAllPanels();
    EXPECT_TRUE(top->PanelStates().empty());
}

// The way back opens one loading screen: a second return while it is open starts no second lobby load.
TEST_F(TopLayerRig, ASecondWayBackWhileTheLoadingScreenIsOpenOpensNoOther) {
    auto loadingScreens = [&] {
        size_t n = 0;
        for (const auto& state : top->PanelStates())
            n += dynamic_cast<Halvrek::UI::Common::LoadingBattlePanelMediatorUI*>(state.panel.get()) != nullptr ? 1 : 0;
        return n;
    };
    rig.container.Hub()->Fire(Halvrek::UI::Common::ToLobbySignal{});
    top->OpenFriendRequestNotificationPanel({});
    rig.container.Hub()->Fire(Halvrek::UI::Common::ToLobbySignal{});
    EXPECT_EQ(loadingScreens(), 1u);
    top->CloseAllPanels();
    rig.container.Hub()->Fire(Halvrek::UI::Common::ToLobbySignal{});
    EXPECT_EQ(loadingScreens(), 1u);
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
