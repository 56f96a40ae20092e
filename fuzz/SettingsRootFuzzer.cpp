// Any byte string as the game settings root from the server: read or refused with the wire error;
// what reads writes, and the written bytes read back to a value that writes the same bytes.
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"
#include "platform/msgpack/MessagePackSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Halvrek;
    namespace GSM = SharedLogic::GameSettingsModels;
    static const Wire::PolymorphicTypeRegistry registry = [] {
        Wire::PolymorphicTypeRegistry r;
        GSM::ChestSettingsTypes::Register(r);
        GSM::Quest::QuestSettingsTypes::Register(r);  // the quest tab's readers are fuzzed too
        return r;
    }();
    static const Wire::SerializerOptions options = [] {
        Wire::SerializerOptions o;
        o.Polymorphic = &registry;
        return o;
    }();
    const std::vector<uint8_t> bytes(data, data + size);
    GSM::GameSettings settings;
    try {
        settings = Wire::MessagePackSerializer::Deserialize<GSM::GameSettings>(bytes, options);
    } catch (const Wire::MessagePackSerializationException&) {
        return 0;
    }
    const std::vector<uint8_t> again = Wire::MessagePackSerializer::Serialize(settings, options);
    const GSM::GameSettings back = Wire::MessagePackSerializer::Deserialize<GSM::GameSettings>(again, options);
    FUZZ_CHECK(Wire::MessagePackSerializer::Serialize(back, options) == again);
    return 0;
}
