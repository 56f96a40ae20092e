/*
 * Drives the battle screen's widgets from plain values that callers hand in. Setters either write
 * to the linked widgets at once or leave a flag, countdown or target behind, and Update turns
 * those into visible changes frame by frame. SetupPoints has to come before the bars can move,
 * because Update leaves them alone until it has run. Timed effects go through the tween manager,
 * which may be absent, and their handles are kept so that OnDestroy can stop them.
 */
#include "client/battle/hud/MainBattlePanelViewUI.h"

#include "client/quests/ui/AdvicesCarouselUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "client/ui/common/PlayerDataUI.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Battle::Hud {

using Engine::Ease;

namespace {

// Walks the subtree depth first and takes a node's own buttons before those of its children, so
// the list follows the hierarchy's order. Entries are appended, so emptying the list first is up
// to the caller.
void CollectButtons(Engine::Transform& node, const Engine::Component& owner,
                    std::vector<Link<Halvrek::UI::Common::Buttons::BattleMainPanelButton>>& into) {
    for (const auto& component : node.gameObject().components())
        if (auto* button = dynamic_cast<Halvrek::UI::Common::Buttons::BattleMainPanelButton*>(component.get())) {
            into.emplace_back();
            into.back().Set(owner, button);
        }
    for (Engine::Transform* child : node.children()) CollectButtons(*child, owner, into);
}

}  // namespace

void MainBattlePanelViewUI::InjectDependencies(DI::DiContainer& container) {
    // With no manager registered the pointer keeps its earlier value, which may be null; the
    // methods that start tweens check for that.
    if (auto t = container.TryResolve<Engine::TweenManager>()) tweens = t.get();
}

void MainBattlePanelViewUI::Start() {
    cachedMainCamera = world().MainCamera();
    // A template that lists no buttons has the panel gather its own, as the editor would.
    if (_battleMainPanelButtons.empty()) CollectButtonsOnPanel();
    // Listeners are attached here and nowhere else in the class, so the list has to be complete by
    // now. Buttons gathered later by CollectButtonsOnPanel get no listener from it.
    for (auto& link : _battleMainPanelButtons)
        if (auto* button = link.Get(*this))
            buttonListeners.push_back(button->OnMainPanelButtonActions.AddListener(
                [this](BattleMainPanelButtonAction action) { OnClickBattleMainPanelAction.Invoke(action); }));
}

void MainBattlePanelViewUI::CollectButtonsOnPanel() {
    _battleMainPanelButtons.clear();
    CollectButtons(transform(), *this, _battleMainPanelButtons);
}

// ---- timer ----

