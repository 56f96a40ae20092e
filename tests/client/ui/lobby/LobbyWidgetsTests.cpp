// Countdown labels, the lobby informer popup and the lobby warming proxy.
#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "client/ui/common/RichTextTimer.h"
#include "client/ui/lobby/Informer.h"
#include "client/ui/lobby/LobbyPool.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Halvrek::UI::Common::RichTextTimer;
using Wire::TimeSpan;

struct TimerWorld : ::testing::Test {
    Client::Testing::LoopRig rig;
    // Built from the rig, so the rig must be declared first; the label in turn needs this object.
    Engine::GameObject& object = rig.world.CreateUIObject("Label");
    Halvrek::UI::Text& label = object.AddComponent<Halvrek::UI::Text>();
    RichTextTimer* timer = nullptr;
    std::vector<std::string> shown;
    void SetUp() override {
        LocalizationTable::Current().Clear();
        timer = &object.AddComponent<RichTextTimer>();
        // Switched off before any frame runs, so that the label changes through the countdowns a
        // test starts itself.
        timer->autoStartDailyIntevalTick = false;
    }
    void TearDown() override { LocalizationTable::Current().Clear(); }
    // Runs one-second frames, noting each new text.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            // The wall clock moves before the frame, so a tick in that frame already reads the new
            // time. Both must advance together because some countdowns aim at a calendar time.
            rig.wall.Advance(TimeSpan(0, 0, 1));
            rig.Frame(1.0);
            // Repeated texts are noted once, and the text set at the start is missed because
            // noting begins after the first frame.
            if (shown.empty() || shown.back() != label.text) shown.push_back(label.text);
        }
    }
};

TEST(RichTextTimerText, TheTwoLargestUnitsWithTheTablesLetters) {
    LocalizationTable::Current().Clear();
    const struct {
        TimeSpan span;
        const char* text;
    } untranslated[] = {{TimeSpan(1, 5, 3, 0, 0), "1 5"}, {TimeSpan(0, 59, 59), "59 59"}, {TimeSpan(1, 0, 0), "1 0"}, {TimeSpan(0, 0, 7), "0 7"}};
    for (const auto& c : untranslated) EXPECT_EQ(RichTextTimer::GetTimeText(c.span), c.text);
    for (auto [k, v] : {std::pair{"D", "d"}, {"H", "h"}, {"M", "m"}, {"S", "s"}}) LocalizationTable::Current().SetText(k, v);
    EXPECT_EQ(RichTextTimer::GetTimeText(TimeSpan(1, 5, 3, 0, 0)), "1d 5h");
    EXPECT_EQ(RichTextTimer::GetTimeText(TimeSpan(0, 59, 59)), "59m 59s");
    EXPECT_EQ(RichTextTimer::GetTimeText(TimeSpan(1, 0, 0)), "1h 0m");
    // This test has no fixture to empty the shared table, so it must do so itself.
    LocalizationTable::Current().Clear();
}

TEST_F(TimerWorld, ACountdownTicksOncePerSecondFillsItsTemplateAndEndsWithItsCallback) {
    int ended = 0;
    timer->StartTimerEmbeddedInText(TimeSpan(0, 0, 3), "Left {timer} ({timer})", [&] { ++ended; });
    EXPECT_EQ(label.text, "Left 0 3 (0 3)"); // the first text at once
    Seconds(5);
    // The third tick ends the countdown without writing "0 0", so the label stays at "0 1" and the
    // last two seconds add nothing.
    EXPECT_EQ(shown, (std::vector<std::string>{"Left 0 2 (0 2)", "Left 0 1 (0 1)"}));
    EXPECT_EQ(ended, 1);

    timer->StartTimer(TimeSpan(0, 1, 0), [&] { ++ended; });
    EXPECT_EQ(label.text, "1 0");
    Seconds(2);
    timer->StopTimer(); // freezes the last text
    const std::string frozen = label.text;
    Seconds(3);
    EXPECT_EQ(label.text, frozen);
    // A restart replaces the loop; the old one never ticks again.
    timer->StartTimer(TimeSpan(0, 0, 2), [&] { ++ended; });
    // Starting again before the first tick discards the two-second countdown together with its
    // callback.
    timer->StartTimer(TimeSpan(0, 0, 5), [&] { ++ended; });
    shown.clear();
    Seconds(6);
    EXPECT_EQ(shown, (std::vector<std::string>{"0 4", "0 3", "0 2", "0 1"}));
    // One call comes from the first countdown and one from the five-second one. The stopped and
    // the replaced countdowns never call theirs.
    EXPECT_EQ(ended, 2);
}

