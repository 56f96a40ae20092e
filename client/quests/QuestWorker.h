#pragma once
// The quest evaluation worker: one background thread takes the work items in order and hands each
// delivery back to the frame loop (FrameLoop::Post), so deliveries run on the main thread at the
// start of a later frame. Destruction waits for the item being worked on and drops the rest.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "client/quests/QuestServices.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client::Quests {

class ThreadQuestWorker final : public IQuestWorker {
public:
    explicit ThreadQuestWorker(Tasks::FrameLoop& loop);
    ~ThreadQuestWorker() override;
    ThreadQuestWorker(const ThreadQuestWorker&) = delete;
    ThreadQuestWorker& operator=(const ThreadQuestWorker&) = delete;

    void Run(std::function<void()> work, std::function<void()> deliver) override;

private:
    void Loop();

    Tasks::FrameLoop& loop_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

// Runs the work at once on the calling thread and posts the delivery to the next frame: the same
// hand-off without a thread, for a deterministic driver.
class PostingQuestWorker final : public IQuestWorker {
public:
    explicit PostingQuestWorker(Tasks::FrameLoop& loop) : loop_(loop) {}
    void Run(std::function<void()> work, std::function<void()> deliver) override {
        work();
        loop_.Post(std::move(deliver));
    }

private:
    Tasks::FrameLoop& loop_;
};

}  // namespace Halvrek::Client::Quests
