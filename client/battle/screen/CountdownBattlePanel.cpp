// The arena card's header reads UI as Halvrek::UI, so it comes before any Client::UI declaration.
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"
#include "client/battle/screen/CountdownBattlePanel.h"

#include <cmath>

#include "client/shell/contracts/ClientSignals.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/LocalizationHelper.h"
#include "client/ui/common/PlayerDataUI.h"

namespace Halvrek::Client::Battle::Screens {

using Extensions::StringExtensions::Localize;

// The view ends its tweens here because their callbacks hold plain pointers to its widgets and,
// for the countdown, to the view itself.
void CountdownBattlePanelViewUI::OnDestroy() { KillTweens(); }

// Looping over pointers to the handles lets the reset clear the members themselves, not copies. A
// handle that was never started is empty and skips the kill.
void CountdownBattlePanelViewUI::KillTweens() {
    for (Engine::TweenHandle* handle : {&countdownSequence, &startBackgroundFade, &gameModeFade}) {
        if (*handle) (*handle)->Kill();
        handle->reset();
    }
}

// Takes whole percent while the slider takes a fraction: 40 sets the slider to 0.4 and the label
// to "40%". Each widget is looked up on its own, so a missing one does not stop the others.
void CountdownBattlePanelViewUI::UpdateProgressBar(int32_t progress, const std::string& message) {
    if (auto* slider = _loadingSlider.Get(*this)) slider->SetValue(static_cast<float>(progress) / 100.0f);
    if (auto* percent = _loadingPercentText.Get(*this)) percent->text = std::to_string(progress) + "%";
    if (auto* label = _loadingMessageText.Get(*this)) label->text = message;
}

void CountdownBattlePanelViewUI::ShowCountdownMode() {
    auto fade = [this](Halvrek::UI::CanvasGroup* group, float to, Engine::TweenHandle& handle) {
        if (!group) return;
        // Without a tween manager the group jumps straight to its end value, so the screen still
        // reaches the countdown state.
        if (!tweens_) {
            group->alpha = to;
            return;
        }
        // The handle is a reference to a member, which is how OnDestroy can later stop a fade that
        // is still running.
        handle = tweens_->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, FadeSeconds);
    };
    fade(_startBackgroundCanvas.Get(*this), 0.0f, startBackgroundFade);
    if (auto* preparing = _preparingModuleGO.Get(*this)) preparing->SetActive(false);
    fade(_gameModeCanvasGroup.Get(*this), 1.0f, gameModeFade);
    // The countdown label is not shown here. The next pop's callback activates it together with
    // its new text, so the label does not appear before it has a number to show.
    showCountdownNextUpdate = true;
}

void CountdownBattlePanelViewUI::PlayCountdownAnimation() {
    // A new second replaces a pop that is still running; otherwise two sequences would drive the
    // same label's scale.
    if (countdownSequence) countdownSequence->Kill();
    countdownSequence.reset();
    Halvrek::UI::Text* label = _countdownText.Get(*this);
    if (!label || !tweens_) return;
    Engine::Transform& t = label->transform();
    // OnCountdownValue drops negative values, so below 1 means 0: 3, 2 and 1 show as digits and 0
    // shows the localized start text.
    const bool isGo = lastTimer < 1;
    const std::string text = isGo ? Localize(GoKey) : std::to_string(lastTimer);
    Engine::TweenHandle sequence = tweens_->Sequence();
    sequence->Append(tweens_->DOScale(t, 0.85f, 0.1f));
    // The text changes after the 0.1 s shrink to 0.85, at the smallest size. It is captured by
    // value, so the callback shows the second this pop was built for even if lastTimer has moved
    // on.
    sequence->AppendCallback([this, label, text] {
        if (showCountdownNextUpdate) label->gameObject().SetActive(true);
        label->text = text;
    });
    // The start text grows to double size while its alpha falls to 0, about 0.9 s with the shrink.
    // A digit swells and settles back to 1.0 in about 0.4 s, which fits before the next whole
    // second.
    if (isGo) {
        sequence->Append(tweens_->DOScale(t, 2.0f, 0.8f));
        sequence->Join(tweens_->To([label] { return label->color.a; }, [label](float a) { label->color.a = a; }, 0.0f, 0.8f));
    } else {
        sequence->Append(tweens_->DOScale(t, 1.25f, 0.25f));
        sequence->Append(tweens_->DOScale(t, 1.0f, 0.05f));
    }
    countdownSequence = sequence;
}

CountdownBattlePanelMediatorUI::CountdownBattlePanelMediatorUI(CountdownBattlePanelViewUI& view,
                                                               std::shared_ptr<Signals::SignalHub> signalBus,
                                                               std::shared_ptr<IBattleGameInfo> gameDirector,
                                                               std::shared_ptr<ICountdownMetaInfo> meta,
                                                               std::shared_ptr<Engine::TweenManager> tweens)
    : BaseMediatorUI(view), signalBus_(std::move(signalBus)), gameDirector_(std::move(gameDirector)), meta_(std::move(meta)),
      tweens_(std::move(tweens)) {
    // Tests the member because the parameter has already been moved from. The view keeps a plain
    // pointer, while this mediator holds a share of the manager's ownership.
    if (tweens_) view.SetTweens(*tweens_);
}

// The flag lives in a shared allocation that the loading bar's coroutine also holds, so the
// coroutine can still read it after the mediator is gone.
CountdownBattlePanelMediatorUI::~CountdownBattlePanelMediatorUI() { *alive_ = false; }