void MainBattlePanelViewUI::SetupTimer(int32_t timer, float percentLeft) {
    // Splits whole seconds into two texts: 75 shows 1 and 15, while 65 shows 1 and 05, because
    // only the seconds get a leading zero.
    const int32_t minutes = timer / 60;
    const int32_t seconds = timer % 60;
    if (auto* text = _timerData._minutesText.Get(*this)) text->text = std::to_string(minutes);
    if (auto* text = _timerData._secondsText.Get(*this))
        text->text = seconds < 10 ? fmt::format("0{0}", seconds) : std::to_string(seconds);
    if (auto* root = dynamic_cast<Engine::RectTransform*>(_timerData._rootTransform.Get(*this)))
        Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    // Blends from the empty angle to zero: a share of 1 gives 0 degrees, 0.5 gives -87 and 0 gives
    // -174. The clamp keeps the hand on that arc for shares outside 0 to 1.
    if (auto* hand = _timerData._progressTransform.Get(*this))
        hand->SetLocalEulerAngles({0, 0, TimerHandEmpty + (0.0f - TimerHandEmpty) * std::clamp(percentLeft, 0.0f, 1.0f)});
    // Starts the alarm on the first call at or below the threshold, so with the default of 10 a
    // timer of 10 already starts it. The flag goes up before the tween check, so later calls skip
    // this block even when there is no tween manager.
    if (_timerData._timeLeftStartAnimate >= timer && !isAnimateTimer) {
        isAnimateTimer = true;
        if (!tweens) return;
        if (auto* root = _timerData._rootTransform.Get(*this)) {
            Engine::TweenManager* tw = tweens;
            // One round grows the timer to 1.2 and shrinks it back, half a second each way. The
            // lambda holds raw pointers, so the loop must not outlive the panel; OnDestroy stops
            // it.
            timerPulse = TweenLoop::Start(*tw, [tw, root] {
                auto round = tw->Sequence();
                round->Append(ScaleTween(*tw, *root, {1.2f, 1.2f, 1.2f}, 0.5f));
                round->Append(ScaleTween(*tw, *root, {1, 1, 1}, 0.5f));
                return round;
            });
        }
        std::vector<Halvrek::UI::Text*> texts;
        for (auto* link : {&_timerData._minutesText, &_timerData._secondsText, &_timerData._dividerText})
            if (auto* text = link->Get(*this)) texts.push_back(text);
        const Mathf::Color to = _timerData._onEndBattleColor;
        std::vector<Mathf::Color> from;
        // The original colours are recorded before the loop starts, because the second half of a
        // round needs them after the texts have been tinted.
        for (auto* text : texts) from.push_back(text->color);
        Engine::TweenManager* tw = tweens;
        timerColour = TweenLoop::Start(*tw, [tw, texts, from, to] {
            auto round = tw->Sequence();
            for (size_t i = 0; i < texts.size(); ++i) {
                // The first text is appended and the others are joined to it, so they change
                // colour together; appending each one would tint them in turn. Unresolved texts
                // were left out above, so index 0 is the first one that exists.
                if (i == 0)
                    round->Append(ColorTween(*tw, texts[i]->gameObject(), texts[i]->color, to, 0.5f));
                else
                    round->Join(ColorTween(*tw, texts[i]->gameObject(), texts[i]->color, to, 0.5f));
            }
            for (size_t i = 0; i < texts.size(); ++i) {
                if (i == 0)
                    round->Append(ColorTween(*tw, texts[i]->gameObject(), texts[i]->color, from[i], 0.5f));
                else
                    round->Join(ColorTween(*tw, texts[i]->gameObject(), texts[i]->color, from[i], 0.5f));
            }
            return round;
        });
    }
}

// ---- win points ----

void MainBattlePanelViewUI::ColourPart(const PointsPart& part, const PointsTeam& team) {
    if (auto* bar = part._barImage.Get(*this)) bar->color = team._barColor;
    if (auto* background = part._backgroundImage.Get(*this)) background->sprite = team._backgroundSprite;
    for (auto* link : {&part._valueText, &part._dividerText, &part._maxValueText})
        if (auto* text = link->Get(*this)) text->color = team._textColor;
}

void MainBattlePanelViewUI::SetupPoints(float leftCurrentPoints, int32_t leftMaxPoints, float rightCurrentPoints, int32_t rightMaxPoints,
                                        bool isLocalPlayerLeft) {
    // Current and target start equal with no velocity, so the bars open at their values instead of
    // sliding there. Calling this again drops any easing in progress.
    leftPointsPartState = {leftMaxPoints, leftCurrentPoints, leftCurrentPoints, 0};
    rightPointsPartState = {rightMaxPoints, rightCurrentPoints, rightCurrentPoints, 0};
    // Looks go by ownership, not by side: with the local player on the right, the left part takes
    // look 1 and the right part look 0.
    ColourPart(_pointsPanel._leftPart, _pointsPanel._team[isLocalPlayerLeft ? 0 : 1]);
    ColourPart(_pointsPanel._rightPart, _pointsPanel._team[isLocalPlayerLeft ? 1 : 0]);
    DrawBar(_pointsPanel._leftPart, leftCurrentPoints, leftMaxPoints);
    DrawBar(_pointsPanel._rightPart, rightCurrentPoints, rightMaxPoints);
    if (auto* root = _pointsPanel._root.Get(*this)) root->SetActive(true);
    pointsActive = true;
}

