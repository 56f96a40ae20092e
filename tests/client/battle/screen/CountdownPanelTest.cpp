// The countdown panel: its fill, its timed loading bar and the countdown's whole seconds.
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"

#include <gtest/gtest.h>

#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/common/PlayerDataUI.h"
#include "tests/client/battle/screen/ScreenRig.h"

namespace Halvrek::Client::Battle::Screens::Testing {
namespace {

using Lines = std::vector<std::string>;
namespace HUI = Halvrek::UI;

// Joins the gtest fixture with ScreenScope, whose members exist before SetUp runs. Open may be
// called several times in one test: each call builds its own widgets and mediator, but the panels
// share one hub, so a panel that is not disposed keeps hearing what later panels hear.
struct CountdownRig : ::testing::Test, ScreenScope {
    // The widget pointers are borrowed from rig.world; the mediator is the one thing a Panel owns,
    // so resetting it gives up the test's hold on it.
    struct Panel {
        CountdownBattlePanelViewUI* view = nullptr;
        HUI::Text *label = nullptr, *mode = nullptr, *map = nullptr, *percent = nullptr, *message = nullptr, *arenaName = nullptr;
        HUI::Text *playerName = nullptr, *opponentName = nullptr, *opponentRating = nullptr;
        HUI::CanvasGroup *background = nullptr, *modeGroup = nullptr;
        Engine::GameObject* preparing = nullptr;
        HUI::Slider* slider = nullptr;
        std::shared_ptr<CountdownBattlePanelMediatorUI> mediator;
    };

    void SetUp() override {
        // Declares the two signals the tests fire, so this has to come before the first Open or
        // Countdown.
        Start<UpdateCountdownTimerSignal, AllClientsReadySignal>();
        auto& table = LocalizationTable::Current();
        // The table is reached through Current() and outlives a single test, so it is emptied here
        // and again in TearDown to keep texts from leaking.
        table.Clear();
        table.SetText("BattleMode/WinPoints/Name", "Points");
        table.SetText("BattleMode/FlagCapture/Name", "Flags");
        table.SetText("MainMap/forest", "Forest");
        table.SetText("GoCountdown", "GO!");
        // Six messages, 0 to 5, are as many as the loading bar test runs through.
        for (int i = 0; i < 6; ++i) table.SetText("LoadingMessage/" + std::to_string(i), "m" + std::to_string(i));
    }
    void TearDown() override { LocalizationTable::Current().Clear(); }

