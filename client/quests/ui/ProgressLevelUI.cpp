/*
 * Draws the war-pass progress bar and animates token gains on it. The UpdateProgress overloads end
 * in Draw, which picks the bar between two levels or, from the last level on, the bar of the
 * repeatable reward. PlayTokenRewardAnimation queues a gain, and a single coroutine, PlayQueue,
 * plays the queue in order, redrawing the bar frame by frame. The drawing can work from the
 * numbers passed in, but the animations read the levels from the war-pass system. The widget must
 * be enabled before an animation starts, since OnEnable makes the cancellation source.
 */
#include "client/quests/ui/ProgressLevelUI.h"

#include <algorithm>
#include <cmath>

#include "client/shell/util/StringExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::WarPass {

namespace {
// Nearest integer, halves to even.
int32_t RoundEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
// Clamping t lets the callers overshoot on their last frame and still end exactly on b: from 100
// to 150 with t at 1.2 gives 150.
double Lerp(double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); }
std::string Ratio(int32_t a, int32_t b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace

// The queue, the running task and the cancellation source are not copied, so a copy starts with no
// animation and gets its own source in OnEnable.
ProgressLevelUI::ProgressLevelUI(const ProgressLevelUI& other)
    : Cloneable(other),
      Lobby::IProgressLevel(other),
      Progression::IProgressLevelUI(other),
      IInjectable(other),
      warPassSystem(other.warPassSystem),
      loop(other.loop),
      tweens(other.tweens),
      levelDisplayRoot(other.levelDisplayRoot),
      maxLevelDisplayRoot(other.maxLevelDisplayRoot),
      _currentLevelTexts(other._currentLevelTexts),
      _nextLevelTexts(other._nextLevelTexts),
      _progressTexts(other._progressTexts),
      _currentProgressTransform(other._currentProgressTransform),
      _progressBarSlider(other._progressBarSlider) {}

void ProgressLevelUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(levelDisplayRoot, maxLevelDisplayRoot, _currentLevelTexts, _nextLevelTexts, _progressTexts, _currentProgressTransform,
              _progressBarSlider);
}

void SeasonsNavigationButtonUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_prevSeasonRewardCountText, _prevSeasonLevelText, _timerText, _prevSeasonButtonRoot, _currentSeasonButtonRoot);
}

// PlayTokenRewardAnimation takes its token from this source without a null check.
void ProgressLevelUI::OnEnable() { cancellation_ = std::make_unique<Tasks::CancellationTokenSource>(); }

void ProgressLevelUI::OnDestroy() {
    cancellation_->Cancel();
    if (tweens) {
        // These are the transforms that the animations here pass to Punch. Its tweens write
        // through raw pointers to them, so they must not run on once the widget is gone.
        for (const void* target : {static_cast<const void*>(maxLevelDisplayRoot ? &maxLevelDisplayRoot->transform() : nullptr),
                                   static_cast<const void*>(_currentProgressTransform),
                                   static_cast<const void*>(levelDisplayRoot ? &levelDisplayRoot->transform() : nullptr)})
            if (target) tweens->KillTweensOf(target);
    }
}

// Values set beforehand win over the container's. Only raw pointers are kept, so the system and
// the tween manager must outlive this widget. Either may stay null: without tweens the punches are
// left out, without the system no gain is animated.
void ProgressLevelUI::InjectDependencies(DI::DiContainer& container) {
    if (!warPassSystem)
        if (auto system = container.TryResolve<WarPassSystem>()) warPassSystem = system.get();
    if (!tweens)
        if (auto manager = container.TryResolve<Engine::TweenManager>()) tweens = manager.get();
}

void ProgressLevelUI::SetLevelTexts(const Row& current, const Row& next) { SetLevelTexts(current.Level(), next.Level()); }

void ProgressLevelUI::SetLevelTexts(int32_t current, int32_t next) {
    for (auto* t : _currentLevelTexts) t->text = std::to_string(current);
    for (auto* t : _nextLevelTexts) t->text = std::to_string(next);
}

