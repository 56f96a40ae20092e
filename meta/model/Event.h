#pragma once
// A change notification of a model record: a list of subscribers that is not part of the
// record's value. Copying a record gives a copy without subscribers (replays run on copies and
// must not reach the screens); moving a record takes its subscribers along, so a record that
// moves inside a growing array keeps them. Events always compare equal: they are never state.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Halvrek::SharedLogic {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&& other) noexcept : handlers_(std::move(other.handlers_)), next_(other.next_) { other.handlers_.clear(); }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            handlers_ = std::move(other.handlers_);
            next_ = other.next_;
            other.handlers_.clear();
        }
        return *this;
    }

    // Returns the token that Unsubscribe takes.
    Token Subscribe(Handler handler) {
        const Token t = ++next_;
        handlers_.push_back({t, std::move(handler)});
        return t;
    }
    bool Unsubscribe(Token token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == token) {
                handlers_.erase(it);
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] bool HasSubscribers() const { return !handlers_.empty(); }
    [[nodiscard]] size_t SubscriberCount() const { return handlers_.size(); }

    // The handlers as they stand now; a notification that must reach only the subscribers of the
    // moment it was queued keeps this.
    [[nodiscard]] std::vector<Handler> Snapshot() const {
        std::vector<Handler> out;
        out.reserve(handlers_.size());
        for (const auto& h : handlers_) out.push_back(h.second);
        return out;
    }

    // Raises the event; a handler may subscribe or unsubscribe while it runs (it acts on the next
    // raise). Nothing happens without subscribers.
    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        const auto handlers = Snapshot();
        for (const auto& h : handlers) h(args...);
    }

    friend bool operator==(const Event&, const Event&) { return true; }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token next_ = 0;
};

}  // namespace Halvrek::SharedLogic
