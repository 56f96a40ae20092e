#pragma once
// What the files binding the quest processors share: one processor's binding over the set the
// processors are made in. The bindings are spread over two files so that none compiles every kind.
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "client/quests/QuestKinds.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::QuestBinding {

// The processor at the place in the set the processors are made in, checked to be of the kind bound there.
[[nodiscard]] std::shared_ptr<void> ProcessorAt(DI::DiContainer& c, size_t index, const std::type_info& kind);

template <class Kind>
void BindProcessor(DI::DiContainer& container, size_t index) {
    container.BindInterfacesAndSelfTo<Kind, Quests::IQuestProcessor>().AsSingle().FromMethod(
        [index](DI::DiContainer& c) { return std::static_pointer_cast<Kind>(ProcessorAt(c, index, typeid(Kind))); });
}

// The processors in binding order, in two parts.
void BindFirstProcessors(DI::DiContainer& container);
void BindLastProcessors(DI::DiContainer& container);

} // namespace Halvrek::Client::QuestBinding