void ProgressLevelUI::DrawLevel(int32_t points, const Row& current, const Row& next) { DrawLevel(points, current.MinTokens(), next.MinTokens()); }

// With 130 points between 100 and 200 the text is 30/100 and the bar stands at 1 - 70/100 = 0.3.
// Only the bar is limited to 0..1; the text shows the plain differences.
void ProgressLevelUI::DrawLevel(int32_t points, int32_t from, int32_t to) {
    for (auto* t : _progressTexts) t->text = Ratio(points - from, to - from);
    float value = 0;
    // The two outer cases also protect the division: the last branch is reached only with from <=
    // points < to, so the span there is above zero.
    if (points >= to)
        value = 1;
    else if (points < from)
        value = 0;
    else
        value = 1.0f - static_cast<float>(to - points) / static_cast<float>(to - from);
    if (_progressBarSlider) _progressBarSlider->SetValue(value);
    if (levelDisplayRoot) levelDisplayRoot->SetActive(true);
    if (maxLevelDisplayRoot) maxLevelDisplayRoot->SetActive(false);
}

void ProgressLevelUI::DrawLastLevel(int32_t repeatablePoints, int32_t maxPoints) {
    // The bar stops at full while the text keeps the real count: 130 of 100 shows 130/100 on a
    // full bar. A maximum of 0 gives a full bar instead of a division by zero.
    const float value = maxPoints > 0 ? static_cast<float>(std::clamp(repeatablePoints, 0, maxPoints)) / static_cast<float>(maxPoints) : 1.0f;
    if (_progressBarSlider) _progressBarSlider->SetValue(value);
    for (auto* t : _progressTexts) t->text = Ratio(repeatablePoints, maxPoints);
    if (levelDisplayRoot) levelDisplayRoot->SetActive(false);
    if (maxLevelDisplayRoot) maxLevelDisplayRoot->SetActive(true);
}

void ProgressLevelUI::UpdateProgress(int32_t currentPoints, int32_t lastLevelMinPoints, const Row& currentLevel,
                                     const Row& nextLevel, int32_t currentRepeatableRewardPoints,
                                     int32_t maxRepeatableRewardPoints) {
    Draw(currentPoints, lastLevelMinPoints, {currentLevel.Level(), currentLevel.MinTokens()}, {nextLevel.Level(), nextLevel.MinTokens()},
         currentRepeatableRewardPoints, maxRepeatableRewardPoints);
}

void ProgressLevelUI::UpdateProgress(int32_t currentPoints, int32_t lastLevelMinPoints, Progression::WarPassLevelModelAndSettings currentLevel,
                                     Progression::WarPassLevelModelAndSettings nextLevel, int32_t currentRepeatableRewardPoints,
                                     int32_t maxRepeatableRewardPoints) {
    Draw(currentPoints, lastLevelMinPoints, currentLevel, nextLevel, currentRepeatableRewardPoints, maxRepeatableRewardPoints);
}

// Takes level numbers instead of rows and looks up their token thresholds in the current season. A
// season without rows counts as no season.
void ProgressLevelUI::UpdateProgress(int32_t tokens, int32_t lastLevelMinTokens, int32_t currentLevel, int32_t nextLevel,
                                     int32_t repeatableTokens, int32_t repeatableMinTokens) {
    std::optional<int32_t> from, to;
    bool season = false;
    if (warPassSystem)
        for (const Row& row : warPassSystem->GetLevels(warPassSystem->CurrentSeasonId())) {
            season = true;
            if (row.Level() == currentLevel) from = row.MinTokens();
            if (row.Level() == nextLevel) to = row.MinTokens();
        }
    if (!season) {
        // Between seasons: nothing gained yet, so an empty bar without a count.
        SetLevelTexts(currentLevel, nextLevel);
        for (auto* t : _progressTexts) t->text.clear();
        if (_progressBarSlider) _progressBarSlider->SetValue(0);
        return;
    }
    // From the last level on Draw uses the repeatable counts and ignores the thresholds, so a
    // missing row may pass as 0. Below it both rows are needed, or the bar would be measured from
    // a false 0.
    if (tokens >= lastLevelMinTokens || (from && to)) {
        Draw(tokens, lastLevelMinTokens, {currentLevel, from.value_or(0)}, {nextLevel, to.value_or(0)}, repeatableTokens, repeatableMinTokens);
        return;
    }
    // A level number has no row: the numbers are updated and the bar stays as it was.
    SetLevelTexts(currentLevel, nextLevel);
}

