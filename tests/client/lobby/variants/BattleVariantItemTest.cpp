// One battle-variant item on its own: its look per state, popup and claim fades, the unlock routine's
// order, and the main lobby's battle-mode button.
#include <gtest/gtest.h>

#include "client/lobby/variants/BattleVariantButtonViewUI.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

// Records which clips were played and in what order; the other calls do nothing. A Play without a
// name is noted as "<default>", which sets it apart from a named clip.
struct Clips final : IAnimationPlayer {
    std::vector<std::string> played;
    void SetEnabled(bool) override {}
    void Play() override { played.push_back("<default>"); }
    void Play(const std::string& clip) override { played.push_back(clip); }
    void Rewind() override {}
    void Sample() override {}
    void Stop() override {}
    void SetSpeed(const std::string&, float) override {}
};

// Builds one item by hand, with each object it touches as a child under it, and moves time on by
// running the frame loop. No screen or services take part, so what the screen would do in answer
// to the item's events is up to the test.
struct ItemRig : ::testing::Test {
    ItemRig() {
        // The table is reached through a static call and outlives the test, so texts set by
        // another test could otherwise show up here.
        LocalizationTable::Current().Clear();
        Engine::GameObject& root = world.CreateUIObject("BattleVariantItemUI");
        // Object and Widget parent their results to item, so this must be set before the first of
        // them is called.
        item = &root.AddComponent<BattleVariantItemUI>();
        item->tweens = &tweens;
        item->_bgImage = {&Widget<Halvrek::UI::Image>("bg")};
        item->_iconImage = {&Widget<Halvrek::UI::Image>("icon")};
        item->_frameTopImages = {&Widget<Halvrek::UI::Image>("top")};
        item->_frameBottomImages = {&Widget<Halvrek::UI::Image>("bottom")};
        item->_nameText = &Widget<Halvrek::UI::Text>("name");
        item->_typeModeText = &Widget<Halvrek::UI::Text>("type");
        item->_descriptionText = &Widget<Halvrek::UI::Text>("description");
        item->_endsInTimeText = &Widget<Halvrek::UI::Text>("endsInText");
        item->_lockGO = &Object("lock");
        item->_lockImageGO = &Object("lockImage");
        // The timer's plate and its text are one object, so hiding the plate hides the text with
        // it.
        item->_endsInGO = &item->_endsInTimeText->gameObject();
        item->_frameGO = &Object("frame");
        item->_claimButtonGO = &Object("claim");
        item->_claimButtonGO->AddComponent<Halvrek::UI::CanvasGroup>();
        item->_unlockAtTrophyGO = &Object("unlockAt");
        // Alpha 0 and inactive is the closed state of the popup, from which the first
        // SetPopupState fades it in.
        item->_unlockAtTrophyGO->AddComponent<Halvrek::UI::CanvasGroup>().alpha = 0;
        item->_unlockAtTrophyGO->SetActive(false);
        item->_climeItInTrophyRoad = &Object("road");
        item->_climeItInTrophyRoad->SetActive(false);
        // Variant always asks for CardChest, so the second object should be shown and the first
        // hidden.
        item->_rewardData = {{BattleVariantRewardType::RuneChest, &Object("rune")}, {BattleVariantRewardType::CardChest, &Object("card")}};
        item->_containerVLG = &Object("container").AddComponent<Halvrek::UI::LayoutGroup>();
        item->_containerRectTransform = dynamic_cast<Engine::RectTransform*>(&item->_containerVLG->transform());
        // The Inactive pair gives the grey name and description colours the tests expect. The
        // Active pair is red and yellow on purpose different from the blue and green in Variant: a
        // usable item takes its colours from the view, so red or yellow would show up as a
        // failure.
        item->colorsByStates = {{BattleVariantItemUI::BattleVariantState::Active, {1, 0, 0, 1}, {1, 1, 0, 1}},
                                {BattleVariantItemUI::BattleVariantState::Inactive, {0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 1}}};
        item->tweenedButton = &root.AddComponent<Halvrek::UI::Common::Buttons::TweenedButton>();
        // Two separate players, so the unlock clip can be checked without the item's other
        // animation mixed in.
        item->_animation = &clips;
        item->_unlockBattleModeAnimation = &unlockClips;
    }
    Engine::GameObject& Object(const std::string& name) {
        Engine::GameObject& object = world.CreateUIObject(name);
        object.transform().SetParent(&item->transform());
        return object;
    }
    template <class T>
    T& Widget(const std::string& name) {
        return Object(name).AddComponent<T>();
    }
    // The four flags are what the tests vary. The two times differ, 90 to the start and 30 to the
    // end, so a timer text shows which of them was used.
    static BattleVariantView Variant(bool unlocked, bool received, bool special, bool active) {
        BattleVariantView v;
        v.battleMode = 2;
        v.isUnlocked = unlocked;
        v.isRewardReceived = received;
        v.isSpecialEvent = special;
        v.isActive = active;
        v.tokensReward = 15;
        v.rewardType = BattleVariantRewardType::CardChest;
        v.timeToActivation = 90;
        v.timeToDeactivation = 30;
        v.battleModeColor = {0, 0, 1, 1};
        v.descriptionColor = {0, 1, 0, 1};
        v.frameTopSprite = "frameTop";
        v.frameBottomSprite = "frameBottom";
        return v;
    }
    // By default 300 trophies are needed against a fixed 250, so a locked variant stays out of
    // reach. Passing 0 for needed selects the case that no trophies open.
    void SetUpItem(const BattleVariantView& v, bool current = false, int32_t needed = 300) {
        item->Setup(v, "icon", "grayIcon", current, needed, 250, false, false);
    }
    void RunFor(double seconds) {
        // The small tolerance keeps rounding in the summed steps from adding a frame: 0.55 s is 11
        // frames of 0.05, even if the sum lands a hair below 0.55.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) loop.RunFrame(0.05);
    }

