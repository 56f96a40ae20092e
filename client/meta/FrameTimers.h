#pragma once
// Waits counted in the engine's scaled frame time: the frame loop calls Advance once per frame, in
// its update phase, with that frame's scaled delta. A timer runs in the first frame at which its
// wait has passed; one made while timers run waits at least until the next frame.
#include <cstdint>
#include <functional>
#include <vector>

namespace Halvrek::Meta {

class FrameTimers {
public:
    using TimerId = uint64_t;

    TimerId After(double scaledSeconds, std::function<void()> action);
    void Cancel(TimerId id);
    [[nodiscard]] bool IsPending(TimerId id) const;
    void Advance(double scaledDeltaSeconds);
    [[nodiscard]] double Now() const { return now_; }
    [[nodiscard]] size_t Count() const { return timers_.size(); }

private:
    struct Timer {
        TimerId id = 0;
        double due = 0;
        std::function<void()> action;
    };
    double now_ = 0;
    TimerId next_ = 1;
    std::vector<Timer> timers_;
};

}  // namespace Halvrek::Meta