void ProgressLevelUI::Draw(int32_t points, int32_t lastLevelMinPoints, Progression::WarPassLevelModelAndSettings current,
                           Progression::WarPassLevelModelAndSettings next, int32_t repeatablePoints, int32_t maxRepeatablePoints) {
    SetLevelTexts(current.Level, next.Level);
    // Reaching the last threshold already counts as past it: with the last row at 500, 499 points
    // draw the level bar and 500 the repeatable one.
    if (points < lastLevelMinPoints)
        DrawLevel(points, current.MinTokens, next.MinTokens);
    else
        DrawLastLevel(repeatablePoints, maxRepeatablePoints);
}

// Dereferenced without a check, so the current season must have both its state and its settings
// whenever an animation step calls this.
ProgressLevelUI::Row ProgressLevelUI::LevelOf(int32_t tokens) const { return *warPassSystem->GetProgressLevelByTokens(tokens); }
ProgressLevelUI::Row ProgressLevelUI::After(const Row& row) const {
    return warPassSystem->GetNextLevel(warPassSystem->CurrentSeasonId(), row);
}
int32_t ProgressLevelUI::LastMinTokens() const {
    return warPassSystem->GetLastLevelSettings(warPassSystem->CurrentSeasonId())->MinTokens();
}

void ProgressLevelUI::Punch(Engine::Transform* target, Engine::Vector3 punch, float duration) {
    if (!target) return;
    // Recorded before the check for tweens, so a punch is listed here even when nothing can play
    // it.
    punchedTargets.push_back(target);
    if (!tweens) return;
    // A decaying shake of the scale around its value at the start (one vibration, full elasticity).
    const Engine::Vector3 base = target->localScale();
    auto tween = tweens->To([] { return 0.0f; },
                            [target, base, punch](float t) {
                                // The factor is 0 at both ends and 0.5 halfway (sin 1 times 0.5),
                                // so a punch of 1 on a scale of 1 passes through 1.5 there.
                                const float k = std::sin(t * 3.14159265f) * (1 - t);
                                target->SetLocalScale({base.x + punch.x * k, base.y + punch.y * k, base.z + punch.z * k});
                            },
                            1.0f, duration);
    // Linear, so that t is the plain share of the time and the formula alone shapes the movement.
    tween->ease = Engine::Ease::Linear;
    // The key by which KillTweensOf in OnDestroy finds this tween.
    tween->target = target;
    tween->onComplete = [target, base] { target->SetLocalScale(base); };
}

// To be called once the gain is already counted: the system's tokens are taken as the end of the
// animation, and the start is found by subtracting the reward.
void ProgressLevelUI::PlayTokenRewardAnimation(int32_t rewardTokens, float delay) {
    if (!loop) loop = &world().loop();
    if (!warPassSystem || !loop || !warPassSystem->GetLastLevelSettings(warPassSystem->CurrentSeasonId())) return;
    const int32_t tokens = warPassSystem->Tokens();
    // The total is stored with the gain, so one that waits in the queue still ends on the total of
    // its own moment. The delay applies only to a gain that starts the queue; one that joins a
    // running queue follows on directly.
    animationQueue_.push_back({static_cast<float>(tokens), static_cast<float>(rewardTokens), IsPlaying() ? 0.0f : delay});
    if (IsPlaying()) return;
    // Rewind to the state before the gain.
    const int32_t before = tokens - rewardTokens;
    const Row level = LevelOf(before);
    // Drawn at once, before the delay, so the old state is on screen while the animation waits.
    // With 250 tokens after a gain of 100 the bar goes back to 150.
    UpdateProgress(before, LastMinTokens(), level, After(level),
                   std::max(0, warPassSystem->GetRepeatableRewardTokens() - rewardTokens),
                   warPassSystem->GetRepeatableRewardMinTokens());
    animTask_.reset();
    animTask_.emplace(PlayQueue(cancellation_->Token()));
}

