// The top layer's modal, connection error texts, loader and sign-in (the account choice and connect
// offer in TopLayerAccountsTests.cpp, the way back in TopLayerReturnTests.cpp).
#include <gtest/gtest.h>

#include "tests/client/ui/top/TopLayerRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Halvrek::UI::Common::ConnectionErrorUIData;
using Result = ServerCommunicationResult;

// Passes a null view on as a null button instead of reading through it.
Halvrek::UI::Button* ButtonOf(Game::ModalPanelViewUI* view) { return view ? view->rightButton.Get(*view) : nullptr; }
// Follows one info modal from opening to closing: it stays open while frames pass, and it
// completes one frame after the first press.
TEST_F(TopLayerRig, TheModalAnswersItsFirstPressAndCountsAsAnOpenModal) {
    EXPECT_EQ(top->UIRootCanvas()->sortingOrder, 100);
    EXPECT_EQ(top->GetViewMemoryType(), KeepObjectsType::KeepInMemory);
    EXPECT_FALSE(top->IsConnectionErrorModelOpen());
    auto shown = top->OpenInfoModal("Hello", "Some news", "Fine");
    auto* view = TopView<Game::ModalPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->headerText.Get(*view)->text, "Hello");
    EXPECT_EQ(view->rightButtonText.Get(*view)->text, "Fine");
    // An ordinary info modal counts here too; the check is not limited to connection errors.
    EXPECT_TRUE(top->IsConnectionErrorModelOpen());
    Frames(2);
    EXPECT_FALSE(shown.IsCompleted());
    ButtonOf(view)->Press();
    // The second press comes before a frame has run, while the view may still be there. It must
    // neither break the finished answer nor disturb the closing.
    ButtonOf(view)->Press();
    Frames(1);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FALSE(top->IsConnectionErrorModelOpen());
    EXPECT_TRUE(top->PanelStates().empty());
}

// Shows the modal for one result after another and compares header, message and button. A key
// without a text appears as the key itself, and a button without a text falls back to "OK", or
// "GO" for the update.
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
    // Only these two keys get a text, so the table of cases covers both a found text and the
    // fallback.
    LocalizationTable::Current().SetText("UpdateRequired/Header", "Update!");
    LocalizationTable::Current().SetText("NotEnoughSpace/Button", "Free space");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // Emptied for each case, so the errors read at its end belong to this result alone.
        rig.logs.Clear();
        // The device's list of opened addresses grows over the whole test, so each case compares
        // with the count at its start.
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
        // Ok shows the same texts as Unknown, but it has no entry of its own, and that lookup
        // leaves exactly one error in the log.
        if (c.result == Result::Ok) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], "Have no Halvrek.UI.Common.ErrorUIDataContainer for ServerCommunicationResult: Ok");
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
    EXPECT_EQ(ConnectionErrorUIData::Containers().size(), 6u);
}

// The task given to the loader is already complete, so whatever time the overlay takes is the
// fades' own. The view's alpha is sampled after each frame.
TEST_F(TopLayerRig, TheLoaderCoversTheWholeFadeInAndOutAroundTheTask) {
    auto loading = top->OpenLoader(Tasks::CompletedTask());
    auto* view = TopView<Game::LoadingViewUI>();
    ASSERT_NE(view, nullptr);
    auto* group = view->canvasGroup.Get(*view);
    EXPECT_TRUE(group->blocksRaycasts);
    std::vector<float> alphas;
    // The cap of 20 samples, one second at 0.05 s a frame, ends the loop if the loader hangs; the
    // assertion after it then fails.
    while (!loading.IsCompleted() && alphas.size() < 20) {
        Frames(1, 0.05);
        // Looked up again in each frame, because the view goes away when the loader closes.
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
    // The peak has to reach full alpha; a fade-in cut short by the finished task would peak lower.
    EXPECT_FLOAT_EQ(*std::max_element(alphas.begin(), alphas.end()), 1.0f);
    EXPECT_TRUE(top->PanelStates().empty());

    // A task with a result passes its value through the loader. Twenty frames are one second,
    // enough for both fades.
    auto counted = top->OpenLoader(Tasks::FromResult(7));
    Frames(20);
    ASSERT_TRUE(counted.IsCompleted());
    EXPECT_EQ(counted.GetResult(), 7);
}

// Two failures are queued, so the panel has to offer sign-in again after the first and second
// attempt, and only the third completes the task.
TEST_F(TopLayerRig, SignInComesBackUntilItSucceeds) {
    login->errors = {"Canceled", "Timeout"};
    auto signIn = top->OpenLoginPanel();
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Fetched anew for each attempt, so the test does not rely on the panel keeping the same
        // view after a failure.
        auto* view = TopView<Start::LoginPanelViewUI>();
        ASSERT_NE(view, nullptr) << attempt;
        Frames(1);
        view->GhostButton()->Press();
        // One second, so that the attempt and the fades around it are over before the next press.
        Frames(20, 0.05);
        if (attempt < 2) {
            EXPECT_FALSE(signIn.IsCompleted());
        }
    }
    ASSERT_TRUE(signIn.IsCompleted());
    const auto result = signIn.GetResult();
    EXPECT_FALSE(result.error.has_value());
    EXPECT_EQ(result.accessToken, "token");
    // Two failed attempts and the successful one, each asked of the services once.
    EXPECT_EQ(login->asked.size(), 3u);
    EXPECT_TRUE(top->PanelStates().empty());
}

TEST_F(TopLayerRig, AFailedSignInFadesTheSectionBackIn) {
    // Set before the panel opens, since the view picks its buttons by platform: here Facebook is
    // shown and Apple is hidden.
    platform = Start::LoginPanelViewUI::Platform::Android;
    auto panel = top->OpenPanelOnTop<Start::LoginPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    auto* view = TopView<Start::LoginPanelViewUI>();
    Frames(1);
    EXPECT_FALSE(view->AppleButton()->gameObject().activeSelf());
    EXPECT_TRUE(view->FacebookButton()->gameObject().activeSelf());
    auto answer = panel->InitLoginPanel();
    view->FacebookButton()->Press();
    // Two looks at one fade: after 0.4 s the section is still below full alpha, and after another
    // 0.6 s it is fully back and the error has reached the caller.
    Frames(4, 0.1);
    EXPECT_LT(view->PanelCanvasGroup()->alpha, 1.0f); // faded out while signing in
    Frames(6, 0.1);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.GetResult().error, "Auth service is null!");
    EXPECT_FLOAT_EQ(view->PanelCanvasGroup()->alpha, 1.0f);
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
