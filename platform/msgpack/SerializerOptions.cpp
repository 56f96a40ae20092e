#include "platform/msgpack/SerializerOptions.h"

namespace Halvrek::Wire {
namespace {
SerializerOptions& DefaultSlot() {
    static SerializerOptions options;
    return options;
}
} // namespace

const SerializerOptions& SerializerOptions::Default() { return DefaultSlot(); }

// Set once at start-up, before any serialisation and before other threads use the options.
void SerializerOptions::SetDefault(const SerializerOptions& options) { DefaultSlot() = options; }

} // namespace Halvrek::Wire