Tasks::Task<void> ProgressLevelUI::PlayQueue(Tasks::CancellationToken token) {
    try {
        // Checked again after each gain, so those added while one is playing are played too.
        while (!animationQueue_.empty()) {
            const auto [t, r, d] = animationQueue_.front();
            // Removed before it plays, so an empty queue inside the animations means that this
            // gain is the last; the closing punch of the bar relies on that. The entry was copied
            // above, so its values stay valid.
            animationQueue_.pop_front();
            co_await PlayGain(static_cast<int32_t>(t), static_cast<int32_t>(r), d, token);
        }
    } catch (const Tasks::OperationCanceledException&) {
        // Gains left over from a cancelled run are dropped, or the next run would play them first.
        animationQueue_.clear();
    }
}

Tasks::Task<void> ProgressLevelUI::PlayGain(int32_t tokens, int32_t reward, float delay, Tasks::CancellationToken token) {
    co_await loop->DelayMilliseconds(static_cast<int64_t>(delay * 1000), Tasks::DelayType::DeltaTime, token);
    if (token.IsCancellationRequested()) co_return;
    // The total after the gain decides: a gain that ends on or past the last threshold goes to
    // LastLevelAnimation, even if it began below it.
    if (tokens < LastMinTokens())
        co_await LevelAnimation(tokens, reward, token);
    else
        co_await LastLevelAnimation(tokens, reward, token);
}

// Plays a gain level by level. With rows at 0, 100, 200 and 300, a gain of 150 ending on 230
// starts at 80: it fills to 100, levels up, fills to 200, levels up and fills to 230.
Tasks::Task<void> ProgressLevelUI::LevelAnimation(int32_t tokens, int32_t reward, Tasks::CancellationToken token) {
    const int32_t lastMin = LastMinTokens();
    int32_t prev = tokens - reward;
    Row reached = LevelOf(prev);
    Row next = After(reached);
    // A difference of level numbers used as a count of rows, so the rows must be numbered without
    // gaps.
    const int32_t crossed = LevelOf(tokens).Level() - reached.Level();
    for (int32_t i = 0; i < crossed; ++i) {
        co_await Fill(prev, next.MinTokens(), token);
        reached = next;
        prev = next.MinTokens();
        if (prev >= lastMin) co_return;  // the last level is reached
        co_await LevelUp(prev, reached, After(reached), token);
        next = After(reached);
    }
    // There is no further level to fill towards when the gain starts on the last one.
    if (reached.Level() == warPassSystem->GetLastLevelSettings(warPassSystem->CurrentSeasonId())->Level()) co_return;
    co_await Fill(prev, tokens, token);
    if (animationQueue_.empty()) Punch(_currentProgressTransform, {0.01f, 0, 0}, 0.1f);
}

