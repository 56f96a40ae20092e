/*
 * Fakes for the emoji view, the battle services and the hand answer from public fields and write
 * each action into a list of strings, so a test can compare what happened and in what order. The
 * rig joins them with a signal hub and a flag controller, and assembles the widget tree the
 * panel's view expects. Signals are declared while the rig is constructed, before a mediator can
 * subscribe. A test then adjusts the fields, builds the view, and reads the lists afterwards.
 */
#pragma once
// A main battle panel built from plain scene objects, with a scripted battle behind it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/hud/MainBattlePanelMediatorUI.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "tests/client/battle/hud/HandRig.h"

namespace Halvrek::Client::Battle::Hud::Testing {

// An emoji view without drawing or time. It finishes hiding at once but leaves the end of its
// animation to the test.
struct ScriptedEmoji final : IBattleEmojiView {
    int32_t group = 1;
    std::vector<std::string> calls;
    // Both stay empty until the panel registers them through OnDestroyed and AnimatedEmoji, so a
    // test may call onAnimated only after an emoji was shown.
    std::function<void()> onDestroyed, onAnimated;
    [[nodiscard]] int32_t Group() const override { return group; }
    void SetAsEnemyImage() override { calls.push_back("enemy"); }
    void SetAsMirroredEnemyImage() override { calls.push_back("mirrored"); }
    // Only the vertical part of the offset goes into the record.
    void SetEmojiTextOffset(Mathf::Vector3 o) override { calls.push_back("offset " + std::to_string(o.y)); }
    // Returning false leaves the reference argument untouched, so the panel's own visible time
    // applies.
    bool TryGetOverrideVisibleTime(float&) const override { return false; }
    void ShowAppear(int32_t i) override { calls.push_back("appear " + std::to_string(i)); }
    void AnimatedEmoji(float seconds, std::function<void()> done) override {
        // The cast drops the fraction: 3.0 and 3.9 seconds are both recorded as "animate 3".
        calls.push_back("animate " + std::to_string(static_cast<int>(seconds)));
        // Held back, not run, so advancing frames never ends the animation; a test ends it by
        // calling the stored function.
        onAnimated = std::move(done);
    }
    // Runs its callback before returning, so whatever follows hiding, such as disposal, is
    // recorded within the same call. The callback must hold a function, since calling an empty
    // std::function throws.
    void Hide(int32_t, std::function<void()> done) override {
        calls.push_back("hide");
        done();
    }
    void Dispose() override {
        calls.push_back("dispose");
        // A view may be disposed before anyone asked to be told, hence the check.
        if (onDestroyed) onDestroyed();
    }
    void OnDestroyed(std::function<void()> cb) override { onDestroyed = std::move(cb); }
};

// The battle as the panel sees it. Queries return the fields below at the moment of the call, so a
// test can change them midway; actions are only recorded and change none of those fields.
struct ScriptedBattle final : IMainBattlePanelServices {
    // Filled from the start because the rig's constructor writes through it. A test can reset it
    // to stand for no running battle.
    std::optional<PanelBattleSetup> setup = PanelBattleSetup{};
    // With these defaults auto battle can be activated and no token is on offer, so pressing its
    // button activates it straight away.
    bool pvp = true, firstTutorial = false, ended = false, variantAuto = true, canActivate = true, canBuy = false;
    // Three battles are enough to keep the auto battle invitation away; a test that wants it sets
    // zero.
    int32_t battles = 3, speed = 1, tokens = 2;
    BattlePlayerInfo local{std::string("Me"), 1, 100, 2, "rank2"}, enemy{std::string("Them"), 2, 200, 3, "rank3"};
    std::vector<std::string> emojiCodes;
    // One list for all the services, so the order between different kinds of call can be checked
    // as well as their number.
    std::vector<std::string> calls;
    // Keeps each emoji view ever created, disposed ones too, in order of creation.
    std::vector<std::shared_ptr<ScriptedEmoji>> emojis;
    // Click callbacks by emoji code. Creating the same code again replaces the earlier callback.
    std::map<std::string, std::function<void()>> handEmojis;

