// The scripted meta-model director's owning parts, compiled once.
#include "tests/client/services/ScriptedMetaModelHolder.h"

#include "meta/model/MetaModel.h"

namespace Halvrek::Testing {

ScriptedMetaModelHolder::ScriptedMetaModelHolder() : hub_(loop_, "director") {
    hub_.DeclareSignal<Updated>().OptionalSubscriber();
}

ScriptedMetaModelHolder::~ScriptedMetaModelHolder() = default;

// Takes ownership first, which destroys the previously owned model, then passes the new one to the
// overload that takes a reference.
void ScriptedMetaModelHolder::Install(std::unique_ptr<SharedLogic::MetaModels::MetaModel> model) {
    owned_ = std::move(model);
    Install(*owned_);
}

// Makes the model current without going through Install, and fires no update itself.
void ScriptedMetaModelHolder::Hold(std::unique_ptr<SharedLogic::MetaModels::MetaModel> model) {
    owned_ = std::move(model);
    current_ = owned_.get();
}

}  // namespace Halvrek::Testing
