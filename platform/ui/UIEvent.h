#pragma once
// A listener list for widget events. Listeners added while it is invoked run from the next invocation.
// Listeners are added at run time, so a copy (a widget instantiated from a template) starts without any.
#include <functional>
#include <utility>
#include <vector>

namespace Halvrek::UI {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }
    // The id removes the listener again.
    int AddListener(Listener listener) {
        listeners_.emplace_back(next_, std::move(listener));
        return next_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] size_t GetListenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) {
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

} // namespace Halvrek::UI
