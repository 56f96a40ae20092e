#pragma once
// Announces every type the battle frame is made of: the kit's own types first, then the battle
// schema's components, records, enumerations, asset references and frame globals, each once. Nothing
// of the simulation reads it; it is an instance (no process state) so tools can list the schema.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Halvrek::Systems {

enum class RegisteredTypeKind : int32_t { KitValue, KitComponent, Component, Record, Enumeration, AssetRef, Globals };

struct RegisteredType {
    std::string_view Name;
    RegisteredTypeKind Kind = RegisteredTypeKind::KitValue;
    uint32_t Size = 0;
};

class TypeRegistry {
public:
    // Registers the component types with the kit (once per process, as a frame would) and then
    // every type in the order above.
    TypeRegistry();

    // Adds a type; a name already registered is ignored (false).
    bool Register(RegisteredType type);

    [[nodiscard]] const std::vector<RegisteredType>& Types() const { return types_; }
    // The entry of that name, or nullptr.
    [[nodiscard]] const RegisteredType* Find(std::string_view name) const;

private:
    std::vector<RegisteredType> types_;
};

}  // namespace Halvrek::Systems
