#pragma once
// The one-time serializer set-up: fills the polymorphic type registry and the known command type names
// from the fillers that the libraries above add, and installs the polymorphic options as the
// process-wide default. Runs on the main thread before any serialisation; a second call does nothing.
#include <functional>
#include <vector>

#include "platform/msgpack/PolymorphicTypeRegistry.h"
#include "platform/msgpack/SerializerOptions.h"
#include "platform/msgpack/TypeNameRegistry.h"

namespace Halvrek::SharedLogic {

class MessagePackInit {
public:
    using Filler = std::function<void(Wire::PolymorphicTypeRegistry&, Wire::TypeNameRegistry&)>;

    // Adds a filler that registers classes; only before Initialize (later ones are ignored).
    static void AddTypes(Filler filler);
    static void Initialize();
    [[nodiscard]] static bool IsInitialized();
    // The polymorphic options that Initialize makes the default.
    [[nodiscard]] static const Wire::SerializerOptions& Options();
    [[nodiscard]] static const Wire::PolymorphicTypeRegistry& Registry();
    [[nodiscard]] static const Wire::TypeNameRegistry& TypeNames();
};

} // namespace Halvrek::SharedLogic
