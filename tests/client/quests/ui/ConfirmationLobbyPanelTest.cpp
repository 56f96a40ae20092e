// The level-skip confirmation panel over a season with rows at 0, 500 and 1000, costing 20, 30 and 40.
#include "client/quests/ui/ConfirmationLobbyPanel.h"

#include "client/shell/util/LocalizationTable.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/engine/World.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::WarPass;

// Drives the confirmation panel through its buttons and checks its texts, its two windows and the
// purchase. Navigation stands in for the lobby and logs each request in order, so a test can
// compare the whole sequence. The fixture builds the view by hand, lets it start, and then
// connects it to the rig's war pass through the mediator. A press goes from the button through the
// mediator to either the war pass or the navigation log.
struct Navigation final : ILobbyNavigation {
    std::vector<std::string> calls;
    void ClosePanel() override { calls.push_back("close"); }
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory c) override {
        calls.push_back("shop " + std::to_string(static_cast<int>(c)));
    }
    void OpenConfirmationPanel() override { calls.push_back("confirm"); }
};

class ConfirmationLobbyPanelTest : public ::testing::Test {
protected:
    ConfirmationLobbyPanelTest() {
        auto& table = Client::LocalizationTable::Current();
        table.SetText("WarPass/SkipTheLevel", "Skip the level");
        table.SetText("WarPass/FirstConfirmationPart1", "Skip");
        table.SetText("WarPass/FirstConfirmationPart2", "tokens?");
        table.SetText("WarPass/SecondConfirmation", "Not enough gems");
        // The rows cost 20, 30 and 40 gems, so the price on show tells which row the panel picked.
        rig.UseSeason({0, 500, 1000});
        rig.Install();
        auto& root = world.CreateUIObject("Confirmation");
        view = &root.AddComponent<ConfirmationLobbyPanelViewUI>();
        view->_headerText = &Text("Header");
        view->_firstConfirmationText = &Text("First");
        view->_secondConfirmationText = &Text("Second");
        view->_priceText = &Text("Price");
        view->_firstWindowGO = &world.CreateUIObject("FirstWindow");
        view->_secondWindowGO = &world.CreateUIObject("SecondWindow");
        for (auto action : {ConfirmationAction::OnClickClose, ConfirmationAction::OnClickBuy, ConfirmationAction::OnClickContinue}) {
            auto& object = world.CreateUIObject("Button");
            auto& button = object.AddComponent<::Halvrek::UI::Button>();
            auto& confirmation = object.AddComponent<ConfirmationButton>();
            confirmation._action = action;
            view->confirmationButtons.push_back(&confirmation);
            // The action's enum value is the index here and in Press, so the three actions must
            // have the values 0 to 2 to fit the array.
            buttons[static_cast<int>(action)] = &button;
        }
        // One frame has to run before the mediator is made, so that it meets a view that has
        // started.
        rig.loop.RunFrame(0.02);  // the view starts
        mediator = std::make_unique<ConfirmationLobbyPanelMediatorUI>(*view, navigation, rig.warPass);
        mediator->Initialize();
    }
    // The localization table is shared between tests, so its texts are removed here.
    ~ConfirmationLobbyPanelTest() override { Client::LocalizationTable::Current().Clear(); }
    ::Halvrek::UI::Text& Text(const std::string& name) { return world.CreateUIObject(name).AddComponent<::Halvrek::UI::Text>(); }
    void Press(ConfirmationAction a) { buttons[static_cast<int>(a)]->Press(); }

    QuestsRig rig;
    // The world runs on the rig's loop, so one RunFrame moves both. The rig must be declared first
    // because its loop is used here.
    Engine::World world{rig.loop};
    ConfirmationLobbyPanelViewUI* view = nullptr;
    ::Halvrek::UI::Button* buttons[3]{};
    Navigation navigation;
    // Declared last so that it is destroyed first, while the view, the navigation and the war pass
    // it was built from still exist.
    std::unique_ptr<ConfirmationLobbyPanelMediatorUI> mediator;
};

TEST_F(ConfirmationLobbyPanelTest, ShowTellsTheSkippedTokensAndThePrice) {
    // 450 tokens is level 0 with the next row at 500, so the panel offers to skip the missing 50.
    rig.SetTokens(450);
    mediator->Show();
    EXPECT_EQ(view->_headerText->text, "Skip the level");
    EXPECT_EQ(view->_firstConfirmationText->text, "Skip 50 tokens?");
    EXPECT_EQ(view->_secondConfirmationText->text, "Not enough gems");
    EXPECT_EQ(view->_priceText->text, "30");  // the price of row 1, the level bought
    EXPECT_TRUE(view->_firstWindowGO->activeSelf());
    EXPECT_FALSE(view->_secondWindowGO->activeSelf());
}

TEST_F(ConfirmationLobbyPanelTest, TooFewGemsSwitchToTheSecondWindowAndBuyNothing) {
    rig.SetTokens(450);
    // One gem below the price of 30; the later press with exactly 30 succeeds, which fixes both
    // sides of the limit.
    rig.SetGems(29);
    mediator->Show();
    Press(ConfirmationAction::OnClickBuy);
    EXPECT_TRUE(view->_secondWindowGO->activeSelf());
    EXPECT_FALSE(view->_firstWindowGO->activeSelf());
    // Tokens, gems and the navigation log are all compared, so a refused purchase must leave each
    // of them as it was.
    EXPECT_EQ(rig.warPass.Tokens(), 450);
    EXPECT_EQ(rig.model->gameResources->Gems->Value, 29);
    EXPECT_TRUE(navigation.calls.empty());
    mediator->Show();  // shown again: back on the first window
    EXPECT_TRUE(view->_firstWindowGO->activeSelf());
    rig.SetGems(30);
    Press(ConfirmationAction::OnClickBuy);
    EXPECT_EQ(navigation.calls, std::vector<std::string>{"close"});
    // Buying raises the balance to the threshold of the next row, from 450 to 500, and does not
    // add a fixed amount.
    EXPECT_EQ(rig.warPass.Tokens(), 500);
}

TEST_F(ConfirmationLobbyPanelTest, CloseAndContinueLeaveThePanel) {
    Press(ConfirmationAction::OnClickClose);
    Press(ConfirmationAction::OnClickContinue);
    // Close gives the first entry. Continue gives the other two, closing the panel before it opens
    // the shop at category 0. Neither button needs Show to have been called.
    EXPECT_EQ(navigation.calls, (std::vector<std::string>{"close", "close", "shop 0"}));
}

}  // namespace
}  // namespace Halvrek::Testing