    [[nodiscard]] std::optional<PanelBattleSetup> RunningBattle() const override { return setup; }
    [[nodiscard]] bool IsPlayerVersusPlayer() const override { return pvp; }
    [[nodiscard]] bool IsFirstTutorialBattle() const override { return firstTutorial; }
    [[nodiscard]] BattlePlayerInfo LocalPlayerInfo() const override { return local; }
    [[nodiscard]] BattlePlayerInfo EnemyPlayerInfo() const override { return enemy; }
    [[nodiscard]] int32_t BattlesCount() const override { return battles; }
    // Sending always succeeds here, because Note returns true.
    bool SendConcede() override { return Note("concede"); }
    bool SendEmoji(const std::string& code) override { return Note("emoji " + code); }
    [[nodiscard]] int32_t CurrentBattleSpeed() const override { return speed; }
    [[nodiscard]] bool IsBattleEnded() const override { return ended; }
    void OnManaBoostActivated() override { Note("boost"); }
    void On10SecondsLeft() override { Note("10 seconds"); }
    [[nodiscard]] bool AutoBattleAvailableForActiveBattleVariant() const override { return variantAuto; }
    [[nodiscard]] bool CanActivateAutoBattle() const override { return canActivate; }
    [[nodiscard]] bool CanBuyToken() const override { return canBuy; }
    [[nodiscard]] int32_t Tokens() const override { return tokens; }
    void ClickActivateArmyBotControl() override { Note("activate"); }
    void ClickSpeed(int32_t s) override { Note("speed " + std::to_string(s)); }
    void BuyAtoBattleInBattle() override { Note("buy"); }
    void PlayUIManaFullSound() override { Note("mana full sound"); }
    void PlayUIDoubleManaSound() override { Note("double mana sound"); }
    void ShowNotificationPopup(const std::string& text) override { Note("notice " + text); }
    [[nodiscard]] std::vector<std::string> EmojiDeckCodes() const override { return emojiCodes; }
    // Puts nothing into the scene. It keeps the click callback for the test and reports success,
    // so the panel goes on as if a hand emoji existed.
    bool TryCreateBattleHandEmojiUI(const std::string& code, Engine::Transform&, std::function<void()> up) override {
        handEmojis[code] = std::move(up);
        return true;
    }
    // Ignores the code and the parent. The view is shared with the list, so its record can still
    // be read after the panel has dropped its own pointer.
    std::shared_ptr<IBattleEmojiView> TryCreateBattleEmojiUI(const std::string&, Engine::Transform&) override {
        emojis.push_back(std::make_shared<ScriptedEmoji>());
        return emojis.back();
    }
    // Returns true so that services answering with a success flag can record and answer in one
    // expression.
    bool Note(std::string call) {
        calls.push_back(std::move(call));
        return true;
    }
    // Compares whole strings: "emoji wave" is counted, while "emoji smile" or a bare "emoji" is
    // not.
    [[nodiscard]] int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// Stands in for the hand's logic. It records what the panel asks for and touches neither the view
// nor the cards.
struct ScriptedHand final : IPanelHand {
    std::vector<std::string> calls;
    void Initialize(IHandView&, HandSettings) override { calls.push_back("initialize"); }
    void UpdateSlots(const std::vector<ArmyViewSlot>& slots) override { calls.push_back("slots " + std::to_string(slots.size())); }
    // The first flag picks "emoji" or a dash and the second appends "endless": false, false gives
    // "shadow -", and true, true gives "shadow emoji endless".
    void SetupHandShadow(bool e, bool d) override { calls.push_back(std::string("shadow ") + (e ? "emoji" : "-") + (d ? " endless" : "")); }
    void PlayCardAnimation(int32_t i) override { calls.push_back("appear " + std::to_string(i)); }
    void Release() override { calls.push_back("release"); }
};

// The base supplies the frame loop, the scene, the tweens and the helpers for children and hand
// views. As a base it is constructed before the members here, which the hub needs because it takes
// the loop.
struct PanelRig : HandRig {
    Signals::SignalHub hub{rig.loop, "battle"};
    ScriptedBattle battle;
    ScriptedHand hand;
    // The lambda reads the setup when it is called, not now, so a local team set later by a test
    // counts. Without a setup it answers team 0.
    FlagStatusesController flags{[this] { return battle.setup ? battle.setup->LocalTeam : 0; }};

