#pragma once
// A change notification of a model record: a list of subscribers that is not part of the
// record's value. Copying a record gives a copy without subscribers (replays run on copies and
// must not reach the screens); moving a record takes its subscribers along, so a record that
// moves inside a growing array keeps them. Events always compare equal: they are never state.
//
// The list itself is one untyped core compiled once (Event.cpp); each signature adds only its
// handler type, so the many record events do not each instantiate a vector of their own.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Halvrek::SharedLogic {

class EventCore {
public:
    using Token = uint64_t;
    // Handlers are held shared, so that a snapshot keeps one alive after it is unsubscribed.
    using Slot = std::shared_ptr<const void>;

    EventCore() = default;
    EventCore(const EventCore&) noexcept {}
    EventCore& operator=(const EventCore&) noexcept { return *this; }
    EventCore(EventCore&& other) noexcept;
    EventCore& operator=(EventCore&& other) noexcept;
    ~EventCore();

    // Takes `handler`, which `destroy` deletes; returns its token.
    Token Add(void* handler, void (*destroy)(const void*));
    bool Remove(Token token);
    [[nodiscard]] bool Empty() const { return handlers_.empty(); }
    [[nodiscard]] size_t Count() const { return handlers_.size(); }
    // The handlers as they stand now, in subscription order.
    [[nodiscard]] std::vector<Slot> Slots() const;

private:
    std::vector<std::pair<Token, Slot>> handlers_;
    Token next_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = EventCore::Token;

    // Returns the token that Unsubscribe takes.
    Token Subscribe(Handler handler) { return core_.Add(new Handler(std::move(handler)), &Destroy); }
    bool Unsubscribe(Token token) { return core_.Remove(token); }

    [[nodiscard]] bool HasSubscribers() const { return !core_.Empty(); }
    [[nodiscard]] size_t SubscriberCount() const { return core_.Count(); }

    // Copies of the handlers as they stand now; a notification that must reach only the
    // subscribers of the moment it was queued keeps this.
    [[nodiscard]] std::vector<Handler> Snapshot() const {
        const auto slots = core_.Slots();
        std::vector<Handler> out;
        out.reserve(slots.size());
        for (const auto& s : slots) out.push_back(At(s));
        return out;
    }

    // Raises the event; a handler may subscribe or unsubscribe while it runs (it acts on the next
    // raise). Nothing happens without subscribers. Each handler runs as a copy, as a snapshot would.
    void Invoke(Args... args) const {
        if (core_.Empty()) return;
        const auto slots = core_.Slots();
        for (const auto& s : slots) {
            const Handler h = At(s);
            h(args...);
        }
    }

    friend bool operator==(const Event&, const Event&) { return true; }

private:
    static const Handler& At(const EventCore::Slot& s) { return *static_cast<const Handler*>(s.get()); }
    static void Destroy(const void* handler) { delete static_cast<const Handler*>(handler); }

    EventCore core_;
};

}  // namespace Halvrek::SharedLogic