    // The new object is parented before the component is added; the world owns both, and the
    // caller gets a plain reference.
    template <class T>
    T& Kid(Engine::GameObject& parent, const char* name) {
        auto& child = rig.world.CreateUIObject(name);
        child.transform().SetParent(&parent.transform());
        return child.AddComponent<T>();
    }
    // The panel's template with every widget the fill touches; Initialize and Show run as the conductor runs them.
    Panel Open() {
        Panel p;
        auto& root = rig.world.CreateUIObject("CountdownBattlePanel");
        auto& v = root.AddComponent<CountdownBattlePanelViewUI>();
        p.view = &v;
        p.label = &Kid<HUI::Text>(root, "Countdown");
        // Starts hidden, so a test can tell that the label appears only after the all-ready
        // notice.
        p.label->gameObject().SetActive(false);
        v._countdownText.Set(v, p.label);
        p.background = &Kid<HUI::CanvasGroup>(root, "Background");
        v._startBackgroundCanvas.Set(v, p.background);
        p.preparing = &rig.world.CreateUIObject("Preparing");
        p.preparing->transform().SetParent(&root.transform());
        v._preparingModuleGO.Set(v, p.preparing);
        p.modeGroup = &Kid<HUI::CanvasGroup>(root, "ModeGroup");
        // Starts transparent, so an alpha of 1 later proves that the fade-in ran.
        p.modeGroup->alpha = 0;
        v._gameModeCanvasGroup.Set(v, p.modeGroup);
        v._gameModeText.Set(v, p.mode = &Kid<HUI::Text>(root, "Mode"));
        v._mapNameText.Set(v, p.map = &Kid<HUI::Text>(root, "Map"));
        v._loadingSlider.Set(v, p.slider = &Kid<HUI::Slider>(root, "Slider"));
        v._loadingPercentText.Set(v, p.percent = &Kid<HUI::Text>(root, "Percent"));
        v._loadingMessageText.Set(v, p.message = &Kid<HUI::Text>(root, "Message"));
        auto& arena = Kid<Progression::TrophyRoadArenaUI>(root, "Arena");
        arena._arenaNameText = p.arenaName = &Kid<HUI::Text>(arena.gameObject(), "ArenaName");
        v._arenaUi.Set(v, &arena);
        // A null rating leaves that widget unset: the local player's plate is built without one,
        // the opponent's with one.
        auto plate = [&](const char* name, HUI::Text*& nick, HUI::Text** rating) -> HUI::PlayerDataUI& {
            auto& ui = Kid<HUI::PlayerDataUI>(root, name);
            ui._nicknameText.Set(ui, nick = &Kid<HUI::Text>(ui.gameObject(), "Nick"));
            if (rating) ui._ratingText.Set(ui, *rating = &Kid<HUI::Text>(ui.gameObject(), "Rating"));
            return ui;
        };
        v._playerInfoUI.Set(v, &plate("Player", p.playerName, nullptr));
        v._opponentInfoUI.Set(v, &plate("Opponent", p.opponentName, &p.opponentRating));
        // The hub pointer is built with the aliasing constructor on an empty owner: it points at
        // the hub but owns nothing, so dropping the mediator never deletes the container's hub.
        // The hub must therefore outlive the mediator.
        p.mediator = std::make_shared<CountdownBattlePanelMediatorUI>(v, std::shared_ptr<Signals::SignalHub>(std::shared_ptr<void>(), &Hub()),
                                                                      gameInfo, meta, tweens);
        p.mediator->Initialize();
        p.mediator->Show();
        return p;
    }
    // Firing alone is not enough to see a result: the tests run frames afterwards before they read
    // the label.
    void Countdown(float seconds) { Hub().Fire(UpdateCountdownTimerSignal{seconds}); }
};

// The two mode sources differ by default, WinPoints in gameInfo and FlagCapture in meta, so each
// text shows where it came from. The friendly half expects the arena to follow gameInfo instead.
TEST_F(CountdownRig, TheFillNamesTheArenaModeMapAndBothPlayers) {
    gameInfo->enemy.NickName = "rival";
    gameInfo->enemy.Rating = 950;
    meta->colour = Mathf::Color{0.2f, 0.4f, 0.6f, 1};
    Panel p = Open();
    EXPECT_EQ(p.arenaName->text, "Flags");  // outside friendly battles: the variant's mode
    EXPECT_EQ(p.mode->text, "Points");      // the game director's mode
    EXPECT_EQ(p.mode->color, (Mathf::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(p.map->text, "Forest");
    EXPECT_EQ(p.playerName->text, "me");
    EXPECT_EQ(p.opponentName->text, "rival");
    EXPECT_EQ(p.opponentRating->text, "950");

    gameInfo->gameType = GameType::Friendly;
    meta->colour.reset();
    // A second Open gets fresh widgets, so the white below cannot be a leftover of the colour set
    // on the first panel.
    Panel friendly = Open();
    EXPECT_EQ(friendly.arenaName->text, "Points");
    EXPECT_EQ(friendly.mode->color, (Mathf::Color{1, 1, 1, 1}));  // no variant: the authored colour stays
}

TEST_F(CountdownRig, TheLoadingBarStepsEveryRealSecondAndStaysFull) {
    Panel p = Open();
    // Read before any frame has run: the first step, 20% with message 0, is already in place after
    // Show.
    Lines shown{p.percent->text + " " + p.message->text};
    // Ten frames of 0.1 make one real second but three scaled ones. A bar on scaled time would run
    // ahead of the expected 20% a second.
    rig.loop.SetTimeScale(3);
    for (int second = 0; second < 6; ++second) {
        rig.Frames(10, 0.1);
        shown.push_back(p.percent->text + " " + p.message->text);
    }
    // The bar is full at the fourth second; the fifth still changes the message to m5, and the
    // sixth changes nothing.
    EXPECT_EQ(shown, (Lines{"20% m0", "40% m1", "60% m2", "80% m3", "100% m4", "100% m5", "100% m5"}));
    EXPECT_FLOAT_EQ(p.slider->value(), 1.0f);
}

TEST_F(CountdownRig, WholeSecondsPopUpOnceEachAndTheLastBecomesTheStartText) {
    Panel p = Open();
    // A negative time is ignored: lastTimer keeps its -1 and the label stays empty.
    Countdown(-0.5f);
    rig.Frames(3);
    EXPECT_EQ(p.view->lastTimer, -1);
    EXPECT_EQ(p.label->text, "");

    Countdown(3.7f);  // before the all-ready notice: set, still hidden
    rig.Frames(2);
    EXPECT_EQ(p.label->text, "3");
    EXPECT_FALSE(p.label->gameObject().activeSelf());

    Hub().Fire(AllClientsReadySignal{});
    EXPECT_FALSE(p.preparing->activeSelf());
    rig.Frames(12);
    EXPECT_FLOAT_EQ(p.background->alpha, 0);
    EXPECT_FLOAT_EQ(p.modeGroup->alpha, 1);

    // A marker text: if 3.6, 3.3 or 3.0 redrew the label, it would read "3" again.
    p.label->text = "seen";
    for (float t : {3.6f, 3.3f, 3.0f}) {  // the same whole second: no new animation
        Countdown(t);
        rig.Frame(0.1);
    }
    EXPECT_EQ(p.label->text, "seen");
    // 2.9 drops to the whole second 2, which differs from the last one shown, so the label is
    // written again.
    Countdown(2.9f);
    rig.Frames(2);
    EXPECT_EQ(p.label->text, "2");
    EXPECT_TRUE(p.label->gameObject().activeSelf());
    rig.Frames(4);
    EXPECT_FLOAT_EQ(p.label->transform().localScale().x, 1.0f);

    // 0.4 drops to 0, where the localized start text replaces the digit; it ends at double size
    // and fully faded rather than settling at scale 1.
    Countdown(0.4f);
    rig.Frames(12);
    EXPECT_EQ(p.label->text, "GO!");
    EXPECT_FLOAT_EQ(p.label->transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(p.label->color.a, 0.0f);
}

TEST_F(CountdownRig, ADisposedPanelHearsNothingAndTheNextBattlesPanelHearsItsOwn) {
    Panel old = Open();
    old.mediator->Dispose();
    EXPECT_FALSE(old.mediator->IsActive());
    old.mediator.reset();  // a subscription left behind would call into a freed mediator
    Panel next = Open();
    // Fired only after the old mediator is gone, so the results below belong to the second panel
    // alone.
    Hub().Fire(AllClientsReadySignal{});
    Countdown(5.2f);
    rig.Frames(3);
    EXPECT_TRUE(next.view->showCountdownNextUpdate);
    EXPECT_EQ(next.view->lastTimer, 5);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Screens::Testing
