#include "meta/model/quests/QuestStateTypes.h"

#include "meta/model/quests/QuestStates.h"
#include "meta/model/serialization/MessagePackInit.h"
#include "meta/model/serialization/PolymorphicSerialization.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::SharedLogic::Quests {

namespace {
template <class... Kinds>
void RegisterKinds(Wire::PolymorphicTypeRegistry& registry) {
    (PolymorphicSerialization::Register<BaseQuestState, Kinds>(registry, "BaseQuestState", Kinds::Kind,
                                                               Wire::TypeNameOf<Kinds>()),
     ...);
}
}  // namespace

void QuestStateTypes::Register(Wire::PolymorphicTypeRegistry& registry) {
    // Declaration order, which is also id order.
    RegisterKinds<AddFriendQuestState, CaptureOpponentsFlagQuestState, DefeatAnyUnitsQuestState,
                  DefeatSquadQuestState, DefeatUnitsWhitCardTypeQuestState, FlagCaptureQuestState,
                  MakeCardUpgradeQuestState, OpenChestQuestState, PlayBattleQuestState,
                  PlayCardWithCardTypeQuestState, PlayInBattleModeQuestState, PlaySquadQuestState,
                  SpendGemsQuestState, SpendGoldQuestState, WatchAdsQuestState, WinBattleQuestState,
                  WinBattleWithCardQuestState, WinBeforeTimeRunsOutQuestState, WinByCapturingAllFlagsQuestState,
                  WinByDefeatingAllEnemySquadsQuestState, WinByEarningPointsQuestState,
                  WinInBattleLocationQuestState, WinInBattleModeQuestState>(registry);
}

void QuestStateTypes::AddToSerializerSetUp() {
    MessagePackInit::AddTypes(
        [](Wire::PolymorphicTypeRegistry& registry, Wire::TypeNameRegistry&) { Register(registry); });
}

}  // namespace Halvrek::SharedLogic::Quests
