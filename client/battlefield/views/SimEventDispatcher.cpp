#include "client/battlefield/views/SimEventDispatcher.h"

namespace Halvrek::Client::Battle {

void SimEventDispatcher::Dispatch(const SimKit::SessionEvent& event) {
    auto it = handlers_.find(event.Id());
    if (it == handlers_.end()) return;
    std::erase_if(it->second, [](const Entry& e) { return !*e.alive; });
    // A handler may subscribe or drop subscriptions: call over a snapshot, skipping the dropped.
    const std::vector<Entry> snapshot = it->second;
    for (const Entry& entry : snapshot)
        if (*entry.alive) entry.call(event);
}

size_t SimEventDispatcher::SubscriptionCount() const {
    size_t n = 0;
    for (const auto& [id, list] : handlers_)
        for (const Entry& e : list) n += *e.alive ? 1 : 0;
    return n;
}

}  // namespace Halvrek::Client::Battle
