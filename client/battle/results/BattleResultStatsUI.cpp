/*
 * Writes numbers, colours and bar sizes into the linked widgets of two results-screen items. For
 * the statistics column, the mode setters fill their own rows and then pass the performance share
 * to SetupOverallPerformance, which colours the text, sizes the three bar segments and places one
 * pointer. For the quest item, SetupQuestProgress must come before StartAnimation, because the
 * code it stores is what the end event reports. The animation runs as a coroutine on the world's
 * frame loop and uses the object between frames, so OnDestroy stops it. A link that yields no
 * widget is skipped, so a layout may leave parts out.
 */
#include "client/battle/results/BattleResultStatsUI.h"

#include <algorithm>
#include <cmath>

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/NumberText.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

using Extensions::StringExtensions::Localize;

namespace {
// Under the default rounding mode halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and
// 2.5 gives 2. std::lround would round them away from zero instead.
int64_t RoundHalfEven(float value) { return static_cast<int64_t>(std::nearbyint(value)); }
}  // namespace

// ---- statistics column ----

void BattleResultStatsUI::SetupParameter(bool isActive, const Parameter& row, int32_t value) {
    // The visibility is set before the early return, so an inactive row is hidden while its old
    // text stays in place.
    if (Engine::GameObject* root = row._root.Get(*this)) root->SetActive(isActive);
    if (!isActive) return;
    if (Halvrek::UI::Text* text = row._valueText.Get(*this)) text->text = NumberText(value);
}

// Shows only the row of this mode plus the performance bar; the other rows keep the state they
// already have. The casualties, survivors and kills rows are filled separately by
// SetupCardsStatistics.
void BattleResultStatsUI::SetupFlagCapture(int32_t capturedFlags, float overallPerformance) {
    SetupParameter(true, _capturedFlags, capturedFlags);
    SetupOverallPerformance(overallPerformance);
}

void BattleResultStatsUI::SetupWinPoints(int32_t pointsReceived, float overallPerformance) {
    SetupParameter(true, _pointsReceived, pointsReceived);
    SetupOverallPerformance(overallPerformance);
}

// Shares the _pointsReceived row with SetupWinPoints, so calling both leaves the value of the
// later call.
void BattleResultStatsUI::SetupFlagPoints(int32_t countFlagPoints, float overallPerformance) {
    SetupParameter(true, _pointsReceived, countFlagPoints);
    SetupOverallPerformance(overallPerformance);
}

void BattleResultStatsUI::SetupEndlessDeck(int32_t portalsDestroyed, float overallPerformance) {
    SetupParameter(true, _portalsDestroyed, portalsDestroyed);
    SetupOverallPerformance(overallPerformance);
}

// Leaves the performance bar alone, so it can run before or after a mode setter.
void BattleResultStatsUI::SetupCardsStatistics(int32_t casualties, int32_t survivors, int32_t kills) {
    SetupParameter(true, _casualties, casualties);
    SetupParameter(true, _squadsSurvived, survivors);
    SetupParameter(true, _squadsDefeated, kills);
}

void BattleResultStatsUI::Setup(int32_t capturedFlags, int32_t pointsReceived, int32_t portalsDestroyed, int32_t flagEfficiency,
                                int32_t spellsUsed, int32_t casualties, int32_t survivors, float overallPerformance, int32_t kills) {
    SetupParameter(true, _capturedFlags, capturedFlags);
    SetupParameter(true, _pointsReceived, pointsReceived);
    SetupParameter(true, _portalsDestroyed, portalsDestroyed);
    SetupParameter(true, _flagEfficiency, flagEfficiency);
    SetupParameter(true, _spellsUsed, spellsUsed);
    SetupParameter(true, _casualties, casualties);
    SetupParameter(true, _squadsSurvived, survivors);
    SetupParameter(true, _squadsDefeated, kills);
    SetupOverallPerformance(overallPerformance);
}

