#pragma once
// The background tasks of this platform: the window keeps its frame loop while it is out of focus, so a
// task is a timer on that loop, checked once a frame on unscaled time. A task first runs after its
// delay, then again every RepeatSeconds until it is stopped; after ExpireSeconds it expires instead,
// as a platform's background time runs out: its expire callback runs and it is gone. Main thread only.
#include <cstdint>
#include <vector>

#include "client/connection/ConnectionServices.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client::Network {

class FrameBackgroundTasks final : public IBackgroundTaskService {
public:
    static constexpr double RepeatSeconds = 5.0;
    static constexpr double ExpireSeconds = 180.0;

    explicit FrameBackgroundTasks(Tasks::FrameLoop& loop);
    FrameBackgroundTasks(const FrameBackgroundTasks&) = delete;
    FrameBackgroundTasks& operator=(const FrameBackgroundTasks&) = delete;

    // Ids start at 1 and are never reused.
    int32_t StartTask(int32_t delayMs, Callback invoke, Callback expired) override;
    // An unknown or ended task: nothing.
    void StopTask(int32_t taskId) override;
    [[nodiscard]] bool IsRunning(int32_t taskId) const;
    [[nodiscard]] size_t RunningCount() const { return tasks_.size(); }

private:
    struct Entry {
        int32_t id = 0;
        double nextRun = 0;
        double expiresAt = 0;
        Callback invoke, expired;
    };
    void Step();
    [[nodiscard]] Entry* Find(int32_t taskId);

    Tasks::FrameLoop& loop_;
    std::vector<Entry> tasks_;
    int32_t nextId_ = 1;
    Tasks::FrameHook hook_;
};

}  // namespace Halvrek::Client::Network
