#pragma once
// The services' port for meta signals: a signal named as in the binding table, rebuilt from the
// command arguments it carries and fired on the application hub, where the command executor runs its
// command before the fire returns. A name that is not in the table, or arguments the signal would not
// carry, is a fault of the caller (std::invalid_argument) and fires nothing.
#include <functional>
#include <map>
#include <string_view>

#include "client/services/MetaServicePorts.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client {

class NamedMetaSignals final : public Services::IMetaSignalPort {
public:
    using Fire = std::function<void(Signals::SignalHub&, const SharedLogic::MetaModels::CommandArgs&)>;

    explicit NamedMetaSignals(Signals::SignalHub& hub);
    void FireMetaSignal(std::string_view signalName, SharedLogic::MetaModels::CommandArgs args) override;
    [[nodiscard]] bool Knows(std::string_view signalName) const { return fires_.contains(signalName); }

private:
    Signals::SignalHub* hub_;
    std::map<std::string_view, Fire, std::less<>> fires_;
};

} // namespace Halvrek::Client