    // The world and the tweens are built on the loop, so it is declared first and destroyed after
    // them.
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::TweenManager tweens{loop};
    Clips clips, unlockClips;
    BattleVariantItemUI* item = nullptr;
};

TEST_F(ItemRig, LookFollowsTheVariantsState) {
    // One row holds a variant and the look expected of it; the flags are in the order grey, claim,
    // lock, endsIn, lockImage.
    struct Case {
        const char* name;
        BattleVariantView variant;
        bool grey, claim, lock, endsIn, lockImage;
        Mathf::Color nameColor, descriptionColor;
    };
    const Mathf::Color greyName{0.5f, 0.5f, 0.5f, 1}, greyDescription{0.2f, 0.2f, 0.2f, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    // Grey goes with a variant that is locked or whose reward is unclaimed, so "unclaimed" keeps
    // its lock although it is unlocked. The timer's plate belongs to special events, and the lock
    // image to an event that is claimed but outside its time.
    const Case cases[] = {
        {"locked", Variant(false, false, false, false), true, false, true, false, false, greyName, greyDescription},
        {"unclaimed", Variant(true, false, false, false), true, true, true, false, false, greyName, greyDescription},
        {"usable", Variant(true, true, false, false), false, false, false, false, false, blue, green},
        {"locked event", Variant(false, false, true, false), true, false, true, true, false, greyName, greyDescription},
        {"running event", Variant(true, true, true, true), false, false, false, true, false, blue, green},
        {"waiting event", Variant(true, true, true, false), false, false, false, true, true, blue, green},
    };
    // The same item is set up again for each row, so anything a set-up fails to reset from the row
    // before shows up as a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpItem(c.variant);
        EXPECT_EQ(item->_bgImage[0]->material, c.grey ? "UIGrayscale" : "");
        EXPECT_EQ(item->_frameTopImages[0]->material, c.grey ? "UIGrayscale" : "");
        EXPECT_EQ(item->_claimButtonGO->activeSelf(), c.claim);
        EXPECT_EQ(item->_lockGO->activeSelf(), c.lock);
        EXPECT_EQ(item->_endsInGO->activeSelf(), c.endsIn);
        EXPECT_EQ(item->_lockImageGO->activeSelf(), c.lockImage);
        // An event not usable yet tells on the timer's plate the trophies it needs.
        if (c.endsIn && c.grey) {
            EXPECT_TRUE(item->_endsInTimeText->text.ends_with(" <sprite=2> 300")) << item->_endsInTimeText->text;
        }
        EXPECT_EQ(item->_nameText->color, c.nameColor);
        EXPECT_EQ(item->_descriptionText->color, c.descriptionColor);
        // The type text follows the name's colour when grey but the description's colour
        // otherwise: 0.5 grey for "locked", green for "usable".
        EXPECT_EQ(item->_typeModeText->color, c.grey ? c.nameColor : c.descriptionColor);
        EXPECT_FALSE(item->_rewardData[0].second->activeSelf());
        EXPECT_TRUE(item->_rewardData[1].second->activeSelf());
    }
    // The item is still in the last row's state, a waiting event, which is why the timer counts
    // the 90 to the start and not the 30 to the end.
    EXPECT_EQ(item->_frameTopImages[0]->sprite, "frameTop");
    EXPECT_EQ(item->_frameBottomImages[0]->sprite, "frameBottom");
    EXPECT_EQ(item->_endsInTimeText->text, BattleVariantItemUI::TimerText("StartIn", 90));
    EXPECT_GT(item->_containerVLG->rebuilds(), 0);
    // A locked event that no trophies open shows its schedule there instead, under its lock.
    SetUpItem(Variant(false, false, true, false), false, 0);
    EXPECT_TRUE(item->_endsInGO->activeSelf());
    EXPECT_FALSE(item->_lockImageGO->activeSelf());
    EXPECT_EQ(item->_endsInTimeText->text, BattleVariantItemUI::TimerText("StartIn", 90));
}

