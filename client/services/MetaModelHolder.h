#pragma once
// What the client meta services need of the meta-model director: the current model (none before the
// first load) and a subscription to every model installation (load or server push).
#include <functional>

#include "meta/model/MetaModelForward.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client {

class IMetaModelHolder {
public:
    virtual ~IMetaModelHolder() = default;
    [[nodiscard]] virtual SharedLogic::MetaModels::MetaModel* CurrentMetaModel() = 0;
    // Called on every MetaModelUpdatedSignal with the new model.
    [[nodiscard]] virtual Signals::SignalSubscription SubscribeMetaModelUpdated(
        std::function<void(SharedLogic::MetaModels::MetaModel&)> handler) = 0;
};

}  // namespace Halvrek::Client