// Clamps each channel to 0..1, scales it to 0..255 and writes the high four bits, then the low
// four. A channel of 0.5 becomes 127.5, rounds to 128 and prints as "80"; 1.7 is clamped and
// prints as "FF".
std::string BattleResultStatsUI::HexConverter(float r, float g, float b, float a) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex = "#";
    for (float channel : {r, g, b, a}) {
        const int value = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        hex += digits[value >> 4];
        hex += digits[value & 15];
    }
    return hex;
}

// Returns the width even when the segment has no transform, because the pointer position in
// SetupOverallPerformance is computed from it.
float BattleResultStatsUI::SetupOverallParameterLength(const OverallParameter& overallParameter) {
    const float width = _progressLength * overallParameter._partPercent;
    if (Engine::RectTransform* rect = overallParameter._partProgressTransform.Get(*this)) rect->sizeDelta.x = width;
    return width;
}

// Takes a share from 0 to 1. The bad and average parts act as cumulative limits: with bad 0.3 and
// average 0.4, a share of 0.5 falls in the average segment and 0.85 in the good one.
void BattleResultStatsUI::SetupOverallPerformance(float percent) {
    const float bad = _badPlayersParameter._partPercent;
    const float average = _averagePlayersParameter._partPercent;
    const Mathf::Color color = percent > bad + average ? _goodPlayersParameter._partColor
                               : percent > bad         ? _averagePlayersParameter._partColor
                                                       : _badPlayersParameter._partColor;
    // The colour travels inside the string as a rich-text tag, so only the percentage is tinted. A
    // share of 0.85 is printed as 85%.
    if (Halvrek::UI::Text* text = _progressText.Get(*this))
        text->text = LocalizationTable::Format("{0} <color={1}>{2}%</color> {3}",
                                               {Localize("ResultBetterThen"), HexConverter(color.r, color.g, color.b, color.a),
                                                NumberText(RoundHalfEven(percent * 100.0f)), Localize("ResultPlayers")});
    const float badWidth = SetupOverallParameterLength(_badPlayersParameter);
    const float averageWidth = SetupOverallParameterLength(_averagePlayersParameter);
    SetupOverallParameterLength(_goodPlayersParameter);

    // The three flags exclude one another, since the average one is what remains after the other
    // two; this keeps a single pointer visible.
    const bool inBad = percent < bad;
    const bool inGood = percent >= bad + average;
    const bool inAverage = !inBad && !inGood;
    // The pointer offset is measured from the start of its own segment, so the widths before it
    // are subtracted. With length 100, bad 0.3 and average 0.4, a share of 0.5 gives 50 - 30 = 20,
    // and 0.85 gives 85 - 70 = 15.
    float x = _progressLength * percent;
    if (inAverage) x -= badWidth;
    if (inGood) x -= badWidth + averageWidth;
    const std::pair<const OverallParameter*, bool> pointers[] = {
        {&_badPlayersParameter, inBad}, {&_averagePlayersParameter, inAverage}, {&_goodPlayersParameter, inGood}};
    for (const auto& [segment, shown] : pointers) {
        Engine::RectTransform* pointer = segment->_partPointerTransform.Get(*this);
        if (!pointer) continue;
        pointer->gameObject().SetActive(shown);
        // Only x is replaced; the y set in the layout is kept.
        if (shown) pointer->SetAnchoredPosition({x, pointer->anchoredPosition().y});
    }
}

// ---- quest item ----

std::string ResultsQuestStateHandlerUI::ProgressText(float value, float target) { return NumberText(value) + "/" + NumberText(target); }

void ResultsQuestStateHandlerUI::SetBar(float value) {
    if (Halvrek::UI::Slider* slider = _progressBarSlider.Get(*this)) slider->SetValue(value);
}

void ResultsQuestStateHandlerUI::SetText(const std::string& text) {
    if (Halvrek::UI::Text* field = _cardsProgressText.Get(*this)) field->text = text;
}

