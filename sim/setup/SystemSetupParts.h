#pragma once
// The battle's system list is made in three runs of the list in order (SystemSetup0To31.cpp,
// SystemSetup32To75.cpp, SystemSetup76To119.cpp, named by their places), so that no one file
// includes the headers of all 120 systems. Each run checks that its systems stand at the positions
// of their SystemIds.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/simkit/SimulationSystem.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::SimKit {
class EntityTemplateSystem;
class SimCullingSystem;
class SimNavigationSystem;
class SimPhysicsSystem;
}  // namespace Halvrek::SimKit
namespace Halvrek::BotAI {
class AiAgentSystem;
class AiDebuggerSystem;
}  // namespace Halvrek::BotAI

namespace Halvrek::Systems::SystemSetupParts {

using SystemList = std::vector<std::unique_ptr<SimKit::SimulationSystem>>;

// Where each run starts in the list, and the list's end.
inline constexpr size_t Begin32To75 = 32;
inline constexpr size_t Begin76To119 = 76;
inline constexpr size_t End = 120;

void Append0To31(SystemList& systems);
void Append32To75(SystemList& systems);
void Append76To119(SystemList& systems);

// Id of a system class: its own Id, or the place given to a system of the kit.
template <class T>
constexpr SystemId IdOf() {
    if constexpr (requires { T::Id; }) {
        return T::Id;
    } else if constexpr (std::is_same_v<T, SimKit::SimCullingSystem>) {
        return SystemId::SimCullingSystem;
    } else if constexpr (std::is_same_v<T, SimKit::EntityTemplateSystem>) {
        return SystemId::EntityTemplateSystem;
    } else if constexpr (std::is_same_v<T, SimKit::SimPhysicsSystem>) {
        return SystemId::SimPhysicsSystem;
    } else if constexpr (std::is_same_v<T, SimKit::SimNavigationSystem>) {
        return SystemId::SimNavigationSystem;
    } else if constexpr (std::is_same_v<T, BotAI::AiAgentSystem>) {
        return SystemId::AiAgentSystem;
    } else if constexpr (std::is_same_v<T, BotAI::AiDebuggerSystem>) {
        return SystemId::AiDebuggerSystem;
    } else {
        static_assert(sizeof(T) == 0, "a system of the list without a SystemId");
    }
}

template <size_t Begin, class... Ts, size_t... I>
constexpr bool IdsMatchPositions(std::index_sequence<I...>) {
    return ((RuntimeIndexOf(IdOf<Ts>()) == static_cast<int32_t>(Begin + I)) && ...);
}

// Appends a new system of each class, in order: the run [Begin, End) of the list.
template <size_t Begin, size_t End, class... Ts>
void Append(SystemList& systems) {
    static_assert(sizeof...(Ts) == End - Begin, "a part holds exactly its run of the list");
    static_assert(IdsMatchPositions<Begin, Ts...>(std::index_sequence_for<Ts...>{}),
                  "every system stands at the position of its SystemId");
    (systems.push_back(std::make_unique<Ts>()), ...);
}

}  // namespace Halvrek::Systems::SystemSetupParts
