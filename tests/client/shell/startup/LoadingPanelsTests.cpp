/*
 * Drives the loading panels of the start scene through signals and checks the texts, bars and
 * active flags they end up with. The fixture builds the panels by hand and connects their
 * displayer to the rig's hub; a stage signal selects the current panel, and later progress and
 * identity signals are shown on that one. Tests therefore fire a stage first, then a record, and
 * run a frame before they look. Texts come from one shared localisation table, which starts empty
 * in each test and is filled on request. The last tests leave this pattern: a panel driven
 * directly, a full director run and a displayer wired by injection.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "client/shell/startup/LoadingPanels.h"
#include "client/shell/util/LocalizationTable.h"
#include "tests/client/shell/startup/StartSceneRig.h"

namespace Halvrek::Client {
namespace {

// Makes a named child of the parent that carries one component of type W. The reference it returns
// is what the panels' raw pointer fields are set to.
template <class W>
W& Widget(Engine::World& world, Engine::GameObject& parent, const char* name) {
    Engine::GameObject& o = world.CreateUIObject(name);
    o.transform().SetParent(&parent.transform());
    return o.AddComponent<W>();
}

// The start scene's two panels and the displayer, authored as the scene would hold them.
struct Panels {
    // Sets the references that a loaded scene would supply. The objects belong to the world passed
    // in, so the pointers kept here are good no longer than that world.
    explicit Panels(Engine::World& world) {
        Engine::GameObject& progressObject = world.CreateUIObject("LoadingProgressPanel");
        progress = &progressObject.AddComponent<LoadingProgressPanel>();
        progress->_progressBar = &Widget<UI::Slider>(world, progressObject, "Bar");
        progress->_progressTransform = &world.CreateUIObject("Spinner").transform();
        progress->_progressTransform->SetParent(&progressObject.transform());
        progress->_loadingProgressPercentText = &Widget<UI::Text>(world, progressObject, "Percent");
        progress->_loadingProgressStepText = &Widget<UI::Text>(world, progressObject, "Step");
        progress->_adviceText = &Widget<UI::Text>(world, progressObject, "Advice");
        // A recognisable starting text lets a test tell an untouched field from one the panel has
        // written.
        progress->_adviceText->text = "authored";
        progress->_playerInfoText = &Widget<UI::Text>(world, progressObject, "PlayerInfo");

        Engine::GameObject& downloadObject = world.CreateUIObject("DownloadContentPanel");
        download = &downloadObject.AddComponent<DownloadContentPanel>();
        download->_progressBar = &Widget<UI::Slider>(world, downloadObject, "Bar");
        download->_downloadingPercentText = &Widget<UI::Text>(world, downloadObject, "Percent");
        download->_downloadingProgressText = &Widget<UI::Text>(world, downloadObject, "Progress");
        download->_pendingText = &Widget<UI::Text>(world, downloadObject, "Pending");
        download->_playerInfoText = &Widget<UI::Text>(world, downloadObject, "PlayerInfo");
        // The panel is expected to blank this text when it opens without an identity, so an empty
        // string later proves that it was overwritten.
        download->_playerInfoText->text = "authored";

        displayer = &world.CreateGameObject("LoadingProgressDisplayer").AddComponent<LoadingProgressDisplayer>();
        displayer->loadingProgressPanel = progress;
        displayer->downloadContentPanel = download;
    }
    LoadingProgressPanel* progress;
    DownloadContentPanel* download;
    LoadingProgressDisplayer* displayer;
};

// The rig has to be declared before the panels, because they are created in its world while the
// fixture is being constructed.
struct PanelsTest : ::testing::Test {
    Testing::StartSceneRig rig;
    Panels panels{rig.world};

    // The table is shared by the whole process, so it is emptied before and after each test.
    // Resolving the dependency is what connects the displayer to the hub; until then it hears no
    // signal.
    void SetUp() override {
        auto& table = LocalizationTable::Current();
        table.Clear();
        panels.displayer->ResolveDependency(rig.hub);
    }
    void TearDown() override { LocalizationTable::Current().Clear(); }
    // Kept out of SetUp so that a test can run with an empty table first and see what a panel does
    // while its texts are missing. The advice keys run from 0 to 5.
    static void Texts() {
        auto& table = LocalizationTable::Current();
        table.SetText("LoadingScreen/Step_ConnectingToServer", "Connecting");
        table.SetText("LoadingScreen/Step_LoadingGameData", "Game data");
        table.SetText("LoadingScreen/Step_LoadingLobby", "Lobby");
        table.SetText("DownloadingUpdate", "Downloading");
        table.SetText("MB", "MB");
        table.SetText("MBS", "MB/s");
        for (int n = 0; n < 6; ++n) table.SetText("Advice/" + std::to_string(n), "Tip " + std::to_string(n));
    }
    // The order is pending, percent, total size, size done, speed, step. Record(false, 30, 120,
    // 37, 2.5f) thus means 37 of 120 MB at 2.5 MB/s, shown as 30%; the percentage is given
    // separately and is not computed from the sizes.
    static StartSceneLoadingDataSignal Record(bool pending, float percent, int32_t size = 0, int32_t done = 0, float speed = 0,
                                              LoadingStep step = LoadingStep::ConnectingToServer) {
        StartSceneLoadingDataSignal d;
        d.Pending = pending;
        d.ProgressPercent = percent;
        d.ContentSizeMB = size;
        d.DownloadedContentMB = done;
        d.DownloadingSpeedMB = speed;
        d.LoadingStep = step;
        return d;
    }
    // The frame after the signal gives it time to reach the displayer, so callers can check the
    // current panel at once.
    void Stage(LoadingStage stage) {
        rig.hub.FireId("LoadingStage", stage);
        rig.Frame();
    }
};

// With no stage yet there is no current panel, so both signals have nowhere to go. The values are
// distinctive: if the displayer kept the record and replayed it, 55% would turn up once the
// Loading stage opens the progress panel.
TEST_F(PanelsTest, RecordsBeforeTheFirstStageAreDropped) {
    rig.hub.Fire(Record(false, 55, 10, 5, 1));
    rig.hub.Fire(StartSceneLogPlayerInfoSignal{"user-42"});
    rig.Frame();
    EXPECT_EQ(panels.displayer->CurrentLoadingPanel(), nullptr);
    EXPECT_EQ(panels.download->_downloadingPercentText->text, "");
    EXPECT_EQ(panels.progress->_playerInfoText->text, "");
    Stage(LoadingStage::Loading);
    EXPECT_EQ(panels.progress->_loadingProgressPercentText->text, ""); // not queued for later
}

// Opening the panel shows the pending text and a zero state. A record that is not pending swaps
// that text for the bar and the progress line, and a pending one swaps them back, so the switch
// has to work in both directions.
TEST_F(PanelsTest, TheDownloadPanelShowsPendingThenTheProgressLine) {
    Texts();
    rig.world.device.deviceUniqueIdentifier = "device-5a5a5a";
    Stage(LoadingStage::DownloadingContent);
    ASSERT_EQ(panels.displayer->CurrentLoadingPanel(), panels.download);
    EXPECT_TRUE(panels.download->gameObject().activeSelf());
    EXPECT_FALSE(panels.progress->gameObject().activeSelf());
    // Opened on a fresh record and without an identity: the device's identifier is not shown.
    EXPECT_TRUE(panels.download->_pendingText->gameObject().activeSelf());
    EXPECT_FALSE(panels.download->_progressBar->gameObject().activeSelf());
    EXPECT_FALSE(panels.download->_downloadingProgressText->gameObject().activeSelf());
    EXPECT_EQ(panels.download->_downloadingPercentText->text, "0%");
    EXPECT_EQ(panels.download->_progressBar->value(), 0.0f);
    EXPECT_EQ(panels.download->_playerInfoText->text, "");

    rig.hub.Fire(Record(false, 30, 120, 37, 2.5f));
    rig.Frame();
    EXPECT_EQ(panels.download->_downloadingProgressText->text, "Downloading (37 MB / 120 MB) | 2.5 MB/s");
    EXPECT_EQ(panels.download->_downloadingPercentText->text, "30%");
    // The slider runs from 0 to 1 while the record holds a percentage: 30 becomes 0.3.
    EXPECT_FLOAT_EQ(panels.download->_progressBar->value(), 0.3f);
    EXPECT_TRUE(panels.download->_progressBar->gameObject().activeSelf());
    EXPECT_TRUE(panels.download->_downloadingProgressText->gameObject().activeSelf());
    EXPECT_FALSE(panels.download->_pendingText->gameObject().activeSelf());

    rig.hub.Fire(Record(true, 0));
    rig.Frame();
    EXPECT_TRUE(panels.download->_pendingText->gameObject().activeSelf());
    EXPECT_FALSE(panels.download->_progressBar->gameObject().activeSelf());
}

TEST_F(PanelsTest, TheProgressPanelShowsTheStepPercentBarAndUserId) {
    Texts();
    // Starting from the download stage makes the next one a real change of panel: the old panel
    // must be hidden as well as the new one shown.
    Stage(LoadingStage::DownloadingContent);
    Stage(LoadingStage::Loading);
    EXPECT_FALSE(panels.download->gameObject().activeSelf());
    EXPECT_TRUE(panels.progress->gameObject().activeSelf());

    // The record is marked pending, yet its percentage is shown: this panel, unlike the download
    // panel, does not hide its bar for it.
    rig.hub.Fire(Record(true, 10));
    rig.hub.Fire(StartSceneLogPlayerInfoSignal{"user-42"});
    rig.Frame();
    EXPECT_EQ(panels.progress->_loadingProgressStepText->text, "Connecting");
    EXPECT_EQ(panels.progress->_loadingProgressPercentText->text, "10%");
    EXPECT_FLOAT_EQ(panels.progress->_progressBar->value(), 0.1f);
    EXPECT_EQ(panels.progress->_playerInfoText->text, "Id: user-42");

    // Never an empty bar on the progress panel.
    rig.hub.Fire(Record(true, 0, 0, 0, 0, LoadingStep::LoadingLobby));
    rig.Frame();
    // The bar has a floor of 0.03, which applies to the slider alone: the text beside it still
    // reads 0%.
    EXPECT_FLOAT_EQ(panels.progress->_progressBar->value(), 0.03f);
    EXPECT_EQ(panels.progress->_loadingProgressPercentText->text, "0%");
    EXPECT_EQ(panels.progress->_loadingProgressStepText->text, "Lobby");
}

// The panel opens while the table is empty, keeps its authored text and looks again on later
// frames. Once the texts exist it picks one of the six at random or otherwise, so the test checks
// the form of the advice and not a particular number.
TEST_F(PanelsTest, TheAdviceWaitsForTheLocalisationAndIsChosenOnce) {
    Stage(LoadingStage::Loading);
    rig.Frame();
    EXPECT_FALSE(panels.progress->AdviceDisplayed());
    EXPECT_EQ(panels.progress->_adviceText->text, "authored");
    Texts();
    rig.Frame();
    ASSERT_TRUE(panels.progress->AdviceDisplayed());
    const std::string advice = panels.progress->_adviceText->text;
    EXPECT_EQ(advice.rfind("Tip ", 0), 0u) << advice;
    // The number is a single digit, so comparing the last character with '5' is enough to bound
    // the index.
    EXPECT_LE(advice.back(), '5');
    // A second Loading value hides and shows the panel again and keeps its advice.
    LocalizationTable::Current().SetText(std::string("Advice/") + advice.back(), "changed");
    // The table now holds "changed" under the chosen key, so an unchanged text shows that the
    // panel did not look the advice up again on reopening.
    Stage(LoadingStage::Loading);
    rig.Frame();
    EXPECT_TRUE(panels.progress->gameObject().activeSelf());
    EXPECT_EQ(panels.progress->_adviceText->text, advice);
}

// Recomputes the expected turn for five frames. The time is folded into a triangle wave between 0
// and 2π, and the speed is 180 degrees per second times the absolute sine of that value. At t = 7
// the fold gives about 5.57, the sine is about -0.66 and the speed about 118 degrees per second.
TEST_F(PanelsTest, TheSpinnerTurnsAboutItsForwardAxisAtASwingingSpeed) {
    Stage(LoadingStage::Loading);
    Engine::Transform& spinner = *panels.progress->_progressTransform;
    for (int i = 0; i < 5; ++i) {
        // The angle must be read before the frame and the time after it, since the expected turn
        // uses the clock values of the frame that moved the spinner.
        const float before = spinner.localEulerAngles().z;
        rig.Frame();
        const double t = rig.loop.Time();
        const double length = 2 * std::numbers::pi;
        const double m = std::fmod(t, 2 * length);
        const double p = length - std::abs(m - length);
        const float turn = 180.0f * static_cast<float>(std::abs(std::sin(p))) * rig.loop.DeltaTime();
        // The turn is subtracted, and adding 360 before the remainder keeps the result in the
        // range of Euler angles: 5 degrees less a turn of 10 gives 355, not -5.
        const float want = std::fmod(before - turn + 360.0f, 360.0f);
        EXPECT_NEAR(spinner.localEulerAngles().z, want, 1e-2) << i;
        EXPECT_NEAR(spinner.localEulerAngles().x, 0, 1e-3);
    }
}

// This panel takes no part in the displayer's switching; its methods are called directly, so no
// frame is needed between a call and its check. A fraction of 0.25 appears as 25%.
TEST_F(PanelsTest, TheMetaSettingsPanelShowsItsProgressAndMessage) {
    Engine::GameObject& o = rig.world.CreateUIObject("LoadingMetaSettingsPanel");
    auto& panel = o.AddComponent<LoadingMetaSettingsPanel>();
    panel._progressBar = &Widget<UI::Slider>(rig.world, o, "Bar");
    panel._downloadingPercentText = &Widget<UI::Text>(rig.world, o, "Percent");
    panel._messageText = &Widget<UI::Text>(rig.world, o, "Message");
    panel.SetProgress(0.25f, "Cards");
    EXPECT_FLOAT_EQ(panel._progressBar->value(), 0.25f);
    EXPECT_EQ(panel._downloadingPercentText->text, "25%");
    EXPECT_EQ(panel._messageText->text, "Cards");
    panel.SetActive(false);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(PanelsTest, TheWholeSequenceEndsWithTheLobbyStepAndTheUserIdOnTheProgressPanel) {
    Texts();
    // The guest id differs from the user id, so the final text shows which of the two reaches the
    // panel.
    rig.auth.guestId = "device-5a5a5a_99887766";
    // The server checks take a frame, as a request over the network does.
    rig.script.holds["CheckAllConnections"] = [this] {
        // The call is null until the director has made it. Requiring a later frame number than the
        // call's own holds the check for at least one frame.
        const auto* call = rig.script.Find("CheckAllConnections");
        return call && rig.loop.FrameCount() > call->frame;
    };
    // The lobby replaces the start scene: keep the panels to read them afterwards.
    for (Engine::Component* root : {static_cast<Engine::Component*>(panels.progress), static_cast<Engine::Component*>(panels.download),
                                    static_cast<Engine::Component*>(panels.displayer)})
        rig.world.DontDestroyOnLoad(root->gameObject());
    auto director = rig.Make();
    director->Initialize();
    rig.Frame();
    EXPECT_EQ(panels.displayer->CurrentLoadingPanel(), panels.download);
    ASSERT_TRUE(rig.RunUntil([&] { return director->ReadyToRestart(); }));
    // The director's last report may still be on its way when it becomes ready; one more frame
    // delivers the 100%.
    rig.Frame();
    EXPECT_EQ(panels.displayer->CurrentLoadingPanel(), panels.progress);
    EXPECT_EQ(panels.progress->_loadingProgressPercentText->text, "100%");
    EXPECT_EQ(panels.progress->_loadingProgressStepText->text, "Lobby");
    EXPECT_FLOAT_EQ(panels.progress->_progressBar->value(), 1.0f);
    EXPECT_EQ(panels.progress->_playerInfoText->text, "Id: user-42");
    // The identity arrived after the progress panel had taken over, and a signal goes to the
    // current panel alone, so this field stays empty.
    EXPECT_EQ(panels.download->_playerInfoText->text, "");
}

// Uses a container with its own hub and a second set of panels. The fixture's displayer listens to
// the rig's hub and the one inside the new set is never resolved, so the displayer added by the
// factory is the one that can react.
TEST_F(PanelsTest, TheDisplayerIsWiredByTheTemplatesFactorysInjection) {
    DI::DiContainer container{rig.loop, "StartScene"};
    Signals::SignalHub& hub = container.InstallSignalHub();
    // The signals are declared before the factory creates the displayer, because injection
    // resolves it against this hub.
    hub.DeclareSignal<StartSceneLoadingDataSignal>().RunAsync();
    hub.DeclareSignal<StartSceneLogPlayerInfoSignal>().OptionalSubscriber();
    hub.DeclareSignalWithId<LoadingStage>("LoadingStage").RunAsync();
    Panels scene{rig.world};
    UI::TemplateStore templates{rig.world};
    TemplatesFactory factory{container, rig.world, templates};
    Engine::GameObject& holder = rig.world.CreateGameObject("Displayer");
    auto& added = factory.InstantiateComponent<LoadingProgressDisplayer>(holder, scene.progress, scene.download);
    hub.FireId("LoadingStage", LoadingStage::Loading);
    rig.Frame();
    EXPECT_EQ(added.CurrentLoadingPanel(), scene.progress);
    EXPECT_TRUE(scene.progress->gameObject().activeSelf());
}

} // namespace
} // namespace Halvrek::Client
