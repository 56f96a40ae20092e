/*
 * Registers the concrete quest settings classes as subtypes of BaseQuestSettings, so that an entry
 * can be stored with its type. A single list of types drives it, and start-up code can pass the
 * registration on to the serializer set-up.
 */
#include "meta/rules/quests/QuestSettingsTypes.h"

#include "meta/model/serialization/MessagePackInit.h"
#include "meta/model/serialization/PolymorphicSerialization.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::SharedLogic::GameSettingsModels::Quest {

namespace {
// The comma fold makes one Register call per type, strictly from left to right, so the order of
// the template arguments is the order of registration.
template <class... Kinds>
void RegisterKinds(Wire::PolymorphicTypeRegistry& registry) {
    (PolymorphicSerialization::Register<BaseQuestSettings, Kinds>(registry, "BaseQuestSettings", Kinds::Kind,
                                                                  Wire::TypeNameOf<Kinds>()),
     ...);
}
}  // namespace

// A kind absent from this list is not registered here, even if its class compiles and links.
void QuestSettingsTypes::Register(Wire::PolymorphicTypeRegistry& registry) {
    // Declaration order, which is also id order.
    RegisterKinds<AddFriendQuestSettings, CaptureOpponentsFlagQuestSettings, DefeatAnyUnitsQuestSettings,
                  DefeatSquadQuestSettings, DefeatUnitsWhitCardTypeQuestSettings, FlagCaptureQuestSettings,
                  MakeCardUpgradeQuestSettings, OpenChestQuestSettings, PlayBattleQuestSettings,
                  PlayCardWithCardTypeQuestSettings, PlayInBattleModeQuestSettings, PlaySquadQuestSettings,
                  SpendGemsQuestSettings, SpendGoldQuestSettings, WatchAdsQuestSettings, WinBattleQuestSettings,
                  WinBattleWithCardQuestSettings, WinBeforeTimeRunsOutQuestSettings,
                  WinByCapturingAllFlagsQuestSettings, WinByDefeatingAllEnemySquadsQuestSettings,
                  WinByEarningPointsQuestSettings, WinInBattleLocationQuestSettings,
                  WinInBattleModeQuestSettings>(registry);
}

void QuestSettingsTypes::AddToSerializerSetUp() {
    // The lambda adapts Register to the expected two-argument callback; the type name registry
    // goes unused because these kinds need no entry in it.
    MessagePackInit::AddTypes(
        [](Wire::PolymorphicTypeRegistry& registry, Wire::TypeNameRegistry&) { Register(registry); });
}

}  // namespace Halvrek::SharedLogic::GameSettingsModels::Quest
