#pragma once
// The client's mirror of the meta model's nations: one Nation per nation record of the installed model,
// in the model's order, found by id. A new model rebinds every mirror to that model's record of the same
// nation (a mirror never refers into a model that is gone); the list grows as the model adds nations and
// empties on a game restart.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/services/MetaModelHolder.h"
#include "meta/model/MetaModelForward.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::SharedLogic::MetaModels::Nations {
class NationModel;
}

namespace Halvrek::Client::Nations {

class Nation {
public:
    explicit Nation(SharedLogic::MetaModels::Nations::NationModel& model);
    [[nodiscard]] int32_t NationId() const;
    [[nodiscard]] int32_t Glory() const;
    [[nodiscard]] int32_t Rating() const;
    [[nodiscard]] const SharedLogic::MetaModels::Nations::NationModel& Model() const { return *model_; }
    void Rebind(SharedLogic::MetaModels::Nations::NationModel& model);

private:
    SharedLogic::MetaModels::Nations::NationModel* model_;
    // Kept here, not read through model_: the model it came from may be gone when the next one arrives.
    int32_t nationId_ = 0;
};

class NationsDirector {
public:
    NationsDirector(Signals::SignalHub& signalBus, IMetaModelHolder& metaModels);
    ~NationsDirector();
    NationsDirector(const NationsDirector&) = delete;
    NationsDirector& operator=(const NationsDirector&) = delete;

    [[nodiscard]] const std::vector<std::shared_ptr<Nation>>& Nations() const { return nations_; }
    // The first with that id.
    bool TryGetNation(int32_t nationId, std::shared_ptr<Nation>& nation) const;

private:
    void OnMetaModelUpdated(SharedLogic::MetaModels::MetaModel& model);
    void UpdateNations();
    void OnGameRestarted();
    void Detach();

    IMetaModelHolder& metaModels_;
    SharedLogic::MetaModels::MetaModel* metaModel_ = nullptr;
    uint64_t updatedToken_ = 0;
    std::vector<std::shared_ptr<Nation>> nations_;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Nations