    // Declares the signals that the panel listens to or the tests fire. The optional mark lets a
    // test fire one with no subscriber, as happens after the mediator has been disposed.
    PanelRig() {
        hub.DeclareSignal<CardAppliedSignal>().OptionalSubscriber();
        hub.DeclareSignal<UpdateManaSignal>().OptionalSubscriber();
        hub.DeclareSignal<UpdateArmySlotsSignal>().OptionalSubscriber();
        hub.DeclareSignal<UpdatePointsSignal>().OptionalSubscriber();
        hub.DeclareSignal<BounceWinPointsSignal>().OptionalSubscriber();
        hub.DeclareSignal<UpdateSimulationTimerSignal>().OptionalSubscriber();
        hub.DeclareSignal<UpdateFlagStatusSignal>().OptionalSubscriber();
        hub.DeclareSignal<FinishBattleSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowAndHighlightWinPointsProgressTutorialSignal>().OptionalSubscriber();
        hub.DeclareSignal<ToNormalWinPointsProgressTutorialSignal>().OptionalSubscriber();
        hub.DeclareSignal<ChangeConnectionStateSignal>().OptionalSubscriber();
        hub.DeclareSignal<UpdateNumberOfRemainingCards>().OptionalSubscriber();
        hub.DeclareSignal<PlayerEmojiSignal>().OptionalSubscriber();
        hub.DeclareSignal<FinishTutorialSignal>().OptionalSubscriber();
        hub.DeclareSignal<UpdateArmyBotControlSignal>().OptionalSubscriber();
        hub.DeclareSignal<UpdateBattleSpeedSignal>().OptionalSubscriber();
        hub.DeclareSignal<ShowTutorialPlayerArmyBotControlButtonSignal>().OptionalSubscriber();
        hub.DeclareSignal<OnBuildingDestroyedSignal>().OptionalSubscriber();
        hub.DeclareSignal<SetBattleUILinksSignal>().OptionalSubscriber();
        hub.DeclareSignal<NeedUpdateArmySlotsSignal>().OptionalSubscriber();
        // The starting battle is one played for win points, so the points bars, card counters and
        // overlay are all in use; a test for another mode overrides this before building.
        battle.setup->Mode = Systems::BattleMode::WinPoints;
        battle.setup->Time = 180;
        // A fractional target lets a test see that the bar's maximum is a whole number.
        battle.setup->TargetWinPoints = 30.5f;
        battle.setup->MaxMana = 10;
        battle.setup->AutoBattleAvailable = true;
    }

    // Makes a named child and puts one component on it. The child belongs to the scene, so the
    // reference is good for as long as the scene keeps it.
    template <class T>
    T& Widget(Engine::GameObject& parent, const std::string& name) {
        return Child(parent, name).AddComponent<T>();
    }

