#pragma once
// The command types of a battle in their fixed order: the kit's own first (it has none today), then
// the game's, each registered once. A command travels as its registration id (1, 2, ...; 0 = none),
// so every participant must register the same list in the same order.
#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::SimKit {

class CommandRegistry {
public:
    using Factory = std::unique_ptr<SimulationCommand> (*)();
    // Largest id the wire form can carry.
    static constexpr int32_t MaxId = 0xFFFF;

    // The kit's built-in commands (none) are registered here.
    CommandRegistry() = default;

    // Appends T; returns its id (the old id when T is already registered, 0 when the list is full).
    template <class T>
    int32_t Register() {
        static_assert(std::is_base_of_v<SimulationCommand, T> && std::is_default_constructible_v<T>);
        return Register([]() -> std::unique_ptr<SimulationCommand> { return std::make_unique<T>(); });
    }
    // Appends the type the factory makes (the game's CommandSetup list uses this form).
    int32_t Register(Factory factory);

    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(factories_.size()); }
    // A new default command of this id; nullptr for an unknown id.
    [[nodiscard]] std::unique_ptr<SimulationCommand> Create(int32_t id) const;
    // The id of the command's type; 0 when that type is not registered.
    [[nodiscard]] int32_t IdOf(const SimulationCommand& command) const;

private:
    std::vector<Factory> factories_;
    // Looked up only inside this process; type ids never reach the wire, a frame or a hash.
    std::map<std::type_index, int32_t> ids_;
};

}  // namespace Halvrek::SimKit
