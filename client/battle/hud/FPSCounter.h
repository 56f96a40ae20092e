#pragma once
// Measures a battle's frame rate (sums and counts only) and watches for a sustained low frame rate,
// firing LowPerformanceDetectedSignal for each too slow window. Application-wide; ticked after every
// frame's updates, in the lobby as well as in battle.
#include <cstdint>

#include "platform/di/Lifecycle.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client::Battle::Statistics {

class FPSCounter final : public DI::ILateTickable {
public:
    // A frame of this many milliseconds or more is slow.
    static constexpr double SlowFrameMs = 50;

    FPSCounter(Signals::SignalHub& signalBus, Tasks::FrameLoop& loop);

    void StartCount();
    void StopCount() { active = false; }
    void StartTrackLowPerformance(float skipTime, float measurementTime, float averageFPS);
    void StopTrackLowPerformance() { trackLowPerformance = false; }

    [[nodiscard]] double AverageFPS() const;
    [[nodiscard]] double AverageLowFPS() const;
    [[nodiscard]] double AverageHighFPS() const;
    [[nodiscard]] double LowestFPS() const;
    [[nodiscard]] double Percentile20FPS() const;
    [[nodiscard]] bool IsActive() const { return active; }
    [[nodiscard]] bool IsTrackingLowPerformance() const { return trackLowPerformance; }

    void LateTick() override { Measure(loop_->UnscaledDeltaTime()); }
    // One rendered frame of the given unscaled length in seconds.
    void Measure(float unscaledDeltaTime);

private:
    Signals::SignalHub* signalBus;
    Tasks::FrameLoop* loop_;
    bool active = false;
    bool skipNextFrame = false;
    double totalMsSum = 0, highMsSum = 0, lowMsSum = 0, highestMS = 0;
    int32_t lowFramesCount = 0, highFramesCount = 0, totalFramesCount = 0;
    bool trackLowPerformance = false;
    float lowPerformanceMeasurementTime = 0;
    float lowPerformanceAverageFPS = 0;
    double lowPerformanceLastMsSum = 0;
    int32_t lowPerformanceLastFrameCount = 0;
    float lowPerformanceLastTime = 0;
    float restSkipTimeTrackLowPerformance = 0;
    Signals::SignalSubscription focus_, restart_;
};

// Rounds to the given decimal places, ties to the even digit.
[[nodiscard]] double RoundHalfEven(double value, int places);

}  // namespace Halvrek::Client::Battle::Statistics
