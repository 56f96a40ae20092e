/*
 * Wraps a deque whose Enqueue makes room before it appends: with capacity 3, adding 4 to 1, 2, 3
 * leaves 2, 3, 4.
 */
#pragma once
// A first-in, first-out queue that keeps at most `capacity` items, dropping the oldest.
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace Halvrek::Client {

template <class T>
class FixedSizeQueue {
public:
    explicit FixedSizeQueue(int32_t capacity) : capacity(capacity) {}

    void Enqueue(T item) {
        if (static_cast<int64_t>(queue.size()) == capacity && !queue.empty()) queue.pop_front();
        queue.push_back(std::move(item));
    }
    T Dequeue() {
        // front() on an empty deque is undefined, so an empty queue throws instead.
        if (queue.empty()) throw std::out_of_range("the queue is empty");
        T item = std::move(queue.front());
        queue.pop_front();
        return item;
    }
    // Copies the items oldest first and leaves the queue unchanged.
    [[nodiscard]] std::vector<T> ToArray() const { return {queue.begin(), queue.end()}; }
    [[nodiscard]] size_t Count() const { return queue.size(); }

    std::deque<T> queue;
    int32_t capacity;
};

} // namespace Halvrek::Client
