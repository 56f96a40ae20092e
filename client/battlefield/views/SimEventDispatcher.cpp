#include "client/battlefield/views/SimEventDispatcher.h"

namespace Halvrek::Client::Battle {

void SimEventDispatcher::Dispatch(const SimKit::SessionEvent& event) {
    auto it = handlers_.find(event.Id());
    if (it == handlers_.end()) return;
    std::deque<Entry>& entries = it->second;
    // Dropped subscriptions leave only between deliveries, so positions hold while handlers run.
    if (delivering_ == 0) std::erase_if(entries, [](const Entry& e) { return !*e.alive; });
    // The subscribers at the start; a handler may subscribe (called from the next event on) or drop
    // subscriptions (skipped). The event is cast once for every subscriber of the same kind.
    const size_t count = entries.size();
    const void* (*castFor)(const SimKit::SessionEvent&) = nullptr;
    const void* typed = nullptr;
    ++delivering_;
    try {
        for (size_t i = 0; i < count; ++i) {
            const Entry& entry = entries[i];
            if (!*entry.alive) continue;
            if (entry.cast != castFor) {
                castFor = entry.cast;
                typed = castFor(event);
            }
            if (typed) entry.call(typed, event);
        }
    } catch (...) {
        --delivering_;
        throw;
    }
    --delivering_;
}

size_t SimEventDispatcher::SubscriptionCount() const {
    size_t n = 0;
    for (const auto& [id, list] : handlers_)
        for (const Entry& e : list) n += *e.alive ? 1 : 0;
    return n;
}

}  // namespace Halvrek::Client::Battle