// Draws the starting state only: the current progress is unnamed here because the bar begins at
// the previous value, and StartAnimation moves it on.
void ResultsQuestStateHandlerUI::SetupQuestProgress(const std::string& code, float prevProgress, float, float targetProgress,
                                                    const std::string& nameQuest) {
    questCode = code;
    SetText(ProgressText(prevProgress, targetProgress));
    if (Halvrek::UI::Text* name = _nameQuestText.Get(*this)) name->text = nameQuest;
    SetBar(prevProgress / targetProgress);
}

void ResultsQuestStateHandlerUI::StartAnimation(float prevProgress, float currentProgress, float targetProgress) {
    // The running animation is stopped before its task is replaced, otherwise two coroutines would
    // write the same bar and text.
    if (animationProgressTask.task) animationProgressTask.task->Stop();
    animationProgressTask.task = std::make_unique<AsyncAwaitTask>([this, prevProgress, currentProgress, targetProgress](Tasks::CancellationToken token) {
        return AnimateProgress(prevProgress, currentProgress, targetProgress, std::move(token));
    });
    animationProgressTask.task->Start();
}

// Moves linearly from the previous to the current progress over AnimateTime, then shows the exact
// final state, waits briefly and reports the end.
Tasks::Task<void> ResultsQuestStateHandlerUI::AnimateProgress(float prevProgress, float currentProgress, float targetProgress,
                                                              Tasks::CancellationToken token) {
    Tasks::FrameLoop& loop = world().loop();
    float timer = AnimateTime;
    // Completion is decided from the real progress, not the animated value, so the completed look
    // appears only once the bar has arrived.
    const bool completed = currentProgress >= targetProgress;
    while (timer > 0) {
        // Goes from 0 towards 1 as the timer runs down. With 0.3 of 0.6 seconds left it is 0.5, so
        // a move from 10 to 20 shows 15.
        const float t = 1.0f - timer / AnimateTime;
        const float value = prevProgress + (currentProgress - prevProgress) * t;
        SetText(NumberText(RoundHalfEven(value)) + "/" + NumberText(RoundHalfEven(targetProgress)));
        SetBar(value / targetProgress);
        timer -= loop.DeltaTime();
        const auto ms = static_cast<int64_t>(loop.DeltaTime() * 1000.0f);
        // A frame shorter than a millisecond (or a paused one) still yields, so the loop cannot spin.
        if (ms > 0)
            co_await loop.DelayMilliseconds(ms, Tasks::DelayType::DeltaTime, token);
        else
            co_await loop.NextFrame(Tasks::FrameStage::Update, token);
    }
    // The last pass of the loop still has time left and so stops short of the target value; these
    // lines write the exact end, with the text no longer rounded.
    SetBar(currentProgress / targetProgress);
    SetText(ProgressText(currentProgress, targetProgress));
    SetupQuestProgressSpriteStatus(completed);
    co_await loop.DelayMilliseconds(300, Tasks::DelayType::DeltaTime, token);
    // An item stopped during the pause must not report an end to its listeners.
    if (token.IsCancellationRequested()) co_return;
    OnAnimationEnd.Invoke(questCode);
}

void ResultsQuestStateHandlerUI::SetupQuestProgressSpriteStatus(bool isCompleted) {
    if (Halvrek::UI::Image* fill = _progressBarForegroundImage.Get(*this))
        fill->color = isCompleted ? _progressBarCmpleted : _progressBarInProgress;
    // Binding a reference keeps the missing state of the optional, which the next line tests
    // before it recolours the text.
    const std::optional<Mathf::Color>& textColor = isCompleted ? upgradeColor : normalColor;
    if (Halvrek::UI::Text* text = _cardsProgressText.Get(*this); text && textColor) text->color = *textColor;
    if (Halvrek::UI::Image* background = _backgroundQuestImage.Get(*this))
        background->sprite = isCompleted ? _completedQuestBGSprite : _inProgressQuestBGSprite;
}

// The coroutine holds a raw pointer to this item, so it has to be stopped before the item goes
// away.
void ResultsQuestStateHandlerUI::OnDestroy() {
    if (animationProgressTask.task) animationProgressTask.task->Stop();
}

}  // namespace Halvrek::Client::Battle
