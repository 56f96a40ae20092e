#pragma once
// The envelope in which a value declared as a polymorphic class travels:
//   nil for none; otherwise [0x92, 0xD2 + id as 4 bytes BE, body by the actual class's formatter].
// The id is read with any integer form that fits 32 bits; a nil body reads as none. Errors: options without the registry (an
// argument error), an unregistered class on writing (before any byte is written), an array of another
// length, an unknown id, and a body whose class is not the declared one (a cast error).
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "platform/msgpack/Formatter.h"
#include "platform/msgpack/Polymorphic.h"
#include "platform/msgpack/PolymorphicTypeRegistry.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::Wire {

namespace Detail {
inline const PolymorphicTypeRegistry& RequireRegistry(const SerializerOptions& o) {
    if (o.Polymorphic == nullptr) {
        throw std::invalid_argument("Polymorphic values need the polymorphic serializer options");
    }
    return *o.Polymorphic;
}
} // namespace Detail

template <class X>
struct Formatter<Polymorphic<X>> {
    using Root = typename Polymorphic<X>::Root;

    static void Serialize(MessagePackWriter& w, const Polymorphic<X>& value, const SerializerOptions& o) {
        if (!value.HasValue()) {
            w.WriteNil();
            return;
        }
        const auto& registry = Detail::RequireRegistry(o);
        const PolymorphicTypeRegistry::Entry* entry = registry.FindByType(value.DynamicType());
        if (entry == nullptr) {
            throw MessagePackSerializationException(
                MessagePackErrorKind::InvalidPolymorphic,
                "Type " + DottedTypeName(value.DynamicType()) + " is not registered for polymorphic serialization.");
        }
        w.WriteArrayHeader(2);
        w.WriteInt32Fixed(entry->Id);
        entry->Write(w, static_cast<const void*>(value.GetRoot()), o);
    }

    static Polymorphic<X> Deserialize(MessagePackReader& r, const SerializerOptions& o) {
        if (r.TryReadNil()) return {};
        const auto& registry = Detail::RequireRegistry(o);
        DepthScope depth(r);
        if (r.ReadArrayHeader() != 2) {
            throw MessagePackSerializationException(MessagePackErrorKind::InvalidPolymorphic,
                                                    "Invalid polymorphic array count");
        }
        const int32_t id = r.ReadInt32();
        const PolymorphicTypeRegistry::Entry* entry = registry.FindById(id);
        if (entry == nullptr) {
            throw MessagePackSerializationException(MessagePackErrorKind::InvalidPolymorphic,
                                                    fmt::format("Unknown polymorphic type id {}", id));
        }
        // A nil body is an empty slot, as a plain nil is; its id must still be one of the declared base.
        if (r.TryReadNil()) {
            if (entry->Root != typeid(Root)) ThrowCast(entry->FullName);
            return {};
        }
        void* body = entry->Read(r, o);
        if (entry->Root != typeid(Root)) {
            entry->Destroy(body);
            ThrowCast(entry->FullName);
        }
        std::unique_ptr<Root> root(static_cast<Root*>(body));
        if (dynamic_cast<X*>(root.get()) == nullptr) ThrowCast(entry->FullName);
        return Polymorphic<X>::Adopt(std::move(root), reinterpret_cast<typename Polymorphic<X>::Cloner>(entry->Clone));
    }

private:
    [[noreturn]] static void ThrowCast(const std::string& actual) {
        throw MessagePackSerializationException(
            MessagePackErrorKind::InvalidCast,
            "Unable to cast object of type '" + actual + "' to type '" + TypeNameOf<X>() + "'.");
    }
};

} // namespace Halvrek::Wire
