// The lobby's own small screens over the real services: each opens from its press or conductor call,
// the community invitation's confirmation reaches the model and the device's browser, and the battle
// history asks the hub for the results.
#include <gtest/gtest.h>

#include "meta/model/hub/HubMethodId.h"
#include "client/progression/history/BattleHistory.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/popups/RewardPanels.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/progression/datawipe/DataWipeReward.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/app/composition/LobbyAdapters.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/LobbyStanding.h"

namespace Halvrek::Client {
namespace {

using Testing::OnTop;

// Keeps the rig's set-up and replaces only its template reader, adding to each popup's template
// the view that its screen needs. A screen added to these tests needs its kind listed here as
// well.
struct LobbyPopupScreensTest : Testing::LobbyFrameTest {
    TemplatesProvider::TemplateReader Views() override {
        auto plain = Testing::LobbyViews();
        // The rig's reader is captured by value because the returned reader is used after this
        // call has ended.
        return [plain](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
            // Copied out of the asset, since the inner function runs later and must not depend on
            // the reference.
            const std::string kind = asset.bytes;
            auto fill = plain(asset);
            return [fill, kind](Engine::GameObject& root) {
                if (kind == "TutorialRewardLobbyPanel") root.AddComponent<Lobby::TutorialRewardLobbyPanelViewUI>();
                if (kind == "DiscordInvitationLobbyPanel") root.AddComponent<Lobby::DiscordInvitationLobbyPanelViewUI>();
                if (kind == "PopoutLobbyPanel") root.AddComponent<Lobby::PopoutLobbyPanelViewUI>();
                if (kind == "BattleHistoryPanel") root.AddComponent<Lobby::BattleHistoryPanelViewUI>();
                if (kind == "DataWipePopupLobbyPanel") root.AddComponent<Progression::DataWipePopupLobbyPanelViewUI>();
                if (kind == "BattleVariantItemUI") root.AddComponent<Lobby::BattleVariantItemUI>();
                if (kind == "BattleVariantsLobbyPanel") {
                    // The list's Content object is attached before the view component is added, so
                    // a lookup by name made at that moment or later can find it.
                    Engine::GameObject& content = root.world().CreateUIObject("Content");
                    content.transform().SetParent(&root.transform());
                    root.AddComponent<Lobby::BattleVariantsLobbyPanelViewUI>();
                }
                // The rig's own filling comes last, when the view components are already on the
                // root.
                fill(root);
            };
        };
    }
};

// Each row opens one screen through the main panel or the conductor, and both are passed to every
// row so that one table serves both ways. OnTop for the screen's mediator is itself the check,
// stored as a plain function.
TEST_F(LobbyPopupScreensTest, EachScreenOpensOverTheMainPanelFromItsPressOrConductorCall) {
    struct Row {
        const char* screen;
        std::function<void(Lobby::MainLobbyPanelMediatorUI&, Lobby::LobbyConductorUI&)> open;
        std::function<bool(Lobby::LobbyConductorUI&)> shown;
    };
    // The first three screens open from a press on the main panel, the last three from a conductor
    // call.
    const std::vector<Row> rows = {
        {"battle history", [](auto& main, auto&) { main.ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnclickBattleLog); },
         OnTop<Lobby::BattleHistoryPanelMediatorUI>},
        {"community invitation", [](auto& main, auto&) { main.OnClickOpenMenu(Lobby::MenuAction::OpenDiscord); },
         OnTop<Lobby::DiscordInvitationLobbyPanelMediatorUI>},
        {"battle variants", [](auto& main, auto&) { main.ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickBattleVariants); },
         OnTop<Lobby::BattleVariantsLobbyPanelMediatorUI>},
        {"incomplete army", [](auto&, auto& conductor) { conductor.OpenPopoutPanel(); }, OnTop<Lobby::PopoutLobbyPanelMediatorUI>},
        {"data-wipe compensation", [](auto&, auto& conductor) { conductor.OpenDataWipePopupRewardPanel(); },
         OnTop<Progression::DataWipePopupLobbyPanelMediatorUI>},
        {"tutorial reward", [](auto&, auto& conductor) { conductor.OpenTutorialRewardPanel([] {}); },
         OnTop<Lobby::TutorialRewardLobbyPanelMediatorUI>},
    };
    // One main panel serves all the rows: going home removes the screen above it and leaves the
    // panel itself in the stack.
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto conductor = Conductor();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        row.open(*main, *conductor);
        EXPECT_TRUE(row.shown(*conductor));
        // Exactly two entries: the main panel and the screen just opened, with nothing left over
        // from the row before.
        EXPECT_EQ(Stack().size(), 2u);
        // Returns to the main panel so that the next row starts from the same stack.
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// Confirming books the prize through its meta signal (the main panel's rewards port then reads it from the
// model) and opens the settings' link in the device's browser.
TEST_F(LobbyPopupScreensTest, ConfirmingTheCommunityInvitationBooksThePrizeAndOpensTheLink) {
    // The link is put in place before the lobby opens, so the invitation finds it when it is
    // confirmed.
    Testing::GiveCommunityLink(*this, "https://community.example/join");
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto rewards = Lobby().Resolve<Lobby::IBattleRewardsToView>();
    // The prize must be unbooked at first, or the same question after confirming would prove
    // nothing.
    ASSERT_FALSE(rewards->DiscordInvitationPrizeReceived());
    main->OnClickOpenMenu(Lobby::MenuAction::OpenDiscord);
    auto invitation = Conductor()->GetActivePanel<Lobby::DiscordInvitationLobbyPanelMediatorUI>();
    ASSERT_NE(invitation, nullptr);
    invitation->ClickConfirmationButton(Lobby::ConfirmationPopupAction::OnClickConfirm);
    EXPECT_TRUE(rewards->DiscordInvitationPrizeReceived());
    EXPECT_EQ(world.device.openedUrls, std::vector<std::string>{"https://community.example/join"});
    // Confirming also closes the invitation; no separate close or home signal is sent.
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
}

TEST_F(LobbyPopupScreensTest, TheBattleHistoryAsksTheHubForTheResults) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    // Rules out a request made while the lobby was opening, so the call seen later comes from the
    // press.
    EXPECT_FALSE(HubCalled(SharedLogic::Hub::HubMethods::LoadBattleResults));
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnclickBattleLog);
    // The call is not expected at once: frames run until the test hub has received it.
    EXPECT_TRUE(FramesUntil([&] { return HubCalled(SharedLogic::Hub::HubMethods::LoadBattleResults); }));
}

