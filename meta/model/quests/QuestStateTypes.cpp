/*
 * Defines copying and comparing for the quest state kinds and enters the same kinds in the
 * polymorphic registry. QuestStates.h only declares the template's methods, so the explicit
 * instantiations below supply them to the rest of the program. Adding a kind means changing three
 * places together: the class in QuestStates.h, the instantiations here and the list in Register.
 */
#include "meta/model/quests/QuestStateTypes.h"

#include <typeinfo>

#include "meta/model/quests/QuestStates.h"
#include "meta/model/serialization/MessagePackInit.h"
#include "meta/model/serialization/PolymorphicSerialization.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::SharedLogic::Quests {

// Copies through Self's own copy constructor, so the counter comes along with the base fields. The
// cast holds because Self derives from QuestStateKind<Self>.
template <class Self>
std::unique_ptr<BaseQuestState> QuestStateKind<Self>::Clone() const {
    // As the base directly: a unique_ptr per state kind would cost an instantiation of its own.
    return std::unique_ptr<BaseQuestState>(new Self(static_cast<const Self&>(*this)));
}

template <class Self>
bool QuestStateKind<Self>::Equals(const BaseQuestState& other) const {
    // Must come first: it makes the cast of other below valid. It also keeps kinds with the same
    // fields apart, so a SpendGemsQuestState and a SpendGoldQuestState with equal codes, flags and
    // Count 3 are not equal.
    if (typeid(other) != typeid(Self)) return false;
    const auto& a = static_cast<const Self&>(*this);
    const auto& b = static_cast<const Self&>(other);
    return BaseQuestState::BaseEquals(other) && a.SameCounters(b);
}

// Each line here answers an extern template declaration in QuestStates.h. Without its line, a
// kind's Clone and Equals would be missing at link time.
template class QuestStateKind<AddFriendQuestState>;
template class QuestStateKind<CaptureOpponentsFlagQuestState>;
template class QuestStateKind<DefeatAnyUnitsQuestState>;
template class QuestStateKind<DefeatSquadQuestState>;
template class QuestStateKind<DefeatUnitsWhitCardTypeQuestState>;
template class QuestStateKind<FlagCaptureQuestState>;
template class QuestStateKind<MakeCardUpgradeQuestState>;
template class QuestStateKind<OpenChestQuestState>;
template class QuestStateKind<PlayBattleQuestState>;
template class QuestStateKind<PlayCardWithCardTypeQuestState>;
template class QuestStateKind<PlayInBattleModeQuestState>;
template class QuestStateKind<PlaySquadQuestState>;
template class QuestStateKind<SpendGemsQuestState>;
template class QuestStateKind<SpendGoldQuestState>;
template class QuestStateKind<WatchAdsQuestState>;
template class QuestStateKind<WinBattleQuestState>;
template class QuestStateKind<WinBattleWithCardQuestState>;
template class QuestStateKind<WinBeforeTimeRunsOutQuestState>;
template class QuestStateKind<WinByCapturingAllFlagsQuestState>;
template class QuestStateKind<WinByDefeatingAllEnemySquadsQuestState>;
template class QuestStateKind<WinByEarningPointsQuestState>;
template class QuestStateKind<WinInBattleLocationQuestState>;
template class QuestStateKind<WinInBattleModeQuestState>;

namespace {
// The comma fold makes one Register call for each kind, from left to right. No id is passed; it
// comes from the id table of PolymorphicSerialization.
template <class... Kinds>
void RegisterKinds(Wire::PolymorphicTypeRegistry& registry) {
    (PolymorphicSerialization::Register<BaseQuestState, Kinds>(registry, "BaseQuestState", Kinds::Kind,
                                                               Wire::TypeNameOf<Kinds>()),
     ...);
}
}  // namespace

// A kind instantiated above but left out of this list could still be cloned and compared, yet this
// call would not register it.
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
    // The lambda adapts the signature: AddTypes hands over two registries, and Register needs just
    // the polymorphic one.
    MessagePackInit::AddTypes(
        [](Wire::PolymorphicTypeRegistry& registry, Wire::TypeNameRegistry&) { Register(registry); });
}

}  // namespace Halvrek::SharedLogic::Quests