TEST_F(TimerWorld, TheDailyCountdownRestartsAtMidnight) {
    // Two seconds before midnight, so three one-second steps cover the last second, midnight
    // itself and the first second of the new day.
    rig.wall.SetUtcNow(Wire::DateTime(2026, 3, 4, 23, 59, 58, Wire::DateTimeKind::Utc));
    timer->SetDailyInterval();
    EXPECT_EQ(label.text, "0 2");
    Seconds(3);
    // At midnight the clock is read again: a whole day, then it counts down from there.
    EXPECT_EQ(shown, (std::vector<std::string>{"0 1", "1 0", "23 59"}));
    timer->SetDaysTimer(Wire::DateTime(2026, 3, 6, 12, 0, 0, Wire::DateTimeKind::Utc));
    EXPECT_EQ(label.text, "<sprite=8> 1 11"); // 1 day 11:59:59 from 00:00:01
    // The object goes while its countdown still has more than a day left; the frames after it must
    // run without the loop touching the destroyed label.
    rig.world.Destroy(object); // ends the loop
    rig.Frames(3, 1.0);
}

// An offer's countdown with an end step stops at its end and calls the step once, instead of going on
// to tomorrow; an end already past when it is set shows no running countdown and calls nothing.
TEST_F(TimerWorld, ADaysCountdownWithAnEndStepCallsItOnceAtTheEnd) {
    rig.wall.SetUtcNow(Wire::DateTime(2026, 3, 4, 12, 0, 0, Wire::DateTimeKind::Utc));
    int ended = 0;
    timer->SetDaysTimer(Wire::DateTime(2026, 3, 4, 12, 0, 3, Wire::DateTimeKind::Utc), [&] { ++ended; });
    EXPECT_EQ(label.text, "<sprite=8> 0 3");
    Seconds(6);
    // The end falls on the third second and writes no "0 0"; the other three seconds neither add a
    // text nor repeat the callback.
    EXPECT_EQ(shown, (std::vector<std::string>{"<sprite=8> 0 2", "<sprite=8> 0 1"}));
    EXPECT_EQ(ended, 1);

    int late = 0;
    // The clock stands at 12:00:06 by now, over an hour past this end, so the callback must stay
    // silent both at once and in later frames.
    timer->SetDaysTimer(Wire::DateTime(2026, 3, 4, 11, 0, 0, Wire::DateTimeKind::Utc), [&] { ++late; });
    Seconds(3);
    EXPECT_EQ(late, 0);
    rig.world.Destroy(object);
    rig.Frames(3, 1.0);
}

struct RecordingTopLobby final : ITopLobbyConductorUI {
    void ClosePanel() override { ++closed; }
    float WidthFactor() const override { return factor; }
    int closed = 0;
    // Offsets of the informer bubbles are divided by this factor before they are added to the tap
    // position.
    float factor = 1;
};
struct FixedLobby final : ILobbyConductorUI {
    void ClosePanel() override {}
    Halvrek::UI::Canvas* UIRootCanvas() const override { return canvas; }
    Halvrek::UI::Canvas* canvas = nullptr;
};
struct FixedMode final : Lobby::Panels::Informer::IPlayerDecksBattleMode {
    SharedLogic::PlayerData::CardsData::BattleMode CurrentBattleMode() const override {
        // The mode's name becomes part of the localization key for bubbles that depend on the
        // battle mode.
        return SharedLogic::PlayerData::CardsData::BattleMode::KingOfTheHill;
    }
};