// With no colour entry for the state the item falls back to a zero colour, alpha included, and the
// set-up still goes through.
TEST_F(ItemRig, WithoutAnInactiveEntryTheGreyColoursAreZero) {
    item->colorsByStates.clear();
    SetUpItem(Variant(false, false, false, false));
    // The extra parentheses are needed: the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(item->_nameText->color, (Mathf::Color{0, 0, 0, 0}));
    EXPECT_EQ(item->_descriptionText->color, (Mathf::Color{0, 0, 0, 0}));
}

TEST_F(ItemRig, CurrentVariantIsLargerWithLargerButtonScales) {
    SetUpItem(Variant(true, true, false, false), true);
    EXPECT_FLOAT_EQ(item->transform().localScale().x, 1.1f);
    // The button's scales carry the item's own factor, so a press on the larger item shrinks it to
    // 1.056 and not to 0.96, which would look like a jump in size.
    EXPECT_FLOAT_EQ(item->tweenedButton->buttonDownScale, 0.96f * 1.1f);
    EXPECT_FLOAT_EQ(item->tweenedButton->buttonUpScale_1, 1.04f * 1.1f);
    EXPECT_FLOAT_EQ(item->tweenedButton->buttonUpScale_2, 1.1f);
    // Setting the same item up again as not current must bring back the plain 0.96. Scales
    // multiplied in place would have stayed at 1.056.
    SetUpItem(Variant(true, true, false, false), false);
    EXPECT_FLOAT_EQ(item->tweenedButton->buttonDownScale, 0.96f);
}