// Team 0 is the left side and any other id is the right. Only the target changes here; the bar and
// its number follow in Update.
void MainBattlePanelViewUI::SetTargetPoints(int32_t idTeam, float value) {
    (idTeam != 0 ? rightPointsPartState : leftPointsPartState).target = value;
}

void MainBattlePanelViewUI::DrawBar(const PointsPart& part, float value, int32_t max) {
    if (auto* slider = part._pointsSlider.Get(*this)) {
        auto* bar = part._barImage.Get(*this);
        // The image's size is saved before SetValue and put back after it, so a resize made by the
        // slider does not stay.
        const Mathf::Vector2 size = bar && bar->rectTransform() ? bar->rectTransform()->sizeDelta : Mathf::Vector2{};
        slider->SetValue(max > 0 ? std::clamp(value / static_cast<float>(max), 0.0f, 1.0f) : 0.0f);
        if (bar && bar->rectTransform()) bar->rectTransform()->sizeDelta = size;
    }
    // Fractions are cut off, so 49.9 shows 49. The inner max keeps the upper bound from falling
    // below zero, since std::clamp requires its bounds in order.
    const int32_t shown = std::clamp(static_cast<int32_t>(std::trunc(value)), 0, std::max(0, max));
    if (auto* text = part._valueText.Get(*this)) text->text = std::to_string(shown);
    if (auto* text = part._maxValueText.Get(*this)) text->text = std::to_string(max);
}

void MainBattlePanelViewUI::Update() {
    // The countdown uses unscaled time, so slowing or pausing the game clock does not delay the
    // overlay. Resetting it makes the block run once per request.
    if (battleOverIn) {
        *battleOverIn -= world().loop().UnscaledDeltaTime();
        if (*battleOverIn <= 0) {
            battleOverIn.reset();
            if (auto* overlay = _battleOverCanvasGroup.Get(*this)) {
                overlay->gameObject().SetActive(true);
                overlay->alpha = 0;
                if (tweens) battleOverFade = Halvrek::UI::DOFade(*tweens, *overlay, 1, 2);
            }
        }
    }
    // What the show clip's card events do: each card of the hand's first layout appears.
    if (cardsToReveal)
        if (HandViewUI* hand = HandView(); hand && hand->CardsToReveal() > 0) {
            // Lowered before the events go out, so one show request reveals the hand once. While
            // the hand reports no cards the flag stays up and is tested again next frame.
            cardsToReveal = false;
            for (int32_t i = 0; i < hand->CardsToReveal(); ++i) ShowAppearCardAnimation(i);
        }
    // When a show or hide clip has ended, its component is switched off until
    // ShowBattleUIAnimation enables it again.
    if (showRoutineRunning)
        if (auto* animation = _battleUIAnimation.Get(*this); !animation || !animation->isPlaying()) {
            if (animation) animation->SetEnabled(false);
            showRoutineRunning = false;
        }
    if (!pointsActive) return;
    const float dt = world().loop().DeltaTime();
    for (auto [state, part] : {std::pair{&leftPointsPartState, &_pointsPanel._leftPart}, std::pair{&rightPointsPartState, &_pointsPanel._rightPart}}) {
        // The velocity is kept in the state between frames, so the motion stays smooth when the
        // target changes midway.
        state->current = SmoothDamp(state->current, state->target + PointsNudge, state->velocity, PointsSmoothTime, dt);
        DrawBar(*part, state->current, state->max);
    }
}

void MainBattlePanelViewUI::BouncePointsBar(bool isLeftTeam) {
    auto* animation = _pointsPanel._teamAnimations[isLeftTeam ? 0 : 1].Get(*this);
    // A bounce in progress is left to finish, so a quick run of calls does not restart it.
    if (animation && !animation->isPlaying()) animation->Play();
}

