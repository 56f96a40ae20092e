#pragma once
// A widget's event: handlers added and removed by id, called in the order they were added.
#include <functional>
#include <map>

namespace Halvrek::Client::Progression {

template <class... Args>
class HandlerList {
public:
    int Subscribe(std::function<void(Args...)> handler) {
        const int id = next_++;
        handlers_.emplace(id, std::move(handler));
        return id;
    }
    void Unsubscribe(int id) { handlers_.erase(id); }
    void Clear() { handlers_.clear(); }
    [[nodiscard]] size_t Count() const { return handlers_.size(); }
    // A handler may add or remove handlers; this call runs those present at its start.
    void Invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& [id, h] : copy) h(args...);
    }

private:
    std::map<int, std::function<void(Args...)>> handlers_;
    int next_ = 1;
};

}  // namespace Halvrek::Client::Progression
