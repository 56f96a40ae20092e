/*
 * Runs queued work on one background thread and posts each delivery to the frame loop once its
 * work has returned.
 */
#include "client/quests/QuestWorker.h"

namespace Halvrek::Client::Quests {

// thread_ is declared last, so the mutex, queue and flag exist before Loop can touch them.
ThreadQuestWorker::ThreadQuestWorker(Tasks::FrameLoop& loop) : loop_(loop), thread_([this] { Loop(); }) {}

ThreadQuestWorker::~ThreadQuestWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void ThreadQuestWorker::Run(std::function<void()> work, std::function<void()> deliver) {
    {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(std::move(work), std::move(deliver));
    }
    wake_.notify_one();
}

void ThreadQuestWorker::Loop() {
    for (;;) {
        std::pair<std::function<void()>, std::function<void()>> item;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            item = std::move(queue_.front());
            queue_.pop_front();
        }
        // The lock is released by now, so Run can queue more during long work.
        item.first();
        loop_.Post(std::move(item.second));
    }
}

}  // namespace Halvrek::Client::Quests