// Both handlers capture this, so the subscriptions must end with the mediator; Dispose does that.
// The arena is filled here, the plates, mode and loading bar in Show.
void CountdownBattlePanelMediatorUI::Initialize() {
    countdown_ = signalBus_->Subscribe<UpdateCountdownTimerSignal>(
        [this](const UpdateCountdownTimerSignal& signal) { OnCountdownValue(signal.CurrentTime); });
    allReady_ = signalBus_->Subscribe<AllClientsReadySignal>(std::function<void()>([this] {
        if (auto* view = View.Get()) view->ShowCountdownMode();
    }));
    FillArena();
}

void CountdownBattlePanelMediatorUI::Show() {
    FillPlates();
    FillBattleMode();
    // Not awaited: Show returns while the bar goes on stepping for about five seconds.
    RunLoadingBar().Forget();
}

void CountdownBattlePanelMediatorUI::Dispose() {
    // The signals are cut off before the base class is disposed, so no countdown value reaches a
    // half-closed screen.
    countdown_.Dispose();
    allReady_.Dispose();
    *alive_ = false;
    BaseMediatorUI::Dispose();
}

void CountdownBattlePanelMediatorUI::OnCountdownValue(float currentTime) {
    CountdownBattlePanelViewUI* view = View.Get();
    if (!view) return;
    // Many values arrive per second but each whole second pops once: 3.7 gives 3, 3.2 gives 3
    // again and is ignored, 2.9 gives 2 and pops. Since -0.4 floors to -1, it is dropped instead
    // of repeating the start text. lastTimer starts at -1, so a first value of 0 or more passes.
    const auto v = static_cast<int32_t>(std::floor(currentTime));
    if (v < 0 || v == view->lastTimer) return;
    view->lastTimer = v;
    view->PlayCountdownAnimation();
}

void CountdownBattlePanelMediatorUI::FillArena() {
    CountdownBattlePanelViewUI* view = View.Get();
    auto* arena = view ? view->_arenaUi.Get(*view) : nullptr;
    if (!arena) return;
    // A friendly battle takes its mode from the game director; otherwise the current variant
    // decides. FillBattleMode reads the director in both cases.
    const Systems::BattleMode mode =
        gameDirector_->IsFriendlyBattle() ? gameDirector_->CurrentBattleMode() : meta_->CurrentVariantBattleMode();
    const std::string modeName = UI::Localization::LocalizationHelper::GetBattleModeNameLocalization(mode).value_or("");
    // The level is 0-based and the card counts from 1, so level 0 is shown as arena 1.
    arena->UpdateNetworkArena(modeName, meta_->CurrentArenaLevel() + 1, meta_->CurrentArenaSprite(), gameDirector_->CurrentGameType());
}

void CountdownBattlePanelMediatorUI::FillPlates() {
    CountdownBattlePanelViewUI* view = View.Get();
    if (!view) return;
    if (auto* opponent = view->_opponentInfoUI.Get(*view)) {
        const PlayerRoomInfo enemy = gameDirector_->EnemyPlayerInfo();
        // The opponent's rank key is optional; without one the plate gets an empty key.
        opponent->Setup(enemy.Rating, enemy.NickName, enemy.AvatarId, enemy.Level, enemy.RankKey.value_or(""));
    }
    if (auto* local = view->_playerInfoUI.Get(*view)) {
        const CountdownPlayerPlate player = meta_->LocalPlayer();
        local->Setup(player.Trophies, player.NickName, player.AvatarId, player.Level, player.RankKey);
    }
}

void CountdownBattlePanelMediatorUI::FillBattleMode() {
    CountdownBattlePanelViewUI* view = View.Get();
    if (!view) return;
    if (auto* modeText = view->_gameModeText.Get(*view)) {
        modeText->text = UI::Localization::LocalizationHelper::GetBattleModeNameLocalization(gameDirector_->CurrentBattleMode()).value_or("");
        // Without a current variant the label keeps its authored colour.
        if (const auto colour = meta_->CurrentVariantColour()) modeText->color = *colour;
    }
    if (auto* mapText = view->_mapNameText.Get(*view))
        mapText->text = UI::Localization::LocalizationHelper::GetMapNameLocalization(gameDirector_->CurrentBattleLocationCode()).value_or("");
}

Tasks::Task<void> CountdownBattlePanelMediatorUI::RunLoadingBar() {
    // This copy sits in the coroutine's own frame, so it stays readable when the mediator is
    // destroyed during a delay.
    const std::shared_ptr<bool> alive = alive_;
    Tasks::FrameLoop* loop = nullptr;
    bool first = true;
    for (const LoadingStep& step : LoadingSteps) {
        // The first step shows without a wait, and it has to: loop is null until that pass has set
        // it. The bar reads 20% at 0 s, 40% at 1 s and 100% at 4 s, and the last message follows
        // at 5 s.
        if (!first) {
            co_await loop->DelayMilliseconds(LoadingStepMilliseconds, Tasks::DelayType::Realtime);
            // Must come before View is touched, because View is a member and this may no longer
            // exist after the wait.
            if (!*alive) co_return;
        }
        CountdownBattlePanelViewUI* view = View.Get();
        if (!view) co_return;
        loop = &view->world().loop();
        view->UpdateProgressBar(step.Percentage, Localize(step.MessageKey));
        first = false;
    }
}

}  // namespace Halvrek::Client::Battle::Screens
