// The loading screen of the way back to the lobby: its bar, its warming and its self-close.
#include <gtest/gtest.h>

#include "client/battle/screen/LoadingBattlePanel.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Battle::Screens::Testing {
namespace {

using Lines = std::vector<std::string>;

// One object stands in for all the panel's collaborators, so their calls land in a single list and
// the tests can check the order between them.
struct Scripted final : ILobbySceneLoader, IAuthConnectOffer, ILobbyWarmerProxy, IBattleTopLayer {
    void LoadLobby() override { calls.push_back("LoadLobby"); }
    float GetCurrentSceneLoadingProgress() const override { return progress; }
    bool RequireShowConnectPanel() const override { return requireOffer; }
    void OpenAuthServiceOffer() override { calls.push_back("OpenAuthServiceOffer"); }
    void Warm() override { calls.push_back("Warm"); }
    // Completes at once and leaves no entry in calls.
    Tasks::Task<void> OpenInfoModal(std::string, std::string, std::string) override { co_return; }
    void ClosePanel(const std::shared_ptr<UI::IMediatorUI>& panel) override {
        calls.push_back("ClosePanel");
        closed = panel.get();  // not kept: the panel holds this double
    }
    float progress = 0;
    bool requireOffer = false;
    Lines calls;
    // Kept only to compare addresses; it must not be dereferenced, since nothing here keeps the
    // panel alive.
    const UI::IMediatorUI* closed = nullptr;
};

// The rig is declared first and so destroyed last: the panel and the double go while the world
// behind the widgets still exists.
struct LoadingRig : ::testing::Test {
    Client::Testing::LoopRig rig;
    std::shared_ptr<Scripted> scripted = std::make_shared<Scripted>();
    Halvrek::UI::Slider* slider = nullptr;
    Halvrek::UI::Text* label = nullptr;
    std::shared_ptr<LoadingBattlePanelMediatorUI> panel;

    // Initialize already asks for the lobby and paints the first 10%, before any frame. A test
    // that wants another progress from the first step must set it before calling this.
    void Open() {
        auto& root = rig.world.CreateUIObject("LoadingBattlePanel");
        auto& view = root.AddComponent<LoadingBattlePanelViewUI>();
        auto& sliderObject = rig.world.CreateUIObject("Slider");
        sliderObject.transform().SetParent(&root.transform());
        slider = &sliderObject.AddComponent<Halvrek::UI::Slider>();
        auto& labelObject = rig.world.CreateUIObject("Label");
        labelObject.transform().SetParent(&root.transform());
        label = &labelObject.AddComponent<Halvrek::UI::Text>();
        view.slider.Set(view, slider);
        view.progressText.Set(view, label);
        panel = std::make_shared<LoadingBattlePanelMediatorUI>(view, scripted, scripted, scripted, scripted);
        panel->Initialize();
    }
    // The bar after each of n frames, as its label reads.
    Lines Frames(int n) {
        Lines shown;
        for (int i = 0; i < n; ++i) {
            rig.Frame(0.016);
            shown.push_back(label->text);
        }
        return shown;
    }
    // Some tests end with the bar still waiting. The destructor body runs before the members are
    // destroyed, so pending coroutines are dropped while the panel and loop they use are alive.
    ~LoadingRig() override { Tasks::DestroyDetachedTasks(); }
};

TEST_F(LoadingRig, WhileTheLoadHasNotStartedTheBarClimbsATenthAFrameUpToEightyPercent) {
    Open();
    EXPECT_EQ(scripted->calls, (Lines{"LoadLobby"}));
    EXPECT_EQ(label->text, "10%");
    // Seven frames lead from 10% to 80%; the last two show that the bar holds there while the
    // progress is still 0.
    EXPECT_EQ(Frames(9), (Lines{"20%", "30%", "40%", "50%", "60%", "70%", "80%", "80%", "80%"}));
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    EXPECT_EQ(scripted->calls, (Lines{"LoadLobby"}));
}

TEST_F(LoadingRig, WithAReportedProgressTheBarClimbsUntilItPassesItsShareThenWaits) {
    scripted->progress = 0.3f;  // share 0.24
    Open();
    // The share is the progress times 0.8. At 20% the bar is below 24%, so it steps to 30% and
    // waits; with 48% it steps from 40% to 50% and waits again.
    EXPECT_EQ(Frames(4), (Lines{"20%", "30%", "30%", "30%"}));
    scripted->progress = 0.6f;  // share 0.48
    EXPECT_EQ(Frames(3), (Lines{"40%", "50%", "50%"}));
}

TEST_F(LoadingRig, OnceLoadedItWarmsTheLobbyJumpsToFullAndClosesItselfAfter150Milliseconds) {
    scripted->requireOffer = true;
    Open();
    Frames(2);
    scripted->progress = 1;
    EXPECT_EQ(Frames(1), (Lines{"40%"}));  // the last pass still climbs by one step
    EXPECT_EQ(scripted->calls, (Lines{"LoadLobby", "Warm"}));
    EXPECT_EQ(Frames(1), (Lines{"100%"}));
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // 0.1 seconds falls short of the 150 milliseconds; the next 0.06 brings the pause to 0.16 and
    // the panel closes, before the offer opens.
    rig.Frame(0.1);
    EXPECT_EQ(scripted->calls, (Lines{"LoadLobby", "Warm"}));
    rig.Frame(0.06);
    EXPECT_EQ(scripted->calls, (Lines{"LoadLobby", "Warm", "ClosePanel", "OpenAuthServiceOffer"}));
    EXPECT_EQ(scripted->closed, static_cast<UI::IMediatorUI*>(panel.get()));
}

TEST_F(LoadingRig, NoOfferWhenTheSignInSideDoesNotAskForIt) {
    scripted->progress = 1;
    Open();
    // Twelve frames of 0.016 make 0.192 seconds, enough for the climb, the jump and the pause, so
    // a missing offer is not just a late one.
    Frames(12);
    EXPECT_EQ(scripted->calls, (Lines{"LoadLobby", "Warm", "ClosePanel"}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Screens::Testing
