#pragma once
// Ids of the classes that travel inside the polymorphic envelope: type to id, id to type, and the set of
// bases. Filled once at start-up (PolymorphicSerialization), read-only afterwards.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/msgpack/Formatter.h"
#include "platform/msgpack/Polymorphic.h"

namespace Halvrek::Wire {

class PolymorphicTypeRegistry {
public:
    struct Entry {
        int32_t Id = 0;
        std::type_index Root = typeid(void);
        std::type_index Type = typeid(void);
        std::type_index Base = typeid(void);
        std::string FullName;
        // Writes the body; the pointer is the object as its root class.
        void (*Write)(MessagePackWriter&, const void* asRoot, const SerializerOptions&) = nullptr;
        // Reads the body into a new object and returns it as its root class.
        void* (*Read)(MessagePackReader&, const SerializerOptions&) = nullptr;
        void (*Destroy)(void* asRoot) = nullptr;
        void (*Clone)() = nullptr; // Polymorphic<Root>::Cloner, stored erased
    };

    // Registers Derived under `base` (a class marked as a polymorphic base) with the given id. An
    // abstract class, a class already registered under another id, or an id held by another class is an
    // argument error; the same registration again changes nothing.
    template <class Base, class Derived>
    void Register(int32_t id, std::string fullName) {
        using Root = typename Derived::PolymorphicRoot;
        static_assert(std::is_base_of_v<Base, Derived> && std::is_base_of_v<Root, Base>);
        if (std::is_abstract_v<Derived>) throw std::invalid_argument("Cannot register abstract type " + fullName);
        const std::type_index type = typeid(Derived);
        if (auto it = byType_.find(type); it != byType_.end()) {
            if (it->second == id) return;
            throw std::invalid_argument("Type " + fullName + " is already registered with id " + std::to_string(it->second));
        }
        if (byId_.count(id)) {
            throw std::invalid_argument("Id " + std::to_string(id) + " is already registered for " + byId_.at(id).FullName);
        }
        Entry e;
        e.Id = id;
        e.Root = typeid(Root);
        e.Type = type;
        e.Base = typeid(Base);
        e.FullName = std::move(fullName);
        e.Write = [](MessagePackWriter& w, const void* p, const SerializerOptions& o) {
            Formatter<Derived>::Serialize(w, static_cast<const Derived&>(*static_cast<const Root*>(p)), o);
        };
        e.Read = [](MessagePackReader& r, const SerializerOptions& o) -> void* {
            auto d = std::make_unique<Derived>(Formatter<Derived>::Deserialize(r, o));
            return static_cast<Root*>(d.release());
        };
        e.Destroy = [](void* p) { delete static_cast<Root*>(p); };
        e.Clone = reinterpret_cast<void (*)()>(&Polymorphic<Root>::template CloneAs<Derived>);
        byType_.emplace(type, id);
        bases_.insert(typeid(Base));
        byId_.emplace(id, std::move(e));
    }

    [[nodiscard]] const Entry* FindById(int32_t id) const {
        auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : &it->second;
    }
    [[nodiscard]] const Entry* FindByType(std::type_index type) const {
        auto it = byType_.find(type);
        return it == byType_.end() ? nullptr : &byId_.at(it->second);
    }
    [[nodiscard]] bool IsBase(std::type_index type) const { return bases_.count(type) != 0; }
    [[nodiscard]] size_t Count() const { return byId_.size(); }
    [[nodiscard]] const std::map<int32_t, Entry>& Entries() const { return byId_; }

private:
    std::map<int32_t, Entry> byId_;
    std::map<std::type_index, int32_t> byType_;
    std::set<std::type_index> bases_;
};

} // namespace Halvrek::Wire