    // Builds the panel by hand in place of a loaded prefab. Each reference is set together with
    // the component that owns it, and read back through that same owner. Parts that the panel is
    // meant to reveal start inactive, so finding them active later proves that the panel did it.
    // The scene owns the result, and each call builds another panel.
    MainBattlePanelViewUI& MakePanelView() {
        auto& object = rig.world.CreateUIObject("MainBattlePanel");
        auto& view = object.AddComponent<MainBattlePanelViewUI>();
        // The tweens go in before anything can ask the view to animate.
        view.CustomInject(&tweens);
        HandViewUI& handView = MakeView();
        handView.transform().SetParent(&object.transform());
        view.handViewUI.Set(view, &handView);
        auto& fan = Child(handView.gameObject(), "Fan");
        handView._emojiSettings._slotRoot.Set(handView, &fan);
        // Two slots are enough for the largest emoji deck the tests deal.
        handView._emojiSettings._slots.resize(2);
        for (auto& slot : handView._emojiSettings._slots) slot.Set(handView, &Child(fan, "Slot").transform());
        auto& timer = Child(object, "Timer");
        view._timerData._rootTransform.Set(view, &timer.transform());
        view._timerData._progressTransform.Set(view, &Child(timer, "Hand").transform());
        view._timerData._minutesText.Set(view, &Widget<Halvrek::UI::Text>(timer, "Minutes"));
        view._timerData._secondsText.Set(view, &Widget<Halvrek::UI::Text>(timer, "Seconds"));
        auto& points = Child(object, "Points");
        // Hidden until the points are set up, which a view test checks.
        points.SetActive(false);
        view._pointsPanel._root.Set(view, &points);
        // Both halves get the same parts, so a test can tell them apart only by the values and
        // colours the panel gives them.
        for (auto* part : {&view._pointsPanel._leftPart, &view._pointsPanel._rightPart}) {
            auto& p = Child(points, "Part");
            part->_pointsSlider.Set(view, &p.AddComponent<Halvrek::UI::Slider>());
            part->_valueText.Set(view, &Widget<Halvrek::UI::Text>(p, "Value"));
            part->_maxValueText.Set(view, &Widget<Halvrek::UI::Text>(p, "Max"));
            part->_barImage.Set(view, &Widget<Halvrek::UI::Image>(p, "Bar"));
            part->_centerTransform.Set(view, &Child(p, "Center").transform());
            auto& bounce = Widget<Engine::Animation>(p, "Bounce");
            // Half a second long, a length the bounce test counts on. The left half's animation
            // goes to index 0 and the right half's to index 1.
            bounce.clips.push_back({"bounce", 0.5f});
            (part == &view._pointsPanel._leftPart ? view._pointsPanel._teamAnimations[0] : view._pointsPanel._teamAnimations[1]).Set(view, &bounce);
        }
        // Index 0 is the look of the local player and index 1 that of the opponent. The two plain
        // colours show which side a bar has been given to.
        view._pointsPanel._team[0]._barColor = {0, 0, 1, 1};
        view._pointsPanel._team[1]._barColor = {1, 0, 0, 1};
        auto& concede = Child(object, "Concede");
        view._concedeButtonCanvasGroup.Set(view, &concede.AddComponent<Halvrek::UI::CanvasGroup>());
        auto& popup = Child(object, "ConcedePopup");
        popup.SetActive(false);
        view._concedePopupGO.Set(view, &popup);
        for (int i = 0; i < 2; ++i) {
            auto& counter = Widget<CardsLeftControllerUI>(object, "CardsLeft");
            // The counter's root is its own object, so hiding the cards left deactivates the whole
            // counter.
            counter._cardsLeft._rootGO.Set(counter, &counter.gameObject());
            counter._cardsLeft._amountCardsLeftText.Set(counter, &Widget<Halvrek::UI::Text>(counter.gameObject(), "Left"));
            // The empty reference is added first and then filled in place, so it is set where it
            // will stay.
            view._cardsLeftControllersUI.emplace_back();
            view._cardsLeftControllersUI.back().Set(view, &counter);
        }
        auto& overlay = Child(object, "BattleOver");
        // Inactive at first, so an active overlay means the battle-over display has started.
        overlay.SetActive(false);
        view._battleOverCanvasGroup.Set(view, &overlay.AddComponent<Halvrek::UI::CanvasGroup>());
        view._badConnection.Set(view, &Widget<Halvrek::UI::Image>(object, "BadConnection"));
        view.leftPlayerEmoji.Set(view, &Child(object, "LeftEmoji").transform());
        view.RightPlayerEmoji.Set(view, &Child(object, "RightEmoji").transform());
        auto& autoBattle = Widget<AutoBattleControlViewUI>(object, "AutoBattle");
        // The widget animates by itself and needs its own injection; the panel's does not reach it
        // here.
        autoBattle.CustomInject(&tweens);
        autoBattle._botControlButton.Set(autoBattle, &Child(autoBattle.gameObject(), "Button"));
        autoBattle._battleSpeedButton.Set(autoBattle, &Child(autoBattle.gameObject(), "Speed"));
        autoBattle._battleSpeedText.Set(autoBattle, &Widget<Halvrek::UI::Text>(autoBattle.gameObject(), "SpeedText"));
        auto& tip = Child(autoBattle.gameObject(), "ClickAutoTip");
        tip.SetActive(false);
        // The widget wants a rectangle transform. The cast succeeds because children here are made
        // as UI objects; for another kind of transform it would give null.
        autoBattle._clickAutoSoftTipTransform.Set(autoBattle, dynamic_cast<Engine::RectTransform*>(&tip.transform()));
        auto& empty = Child(autoBattle.gameObject(), "EmptyCounter");
        empty.SetActive(false);
        autoBattle._emptyCounterSoftTip.Set(autoBattle, &empty);
        auto& skipped = Child(autoBattle.gameObject(), "Skipped");
        skipped.SetActive(false);
        autoBattle._skippedBuySoftTip.Set(autoBattle, &skipped);
        view._autoBattleUI.Set(view, &autoBattle);
        auto& popupDisplay = Widget<PopupBattlePortalDisplayUI>(object, "PopupPortals");
        // This widget takes its tweens through a field and not through an injection call.
        popupDisplay.tweens = &tweens;
        view._popupBattlePortalDisplayUI.Set(view, &popupDisplay);
        return view;
    }
};

}  // namespace Halvrek::Client::Battle::Hud::Testing
