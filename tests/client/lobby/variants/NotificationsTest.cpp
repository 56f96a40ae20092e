/*
 * Drives the notification controller against a hand-set event source, an in-memory preferences
 * store and a view made of three UI objects. The tests set fields of the source, call UpdateView
 * and then read which objects are active and what the text or timer holds. Viewed marks live in
 * the preferences store, so SetViewed changes what later calls to TryGetBattleModeToHighlight and
 * UpdateView find.
 */
#include <gtest/gtest.h>

#include "client/lobby/variants/BattleVariantsNotifications.h"
#include "client/meta/InMemoryKeyValueStore.h"
#include "client/shell/util/LocalizationTable.h"
#include "tests/client/lobby/main/MainViewRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

// Answers every query from a plain field, so a test changes the situation by assignment between
// two UpdateView calls. The defaults describe a current variant that is not special and ends in
// 300 seconds, with no event running or waiting.
struct Variants final : ISpecialEventVariants {
    bool current = true, currentSpecial = false;
    int32_t endsIn = 300;
    std::vector<RunningEvent> running;
    std::map<std::string, int32_t> modes;
    std::optional<int32_t> nearest;
    bool HasCurrentVariant() const override { return current; }
    bool CurrentIsSpecialEvent() const override { return currentSpecial; }
    int32_t CurrentTimeToDeactivation() const override { return endsIn; }
    std::vector<RunningEvent> GetActiveSpecialEvents() const override { return running; }
    std::optional<int32_t> TryGetBattleModeBySpecialEventCode(const std::string& code) const override {
        auto it = modes.find(code);
        return it == modes.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }
    std::optional<int32_t> TryGetNearestNotActiveSpecialEventTime() const override { return nearest; }
};

struct NotificationsRig : ::testing::Test {
    Client::Testing::LoopRig rig;
    Engine::GameObject& root = rig.world.CreateUIObject("Banner");
    Engine::GameObject& timerRoot = rig.world.CreateUIObject("Timer");
    Engine::GameObject& textRoot = rig.world.CreateUIObject("Text");
    BattleVariantsNotificationViewUI& view = root.AddComponent<BattleVariantsNotificationViewUI>();
    FakeTimer& timer = timerRoot.AddComponent<FakeTimer>();
    Halvrek::UI::Text& text = textRoot.AddComponent<Halvrek::UI::Text>();
    Variants variants;
    Meta::InMemoryKeyValueStore prefs;
    // Built in SetUp, once the view's pointers are assigned. Being the last member it is destroyed
    // first, before the view, variants and prefs it was given.
    std::optional<BattleVariantsNotificationController> controller;

    void SetUp() override {
        // The table is shared by the whole process. With it empty the tests can expect the
        // localization keys themselves as texts.
        LocalizationTable::Current().Clear();
        view._root = &root;
        view._timerRoot = &timerRoot;
        view._textRoot = &textRoot;
        view._timerText = &timer;
        view._text = &text;
        variants.modes = {{"winter", 4}, {"summer", 2}};
        controller.emplace(view, variants, prefs);
    }
};

TEST_F(NotificationsRig, ANotViewedRunningEventComesFirstAndOnlyItIsHighlighted) {
    // Winter stands first in the list but its repetition 3 is marked viewed, so summer is
    // announced and the only mode to highlight is 2, summer's entry in the map.
    variants.running = {{"winter", 3}, {"summer", 1}};
    prefs.SetString(BattleVariantsNotificationController::ViewedKey("winter", 3), "1");
    prefs.SetString(BattleVariantsNotificationController::ViewedKey("summer", 1), "0");  // false counts as not viewed
    // A special current variant has a countdown of its own, yet the timer object must stay off
    // while an event is still not viewed.
    variants.currentSpecial = true;
    controller->UpdateView();
    EXPECT_TRUE(root.activeSelf());
    EXPECT_TRUE(textRoot.activeSelf());
    EXPECT_FALSE(timerRoot.activeSelf());
    EXPECT_EQ(text.text, "BattleVariantNotification/NewSpecialEventActive");
    std::vector<int32_t> modes;
    EXPECT_TRUE(controller->TryGetBattleModeToHighlight(modes));
    EXPECT_EQ(modes, (std::vector<int32_t>{2}));

    // SetViewed hides the banner at once; the countdown appears only with the next UpdateView.
    controller->SetViewed();
    EXPECT_FALSE(root.activeSelf());
    // The key holds both the code and the repetition, which is why summer 2 further down counts as
    // not viewed.
    EXPECT_EQ(prefs.GetString("NotViewedNewSpecialEventActive_summer_1"), std::optional<std::string>("1"));
    EXPECT_FALSE(controller->TryGetBattleModeToHighlight(modes));
    controller->UpdateView();  // now the selected event's countdown
    EXPECT_TRUE(timerRoot.activeSelf());
    EXPECT_EQ(timer.duration, Wire::TimeSpan::FromSeconds(300));
    EXPECT_EQ(timer.textTemplate, "BattleVariantNotification/EndsIn");

    variants.running = {{"summer", 2}};  // a new repetition is new again
    controller->UpdateView();
    EXPECT_TRUE(textRoot.activeSelf());
}

TEST_F(NotificationsRig, TheNearestWaitingEventIsAnnouncedAndTheCountdownEndMovesOn) {
    // Nothing is running and the current variant is not special, so the wait of 90 seconds is what
    // remains to be shown.
    variants.nearest = 90;
    controller->UpdateView();
    EXPECT_EQ(timer.textTemplate, "BattleVariantNotification/NewIn");
    EXPECT_EQ(timer.duration, Wire::TimeSpan::FromSeconds(90));
    // Cleared before the timer's end is raised by hand: the end makes the controller ask the
    // source again, and with nothing left to announce the banner hides.
    variants.nearest.reset();
    timer.onEnd();
    EXPECT_FALSE(root.activeSelf());
    variants.nearest = 5;
    variants.current = false;  // no variants yet: hidden
    controller->UpdateView();
    EXPECT_FALSE(root.activeSelf());
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