TEST_F(TimerWorld, InformerShowsTheBubbleOfTheCodeBesideTheTap) {
    namespace Inf = Lobby::Panels::Informer;
    Signals::SignalHub hub(rig.loop, "lobby");
    hub.DeclareSignal<Inf::OpenInformerPanelSignal>();
    std::vector<Inf::OpenInformerPanelSignal> taps;
    auto tapSubscription = hub.Subscribe<Inf::OpenInformerPanelSignal>(
        std::function<void(const Inf::OpenInformerPanelSignal&)>([&](const auto& s) { taps.push_back(s); }));
    auto& buttonObject = rig.world.CreateUIObject("Info");
    buttonObject.transform().SetLocalPosition({10, 20, 0});
    auto& button = buttonObject.AddComponent<Halvrek::UI::Button>();
    auto& informerButton = buttonObject.AddComponent<Inf::InformerLobbyButtonUI>();
    informerButton._code = "player-deck-informer";
    informerButton.SetSignalHub(hub);
    rig.Frame();
    button.Press();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].Code, "player-deck-informer");
    EXPECT_EQ(taps[0].Position, (Engine::Vector3{10, 20, 0}));

    auto& popup = rig.world.CreateUIObject("Informers");
    auto& view = popup.AddComponent<Inf::InformerLobbyPanelViewUI>();
    // Builds one bubble with its two labels and registers it in the view. The returned reference
    // is to the component, not to the list entry, so it stays valid when later bubbles make the
    // list grow.
    auto bubble = [&](const char* code, Inf::DependencyType type, Engine::Vector3 offset) -> Inf::InformerViewUI& {
        auto& o = rig.world.CreateUIObject(code);
        o.transform().SetParent(&popup.transform());
        auto& b = o.AddComponent<Inf::InformerViewUI>();
        for (const char* name : {"Label", "Description"}) {
            auto& t = rig.world.CreateUIObject(name);
            t.transform().SetParent(&o.transform());
            t.AddComponent<Halvrek::UI::Text>().text = std::string("authored ") + name;
        }
        // The child indexes follow the creation order in the loop above: 0 is the label, 1 the
        // description.
        b._labelText.Set(b, o.transform().GetChild(0)->gameObject().GetComponent<Halvrek::UI::Text>());
        b._descriptionText.Set(b, o.transform().GetChild(1)->gameObject().GetComponent<Halvrek::UI::Text>());
        view._informerViews.push_back({code, type, {}, offset});
        view._informerViews.back()._view.Set(view, &b);
        return b;
    };
    auto& deck = bubble("player-deck-informer", Inf::DependencyType::Common, {0, 100, 0});
    auto& mode = bubble("mode-selector-informer", Inf::DependencyType::BattleMode, {50, 0, 0});
    // Shares its code with the bubble before it, to show what happens when two entries match.
    auto& twin = bubble("mode-selector-informer", Inf::DependencyType::BattleMode, {0, 0, 0});
    auto top = std::make_shared<RecordingTopLobby>();
    auto lobby = std::make_shared<FixedLobby>();
    Inf::InformerLobbyPanelMediatorUI mediator(view, top, lobby, std::make_shared<FixedMode>(), nullptr);
    mediator.Initialize();

    top->factor = 2; // the overlay root at half scale
    // The tap at 10, 20 plus the offset 0, 100 divided by 2 gives 10, 70.
    mediator.UpdatePanel("player-deck-informer", {10, 20, 0});
    EXPECT_TRUE(deck.gameObject().activeSelf());
    EXPECT_FALSE(mode.gameObject().activeSelf());
    EXPECT_EQ(deck.transform().position(), (Engine::Vector3{10, 70, 0}));
    EXPECT_EQ(deck._labelText.Get(deck)->text, "authored Label"); // a common informer keeps its texts

    LocalizationTable::Current().SetText("Informers/Lobby/mode-selector-informer/KingOfTheHill/Label", "Hold the hill");
    // This key has no mode in it and no description is set for KingOfTheHill, so the text must
    // come from the general key, while the label uses the one for the mode.
    LocalizationTable::Current().SetText("Informers/Lobby/mode-selector-informer/Description", "Any mode");
    mediator.UpdatePanel("mode-selector-informer", {0, 0, 0});
    EXPECT_TRUE(mode.gameObject().activeSelf());
    EXPECT_TRUE(twin.gameObject().activeSelf()); // both shown, only the first placed and filled
    EXPECT_EQ(mode._labelText.Get(mode)->text, "Hold the hill");
    EXPECT_EQ(mode._descriptionText.Get(mode)->text, "Any mode");
    EXPECT_EQ(twin._labelText.Get(twin)->text, "authored Label");
    EXPECT_EQ(mode.transform().position(), (Engine::Vector3{25, 0, 0}));
    LocalizationTable::Current().Clear();
    // With the table empty the label is cleared; neither the earlier translation nor the authored
    // text comes back, unlike the common informer, which keeps its own.
    mediator.UpdatePanel("mode-selector-informer", {0, 0, 0});
    EXPECT_EQ(mode._labelText.Get(mode)->text, "");
    // A code that matches no bubble hides all three, including those shown by the call before.
    mediator.UpdatePanel("nobody", {0, 0, 0});
    for (auto* b : {&deck, &mode, &twin}) EXPECT_FALSE(b->gameObject().activeSelf());
    view.OnClickCloseButton();
    // The close request goes to the top lobby, whose counter shows it.
    EXPECT_EQ(top->closed, 1);
}

TEST(LobbyWarmerProxy, WarmsTheLatestRegisteredWarmerOnly) {
    struct Warmer final : Lobby::ILobbyResourceWarmer {
        void Warm() override { ++warmed; }
        // Declared before the proxy, which is given their plain addresses, so both warmers outlive
        // it.
        int warmed = 0;
    } first, second;
    Lobby::LobbyWarmerProxy proxy;
    // Warming without a registered warmer must simply do nothing.
    proxy.Warm(); // nothing registered yet
    proxy.SetWarmer(&first);
    // Replaces the first warmer instead of adding to it, so the next call reaches the second
    // alone.
    proxy.SetWarmer(&second);
    proxy.Warm();
    EXPECT_EQ(first.warmed, 0);
    EXPECT_EQ(second.warmed, 1);
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