// SetPopupState is a toggle: the first call opens the popup and the second closes it. The object
// has to stay active until the fade-out is done, or the popup would vanish at once.
TEST_F(ItemRig, PopupFadesInAndOut) {
    SetUpItem(Variant(false, false, false, false));
    item->SetPopupState();
    auto* group = item->_unlockAtTrophyGO->GetComponent<Halvrek::UI::CanvasGroup>();
    EXPECT_TRUE(item->_unlockAtTrophyGO->activeSelf());
    RunFor(0.55);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    item->SetPopupState();
    // Halfway: 0.25 s after the second call the fade still runs, and 0.6 s after it the object is
    // off.
    RunFor(0.25);
    EXPECT_TRUE(item->_unlockAtTrophyGO->activeSelf());
    RunFor(0.35);
    EXPECT_FALSE(item->_unlockAtTrophyGO->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(ItemRig, NoTrophiesNeededMeansTheTrophyRoadPopup) {
    SetUpItem(Variant(false, false, false, false), false, 0);
    // CanShowPopup speaks for the trophy popup alone; with 0 needed it is false, yet SetPopupState
    // still opens the trophy road one.
    EXPECT_FALSE(item->CanShowPopup());
    item->SetPopupState();
    EXPECT_TRUE(item->_climeItInTrophyRoad->activeSelf());
    EXPECT_FALSE(item->_unlockAtTrophyGO->activeSelf());
}

TEST_F(ItemRig, ClaimingAWaitingEventEndsWithTheLockPop) {
    // Unlocked, unclaimed and outside its time: after the claim such an event still cannot be
    // played, so it ends with a lock.
    SetUpItem(Variant(true, false, true, false));
    std::vector<std::string> events;
    // The three listeners write to one list, so the order between the events is checked and not
    // just that each came.
    item->OnClimeMode.AddListener([&](int32_t) { events.push_back("claim"); });
    item->OnNeedUpdate.AddListener([&] {
        events.push_back("update");
        SetUpItem(Variant(true, true, true, false));  // the screen sets the item up again in its claimed state
    });
    item->OnStartPartical.AddListener([&](int32_t) { events.push_back("tokens"); });
    item->ClimeMode();
    // The claim is told within the call itself; the update and the tokens wait for frames to run.
    EXPECT_EQ(events, std::vector<std::string>{"claim"});
    RunFor(0.2);
    EXPECT_TRUE(item->_claimButtonGO->activeSelf());  // still fading out
    RunFor(0.2);
    EXPECT_FALSE(item->_claimButtonGO->activeSelf());
    RunFor(0.3);  // 0.7 s: past the 0.55 s wait, the lock pop runs
    EXPECT_EQ(events, (std::vector<std::string>{"claim", "update"}));
    // The layout group is off while the pop runs and must be on again when it ends, here by 1.3 s
    // in all.
    EXPECT_FALSE(item->_containerVLG->enabled());
    EXPECT_EQ(unlockClips.played, std::vector<std::string>{"<default>"});
    RunFor(0.6);
    EXPECT_TRUE(item->_containerVLG->enabled());
    // The tokens come last, after the item has been set up again and the pop has finished.
    EXPECT_EQ(events, (std::vector<std::string>{"claim", "update", "tokens"}));
    // The lock comes to rest at 0.82, not at full size.
    EXPECT_FLOAT_EQ(item->_lockImageGO->transform().localScale().x, 0.82f);
    EXPECT_EQ(item->_endsInTimeText->text.substr(0, 7), "StartIn");
}

TEST(BattleVariantButton, ShowsNameIconAndFrameOfEachHalf) {
    LocalizationTable::Current().Clear();
    // Battle mode 2 leads to this key, so both halves should show this text.
    LocalizationTable::Current().SetText("BattleMode/FlagPoints/Name", "Flag points");
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::GameObject& root = world.CreateUIObject("Button");
    auto& button = root.AddComponent<BattleVariantButtonViewUI>();
    // The return type is spelled out because plain deduction would drop the reference and try to
    // return a copy.
    auto make = [&](const char* name) -> Engine::GameObject& {
        Engine::GameObject& object = world.CreateUIObject(name);
        object.transform().SetParent(&root.transform());
        return object;
    };
    button._currentBattleVariantNameText = &make("current").AddComponent<Halvrek::UI::Text>();
    button._nextBattleVariantNameText = &make("next").AddComponent<Halvrek::UI::Text>();
    button._currentBattleVariantIcon = &make("currentIcon").AddComponent<Halvrek::UI::Image>();
    button._frameGO = &make("frame");
    button._frameImages = {&make("frameImage").AddComponent<Halvrek::UI::Image>()};
    BattleVariantView special;
    special.battleMode = 2;
    special.isSpecialEvent = true;
    special.battleModeColor = {1, 0, 0, 1};
    special.frameTopSprite = "eventFrame";
    button.SetupCuerrentButtonView(special, "flagIcon");
    EXPECT_EQ(button._currentBattleVariantNameText->text, "Flag points");
    EXPECT_EQ(button._currentBattleVariantNameText->color, special.battleModeColor);
    EXPECT_EQ(button._currentBattleVariantIcon->sprite, "flagIcon");
    EXPECT_TRUE(button._frameGO->activeSelf());
    EXPECT_EQ(button._frameImages[0]->sprite, "eventFrame");
    // isSpecialEvent is left at its default. The frame shown for the event must go away when the
    // next half is set up with an ordinary variant.
    BattleVariantView plain;
    plain.battleMode = 2;
    button.SetupNextButtonView(plain, "flagIcon");
    EXPECT_EQ(button._nextBattleVariantNameText->text, "Flag points");
    EXPECT_FALSE(button._frameGO->activeSelf());
    int updates = 0;
    button.OnUpdateBattleMode.AddListener([&] { ++updates; });
    // The view does nothing visible here; it passes the call on to its listeners once.
    button.UpdateBattleMode();
    EXPECT_EQ(updates, 1);
    // Leaves the shared table empty for the tests that follow.
    LocalizationTable::Current().Clear();
}

// The mode button's change: the next half slides in while the current one leaves, and at the end both are
// back at their places, the next one hidden, and the button told once. A change started again before the
// last one ended starts from the places, not from where the last one was cut.
TEST(BattleVariantButton, ItsChangeSlidesTheHalvesAndEndsAtTheirPlacesTellingTheButtonOnce) {
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    Engine::TweenManager tweens{loop};
    Engine::GameObject& root = world.CreateUIObject("Button");
    auto& button = root.AddComponent<BattleVariantButtonViewUI>();
    auto& change = root.AddComponent<BattleVariantChangeAnimationUI>();
    // The tweens run on the test's own loop, so the slide moves only when run is called.
    change.SetTweens(&tweens);
    auto half = [&](const char* name) {
        Engine::GameObject& object = world.CreateUIObject(name);
        object.transform().SetParent(&root.transform());
        auto* rect = dynamic_cast<Engine::RectTransform*>(&object.transform());
        // A size of its own for each half, as no layout or parent gives it one here.
        rect->sizeDelta = {200, 150};
        return rect;
    };
    change._currentHalf = half("Current");
    change._nextHalf = half("Next");
    // Hidden is the resting state of the next half; the change must show it and hide it again.
    change._nextHalf->gameObject().SetActive(false);
    button._gameModeChangeAnimation = &change;
    int updates = 0;
    button.OnUpdateBattleMode.AddListener([&] { ++updates; });
    auto run = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) loop.RunFrame(0.05);
    };

    button.PlayGameModeChangeAnimation();
    EXPECT_TRUE(change._nextHalf->gameObject().activeSelf());
    run(0.2);
    // Both halves move upwards: the current one is above its place and the next one still below
    // its own.
    EXPECT_GT(change._currentHalf->localPosition().y, 0);
    EXPECT_LT(change._nextHalf->localPosition().y, 0);
    button.PlayGameModeChangeAnimation();  // again, cut short
    run(1);
    // Two starts but one notice: the run that was cut short must not tell the button, neither when
    // it is cut nor later.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(change.IsPlaying());
    EXPECT_FALSE(change._nextHalf->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(change._currentHalf->localPosition().y, 0);
    EXPECT_FLOAT_EQ(change._nextHalf->localPosition().y, 0);
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