void MainBattlePanelViewUI::MoveProgressPanel(Mathf::Vector2 position, float scale, float duration, Ease ease) {
    // The earlier move stops first, as two tweens writing the same position and scale would fight.
    // This happens even when no new move can start.
    Stop(pointsProgressSequence);
    auto* panel = _pointsProgressPanel.Get(*this);
    if (!panel || !tweens) return;
    // Both lambdas share this start pose: the first fills it and the second blends from it. Shared
    // ownership keeps it alive after this call returns.
    auto from = std::make_shared<std::array<float, 3>>();
    pointsProgressSequence = TweenOf(
        *tweens, panel->gameObject(),
        [panel, from] {
            *from = {panel->anchoredPosition().x, panel->anchoredPosition().y, panel->localScale().x};
            return 0.0f;
        },
        [panel, from, position, scale](float k) {
            // OutBack carries k past 1 for a moment, which gives the overshoot, so k is not
            // clamped. Going from y 37 to -3 and scale 1 to 1.2, k = 0.5 gives 17 and 1.1.
            const auto& f = *from;
            panel->SetAnchoredPosition({f[0] + (position.x - f[0]) * k, f[1] + (position.y - f[1]) * k});
            const float s = f[2] + (scale - f[2]) * k;
            panel->SetLocalScale({s, s, s});
        },
        1.0f, duration, ease);
}

void MainBattlePanelViewUI::HideWinPointsProgressTutorial() { MoveProgressPanel({0, 37}, 1, 0.15f, Engine::DefaultEase); }

void MainBattlePanelViewUI::ShowAndHighlightWinPointsProgressTutorial() {
    // Puts the panel in the pose where HideWinPointsProgressTutorial ends, so the highlight comes
    // in from there wherever an earlier move left it.
    if (auto* panel = _pointsProgressPanel.Get(*this)) {
        panel->SetAnchoredPosition({0, 37});
        panel->SetLocalScale({1, 1, 1});
    }
    MoveProgressPanel({0, -3}, 1.2f, 0.3f, Ease::OutBack);
}

void MainBattlePanelViewUI::ToNormalWinPointsProgressTutorial() { MoveProgressPanel({0, 0}, 1, 0.3f, Ease::OutBack); }

// ---- the rest of the HUD ----

void MainBattlePanelViewUI::ShowBattleOverStatus() { battleOverIn = 1.0f; }

