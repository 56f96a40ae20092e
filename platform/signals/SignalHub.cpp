/*
 * Routes typed signals to subscriber callbacks through declarations looked up by type and id,
 * first in this hub and then up its parents. The declaration owns its subscribers, while the hub
 * and the returned handle hold them weakly and end them by clearing their alive flag. Firing
 * delivers at once, or for an asynchronous declaration queues the signal on the hub that declared
 * it, whose frame hook delivers it later. A declaration must come before the first subscription or
 * firing.
 */
#include "platform/signals/SignalHub.h"

#include "platform/log/EngineLog.h"

namespace Halvrek::Signals {

SignalHub::SignalHub(Tasks::FrameLoop& loop, std::string scopeName, SignalHub* parent)
    : loop_(&loop), scopeName_(std::move(scopeName)), parent_(parent) {
    delivery_ = loop.AddHook(Tasks::FrameStage::Update, [this] { DeliverQueued(); });
}

SignalHub::~SignalHub() {
    *alive_ = false;
    // These subscribers may sit in a parent's declaration that outlives this hub, so they are
    // marked dead here and later deliveries skip them.
    for (auto& weak : ownSubscriptions_)
        if (auto s = weak.lock()) s->alive = false;
}

SignalHub::DeclarationBuilder SignalHub::Declare(std::type_index type, std::string id, std::string name) {
    Key key{type, id};
    if (declarations_.count(key))
        throw SignalException("signal " + name + " is declared twice in scope " + scopeName_);
    auto declaration = std::make_shared<Detail::Declaration>();
    declaration->name = std::move(name);
    auto* raw = declaration.get();
    declarations_.emplace(std::move(key), std::move(declaration));
    return DeclarationBuilder(raw);
}

// The nearest hub wins, so a scope that declares the same type and id as its parent hides the
// parent's declaration.
Detail::Declaration* SignalHub::Find(std::type_index type, std::string_view id) const {
    for (const SignalHub* hub = this; hub; hub = hub->parent_) {
        auto it = hub->declarations_.find(Key{type, std::string(id)});
        if (it != hub->declarations_.end()) return it->second.get();
    }
    return nullptr;
}

Detail::Declaration& SignalHub::Require(std::type_index type, std::string_view id, const std::string& typeName,
                                        const char* what) const {
    if (auto* d = Find(type, id)) return *d;
    std::string name = typeName;
    if (!id.empty()) name += " \"" + std::string(id) + "\"";
    throw SignalException(std::string(what) + " signal " + name + " that is not declared in scope " + scopeName_ +
                          (parent_ ? " or its parents" : ""));
}

SignalSubscription SignalHub::SubscribeErased(std::type_index type, std::string_view id, const std::string& typeName,
                                              std::function<void(const void*)> callback) {
    auto& declaration = Require(type, id, typeName, "subscribing to");
    auto subscriber = std::make_shared<Detail::Subscriber>();
    subscriber->callback = std::move(callback);
    std::erase_if(declaration.subscribers, [](const auto& s) { return !s->alive; });
    declaration.subscribers.push_back(subscriber);
    // The declaration's list owns the subscribers, so those pruned just above can have expired by
    // now; the reverse order would leave them for a later call.
    std::erase_if(ownSubscriptions_, [](const auto& w) { return w.expired(); });
    ownSubscriptions_.push_back(subscriber);
    return SignalSubscription(subscriber);
}

void SignalHub::FireErased(std::type_index type, std::string_view id, const std::string& typeName,
                           std::shared_ptr<const void> signal) {
    auto& declaration = Require(type, id, typeName, "firing");
    if (declaration.async) {
        // Queued on the declaring hub: a scene firing an application signal and then ending loses nothing.
        for (SignalHub* hub = this; hub; hub = hub->parent_) {
            auto it = hub->declarations_.find(Key{type, std::string(id)});
            if (it != hub->declarations_.end()) {
                hub->queue_.push_back({it->second, std::move(signal), loop_->FrameCount()});
                return;
            }
        }
        return;
    }
    Deliver(declaration, signal.get());
}

void SignalHub::Deliver(Detail::Declaration& declaration, const void* signal) {
    // The copied pointers keep the callbacks alive and the loop valid when a callback subscribes
    // and so changes the list.
    auto snapshot = declaration.subscribers;
    bool any = false;
    for (const auto& s : snapshot) {
        if (!s->alive) continue;
        any = true;
        s->callback(signal);
    }
    if (any || declaration.optional) return;
    // The response is that of the hub running this: the firing hub for a synchronous signal, the
    // declaring hub for a queued one.
    switch (missingResponse_) {
    case MissingSubscriberResponse::Ignore: break;
    case MissingSubscriberResponse::Log:
        Log::EngineLog::Info("fired signal " + declaration.name + " with no subscriber in scope " + scopeName_);
        break;
    case MissingSubscriberResponse::Throw:
        throw SignalException("fired signal " + declaration.name + " with no subscriber in scope " + scopeName_);
    }
}

void SignalHub::DeliverQueued() {
    // Only signals fired in an earlier frame; those fired while delivering wait for the next frame.
    // A subscriber may end this hub's scope: stop once it is gone.
    const int64_t frame = loop_->FrameCount();
    // This copy keeps the flag readable after a callback has destroyed the hub, and the loop tests
    // it before touching queue_. A signal fired in frame 10 stays queued while the count is 10 and
    // can go out once it is 11.
    const auto alive = alive_;
    while (*alive && !queue_.empty() && queue_.front().firedInFrame < frame) {
        Queued item = std::move(queue_.front());
        queue_.pop_front();
        if (auto declaration = item.declaration.lock()) Deliver(*declaration, item.signal.get());
    }
}

} // namespace Halvrek::Signals
