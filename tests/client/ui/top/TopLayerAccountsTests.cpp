// The top layer's account choice and connect offer.
#include <gtest/gtest.h>

#include "tests/client/ui/top/TopLayerRig.h"
#include "tests/client/ui/top/TopLayerAccounts.h"

namespace Halvrek::Client::UI::Testing {
namespace {

// Opens a new panel for each way out and expects one frame after the press to bring the answer:
// "-1" for the cancel button and the backdrop, no value for the current account, and the id for
// the other one.
TEST_F(TopLayerRig, AccountChoiceShowsTheOtherAccountsAndAnswersWithTheChoice) {
    // The labels are set to known words because the rows build their summary line from them.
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
        // Two accounts but one row: the rig's sign-in services report "u1" as the user, and that
        // account has its own view outside the list.
        ASSERT_EQ(WidgetRig::LiveChildren(*rows), 1u);
        auto* other = rows->GetChild(rows->childCount() - 1)->gameObject().GetComponent<Game::AccountListElementView>();
        EXPECT_EQ(other->GetUserId(), "u2");
        EXPECT_EQ(other->nicknameText.Get(*other)->text, "Bo");
        EXPECT_EQ(other->accountIdText.Get(*other)->text, "ID #u2");
        // Bo has 0 points, and 0 / 100 + 1 is level 1. His 450 trophies / 200 give arena 2, which
        // the row shows counted from one, as 3.
        EXPECT_EQ(other->experiencePoints.Get(*other)->text, "Level 1 | Arena 3 | 450 Trophies");
        EXPECT_EQ(other->avatarImage.Get(*other)->sprite, "a2");
        auto* current = view->currentAccountView.Get(*view);
        // Ada has 250 points, and 250 / 100 + 1 is level 3; 100 / 200 is arena 0, shown as 1.
        EXPECT_EQ(current->experiencePoints.Get(*current)->text, "Level 3 | Arena 1 | 100 Trophies");
        // The section that sign-in fades in and out is switched off while accounts are being
        // chosen.
        EXPECT_FALSE(view->PanelCanvasGroup()->gameObject().activeSelf());
        const std::string press = c.press;
        if (press == "Cancel") view->cancelSwitchAccountButton.Get(*view)->Press();
        if (press == "Backdrop") view->cancelSwitchAccountBackgroundButton.Get(*view)->Press();
        if (press == "Current") current->SelectButton()->Press();
        if (press == "Other") other->SelectButton()->Press();
        Frames(1);
        ASSERT_TRUE(choice.IsCompleted());
        EXPECT_EQ(choice.GetResult(), c.answer);
        // The answer also closes the panel. The next turn depends on that, because TopView takes
        // the first active view of its type.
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
    // Neither choice is answered here; the second filling comes while the first is still waiting.
    auto first = panel->InitSelectAccountPanel(Accounts());
    auto second = panel->InitSelectAccountPanel(Accounts());
    Frames(1);
    auto* again = TopView<Start::LoginPanelViewUI>();
    EXPECT_EQ(WidgetRig::LiveChildren(*again->accountsContainerTransform.Get(*again)), 1u);
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