void MainBattlePanelViewUI::OpenConcedePopup(bool status) {
    if (auto* popup = _concedePopupGO.Get(*this)) popup->SetActive(status);
    HighlightConcedeButtonAlpha(status);
    if (auto* rect = _concedePopupRectTransform.Get(*this)) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void MainBattlePanelViewUI::HighlightConcedeButtonAlpha(bool status) {
    // Stops the running fade so that quick opening and closing does not pull the alpha both ways.
    Stop(concedeFade);
    auto* group = _concedeButtonCanvasGroup.Get(*this);
    if (!group) return;
    if (!tweens) {
        group->alpha = status ? 1.0f : 0.5f;
        return;
    }
    concedeFade = Halvrek::UI::DOFade(*tweens, *group, status ? 1.0f : 0.5f, 0.5f);
}

void MainBattlePanelViewUI::SetConcedeButtonStatus(bool status) {
    if (auto* group = _concedeButtonCanvasGroup.Get(*this)) group->gameObject().SetActive(status);
}

// The argument is true for a good connection, the reverse of what the method's name suggests: true
// hides the mark and false shows it.
void MainBattlePanelViewUI::SetBadConnection(bool isGood) {
    if (auto* image = _badConnection.Get(*this)) image->SetEnabled(!isGood);
}

void MainBattlePanelViewUI::SetupNumberOfRemainingCards(int32_t idPlayer, int32_t cardsLeft) {
    // Ids without a counter, negative or past the end, are ignored.
    if (idPlayer < 0 || static_cast<size_t>(idPlayer) >= _cardsLeftControllersUI.size()) return;
    if (auto* counter = _cardsLeftControllersUI[static_cast<size_t>(idPlayer)].Get(*this)) counter->SetupNumberOfRemainingCards(cardsLeft);
}

void MainBattlePanelViewUI::HideNumberOfRemainingCards() {
    for (auto& link : _cardsLeftControllersUI)
        if (auto* counter = link.Get(*this)) counter->gameObject().SetActive(false);
}

void MainBattlePanelViewUI::SetIndicatorParent(Engine::Transform& indicator) {
    if (auto* area = _indicatorArea.Get(*this)) indicator.SetParent(area);
}

Mathf::Vector3 MainBattlePanelViewUI::GetScreenPosition(Mathf::Vector3 worldPosition) const {
    // Before Start has cached a camera, the world is asked on each call. With no camera at all,
    // the world position comes back unchanged.
    Engine::Camera* camera = cachedMainCamera ? cachedMainCamera : world().MainCamera();
    return camera ? camera->WorldToScreenPoint(worldPosition) : worldPosition;
}

void MainBattlePanelViewUI::SetLeftPlayerInfo(const BattlePlayerInfo& info, int32_t idLocalTeam) {
    if (auto* plate = _leftPlayerInfoUI.Get(*this)) {
        plate->Setup(info.Rating, info.NickName, info.AvatarId, info.Level, info.RankKey);
        plate->SetLocalTeam(idLocalTeam);
    }
}

void MainBattlePanelViewUI::SetRightPlayerInfo(const BattlePlayerInfo& info, int32_t idLocalTeam) {
    if (auto* plate = _rightPlayerInfoUI.Get(*this)) {
        plate->Setup(info.Rating, info.NickName, info.AvatarId, info.Level, info.RankKey);
        plate->SetLocalTeam(idLocalTeam);
    }
}

void MainBattlePanelViewUI::ShowHighlightLocalPlayerSide(int32_t localPlayerIdTeam) {
    if (auto* side = _localPlayerSideUI.Get(*this)) side->ShowHighlight(localPlayerIdTeam);
}

void MainBattlePanelViewUI::HideHighlightLocalPlayerSide() {
    if (auto* side = _localPlayerSideUI.Get(*this)) side->HideHighlight();
}

void MainBattlePanelViewUI::ShowAdvices(bool status) {
    auto* object = _advicesCarousel.Get(*this);
    if (!object) return;
    // Toggled before the carousel is looked up, so the object shows or hides even without that
    // component.
    object->SetActive(status);
    auto* carousel = object->GetComponent<Tutorial::BattleTutorialAdvicesCarouselUI>();
    if (!carousel) return;
    if (!status) {
        carousel->Hide();
        return;
    }
    // A carousel that has its own manager keeps it; otherwise it gets the panel's before Show
    // runs.
    if (!carousel->tweens) carousel->tweens = tweens;
    carousel->Show();
}

void MainBattlePanelViewUI::ShowBattleUIAnimation(bool isShow) {
    // Set before the animation check, so the hand is revealed even on a panel without clips. A
    // hide request cancels a reveal still waiting for its cards.
    cardsToReveal = isShow;
    auto* animation = _battleUIAnimation.Get(*this);
    if (!animation) return;
    animation->SetEnabled(true);
    animation->Play(isShow ? _showAnimationName : _hideAnimationName);
    showRoutineRunning = true;
}

void MainBattlePanelViewUI::SetBotDeckGenerationLog(const std::string& log) {
    if (auto* text = _botDeckGenerationText.Get(*this)) {
        text->gameObject().SetActive(true);
        text->text = log;
    }
}

void MainBattlePanelViewUI::SetDecksSetupLog(const std::string& log) {
    if (auto* text = _decksSetupText.Get(*this)) {
        text->gameObject().SetActive(true);
        text->text = log;
    }
}

// Lambdas in these tweens hold raw pointers to the panel's widgets, so they have to end with it. A
// new tween handle needs its own stop here.
void MainBattlePanelViewUI::OnDestroy() {
    Stop(pointsProgressSequence);
    Stop(concedeFade);
    Stop(battleOverFade);
    Stop(timerPulse);
    Stop(timerColour);
}

}  // namespace Halvrek::Client::Battle::Hud
