#pragma once
// The 23 quest kinds of the catalogue in the polymorphic envelope, under their fixed ids
// (AddFriendQuestSettings 27 to WinInBattleModeQuestSettings 49, the id table of
// PolymorphicSerialization). The plain base gets no id, so writing one is an error. The start-up calls
// AddToSerializerSetUp before MessagePackInit::Initialize.
#include "platform/msgpack/PolymorphicTypeRegistry.h"

namespace Halvrek::SharedLogic::GameSettingsModels::Quest {

class QuestSettingsTypes {
public:
    QuestSettingsTypes() = delete;

    // Registering again changes nothing; an id already taken by another class is an argument error.
    static void Register(Wire::PolymorphicTypeRegistry& registry);
    // Hands Register to MessagePackInit::AddTypes (ignored once the set-up has run).
    static void AddToSerializerSetUp();
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels::Quest
