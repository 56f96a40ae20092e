/*
 * Declares two cloneable widgets that are filled from outside and hold links to their parts rather
 * than owning them. The statistics column keeps no battle data: its setters write straight to the
 * rows and to a three-part performance bar. The quest item does keep state, namely its quest code
 * and a running animation, and announces the end of that animation through an event. Its calls go
 * in order: set up the progress, then start the animation.
 */
#pragma once
// The results screen's two small widgets: one side's statistics column with its overall-performance
// bar, and one quest of the quest strip with its animated progress.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/shell/util/AsyncAwaitTask.h"
#include "client/ui/ViewLink.h"
#include "platform/mathf/Vector.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle {

class BattleResultStatsUI final : public Engine::Cloneable<BattleResultStatsUI> {
public:
    template <class T>
    using Link = UI::ViewLink<T>;

    // One row of the column: the root is switched on or off as a whole, and the text receives the
    // number.
    struct Parameter {
        Link<Halvrek::UI::Text> _valueText;
        Link<Engine::GameObject> _root;
    };
    struct OverallParameter {
        // Share of the whole bar as a fraction, so 0.3 of a length of 100 is 30 wide. The bad and
        // average shares also set the limits between the ratings; the good share sets only a
        // width.
        float _partPercent = 0;
        Link<Engine::RectTransform> _partProgressTransform;
        // Positioned relative to the start of this segment, and shown only when the performance
        // falls inside it.
        Link<Engine::RectTransform> _partPointerTransform;
        Mathf::Color _partColor{1, 1, 1, 1};
    };

    Parameter _capturedFlags, _pointsReceived, _portalsDestroyed, _flagEfficiency, _spellsUsed, _casualties, _squadsSurvived,
        _squadsDefeated;
    // Full length of the bar in the units of sizeDelta; segment widths and the pointer offset are
    // both scaled by it.
    float _progressLength = 100;
    Link<Halvrek::UI::Text> _progressText;
    OverallParameter _badPlayersParameter, _averagePlayersParameter, _goodPlayersParameter;

    void SetupParameter(bool isActive, const Parameter& row, int32_t value);
    void SetupFlagCapture(int32_t capturedFlags, float overallPerformance);
    void SetupWinPoints(int32_t pointsReceived, float overallPerformance);
    void SetupFlagPoints(int32_t countFlagPoints, float overallPerformance);
    void SetupEndlessDeck(int32_t portalsDestroyed, float overallPerformance);
    void SetupCardsStatistics(int32_t casualties, int32_t survivors, int32_t kills);
    void Setup(int32_t capturedFlags, int32_t pointsReceived, int32_t portalsDestroyed, int32_t flagEfficiency, int32_t spellsUsed,
               int32_t casualties, int32_t survivors, float overallPerformance, int32_t kills);
    void SetupOverallPerformance(float percent);
    // "#RRGGBBAA", upper case.
    [[nodiscard]] static std::string HexConverter(float r, float g, float b, float a);
    // Sets the segment's width and returns it.
    float SetupOverallParameterLength(const OverallParameter& overallParameter);
};

class ResultsQuestStateHandlerUI final : public Engine::Cloneable<ResultsQuestStateHandlerUI> {
public:
    template <class T>
    using Link = UI::ViewLink<T>;
    // In seconds, as it is counted down by the frame loop's delta time.
    static constexpr float AnimateTime = 0.6f;

    // Raised with the quest code after the bar has reached its end and a 300 ms pause has passed.
    // An animation cancelled before then does not raise it.
    Halvrek::UI::UIEvent<const std::string&> OnAnimationEnd;

    Link<Halvrek::UI::Slider> _progressBarSlider;
    Link<Halvrek::UI::Image> _progressBarForegroundImage;
    Mathf::Color _progressBarCmpleted{0, 1, 0, 1}, _progressBarInProgress{1, 1, 0, 1};
    Link<Halvrek::UI::Text> _cardsProgressText, _nameQuestText;
    Link<Halvrek::UI::Image> _backgroundQuestImage;
    std::string _completedQuestBGSprite = "questCompleted", _inProgressQuestBGSprite = "questInProgress";
    // The upgrade and normal colours of the UI data provider's upgrade info; the text keeps its colour without them.
    std::optional<Mathf::Color> upgradeColor, normalColor;

    // The current progress is accepted but not used; it belongs to StartAnimation.
    void SetupQuestProgress(const std::string& questCode, float prevProgress, float currentProgress, float targetProgress,
                            const std::string& nameQuest);
    // May be called again while an animation runs: the old one is stopped and the new one starts
    // from the given previous value.
    void StartAnimation(float prevProgress, float currentProgress, float targetProgress);
    void SetupQuestProgressSpriteStatus(bool isCompleted);
    void OnDestroy() override;

    [[nodiscard]] const std::string& QuestCode() const { return questCode; }
    // "prev/target" with each number written whole when integral.
    [[nodiscard]] static std::string ProgressText(float value, float target);

private:
    Tasks::Task<void> AnimateProgress(float prevProgress, float currentProgress, float targetProgress, Tasks::CancellationToken token);
    void SetBar(float value);
    void SetText(const std::string& text);

    std::string questCode;
    // A copy of the item starts without a running animation.
    struct TaskSlot {
        // Owned here, and a unique_ptr cannot be copied, so the slot needs copy operations of its
        // own for the item to stay cloneable.
        std::unique_ptr<AsyncAwaitTask> task;
        TaskSlot() = default;
        TaskSlot(const TaskSlot&) {}
        // Assignment copies nothing: the target keeps the task it already has, so an animation
        // running on it goes on.
        TaskSlot& operator=(const TaskSlot&) { return *this; }
    };
    TaskSlot animationProgressTask;
};

}  // namespace Halvrek::Client::Battle
