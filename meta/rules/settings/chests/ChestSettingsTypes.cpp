/*
 * Ties the chest kinds to the root BaseChestSettings, under which polymorphic holders keep them.
 * AddToSerializerSetUp hands MessagePackInit a callback; when run, it passes the registry it
 * receives to Register, which goes through RegisterKind once per kind.
 */
#include "meta/rules/settings/chests/ChestSettingsTypes.h"

#include "meta/model/serialization/MessagePackInit.h"
#include "meta/model/serialization/PolymorphicSerialization.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"
#include "meta/rules/settings/chests/StaticCardSettings.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

namespace {
template <class Kind>
void RegisterKind(Wire::PolymorphicTypeRegistry& registry) {
    // Kind::Kind is the name constant declared in the chest class, the same text that its KindName
    // returns.
    PolymorphicSerialization::Register<BaseChestSettings, Kind>(registry, "BaseChestSettings", Kind::Kind,
                                                                 Wire::TypeNameOf<Kind>());
}
}  // namespace

void ChestSettingsTypes::Register(Wire::PolymorphicTypeRegistry& registry) {
    // Declaration order, which is also id order.
    RegisterKind<WildChestSettings>(registry);
    RegisterKind<StaticChestSettings>(registry);
    RegisterKind<StaticCardSettings>(registry);
    RegisterKind<RandomChestSettings>(registry);
}

void ChestSettingsTypes::AddToSerializerSetUp() {
    // The type-name registry stays unnamed because the chest kinds add nothing to it here.
    MessagePackInit::AddTypes([](Wire::PolymorphicTypeRegistry& registry, Wire::TypeNameRegistry&) {
        Register(registry);
    });
}

}  // namespace Halvrek::SharedLogic::GameSettingsModels
