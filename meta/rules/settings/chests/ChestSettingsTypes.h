#pragma once
// The chest kinds that travel in the polymorphic envelope, registered under their fixed ids (the id
// table of PolymorphicSerialization: WildChestSettings 23 to RandomChestSettings 26). The plain base
// gets no id, so writing one is an error. The start-up calls AddToSerializerSetUp before
// MessagePackInit::Initialize, so the default options know the kinds before the first settings
// are read.
#include "platform/msgpack/PolymorphicTypeRegistry.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class ChestSettingsTypes {
public:
    ChestSettingsTypes() = delete;

    // Registering again changes nothing; an id already taken by another class is an argument error.
    static void Register(Wire::PolymorphicTypeRegistry& registry);
    // Hands Register to MessagePackInit::AddTypes (ignored once the set-up has run).
    static void AddToSerializerSetUp();
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