Tasks::Task<void> ProgressLevelUI::LastLevelAnimation(int32_t tokens, int32_t reward, Tasks::CancellationToken token) {
    const int32_t repeatable = warPassSystem->GetRepeatableRewardTokens();
    const int32_t maxPoints = warPassSystem->GetRepeatableRewardMinTokens();
    // The repeatable count includes the gain: 30 after a gain of 20 runs from 10 to 30, and 30
    // after a gain of 100 starts at 0.
    const double from = std::max(0, repeatable - reward);
    const double to = repeatable;
    // A full bar takes one second, so a gain of 50 on a maximum of 200 runs for 0.25 s. A maximum
    // of 0 gives no duration.
    const double duration = maxPoints > 0 ? static_cast<double>(reward) / maxPoints : 0;
    if (reward - repeatable >= 1) {
        co_await LevelAnimation(tokens, reward - repeatable, token);
        Punch(maxLevelDisplayRoot ? &maxLevelDisplayRoot->transform() : nullptr, {1, 1, 1}, 0.5f);
    }
    double remaining = duration;
    // With no duration the loop below does not run, so the end state is drawn here.
    if (duration <= 0) DrawLastLevel(repeatable, maxPoints);
    while (remaining > 0) {
        // Taken off before drawing, so the last pass has nothing remaining and draws exactly the
        // end value.
        remaining -= loop->DeltaTime();
        DrawLastLevel(RoundEven(Lerp(from, to, 1 - remaining / duration)), maxPoints);
        co_await loop->NextFrame(Tasks::FrameStage::Update, token);
    }
    if (animationQueue_.empty()) Punch(_currentProgressTransform, {0.01f, 0, 0}, 0.1f);
    // The repeatable reward's count is full, which gets a punch of its own.
    if (repeatable >= maxPoints) Punch(maxLevelDisplayRoot ? &maxLevelDisplayRoot->transform() : nullptr, {1, 1, 1}, 0.5f);
}

// Runs the shown value from one total to another and redraws bar and level numbers each frame.
// When both are equal the duration is 0 and nothing is drawn.
Tasks::Task<void> ProgressLevelUI::Fill(int32_t from, int32_t to, Tasks::CancellationToken token) {
    const Row level = LevelOf(to);
    const Row next = After(level);
    const int32_t span = next.MinTokens() - level.MinTokens();
    // Speed follows the size of the level: 100 to 150 in a row from 100 to 200 takes half a
    // second. A span below 1 cannot be divided by and gets a fixed quarter second.
    const double duration = span < 1 ? 0.25 : static_cast<double>(to - from) / span;
    double remaining = duration;
    int32_t shown = from;
    while (remaining > 0) {
        remaining -= loop->DeltaTime();
        // The rows come from the value shown so far, so a fill ending on a boundary ends full.
        const Row current = LevelOf(shown);
        const Row after = After(current);
        shown = RoundEven(Lerp(from, to, duration > 0 ? 1 - remaining / duration : 1));
        // With rows at 0 and 100, a step from 98 to 100 is still drawn in the row of 98, as
        // 100/100 on a full bar, and not as the empty start of the next row.
        DrawLevel(shown, current, after);
        SetLevelTexts(current, after);
        co_await loop->NextFrame(Tasks::FrameStage::Update, token);
    }
}

// Points equal the new row's threshold here, so the bar drops to empty and the text to 0 of the
// new span.
Tasks::Task<void> ProgressLevelUI::LevelUp(int32_t points, Row row, Row next, Tasks::CancellationToken token) {
    DrawLevel(points, row, next);
    SetLevelTexts(row, next);
    Punch(levelDisplayRoot ? &levelDisplayRoot->transform() : nullptr, {1, 1, 1}, 0.5f);
    // Half the length of the punch, so the next fill starts while the scale is still moving.
    co_await loop->DelayMilliseconds(250, Tasks::DelayType::DeltaTime, token);
}

// Of the two buttons the one for the season not on screen is shown, so exactly one is active when
// both are set.
void SeasonsNavigationButtonUI::UpdateView(bool isShowingPrevSeason, int32_t prevSeasonRewardCount, int32_t prevSeasonLevel,
                                           int32_t daysAgo) {
    if (_prevSeasonRewardCountText) _prevSeasonRewardCountText->text = std::to_string(prevSeasonRewardCount);
    if (_prevSeasonLevelText) _prevSeasonLevelText->text = std::to_string(prevSeasonLevel);
    if (_prevSeasonButtonRoot) _prevSeasonButtonRoot->SetActive(!isShowingPrevSeason);
    if (_currentSeasonButtonRoot) _currentSeasonButtonRoot->SetActive(isShowingPrevSeason);
    if (_timerText)
        _timerText->text = Extensions::StringExtensions::LocalizeFormatted(daysAgoLocalizedKey, {std::to_string(daysAgo)});
}

}  // namespace Halvrek::Client::WarPass
