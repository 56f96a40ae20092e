/*
 * Numbers command types from 1 in order of registration, so a factory sits at index id - 1 and
 * ids_ maps its type back to that id.
 */
#include "platform/simkit/CommandRegistry.h"

namespace Halvrek::SimKit {

int32_t CommandRegistry::Register(Factory factory) {
    if (factory == nullptr) return 0;
    const std::unique_ptr<SimulationCommand> sample = factory();
    if (!sample) return 0;
    const SimulationCommand& sampleRef = *sample;
    const std::type_index type(typeid(sampleRef));
    // A repeated type keeps its first id and first factory, so later ids do not shift.
    if (auto it = ids_.find(type); it != ids_.end()) return it->second;
    if (Count() >= MaxId) return 0;
    factories_.push_back(factory);
    // Counted after the push, so the first type gets 1.
    const int32_t id = Count();
    ids_.emplace(type, id);
    return id;
}

std::unique_ptr<SimulationCommand> CommandRegistry::Create(int32_t id) const {
    if (id < 1 || id > Count()) return nullptr;
    return factories_[static_cast<size_t>(id - 1)]();
}

int32_t CommandRegistry::IdOf(const SimulationCommand& command) const {
    const auto it = ids_.find(std::type_index(typeid(command)));
    return it == ids_.end() ? 0 : it->second;
}

}  // namespace Halvrek::SimKit