// Confirming the data-wipe compensation grants its gems through the real resources and marks it taken.
TEST_F(LobbyPopupScreensTest, ConfirmingTheDataWipeCompensationGrantsItsGemsOnce) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    // The balance is kept and the grant checked as a difference, so the test does not depend on
    // how many gems the player starts with. A start of 50 must end at 50 plus DataWipeReward.
    const int32_t gems = resources->Gems();
    // The mark is read through a static call, not from an object of this test, so it is checked
    // here that the test starts with the reward not yet taken.
    ASSERT_FALSE(Progression::RewardForDataWipeController::IsRewardReceived());
    Conductor()->OpenDataWipePopupRewardPanel();
    auto popup = Conductor()->GetActivePanel<Progression::DataWipePopupLobbyPanelMediatorUI>();
    ASSERT_NE(popup, nullptr);
    popup->OnNavigation(Progression::UINavigationAction::OnClickConfirm);
    EXPECT_EQ(resources->Gems(), gems + Progression::DataWipePopupLobbyPanelMediatorUI::DataWipeReward);
    EXPECT_TRUE(Progression::RewardForDataWipeController::IsRewardReceived());
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
}

// The battle variants screen lists one item for each enabled variant of the real variants director, in
// its order (the rig's settings have the default mode and the flag capture).
TEST_F(LobbyPopupScreensTest, TheBattleVariantsScreenListsTheDirectorsVariants) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    // The expected list comes from the same director that the screen uses: disabled variants are
    // left out and the rest keep their order.
    std::vector<int32_t> expected;
    for (const auto& variant : App().Resolve<Services::BattleVariantsDirector>()->Variants())
        if (!variant->IsDisabled()) expected.push_back(static_cast<int32_t>(variant->GetBattleMode()));
    // Guards the comparison at the end, where two empty lists would also be equal.
    ASSERT_EQ(expected.size(), 2u);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickBattleVariants);
    ASSERT_TRUE(OnTop<Lobby::BattleVariantsLobbyPanelMediatorUI>(*Conductor()));
    std::vector<Lobby::BattleVariantsLobbyPanelViewUI*> screens;
    // The search begins at the lobby scene's root and must find one screen; a second copy would
    // make it unclear whose items are read.
    Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), screens);
    ASSERT_EQ(screens.size(), 1u);
    std::vector<Lobby::BattleVariantItemUI*> items;
    // Only items below this screen are collected, so one elsewhere in the scene cannot enter the
    // list.
    Lobby::CollectComponents(screens.front()->transform(), items);
    std::vector<int32_t> listed;
    for (auto* item : items) listed.push_back(item->BattleMode());
    // Comparing the vectors checks order and duplicates as well as membership: the same two modes
    // in reverse would fail.
    EXPECT_EQ(listed, expected);
}

} // namespace
} // namespace Halvrek::Client
