#pragma once
// The table from a meta signal's exact type to the command it runs. Given a hub, binding declares
// the signal there (plain declaration) and SubscribeAll later attaches one handler per bound type,
// in binding order.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "client/meta/IMetaSignal.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Meta {

class SignalsCommandsBinder {
public:
    using Handler = std::function<void(const IMetaSignal&)>;

    SignalsCommandsBinder() = default;
    explicit SignalsCommandsBinder(Signals::SignalHub& hub) : hub_(&hub) {}

    // Binding one signal type twice is an error (std::logic_error).
    template <class TSignal, class TCommand>
    void Bind() {
        static_assert(std::is_base_of_v<IMetaSignal, TSignal>);
        const std::type_index key(typeid(TSignal));
        if (SignalToCommand.contains(key)) throw std::logic_error("signal bound twice to a command");
        if (hub_) hub_->DeclareSignal<TSignal>();
        SignalToCommand.emplace(key, std::string(TCommand::CommandTypeName));
        order.push_back(key);
        subscribers_.push_back([](Signals::SignalHub& hub, Handler handler) {
            return hub.Subscribe<TSignal>(
                std::function<void(const TSignal&)>([h = std::move(handler)](const TSignal& s) { h(s); }));
        });
    }
    // The command's full class name; none when the type is not bound.
    [[nodiscard]] const std::string* Find(const IMetaSignal& signal) const {
        const auto it = SignalToCommand.find(std::type_index(typeid(signal)));
        return it == SignalToCommand.end() ? nullptr : &it->second;
    }
    // One subscription per bound signal type, in binding order.
    [[nodiscard]] std::vector<Signals::SignalSubscription> SubscribeAll(Signals::SignalHub& hub,
                                                                        const Handler& handler) const {
        std::vector<Signals::SignalSubscription> out;
        out.reserve(subscribers_.size());
        for (const auto& subscribe : subscribers_) out.push_back(subscribe(hub, handler));
        return out;
    }

    std::map<std::type_index, std::string> SignalToCommand;
    std::vector<std::type_index> order;  // binding order, for subscribing

private:
    Signals::SignalHub* hub_ = nullptr;
    std::vector<std::function<Signals::SignalSubscription(Signals::SignalHub&, Handler)>> subscribers_;
};

}  // namespace Halvrek::Meta
