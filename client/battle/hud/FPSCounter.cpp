/*
 * Sorts frame times into fast and slow sums while a battle is counted, and separately averages
 * time windows to detect a low frame rate. Measure feeds both, and each can run without the other.
 * StartCount clears the sums, so call it once per battle; the averages stay readable after
 * StopCount.
 */
#include "client/battle/hud/FPSCounter.h"

#include <cfenv>
#include <cmath>

#include "client/shell/graphics/GraphicsSignals.h"
#include "client/shell/util/ShellSignals.h"

namespace Halvrek::Client::Battle::Statistics {

double RoundHalfEven(double value, int places) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, places);
    // With two places, 2.625 becomes 262.5, which goes to 262 and so gives 2.62.
    return std::nearbyint(value * scale) / scale;  // the default rounding mode breaks ties to even
}

FPSCounter::FPSCounter(Signals::SignalHub& hub, Tasks::FrameLoop& loop) : signalBus(&hub), loop_(&loop) {
    // The first frame after focus returns can span the time away, so Measure drops it instead of
    // counting one huge slow frame.
    focus_ = hub.SubscribeId<bool>("OnApplicationFocus", [this](const bool& hasFocus) { skipNextFrame = hasFocus; });
    restart_ = hub.Subscribe<GameRestartedSignal>([this](const GameRestartedSignal&) { StopTrackLowPerformance(); });
}

void FPSCounter::StartCount() {
    totalMsSum = highMsSum = lowMsSum = highestMS = 0;
    lowFramesCount = highFramesCount = totalFramesCount = 0;
    active = true;
}

void FPSCounter::StartTrackLowPerformance(float skipTime, float measurementTime, float averageFPS) {
    lowPerformanceMeasurementTime = measurementTime;
    lowPerformanceAverageFPS = averageFPS;
    restSkipTimeTrackLowPerformance = skipTime;
    lowPerformanceLastMsSum = 0;
    lowPerformanceLastFrameCount = 0;
    lowPerformanceLastTime = 0;
    trackLowPerformance = true;
}

void FPSCounter::Measure(float unscaledDeltaTime) {
    if (skipNextFrame) {
        skipNextFrame = false;
        return;
    }
    const double frameMs = static_cast<double>(unscaledDeltaTime * 1000.0f);
    if (active) {
        if (frameMs >= SlowFrameMs) {
            highMsSum += frameMs;
            ++lowFramesCount;
        } else {
            lowMsSum += frameMs;
            ++highFramesCount;
        }
        if (frameMs > highestMS) highestMS = frameMs;
        totalMsSum += frameMs;
        ++totalFramesCount;
    }
    if (!trackLowPerformance) return;
    // The skip time is spent once, before the first window; the frame that uses it up is left out
    // too.
    if (restSkipTimeTrackLowPerformance > 0) {
        restSkipTimeTrackLowPerformance -= unscaledDeltaTime;
        return;
    }
    lowPerformanceLastMsSum += frameMs;
    ++lowPerformanceLastFrameCount;
    lowPerformanceLastTime += unscaledDeltaTime;
    if (lowPerformanceLastTime > lowPerformanceMeasurementTime) {
        // 100 frames in 5.05 seconds average 50.5 ms, a rate of about 19.8.
        const double rate = 1000.0 / (lowPerformanceLastMsSum / lowPerformanceLastFrameCount);
        if (rate < lowPerformanceAverageFPS) signalBus->Fire(LowPerformanceDetectedSignal{rate});
        lowPerformanceLastMsSum = 0;
        lowPerformanceLastFrameCount = 0;
        lowPerformanceLastTime = 0;
    }
}

// Inverts the mean frame time: frames of 10 and 30 ms give 50, not the 66.67 of averaging their
// rates. With no frames, 0 / 0 gives not-a-number, which RoundHalfEven passes through.
double FPSCounter::AverageFPS() const { return RoundHalfEven(1000.0 / (totalMsSum / totalFramesCount), 2); }
// Slow frames have high times but low rates, so highMsSum belongs with lowFramesCount.
double FPSCounter::AverageLowFPS() const { return RoundHalfEven(1000.0 / (highMsSum / lowFramesCount), 2); }
double FPSCounter::AverageHighFPS() const { return RoundHalfEven(1000.0 / (lowMsSum / highFramesCount), 2); }
double FPSCounter::LowestFPS() const { return RoundHalfEven(1000.0 / highestMS, 2); }
double FPSCounter::Percentile20FPS() const {
    // This is the share of slow frames in percent: 3 of 240 give 1.25.
    return RoundHalfEven(static_cast<double>(lowFramesCount) / totalFramesCount, 4) * 100;
}

}  // namespace Halvrek::Client::Battle::Statistics
