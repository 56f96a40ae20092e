// The settings' MessagePack bytes, compiled once for the loader tests.
#include "BuiltInSettingsInCode.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace LoaderTests {

std::vector<uint8_t> Bytes(const Halvrek::SharedLogic::GameSettingsModels::GameSettings& settings) {
    return Halvrek::Wire::MessagePackSerializer::Serialize(settings);
}

}  // namespace LoaderTests
