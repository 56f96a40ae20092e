#pragma once
// The 23 quest state kinds in the polymorphic envelope, under their fixed ids (AddFriendQuestState 0
// to WinInBattleModeQuestState 22, the id table of PolymorphicSerialization). The start-up calls
// AddToSerializerSetUp before MessagePackInit::Initialize, so a model holding quest states can be read.
#include "platform/msgpack/PolymorphicTypeRegistry.h"

namespace Halvrek::SharedLogic::Quests {

class QuestStateTypes {
public:
    QuestStateTypes() = delete;

    // Registering again changes nothing; an id already taken by another class is an argument error.
    static void Register(Wire::PolymorphicTypeRegistry& registry);
    // Hands Register to MessagePackInit::AddTypes (ignored once the set-up has run).
    static void AddToSerializerSetUp();
};

}  // namespace Halvrek::SharedLogic::Quests
