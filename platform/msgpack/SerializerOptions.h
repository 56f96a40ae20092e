#pragma once
// What every formatter is handed: the depth limit and the process-wide tables that some formatters need
// (the polymorphic type ids for envelopes, the known type names for type-name values).
#include <cstdint>

namespace Halvrek::Wire {

class PolymorphicTypeRegistry;
class TypeNameRegistry;

struct SerializerOptions {
    // The nominal limit of the default options: no real data comes near it.
    static constexpr int32_t DefaultMaximumObjectGraphDepth = 2'147'483'647;

    int32_t MaximumObjectGraphDepth = DefaultMaximumObjectGraphDepth;
    // Set on the polymorphic options only; an envelope under options without it is an argument error.
    const PolymorphicTypeRegistry* Polymorphic = nullptr;
    // Types written by their assembly-qualified name (command types of transactions).
    const TypeNameRegistry* TypeNames = nullptr;

    // The process-wide default options. Plain options (no registries) until the start-up set-up
    // installs the polymorphic ones with SetDefault.
    [[nodiscard]] static const SerializerOptions& Default();
    static void SetDefault(const SerializerOptions& options);
};

} // namespace Halvrek::Wire
