/*
 * Keeps component types in one vector, where a type's id is its position plus one.
 */
#include "platform/simkit/ComponentRegistry.h"

namespace Halvrek::SimKit {

std::vector<ComponentTypeInfo>& ComponentRegistry::Types() {
    // Constructed on the first call, so even static initialisers can register types.
    static std::vector<ComponentTypeInfo> types;
    return types;
}

int32_t ComponentRegistry::Count() { return static_cast<int32_t>(Types().size()); }

const ComponentTypeInfo* ComponentRegistry::Find(int32_t id) {
    auto& types = Types();
    if (id <= 0 || id > static_cast<int32_t>(types.size())) return nullptr;
    // The pointer holds only until a later Add makes the vector reallocate.
    return &types[static_cast<size_t>(id - 1)];
}

int32_t ComponentRegistry::Add(ComponentTypeInfo info) {
    auto& types = Types();
    info.Id = static_cast<int32_t>(types.size()) + 1;
    types.push_back(info);
    return info.Id;
}

}  // namespace Halvrek::SimKit
