#pragma once
// The closed set of types that may be named on the wire by their assembly-qualified name (the command
// classes of transactions). Filled once at start-up; a name outside it is refused on reading.
#include <set>
#include <string>
#include <string_view>

namespace Halvrek::Wire {

class TypeNameRegistry {
public:
    void Add(std::string assemblyQualifiedName) { names_.insert(std::move(assemblyQualifiedName)); }
    [[nodiscard]] bool Contains(std::string_view assemblyQualifiedName) const {
        return names_.find(assemblyQualifiedName) != names_.end();
    }
    [[nodiscard]] size_t Count() const { return names_.size(); }

private:
    std::set<std::string, std::less<>> names_;
};

} // namespace Halvrek::Wire
