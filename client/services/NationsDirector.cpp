/*
 * Keeps a list of shared mirror objects in step with the nation records of the installed meta
 * model. A new model passes through OnMetaModelUpdated, which moves the update handler and the
 * surviving mirrors over to it, and then UpdateNations appends the records that have no mirror
 * yet. The model's own OnUpdated event runs only that last step. metaModel_ and updatedToken_
 * together describe the one live subscription, so Detach resets both and has to run before
 * metaModel_ is overwritten.
 */
#include "client/services/NationsDirector.h"

#include <algorithm>

#include "client/shell/util/ShellSignals.h"
#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Nations {

using SharedLogic::MetaModels::Nations::NationModel;

Nation::Nation(NationModel& model) : model_(&model), nationId_(model.NationId) {}
void Nation::Rebind(NationModel& model) {
    model_ = &model;
    nationId_ = model.NationId;
}
int32_t Nation::NationId() const { return nationId_; }
int32_t Nation::Glory() const { return model_->Glory; }
int32_t Nation::Rating() const { return model_->Rating; }

NationsDirector::NationsDirector(Signals::SignalHub& signalBus, IMetaModelHolder& metaModels) : metaModels_(metaModels) {
    subscriptions_.push_back(metaModels_.SubscribeMetaModelUpdated([this](SharedLogic::MetaModels::MetaModel& m) { OnMetaModelUpdated(m); }));
    subscriptions_.push_back(signalBus.Subscribe<GameRestartedSignal>([this](const GameRestartedSignal&) { OnGameRestarted(); }));
    // A model installed before this object was built is taken at once, without waiting for the
    // next update.
    if (auto* current = metaModels_.CurrentMetaModel()) OnMetaModelUpdated(*current);
}

NationsDirector::~NationsDirector() { Detach(); }

bool NationsDirector::TryGetNation(int32_t nationId, std::shared_ptr<Nation>& nation) const {
    auto it = std::find_if(nations_.begin(), nations_.end(), [nationId](const auto& n) { return n->NationId() == nationId; });
    // On a miss the caller's pointer is overwritten with null, so no earlier value survives the
    // call.
    nation = it == nations_.end() ? nullptr : *it;
    return nation != nullptr;
}

// The handler lives in the model's own event list: it is removed only from the model still installed
// (one replaced may be gone already, and takes its list with it).
void NationsDirector::Detach() {
    if (metaModel_ && metaModel_ == metaModels_.CurrentMetaModel() && metaModel_->nations && updatedToken_ != 0)
        metaModel_->nations->OnUpdated.Unsubscribe(updatedToken_);
    metaModel_ = nullptr;
    updatedToken_ = 0;
}

void NationsDirector::OnMetaModelUpdated(SharedLogic::MetaModels::MetaModel& model) {
    // The same model reported again keeps its handler and mirrors; subscribing a second time would
    // run UpdateNations twice per update.
    if (&model != metaModel_) {
        Detach();
        metaModel_ = &model;
        // The mirrors of the old model point into it: each follows its nation into the new model, or goes.
        std::erase_if(nations_, [&model](std::shared_ptr<Nation>& n) {
            if (!model.nations || !model.nations->Nations) return true;
            for (auto& record : *model.nations->Nations)
                if (record && record->NationId == n->NationId()) {
                    // The object stays the same, so holders of the shared pointer read the new
                    // record. With mirrors 1, 2, 3 and a model of 2, 3, 4, mirror 1 goes, 2 and 3
                    // are rebound, and UpdateNations adds 4.
                    n->Rebind(*record);
                    return false;
                }
            return true;
        });
        if (model.nations) updatedToken_ = model.nations->OnUpdated.Subscribe([this] { UpdateNations(); });
    }
    UpdateNations();
}

void NationsDirector::UpdateNations() {
    if (!metaModel_ || !metaModel_->nations || !metaModel_->nations->Nations) return;
    for (auto& record : *metaModel_->nations->Nations) {
        if (!record) continue;
        std::shared_ptr<Nation> known;
        // The search also sees mirrors appended earlier in this loop, so a repeated id gets one
        // mirror, bound to its first record.
        if (!TryGetNation(record->NationId, known)) nations_.push_back(std::make_shared<Nation>(*record));
    }
}

void NationsDirector::OnGameRestarted() {
    // With metaModel_ null again, the next model reported counts as new even if it is the same
    // object.
    Detach();
    nations_.clear();
}

}  // namespace Halvrek::Client::Nations
