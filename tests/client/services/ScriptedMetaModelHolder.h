#pragma once
// A meta-model director played by the test: it holds a model or none and installs new ones on demand.
// Only the model's name is needed here; the owning parts are compiled once in its .cpp.
#include <memory>
#include <vector>

#include "client/services/MetaModelHolder.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Testing {

class ScriptedMetaModelHolder final : public Client::IMetaModelHolder {
public:
    struct Updated {};

    ScriptedMetaModelHolder();
    ~ScriptedMetaModelHolder() override;
    ScriptedMetaModelHolder(const ScriptedMetaModelHolder&) = delete;
    ScriptedMetaModelHolder& operator=(const ScriptedMetaModelHolder&) = delete;

    SharedLogic::MetaModels::MetaModel* CurrentMetaModel() override { return current_; }
    Signals::SignalSubscription SubscribeMetaModelUpdated(
        std::function<void(SharedLogic::MetaModels::MetaModel&)> handler) override {
        return hub_.Subscribe<Updated>(std::function<void(const Updated&)>(
            [this, h = std::move(handler)](const Updated&) { h(*current_); }));
    }
    // Installs the model and tells the subscribers, as a model load or server push does.
    void Install(std::unique_ptr<SharedLogic::MetaModels::MetaModel> model);
    void Install(SharedLogic::MetaModels::MetaModel& model) {
        current_ = &model;
        hub_.Fire(Updated{});
    }
    // Sets the model without telling anyone (a model held before the subscriber was created).
    void Hold(std::unique_ptr<SharedLogic::MetaModels::MetaModel> model);

private:
    Tasks::FrameLoop loop_;
    Signals::SignalHub hub_;
    std::unique_ptr<SharedLogic::MetaModels::MetaModel> owned_;
    SharedLogic::MetaModels::MetaModel* current_ = nullptr;
};

}  // namespace Halvrek::Testing
